/*
 * Drives a sliding-frogs minigame through a real room built from an in-memory package and room
 * XML, then checks cells, pictures, sounds and saved data. Tests that need a given board write it
 * into the save first, because a position is read when the room opens; the opening helper then
 * installs the sound recorder, activates the room and lets time run. Presses go to the arrows' hit
 * clips, and each helper that starts something advances the clock far enough for it to settle. The
 * tests compare three views of the frogs: their logical cells, where their clips stand, and the
 * stored record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/frogs/Arrow.h"
#include "puzzleAdventure/minigames/frogs/Frog.h"
#include "puzzleAdventure/minigames/frogs/FrogsData.h"
#include "puzzleAdventure/minigames/frogs/FrogsLayout.h"
#include "puzzleAdventure/minigames/frogs/FrogsMG.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Packages.h"

namespace frogs = puzzleAdventure::minigames::frogs;
using frogs::Cell;
using frogs::FrogsMG;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

namespace {

// The frogs' scene: twelve rows 110 px long (a column every 10 px), row r at y = 100 + 20 r;
// the four frogs, the four ten-frame arrows, their click areas in "arrowsHits", the shines; the
// final animation outlasts a glide (over a second).
constexpr double kRowX = 100, kRowY = 100, kRowStep = 20, kColumnStep = 10;

// Builds the package text. The child names and frame labels here must match the item names and
// state labels in kFrogsRoom and the names the minigame looks up.
std::string frogsPackage() {
    std::string rows, hits, frogsClips, shines, arrows;
    // Names count from 1 while rows count from 0, so row 0 is "line1" at y 100 and row 11 is
    // "line12" at y 320. The 110 px width spans eleven steps of 10 px, which gives columns 0 to
    // 11.
    for (int r = 0; r < frogs::CELL_COUNT_Y; ++r)
        rows += "<child symbol=\"Row\" name=\"line" + std::to_string(r + 1) + "\" x=\"" + std::to_string(kRowX) +
                "\" y=\"" + std::to_string(kRowY + kRowStep * r) + "\"/>";
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        frogsClips += "<child symbol=\"Thing\" name=\"sphere" + n + "\"/>";
        // An arrow and its click area share one x, 450 for the first and 600 for the fourth, but
        // live in different parents: the arrow in the room, the area inside "arrowsHits".
        arrows += "<child symbol=\"ArrowAnim\" name=\"arrow" + n + "\" x=\"" + std::to_string(400 + 50 * i) + "\"/>";
        hits += "<child symbol=\"HitArea\" name=\"arrow" + n + "hit\" x=\"" + std::to_string(400 + 50 * i) + "\"/>";
    }
    // The order red, yellow, green, blue is also that of the frogs in getFrogs(), where indexes 1
    // and 3 are the yellow and blue ones that start hidden.
    for (const char* s : {"shineRed", "shineYellow", "shineGreen", "shineBlue"})
        shines += "<child symbol=\"Thing\" name=\"" + std::string(s) + "\"/>";
    // Timing depends on the frame counts. ArrowAnim stops on frame 10, so a press has a definite
    // end; Anim goes from "act_1" to "final" in 5 frames, LongAnim in 27, which leaves time to
    // observe "act_1" after a winning press.
    return "<package name=\"mgFrogs\" root=\"mgFrogsScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"RowLine\"><rect x=\"0\" y=\"0\" width=\"110\" height=\"2\" fill=\"#ffffff\"/></shape>\n"
           "<clip class=\"Row\" frames=\"1\"><child symbol=\"RowLine\"/></clip>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"ArrowAnim\" frames=\"10\"><child symbol=\"Box\"/><action frame=\"10\" do=\"stop\"/></clip>\n"
           "<clip class=\"HitArea\" frames=\"1\"><child symbol=\"Thing\" name=\"hit\"/></clip>\n"
           "<clip class=\"Hits\" frames=\"2\">" +
           hits +
           "<action frame=\"1\" do=\"stop\"/><action frame=\"2\" do=\"stop\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"LongAnim\" frames=\"30\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" "
           "frame=\"2\"/>"
           "<label name=\"final\" frame=\"29\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           rows + frogsClips + arrows + shines +
           "<child symbol=\"Hits\" name=\"arrowsHits\"/>"
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Thing\" name=\"containerDoubleFrogs\"/>"
           "<child symbol=\"Anim\" name=\"startAnim\"/><child symbol=\"LongAnim\" name=\"finalAnim\"/></clip>\n"
           "<clip class=\"mgFrogsScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

// Using the doubleFrogs item on its container sends startAnim to "act_1", which then runs on to
// "final" by itself. No action here starts finalAnim, so when a test sees it in "act_1" the
// minigame's own code put it there.
constexpr const char* kFrogsRoom = R"(<items>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <containers>
      <item name="containerDoubleFrogs" class="puzzleAdventure.items.ActivatedItem"><activator>doubleFrogs</activator>
        <state label="initial" activators=""/><state label="used" activators="doubleFrogs"/>
        <onFound><action type="activateItem" target="startAnim" state="act_1"/></onFound></item>
    </containers>
    <items>
      <item name="startAnim" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
      <item name="finalAnim" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
    </items>
  </items>)";

// The arrows by name, as the player reads them.
enum Dir { L = 0, R = 1, D = 2, U = 3 };

// The sounds are recorded; everything else is the game's own.
class FrogsServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit FrogsServices(const LocationBase& owner) : real_(owner) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override { return real_.room(id); }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    Sound playSound(const std::string& id) override {
        // Only the id is kept and an empty Sound is returned, so nothing is played. The id is
        // noted even when the press moves no frog.
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return real_.profile(); }
    void addAchievement(int id) override { real_.addAchievement(id); }
    // Not forwarded: the answer is false whatever the game's state.
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override {
        real_.reportGameEvent(eventId, param);
    }
    bool gameRunning() const override { return real_.gameRunning(); }
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        // Delayed calls, like the tweens below, go to the real services, so they take their normal
        // time and the tests must run the clock for them.
        real_.callLater(delayMs, std::move(fn), guard);
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override { return real_.tweens(); }
    size_t count(const std::string& id) const { return std::count(sounds.begin(), sounds.end(), id); }

    std::vector<std::string> sounds;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

using Cells = std::array<Cell, 4>;

// A stored record written out whole, to compare two reads of the store.
std::string describe(const Value& v) {
    // Lists and records recurse, anything else becomes its text. A list of the texts "3" and "8"
    // gives "[3,8,]"; the trailing comma does no harm because both sides of a comparison are
    // written the same way.
    if (auto* list = v.list()) {
        std::string out = "[";
        for (const Value& item : list->items()) out += describe(item) + ",";
        return out + "]";
    }
    if (auto* record = v.record()) {
        std::string out = "{";
        for (const auto& [key, value] : record->entries()) out += key + ":" + describe(value) + ",";
        return out + "}";
    }
    return v.asString();
}

// Takes raw values rather than cells so that a test can store what no Cell can hold: a text, a
// fraction, a pair of one. The result has the stored shape, a record whose "savePosition" is a
// list of column and row pairs.
Value storedCells(const std::vector<std::vector<Value>>& pairs) {
    Value list = Value::newList();
    for (const auto& pair : pairs) {
        Value p = Value::newList();
        for (const Value& v : pair) p.list()->push(v);
        list.list()->push(p);
    }
    Value position = Value::newRecord();
    position.set("savePosition", list);
    return position;
}

// The well-formed case, column before row. Callers with literal cells spell out Cells{...} to
// select this overload.
Value storedCells(const Cells& cells) {
    std::vector<std::vector<Value>> pairs;
    for (const Cell& c : cells) pairs.push_back({Value(c.column), Value(c.row)});
    return storedCells(pairs);
}

Cells startCells() {
    return {frogs::FROGS_START[0], frogs::FROGS_START[1], frogs::FROGS_START[2], frogs::FROGS_START[3]};
}
Cells winCells() { return {frogs::FROGS_WIN[0], frogs::FROGS_WIN[1], frogs::FROGS_WIN[2], frogs::FROGS_WIN[3]}; }

// The 35 presses that win from the start.
constexpr std::array<Dir, 35> kWinningPresses = {U, U, U, U, L, U, L, U, R, R, U, R, R, U, U, L, L, D,
                                                 D, R, D, D, L, D, R, U, R, D, D, L, U, L, D, U, R};

// Each test gets a new fixture, with its own game and its own probe.
class FrogsMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    // Everything the game reads must be in place before start(): the probe's state, the registered
    // classes that the config refers to by name, the package files and the XML.
    FrogsMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgFrogs/package.xml", frogsPackage());
        put("hall", "<items/>");
        put("mgFrogs", kFrogsRoom);
        // The item name matches the container's activator in kFrogsRoom.
        put("inventory", R"(<inventory><i><item name="doubleFrogs"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgFrogs" swfPath="mgFrogs" class="puzzleAdventure.minigames.frogs.FrogsMG"/>
          </rooms>)");
        withPanel();
        start();
    }

    // The storage is dropped before the restart, since a restarted game takes its state from
    // there. Without this, the cells of one case in a loop would carry over into the next.
    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    // Looks the room up anew on each call. After a restart an earlier pointer still refers to the
    // old game's room, so tests must fetch mg again.
    std::shared_ptr<FrogsMG> theFrogs() const { return std::dynamic_pointer_cast<FrogsMG>(room("mgFrogs")); }
    // The reference cast throws if the room's save data is of another type, so a wrong class in
    // the config fails loudly.
    frogs::FrogsData& data() const { return dynamic_cast<frogs::FrogsData&>(*theFrogs()->getSaveData()); }

    // Saved cells must be set before this call. With filled false the board opens as the save has
    // it, without the two figures being marked as placed. Each call installs a new recorder, so
    // sound counts begin again at every opening.
    std::shared_ptr<FrogsMG> openFrogs(bool filled = true) {
        auto mg = theFrogs();
        services = std::make_shared<FrogsServices>(*mg);
        // Installed before the room is activated, so that sounds asked for during the opening are
        // recorded too.
        mg->setServices(services);
        if (filled) {
            data().setContainersFilled(true);
            if (auto start = item("mgFrogs", "startAnim")) {
                // The figures were placed before: the start animation stands at its end.
                if (start->getCurrentLabelName() != "final") start->activateNextState(2);
            }
        }
        // The flag and the animation's state have to be set by now, because the opening decides
        // from them whether all frogs show and the arrows are armed.
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgFrogs");
        fw.run(1000);
        return mg;
    }
    // Runs long enough for the closing to finish, so the room can be opened again or the game
    // restarted straight after.
    void closeFrogs() {
        theFrogs()->closeView();
        fw.run(1500);
    }
    /// A press on the arrow, and the time for its animation and the glides.
    void press(const FrogsMG& mg, Dir d, double wait = 700) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        // The event goes directly to the hit clip, so stage coordinates play no part. Dir is used
        // as the index into getArrows(), so its values must keep that order.
        mg.getArrows().at(d)->hit()->dispatchEvent(click);
        fw.run(wait);
    }
    static Cells cells(const FrogsMG& mg) {
        Cells out{};
        for (size_t i = 0; i < 4; ++i) out[i] = mg.getFrogs().at(i)->cell();
        return out;
    }
    /// The cell each frog's clip stands on, read from its picture.
    static Cells drawnCells(const FrogsMG& mg) {
        Cells out{};
        for (size_t i = 0; i < 4; ++i) {
            const auto& clip = mg.getFrogs().at(i)->body();
            // Undoes the scene's layout, then rounds by adding a half and truncating: x 130 gives
            // 3.5 and so column 3, and 129.99 still gives 3. This holds for positions on the
            // board, which are never negative.
            out[i] = {static_cast<int>((clip->x() - kRowX) / kColumnStep + 0.5),
                      static_cast<int>((clip->y() - kRowY) / kRowStep + 0.5)};
        }
        return out;
    }
    /// The stored cells, read as the game reads them back.
    Cells storedPosition() const {
        Cells out{};
        const auto pairs = puzzleAdventure::data::RecordList::entries(data().getPosition().get("savePosition"), 8);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The loop therefore has its own bound of 4 to stay inside the array if
        // more pairs are stored.
        EXPECT_EQ(pairs.size(), 4u);
        for (size_t i = 0; i < pairs.size() && i < 4; ++i) {
            const auto xy = puzzleAdventure::data::RecordList::numbers(pairs[i], 2);
            // A pair that isn't two numbers leaves the default cell in place, and the caller's
            // comparison then shows it.
            if (xy) out[i] = {static_cast<int>((*xy)[0]), static_cast<int>((*xy)[1])};
        }
        return out;
    }
    // This overload hides the two-argument one of the base, hence the qualified call.
    std::string label(const char* name) const { return test::RoomsGame::label("mgFrogs", name); }
    std::vector<bool> shinesShown(const FrogsMG& mg) const {
        std::vector<bool> out;
        // Shine types run from 1 to 4, so the entry at index 0 belongs to type 1, the frog at
        // index 0.
        for (int type = 1; type <= 4; ++type) out.push_back(mg.shine(type)->visible());
        return out;
    }

    test::FakeGameProbe probe;
    // Declared after probe on purpose of lifetime: members are built in order and destroyed in
    // reverse, so the probe outlives its installation.
    test::InstalledProbe installed{probe};
    std::shared_ptr<FrogsServices> services;
};

}  // namespace

// Up from the start moves all four frogs a row up; down brings them back; a further down moves
// nothing, yet plays its animation and sound and stores the cells.
TEST_F(FrogsMGTest, upDownDownFromTheStart) {
    auto mg = openFrogs();
    ASSERT_EQ(mg->getFrogs().size(), 4u);
    ASSERT_EQ(cells(*mg), startCells());
    press(*mg, U);
    EXPECT_EQ(cells(*mg), (Cells{{{4, 10}, {5, 10}, {6, 10}, {7, 10}}}));
    EXPECT_EQ(drawnCells(*mg), cells(*mg));
    EXPECT_DOUBLE_EQ(mg->getFrogs()[0]->body()->scaleX(), frogs::COEFFICIENT_OF_RESIZING);
    press(*mg, D);
    EXPECT_EQ(cells(*mg), startCells());
    // Drops the sounds of the first two presses, so the count below covers only the press that
    // moves nothing.
    services->sounds.clear();
    press(*mg, D);
    EXPECT_EQ(cells(*mg), startCells());
    EXPECT_EQ(drawnCells(*mg), startCells());
    EXPECT_EQ(services->count("SND338"), 1u);
    EXPECT_EQ(storedPosition(), startCells());
    // The four frogs take four of the eight busy cells and the bar the rest. A cell not released
    // after a move would raise the count, and two frogs sharing one would lower it.
    EXPECT_EQ(mg->busyCount(), 8);
}

// A frog right behind another follows it; one whose leader is stopped by the edge, the bar or
// a stopped frog stays; none moves more than a cell.
TEST_F(FrogsMGTest, theLeaderMovesFirst) {
    // The frogs' order in the list must not decide who moves first. In the last case frog 0 at
    // (3,3) stands behind frog 1 at (3,4): (3,4) has to go to (3,5) before (3,3) can take its
    // place. The pair at (8,8) and (8,10) has a gap and still steps only once.
    struct Case {
        const char* what;
        Cells before;
        Dir press;
        Cells after;
    } cases[] = {
        {"a column follows up", {{{0, 4}, {0, 5}, {0, 6}, {11, 11}}}, U, {{{0, 3}, {0, 4}, {0, 5}, {11, 10}}}},
        {"the bar stops a column", {{{5, 6}, {5, 7}, {5, 8}, {0, 11}}}, U, {{{5, 6}, {5, 7}, {5, 8}, {0, 10}}}},
        {"the edge stops a row", {{{0, 0}, {1, 0}, {2, 0}, {9, 9}}}, L, {{{0, 0}, {1, 0}, {2, 0}, {8, 9}}}},
        {"a row follows right", {{{8, 2}, {9, 2}, {10, 2}, {0, 0}}}, R, {{{9, 2}, {10, 2}, {11, 2}, {1, 0}}}},
        {"the bar stops down", {{{6, 4}, {6, 3}, {7, 4}, {0, 11}}}, D, {{{6, 4}, {6, 3}, {7, 4}, {0, 11}}}},
        {"a single step down", {{{3, 3}, {3, 4}, {8, 8}, {8, 10}}}, D, {{{3, 4}, {3, 5}, {8, 9}, {8, 11}}}},
    };
    for (const Case& c : cases) {
        freshGame();
        // After freshGame(), which would discard it, and before the opening, which reads it.
        data().setPosition(storedCells(c.before));
        auto mg = openFrogs();
        ASSERT_EQ(cells(*mg), c.before) << c.what;
        press(*mg, c.press);
        EXPECT_EQ(cells(*mg), c.after) << c.what;
        EXPECT_EQ(drawnCells(*mg), c.after) << c.what;
        EXPECT_EQ(mg->busyCount(), 8) << c.what;
        closeFrogs();
    }
}

// The 35 presses win on the last: the final animation plays, the arrows stay armed, and at its
// end the minigame is solved and closes.
TEST_F(FrogsMGTest, theThirtyFivePressesWin) {
    auto mg = openFrogs();
    // Stops one short of the end, so the 34 presses before the last are each checked not to win.
    for (size_t k = 0; k + 1 < kWinningPresses.size(); ++k) {
        press(*mg, kWinningPresses[k]);
        ASSERT_FALSE(mg->isWon()) << "press " << k + 1;
    }
    // A shorter wait than usual: the glides are over and the win is noticed, but the final
    // animation is still in "act_1".
    press(*mg, kWinningPresses.back(), 420);
    EXPECT_EQ(cells(*mg), winCells());
    EXPECT_TRUE(mg->isWon());
    EXPECT_EQ(label("finalAnim"), "act_1");
    EXPECT_EQ(shinesShown(*mg), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(mg->arrowsArmed());
    // Lets the final animation reach its end, which is what records the win and closes the room
    // here.
    fw.run(2000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(storedPosition(), winCells());
}

// The shine of a frog shows after a press that leaves it on its target, with "SND339", and
// hides after one that takes it off.
TEST_F(FrogsMGTest, theShinesFollowTheTargets) {
    // Frog 0 is one row below its target (3,7). The other three stand in corners, away from their
    // targets, so only the first shine can change.
    data().setPosition(storedCells(Cells{{{3, 8}, {0, 0}, {11, 0}, {11, 11}}}));
    auto mg = openFrogs();
    EXPECT_EQ(shinesShown(*mg), (std::vector<bool>{false, false, false, false}));
    services->sounds.clear();
    press(*mg, U);
    EXPECT_EQ(mg->getFrogs()[0]->cell(), (Cell{3, 7}));
    EXPECT_EQ(shinesShown(*mg), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(services->count("SND339"), 1u);
    // This takes frog 0 on to (3,6). The sound count stays at 1 because leaving a target is
    // silent.
    press(*mg, U);
    EXPECT_EQ(shinesShown(*mg), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(services->count("SND339"), 1u);
}

// A press while the arrow animation runs is not taken: the arrows are disarmed until its end.
TEST_F(FrogsMGTest, aPressDuringTheArrowAnimationIsIgnored) {
    auto mg = openFrogs();
    // After 100 ms the ten-frame animation is still running, so the next two presses fall inside
    // it. Had either been taken or queued, the frogs would be in row 9 or a column further left
    // and "SND338" would count more than 1.
    press(*mg, U, 100);
    EXPECT_FALSE(mg->arrowsArmed());
    press(*mg, U, 100);
    press(*mg, L, 600);
    EXPECT_TRUE(mg->arrowsArmed());
    EXPECT_EQ(cells(*mg), (Cells{{{4, 10}, {5, 10}, {6, 10}, {7, 10}}}));
    EXPECT_EQ(services->count("SND338"), 1u);
}

// Replay or skip during a glide: every frog ends where it is placed, not where its glide went.
TEST_F(FrogsMGTest, replayAndSkipDuringAGlidePlaceTheFrogsForGood) {
    struct Case {
        const char* what;
        std::function<void(FrogsMG&)> act;
        Cells after;
    } cases[] = {
        {"replay", [](FrogsMG& mg) { mg.replay(); }, startCells()},
        {"skip", [](FrogsMG& mg) { mg.skipGame(); }, winCells()},
    };
    for (const Case& c : cases) {
        freshGame();
        auto mg = openFrogs();
        press(*mg, U);
        // 200 ms leaves this second move unfinished; left alone it would take the frogs to row 9.
        press(*mg, U, 200);
        c.act(*mg);
        // Long enough for an abandoned glide to have ended. One that was still running would drag
        // the clips off the placed cells, which drawnCells() would show while cells() still looked
        // right.
        fw.run(450);
        EXPECT_EQ(cells(*mg), c.after) << c.what;
        EXPECT_EQ(drawnCells(*mg), c.after) << c.what;
        EXPECT_EQ(mg->busyCount(), 8) << c.what;
        closeFrogs();
    }
}

// Replay keeps the shines until the next press and stores the start cells at the next arming.
TEST_F(FrogsMGTest, replayKeepsTheShinesUntilTheNextPress) {
    data().setPosition(storedCells(Cells{{{3, 8}, {0, 0}, {11, 0}, {11, 11}}}));
    auto mg = openFrogs();
    press(*mg, U);
    // Without a lit shine to begin with, the check after the replay would prove nothing.
    ASSERT_TRUE(mg->shine(1)->visible());
    mg->replay();
    EXPECT_EQ(cells(*mg), startCells());
    EXPECT_TRUE(mg->shine(1)->visible());
    // From the start cells, right takes frog 0 from (4,11) to (5,11). The press is what
    // re-evaluates the shines, and the store then holds the moved cells rather than the start
    // ones.
    press(*mg, R);
    EXPECT_FALSE(mg->shine(1)->visible());
    EXPECT_EQ(storedPosition(), (Cells{{{5, 11}, {6, 11}, {7, 11}, {8, 11}}}));
}

// The skip puts the frogs on their targets and plays the final animation; the win follows.
TEST_F(FrogsMGTest, theSkipWinsThroughTheFinalAnimation) {
    auto mg = openFrogs();
    press(*mg, U);
    mg->skipGame();
    EXPECT_EQ(label("finalAnim"), "act_1");
    // The frogs stand on their targets, yet no shine is lit: a skip places them without the check
    // that follows a press.
    EXPECT_EQ(shinesShown(*mg), (std::vector<bool>{false, false, false, false}));
    fw.run(2000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
}

// Presses, a quit and a new game from storage: the same cells and a grid of the bar and the frogs.
TEST_F(FrogsMGTest, theCellsComeBackAfterARestart) {
    auto mg = openFrogs();
    // The first frog goes (4,11), (4,10), (4,9), (3,9), (3,8), with the other three beside it in
    // the same row.
    for (Dir d : {U, U, L, U}) press(*mg, d);
    const Cells before = cells(*mg);
    ASSERT_EQ(before, (Cells{{{3, 8}, {4, 8}, {5, 8}, {6, 8}}}));
    closeFrogs();
    restart();
    mg = openFrogs();
    EXPECT_EQ(cells(*mg), before);
    EXPECT_EQ(drawnCells(*mg), before);
    EXPECT_EQ(mg->busyCount(), 8);
    // One more move shows that the grid was rebuilt as well as the cells: stale or missing busy
    // cells could block it.
    press(*mg, U);
    EXPECT_EQ(cells(*mg), (Cells{{{3, 7}, {4, 7}, {5, 7}, {6, 7}}}));
}

// Leaving during the final animation records the win.
TEST_F(FrogsMGTest, leavingDuringTheFinalAnimationRecordsTheWin) {
    // Every frog is one row below its target, so a single press up wins: (3,7), (3,3), (8,3),
    // (8,7).
    data().setPosition(storedCells(Cells{{{3, 8}, {3, 4}, {8, 4}, {8, 8}}}));
    auto mg = openFrogs();
    press(*mg, U, 420);
    ASSERT_EQ(label("finalAnim"), "act_1");
    closeFrogs();
    // The animation was cut off, so the win must have been recorded by the closing itself.
    EXPECT_TRUE(data().isSolved());
}

// A damaged stored position gives the start cells and one log line; the frogs play on.
TEST_F(FrogsMGTest, aDamagedPositionGivesTheStartCells) {
    // Four valid cells in a row. Each case below spoils them in one way, so the rejection can only
    // come from that.
    const std::vector<std::vector<Value>> good = {{3, 8}, {4, 8}, {5, 8}, {6, 8}};
    struct Case {
        const char* what;
        std::function<Value()> make;
    } cases[] = {
        {"three frogs",
         [&] {
             return storedCells({good[0], good[1], good[2]});
         }},
        {"five frogs",
         [&] {
             return storedCells({good[0], good[1], good[2], good[3], good[0]});
         }},
        {"a pair of one",
         [&] {
             return storedCells({good[0], good[1], good[2], {Value(1)}});
         }},
        {"a text",
         [&] {
             return storedCells({good[0], good[1], good[2], {Value("x"), Value(2)}});
         }},
        {"off the board",
         [&] {
             // Column 12 is the first one past the edge, as the columns end at 11.
             return storedCells({good[0], good[1], good[2], {Value(12), Value(2)}});
         }},
        {"a negative row",
         [&] {
             return storedCells({good[0], good[1], good[2], {Value(2), Value(-1)}});
         }},
        {"half a cell",
         [&] {
             // Plain truncation would turn 2.5 into the valid column 2, so the check has to come
             // before any conversion to int.
             return storedCells({good[0], good[1], good[2], {Value(2.5), Value(2)}});
         }},
        {"on the bar",
         [&] {
             // (5,5) belongs to the bar, the cell that stops a frog going up from (5,6).
             return storedCells({good[0], good[1], good[2], {Value(5), Value(5)}});
         }},
        {"two on one cell",
         [&] {
             return storedCells({good[0], good[1], good[2], good[0]});
         }},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(c.make());
        // Created after the save is spoiled and before the room opens, so it catches the line
        // logged while the position is read. Only lines with "stored position" count; others may
        // be logged freely.
        test::RecordedLog log;
        auto mg = openFrogs();
        EXPECT_EQ(cells(*mg), startCells()) << c.what;
        EXPECT_EQ(mg->busyCount(), 8) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored position") != std::string::npos; }),
                  1)
            << c.what;
        press(*mg, U);
        EXPECT_EQ(mg->getFrogs()[0]->cell(), (Cell{4, 10})) << "plays on: " << c.what;
        closeFrogs();
    }
    // As the store gives it back: texts in records keyed by index.
    freshGame();
    // The first frog becomes the record 0: "3", 1: "8", under key "0" of the outer record. It must
    // read the same as the list of numbers, or a saved game would fall back to the start cells.
    Value pairs = Value::newRecord();
    for (size_t i = 0; i < good.size(); ++i) {
        Value pair = Value::newRecord();
        pair.set("0", Value(std::to_string(good[i][0].asInt())));
        pair.set("1", Value(std::to_string(good[i][1].asInt())));
        pairs.set(std::to_string(i), pair);
    }
    Value position = Value::newRecord();
    position.set("savePosition", pairs);
    data().setPosition(position);
    auto mg = openFrogs();
    EXPECT_EQ(cells(*mg), (Cells{{{3, 8}, {4, 8}, {5, 8}, {6, 8}}}));
}

// Before the figures: the red and green frogs stand, the yellow, the blue and the arrows'
// areas are hidden and nothing is armed; the figures play the start animation, at whose end
// all show and the arrows are armed.
TEST_F(FrogsMGTest, theFiguresBringTheOtherTwoFrogs) {
    auto mg = openFrogs(false);
    // All four frogs exist from the beginning; two of them are merely invisible.
    ASSERT_EQ(mg->getFrogs().size(), 4u);
    EXPECT_TRUE(mg->getFrogs()[0]->body()->visible());
    EXPECT_FALSE(mg->getFrogs()[1]->body()->visible());
    EXPECT_FALSE(mg->getFrogs()[3]->body()->visible());
    EXPECT_FALSE(mg->arrowsHits()->visible());
    EXPECT_FALSE(mg->arrowsArmed());
    // Fills the container without dragging the item, and the start animation follows from it.
    mg->onFillContainersCheat();
    fw.run(1000);
    EXPECT_EQ(label("startAnim"), "final");
    EXPECT_TRUE(mg->getFrogs()[1]->body()->visible());
    EXPECT_TRUE(mg->getFrogs()[3]->body()->visible());
    EXPECT_TRUE(mg->arrowsHits()->visible());
    EXPECT_TRUE(mg->arrowsArmed());
    press(*mg, U);
    // The yellow frog goes from (5,11) to (5,10), so it held its start cell while it was hidden.
    EXPECT_EQ(mg->getFrogs()[1]->cell(), (Cell{5, 10}));
}

// From the extras: everything shows at once, a win closes at once without the final animation,
// and the profile's stored game is as it was.
TEST_F(FrogsMGTest, aWinInFreeModeClosesAtOnceAndChangesNothing) {
    auto mg = openFrogs();
    // Leaves a saved game in row 10, different from the start cells, so a change to it or a leak
    // into free mode would be seen.
    press(*mg, U);
    closeFrogs();
    restart();
    auto stored = [] {
        std::string out;
        // Reads data types 0 to 63 from storage and joins them into one text, so a change to
        // another record than this minigame's is noticed too.
        for (unsigned type = 0; type < 64; ++type) {
            Value v = Value::newRecord();
            sdk::managers::SaveMgr::GetInstance().LoadData(type, v, "settings0");
            out += describe(v) + "\n";
        }
        return out;
    };
    const std::string before = stored();
    // Makes sure the save was really read; otherwise two empty texts would compare equal at the
    // end.
    ASSERT_NE(before.find("savePosition"), std::string::npos);
    probe.free = true;
    probe.running = false;
    // The probe is switched before the restart, so the whole new game runs in free mode.
    restart();
    // Passes false so that the helper writes nothing into the save data; that all frogs show is
    // then due to free mode alone.
    mg = openFrogs(false);
    ASSERT_TRUE(mg->isOpen());
    EXPECT_TRUE(mg->getFrogs()[1]->body()->visible());
    EXPECT_TRUE(mg->arrowsArmed());
    // The start cells, not the saved ones in row 10.
    EXPECT_EQ(cells(*mg), startCells());
    for (Dir d : kWinningPresses) press(*mg, d);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_NE(label("finalAnim"), "act_1");
    probe.free = false;
    probe.running = true;
    // Back to the normal game before comparing, so anything the free game wrote on its way out
    // would be in the storage by now.
    restart();
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(data().isSolved());
    EXPECT_EQ(storedPosition(), (Cells{{{4, 10}, {5, 10}, {6, 10}, {7, 10}}}));
}
