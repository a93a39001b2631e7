/*
 * Checks the shed door puzzle on two levels: the bare board functions, and the minigame running
 * inside a small game built from generated files. The fixture writes the packages and documents,
 * starts the game and then drives the door with clicks and simulated time. A breadth-first search
 * over the same board functions finds the winning turns, so no solution is spelled out. The tests
 * compare the board the minigame holds, the position in its save data, and what the tiles and
 * rotator show. Turns and animations need simulated time, so a test runs the clock before it looks
 * at their outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/minigames/shedDoor/AnimRotate.h"
#include "Brimwald/script/minigames/shedDoor/ShedDoorBoard.h"
#include "Brimwald/script/minigames/shedDoor/ShedDoorData.h"
#include "Brimwald/script/minigames/shedDoor/ShedDoorMG.h"
#include "Brimwald/script/minigames/shedDoor/TileShedDoor.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/support/Packages.h"

namespace shed = Brimwald::script::minigames::shedDoor;
using platform::Value;
using shed::Board;
using shed::ShedDoorMG;

namespace {

// The fewest turns from the start board that win, by breadth-first search.
std::optional<std::vector<int>> shortestWin(int maxDepth) {
    // Maps a reached board to the rings that lead to it, so it is both the visited set and the
    // record of paths. The start enters with an empty path and is not itself tested for a win, so
    // a result holds at least one turn.
    std::map<Board, std::vector<int>> seen{{shed::START_POSITION, {}}};
    std::vector<Board> layer{shed::START_POSITION};
    for (int depth = 0; depth < maxDepth; ++depth) {
        std::vector<Board> next;
        for (const Board& b : layer)
            for (int ring = 0; ring < 4; ++ring) {
                const Board t = shed::turnRing(b, ring);
                if (seen.count(t)) continue;
                // A copy, because the four rings extend the same path separately. The lookup finds
                // an entry, since a board joins a layer only after it was stored here.
                auto path = seen[b];
                path.push_back(ring);
                // The win is tested when a board is made, not when its layer is expanded: a hit at
                // depth d has d + 1 turns, so maxDepth 5 covers paths of up to five turns. Layers
                // are worked through in order, which makes the first hit a shortest one.
                if (shed::isWin(t)) return path;
                seen[t] = path;
                next.push_back(t);
            }
        layer = std::move(next);
    }
    return std::nullopt;
}

// Builds the scene package as text. The child names tie it to the room document below, which lists
// items under the same names. Tile has ten frames, enough for the pictures 1 to 10 that a board
// holds.
std::string shedPackage() {
    std::string tiles, copies;
    // Tiles lie in rows of four, 100 apart: tile 5 gets x = 300 + 100 * 1 = 400 and y = 100 + 100
    // * 1 = 200. Tile 0 at x 300 is well away from the rotator's resting x of 10, so the tests can
    // tell whether the rotator has moved.
    for (int i = 0; i < shed::TILES_VLUE; ++i)
        tiles += "<child symbol=\"Tile\" name=\"tile" + std::to_string(i) + "\" x=\"" +
                 std::to_string(300 + 100 * (i % 4)) + "\" y=\"" + std::to_string(100 + 100 * (i / 4)) + "\"/>";
    // Eight copies, one for each place in a ring, inside the rotator clip.
    for (int k = 0; k < 8; ++k) copies += "<child symbol=\"Tile\" name=\"tile" + std::to_string(k) + "\"/>";
    return "<package name=\"mgShedDoor\" root=\"Scene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"90\" height=\"90\" fill=\"#ff0000\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Tile\" frames=\"10\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Rotator\" frames=\"6\">" +
           copies +
           "</clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           tiles +
           "<child symbol=\"Rotator\" name=\"animRotate\" x=\"10\" y=\"10\"/>"
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Thing\" name=\"shedContainer\"/>"
           "<child symbol=\"Anim\" name=\"startAnimation\"/><child symbol=\"Anim\" name=\"startAnimation1\"/>"
           "<child symbol=\"Anim\" name=\"startAnimation2\"/><child symbol=\"Anim\" name=\"startAnimbkg\"/>"
           "<child symbol=\"Anim\" name=\"finalAnim\"/><child symbol=\"Thing\" name=\"shedDoorHint\"/></clip>\n"
           "<clip class=\"Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

// The two start animations and the final one wait in "initial" for an activator called "unknown",
// which the inventory here does not list, and run on from act_1 to "final" by themselves. Tests
// can therefore hold an animation at its beginning and release it by hand. The container counts as
// used with both shedP1 and shedP2.
constexpr const char* kShedRoom = R"(<items><map>false</map>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <containers>
      <item name="shedContainer" class="puzzleAdventure.items.ActivatedItem"><activator>shedP1</activator><activator>shedP2</activator>
        <state label="initial" activators=""/><state label="used" activators="shedP1,shedP2"/></item>
    </containers>
    <items>
      <item name="startAnimation" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
      <item name="startAnimation1" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
      <item name="startAnimation2" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial"/><state label="final"/></item>
      <item name="finalAnim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
    </items>
  </items>)";

// GoogleTest makes a new fixture object for each test, so a test gets its own game, and changes to
// the save data or the probe don't reach the next one.
class ShedDoorMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The classes are registered and the files written before start(), because the room list names
    // the door's class and both packages by text. The default room is the hall, so the door is not
    // open until a test opens it.
    ShedDoorMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        Brimwald::script::registerBrimwaldClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgShedDoor/package.xml", shedPackage());
        put("hall", "<items/>");
        put("mgShedDoor", kShedRoom);
        put("inventory", R"(<inventory><i><item name="shedP1"/><item name="shedP2"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgShedDoor" swfPath="mgShedDoor" class="Brimwald.script.minigames.shedDoor.ShedDoorMG"/>
          </rooms>)");
        withPanel();
        start();
    }
    // Gives null if the room is not a ShedDoorMG; callers use the result without a test of their
    // own.
    std::shared_ptr<ShedDoorMG> theDoor() const { return std::dynamic_pointer_cast<ShedDoorMG>(room("mgShedDoor")); }
    // The cast to a reference throws std::bad_cast if the save data has another type, so a wrong
    // type fails the test at this point.
    shed::ShedDoorData& data() const { return dynamic_cast<shed::ShedDoorData&>(*theDoor()->getSaveData()); }
    // Marks the containers as filled before the room becomes active, so the opening already sees
    // them so. The 1000 of simulated time lets the opening settle. After a close, tests take the
    // door again from this return value.
    std::shared_ptr<ShedDoorMG> openDoor(bool filled = true) {
        if (filled) data().setContainersFilled(true);
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgShedDoor");
        fw.run(1000);
        return theDoor();
    }
    /// A click on a centre tile (0..3) as the pointer gives it, and the turn's time.
    void turn(ShedDoorMG& mg, int centre, double wait = 1000) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        mg.getTiles()[static_cast<size_t>(shed::ACTIVE_TILES[static_cast<size_t>(centre)])]->clip()->dispatchEvent(
            click);
        fw.run(wait);
    }
    // Reads the save data rather than the minigame, so a board that was turned but not stored
    // shows up as a difference. It is empty when no record is stored, and an empty optional equals
    // no board, so comparing it with one fails.
    std::optional<Board> stored() {
        const Value p = data().getPosition();
        if (!p.isRecord()) return std::nullopt;
        Board b{};
        for (size_t i = 0; i < b.size(); ++i) b[i] = p.get(ShedDoorMG::SAVE_KEY).list()->at(i).asInt();
        return b;
    }

    // The probe must be declared before the object that takes it: members are built in order of
    // declaration and destroyed in reverse, so the probe outlives its use there.
    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
};

}  // namespace

// The board's rule: tile 5's ring turns one place clockwise; eight turns of any ring bring the
// board back; the start is not won, no five turns win, six do; the arrangement of the key
// pictures in the centre does not matter.
TEST(ShedDoorBoardTest, turnsAndTheWin) {
    // Ring 0 belongs to tile 5. In the expected board, the 10 on tile 0 came up from tile 4 and
    // the 7 on tile 1 came from tile 0, which is one place clockwise.
    const Board once = shed::turnRing(shed::START_POSITION, 0);
    EXPECT_EQ(once, (Board{10, 7, 1, 5, 3, 2, 3, 4, 5, 1, 9, 6, 6, 2, 4, 8}));
    for (int ring = 0; ring < 4; ++ring) {
        Board b = shed::START_POSITION;
        for (int k = 0; k < 8; ++k) {
            b = shed::turnRing(b, ring);
            // The eighth turn (k = 7) is the one that must restore the board. The seven before it
            // must each differ from the start, which shows that the cycle is not shorter than
            // eight.
            if (k < 7) {
                EXPECT_NE(b, shed::START_POSITION) << ring << " after " << k + 1;
            }
        }
        EXPECT_EQ(b, shed::START_POSITION) << ring;
    }
    EXPECT_FALSE(shed::isWin(shed::START_POSITION));
    // The two searches together fix the minimum: none within five turns, one within six.
    EXPECT_FALSE(shortestWin(5).has_value());
    const auto six = shortestWin(6);
    ASSERT_TRUE(six.has_value());
    EXPECT_EQ(six->size(), 6u);
    Board centre = shed::START_POSITION;
    // Only the four centre tiles are overwritten. The outer twelve keep their start pictures, so
    // the 8 on tile 15 now also lies on tile 5. No turns could make such a board, and it still
    // counts as won.
    for (auto [tile, frame] : {std::pair{5, 8}, {6, 7}, {9, 10}, {10, 9}}) centre[static_cast<size_t>(tile)] = frame;
    EXPECT_TRUE(shed::isWin(centre));
    // A single centre tile without a key picture is enough to lose the win.
    centre[10] = 6;
    EXPECT_FALSE(shed::isWin(centre));
}

// A click on tile 5 hides its ring, plays the rotator over the ring's corner with the ring's
// pictures, blocks every tile; at its end the Part's board shows, everything is shown and
// active again and the board is stored. Outer tiles never turn anything.
TEST_F(ShedDoorMGTest, aTurnOfTileFive) {
    auto mg = openDoor();
    ASSERT_EQ(mg->getTiles().size(), 16u);
    EXPECT_EQ(mg->board(), shed::START_POSITION);
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    mg->getTiles()[0]->clip()->dispatchEvent(click);
    fw.run(500);
    EXPECT_FALSE(mg->rotator()->playing()) << "an outer tile";
    // The dispatch starts the turn at once, so the checks that follow need no run of the clock.
    mg->getTiles()[5]->clip()->dispatchEvent(click);
    EXPECT_TRUE(mg->rotator()->playing());
    for (int t : shed::RELATIONSHIP[0]) EXPECT_FALSE(mg->getTiles()[static_cast<size_t>(t)]->visible()) << t;
    // Tile 5 is the hub of the ring and not part of it, so it stays in view while its neighbours
    // are hidden.
    EXPECT_TRUE(mg->getTiles()[5]->visible());
    EXPECT_EQ(mg->rotator()->clip()->x(), mg->getTiles()[0]->x());
    // All sixteen are blocked, not only the ring, so a second turn can't begin on a board that is
    // still changing.
    for (const auto& tile : mg->getTiles()) EXPECT_FALSE(tile->activated());
    fw.run(1000);
    EXPECT_FALSE(mg->rotator()->playing());
    EXPECT_EQ(mg->board(), shed::turnRing(shed::START_POSITION, 0));
    EXPECT_EQ(mg->board()[0], 10);
    EXPECT_EQ(mg->board()[1], 7);
    for (const auto& tile : mg->getTiles()) EXPECT_TRUE(tile->visible() && tile->activated());
    EXPECT_EQ(mg->rotator()->clip()->x(), 10) << "home again";
    EXPECT_EQ(stored(), mg->board());
}

// The six turns win: the final animation plays and its end closes the door, solved.
TEST_F(ShedDoorMGTest, theSixTurnSolutionWins) {
    auto mg = openDoor();
    const auto six = shortestWin(6);
    ASSERT_TRUE(six);
    // Plays all but the last turn, so that the door can be seen unsolved one step before the win.
    // The condition adds to k instead of subtracting from the unsigned size.
    for (size_t k = 0; k + 1 < six->size(); ++k) turn(*mg, (*six)[k]);
    EXPECT_FALSE(data().isSolved());
    // A shorter wait than usual: long enough for the turn to end and the win to be stored, while
    // the later 3000 lets the final animation finish and close the door.
    turn(*mg, six->back(), 400);
    ASSERT_TRUE(stored());
    EXPECT_TRUE(shed::isWin(*stored()));
    EXPECT_TRUE(data().isSolved());
    fw.run(3000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(label("mgShedDoor", "finalAnim"), "final");
}

// Closing mid-turn loses that turn; replay gives the start board and stores it, a turn in
// progress stopped with it.
TEST_F(ShedDoorMGTest, closingMidTurnAndReplay) {
    auto mg = openDoor();
    turn(*mg, 1);
    const Board first = mg->board();
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    // 60 is too short for the turn to end, as the assertion that the rotator still plays confirms.
    mg->getTiles()[9]->clip()->dispatchEvent(click);
    fw.run(60);
    ASSERT_TRUE(mg->rotator()->playing());
    close("mgShedDoor");
    mg = openDoor();
    EXPECT_EQ(mg->board(), first);
    EXPECT_EQ(stored(), first);
    mg->getTiles()[10]->clip()->dispatchEvent(click);
    fw.run(60);
    // The 1000 run afterwards would be enough for the turn of tile 10 to finish. If replay left it
    // going, its result would replace the start board.
    mg->replay();
    fw.run(1000);
    EXPECT_EQ(mg->board(), shed::START_POSITION);
    EXPECT_EQ(stored(), shed::START_POSITION);
    for (const auto& tile : mg->getTiles()) EXPECT_TRUE(tile->visible() && tile->activated());
}

// Reopened with the container filled while the start items have not reached their end (their
// animations go on), the board is live at once, and the items are hidden once both end.
TEST_F(ShedDoorMGTest, aFilledOpeningIsLiveBeforeTheStartItemsEnd) {
    auto mg = openDoor();
    ASSERT_EQ(label("mgShedDoor", "startAnimation"), "initial");
    EXPECT_TRUE(mg->listening());
    turn(*mg, 0);
    EXPECT_EQ(mg->board(), shed::turnRing(shed::START_POSITION, 0));
    auto a = item("mgShedDoor", "startAnimation"), b = item("mgShedDoor", "startAnimation1");
    // Releases the animation by hand, since its activator is never met here. The states then
    // advance by themselves, and 1000 is enough to reach "final".
    a->activateNextState();
    fw.run(1000);
    ASSERT_EQ(a->getCurrentLabelName(), "final");
    EXPECT_TRUE(a->getContent()->visible()) << "the other one still runs";
    b->activateNextState();
    fw.run(1000);
    ASSERT_EQ(b->getCurrentLabelName(), "final");
    EXPECT_FALSE(a->getContent()->visible());
    EXPECT_FALSE(b->getContent()->visible());
    // This item is hidden with the others although the test never moved it out of "initial".
    EXPECT_FALSE(item("mgShedDoor", "startAnimation2")->getContent()->visible());
}

// A stored board that is not the start's sixteen pictures gives the start and one log line.
TEST_F(ShedDoorMGTest, aDamagedBoardStartsAgain) {
    // Wraps the values as the save data holds a position: a record with the list under SAVE_KEY.
    auto list = [](std::vector<Value> v) {
        Value out = Value::newList();
        for (const Value& x : v) out.list()->push(x);
        Value p = Value::newRecord();
        p.set(ShedDoorMG::SAVE_KEY, out);
        return p;
    };
    // One turn away from the start, so a board that was taken can't be mistaken for the fallback.
    std::vector<Value> good;
    for (int f : shed::turnRing(shed::START_POSITION, 2)) good.push_back(Value(std::to_string(f)));
    // The refused cases each break one rule: the length, the count of each picture, the range up
    // to 10, or the presence of a list.
    struct Case {
        const char* what;
        Value stored;
        bool taken;
    } cases[] = {
        {"the numbers as text", list(good), true},
        {"fifteen tiles", list(std::vector<Value>(good.begin(), good.end() - 1)), false},
        {"a picture twice",
         [&] {
             auto v = good;
             v[0] = v[1];
             return list(v);
         }(),
         false},
        {"a picture out of range",
         [&] {
             auto v = good;
             v[3] = Value(11.0);
             return list(v);
         }(),
         false},
        {"no list",
         [] {
             Value p = Value::newRecord();
             p.set(ShedDoorMG::SAVE_KEY, Value(3.0));
             return p;
         }(),
         false},
    };
    for (const Case& c : cases) {
        // The position is set before the door opens, because opening is what reads it. The log is
        // made after that, so it holds only lines written from here on.
        data().setPosition(c.stored);
        test::RecordedLog log;
        auto mg = openDoor();
        const long lines = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
            return l.find("stored board") != std::string::npos;
        });
        EXPECT_EQ(lines, c.taken ? 0 : 1) << c.what;
        EXPECT_EQ(mg->board(), c.taken ? shed::turnRing(shed::START_POSITION, 2) : shed::START_POSITION) << c.what;
        close("mgShedDoor");
    }
}

// From the extras the door starts live on the start board; its win only closes it: nothing
// solved, no award, no game complete.
TEST_F(ShedDoorMGTest, aWinInFreeModeChangesNothing) {
    // The game already started in the constructor with the other settings, so it is restarted for
    // these to be in place from the beginning.
    probe.free = true;
    probe.running = false;
    restart();
    // The containers stay unfilled on purpose: the turns below must work without them.
    auto mg = openDoor(false);
    ASSERT_EQ(mg->board(), shed::START_POSITION);
    const auto six = shortestWin(6);
    ASSERT_TRUE(six);
    for (int ring : *six) turn(*mg, ring);
    fw.run(1000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(record->isGameComplete());
    EXPECT_TRUE(probe.achievements.empty());
}
