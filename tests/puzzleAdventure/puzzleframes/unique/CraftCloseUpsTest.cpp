/*
 * Runs the painting, cutting, fishing, lift and windvane close-ups inside a small but complete
 * game and checks their steps, their wins and what they change in the rooms behind them. The
 * fixture builds that game from the sample room files of the close-ups, gives them generated
 * pictures made of plain boxes, and fills the surrounding rooms with short item lists written by
 * hand. A test moves an item with setLabel, activateNextState or a click, lets frames pass with
 * fw.run, then reads labels, the inventory and the events gathered in remarks and winsHeard_.
 * Several tests close a close-up right after a state change, with no frame between, to catch it in
 * the middle of an animation. The game and its managers are singletons, so tests that loop over
 * cases destroy and restart the game for each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/input/InputRouter.h"
#include "platform/native/Capabilities.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/book/BookLogic.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/puzzleframes/unique/Lift.h"
#include "puzzleAdventure/puzzleframes/unique/Pier.h"
#include "puzzleAdventure/puzzleframes/unique/TableSidePF.h"
#include "puzzleAdventure/puzzleframes/unique/TableTopPF.h"
#include "puzzleAdventure/puzzleframes/unique/WindwaneMachine.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"
#include "sdk/utils/timers/TimerPauseable.h"

using puzzleAdventure::data::HintData;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::puzzleframes::PuzzleFrameBase;
using namespace puzzleAdventure::puzzleframes::unique;

namespace {

using Labels = std::vector<std::string>;
using Clips = std::map<std::string, Labels>;

// A room package with one clip per item of the room file, a labelled segment of two frames per
// state, and the further clips the close-up's code looks for by name.
std::string packageFor(const std::string& name, const sdk::data::Xml& file, Clips extra) {
    // The query finds items at any depth of the room file. Since extra is taken by value, it
    // doubles as the working list: names found here are added to the caller's clips.
    for (pugi::xpath_node item : file.node().select_nodes("//item")) {
        const std::string itemName = item.node().attribute("name").value();
        if (itemName == "back") continue;
        // This also skips an item name that appears twice in the file, because the first one has
        // already filled its entry.
        if (extra.count(itemName)) continue;  // drawn with more labels than its states
        Labels& labels = extra[itemName];
        for (pugi::xml_node state : item.node().children("state")) labels.push_back(state.attribute("label").value());
        // An item without states still needs one label, otherwise its clip would be written with
        // zero frames.
        if (labels.empty()) labels = {"initial"};
    }
    // The root attribute names the class name + "Scene", which is written last; both spellings
    // must stay the same for the root to be found.
    std::string out =
        "<package name=\"" + name + "\" root=\"" + name + "Scene\">\n" +
        "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n";
    std::string room = "<clip class=\"Room\" frames=\"1\">";
    // The item clips go straight into out while their placements collect in room, so the Room clip
    // can be appended after all the symbols it uses.
    for (const auto& [clip, labels] : extra) {
        out += "<clip class=\"C_" + clip + "\" frames=\"" + std::to_string(2 * labels.size()) + "\">";
        // Label i sits on frame 2 * i + 1. Three states give six frames with labels on 1, 3 and 5,
        // so each state keeps a second frame before the next label begins.
        for (std::size_t i = 0; i < labels.size(); ++i)
            out += "<label name=\"" + labels[i] + "\" frame=\"" + std::to_string(2 * i + 1) + "\"/>";
        out += "<child symbol=\"Box\"/></clip>\n";
        room += "<child symbol=\"C_" + clip + "\" name=\"" + clip + "\"/>";
    }
    return out + room + "</clip>\n<clip class=\"" + name +
           "Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n</package>\n";
}

// Reads a whole room file through the stream buffer. A file that can't be opened raises no error
// here and comes back as an empty string, so the caller has to notice it.
std::string sampleRoomFile(const std::string& id) {
    std::ifstream file(std::string(HOPA_SAMPLE_CONTENT) + "/basegame/xml/rooms/puzzleFrames/" + id + ".xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Builds the item list of a room that has no sample file in this test. Each entry becomes a
// StatedItem, so an item of another class has to come in as ready XML through extra, which is
// placed inside the inner list.
std::string heldItems(const Clips& items, const std::string& extra = "") {
    std::string out = "<items><items>";
    for (const auto& [name, labels] : items) {
        out += "<item name=\"" + name + "\" class=\"puzzleAdventure.items.StatedItem\">";
        // Each state but the last names an activator, as the last has nothing to move on to. For
        // initial, act_1, final the first two get one; a list with a single label gets none.
        for (std::size_t i = 0; i < labels.size(); ++i)
            out += "<state label=\"" + labels[i] + "\"" +
                   (i + 1 < labels.size() ? " nextStateActivator=\"unknown\"" : "") + "/>";
        out += "</item>";
    }
    return out + extra + "</items></items>";
}

// State lists for the hand-written rooms, named after their length. The order matters, since it
// becomes the order of the states in the item.
const Labels kTwo{"initial", "final"};
const Labels kThree{"initial", "act_1", "final"};
const Labels kFour{"initial", "act_1", "act_2", "final"};
const Labels kFive{"initial", "act_1", "act_2", "act_3", "final"};

// Holds the game, the pointer input and the two records of what was heard. Members are destroyed
// in reverse order, so hints_ goes before hintsOwner_, and both go before remarks, which the hint
// listener writes to.
class CraftCloseUpsTest : public ::testing::Test, public test::RoomsGame {
protected:
    // Prepares everything the game reads and only then starts it: the effects library, the class
    // registrations, the packages, the room files, the configuration and the inventory. A new
    // close-up needs an entry in closeUps, and any room item it changes must be listed in that
    // room with the states it uses.
    CraftCloseUpsTest() : input(*fw.stage) {
        std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT) + "/gameEffects.zip", dir / "gameEffects.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        sdk::managers::CustomCursorMgr::GetInstance().Init(platform::record({{"stage", fw.stage}}));
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        // Maps a room id to its class and to the clips that need more than the item's own states.
        // For example, tableTopContainer3 gets five labels, so black lands on frame 7 and white on
        // frame 9, and fishAnim swims from frame 1 and reaches target on frame 3.
        const std::map<std::string, std::pair<std::string, Clips>> closeUps = {
            {"pfTableTop",
             {TableTopPF::CLASS_NAME,
              {{"brush_cursor", {"initial", "black", "white", "final"}},
               {"black", {"pot"}},
               {"white", {"pot"}},
               {"tableTopContainer3", {"initial", "act_1", "final", "black", "white"}}}}},
            {"pfTableSide", {TableSidePF::CLASS_NAME, {}}},
            {"pfPier", {Pier::CLASS_NAME, {{"fishAnim", {"swim", "target"}}}}},
            {"pfLift", {Lift::CLASS_NAME, {}}},
            {"pfWindwaneMachine", {WindwaneMachine::CLASS_NAME, {}}},
        };
        // This string stays open while close-ups and rooms are appended, and is closed only where
        // it is stored as gameConfig.
        std::string rooms =
            R"(<rooms default="hall"><room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>)";
        for (const auto& [id, entry] : closeUps) {
            const std::string text = sampleRoomFile(id);
            auto file = sdk::data::Xml::parse(text);
            // A constructor can't use the ASSERT macros, since they return from the function, so a
            // missing file is recorded as a failure and the loop goes on with the next close-up.
            if (!file) {
                ADD_FAILURE() << "no room file " << id;
                continue;
            }
            // The folder of the package, the swfPath and the id of the minigame are the same
            // string, which is how the configuration finds the generated picture.
            dir.write(id + "/package.xml", packageFor(id, *file, entry.second));
            put(id, text);
            rooms += "<minigame id=\"" + id + "\" swfPath=\"" + id + "\" class=\"" + entry.first + "\"/>";
        }
        put("tycoonsMind2",
            heldItems({{"namber", kThree}, {"blackPaint", kTwo}, {"whitePaint", kTwo}, {"brash", kTwo}}));
        // liftOpen has four states because the lift tests see it pass through act_1 and act_2 on
        // its way to final. The button is given as ready XML because it has a target instead of
        // states.
        put("loft",
            heldItems(
                {{"hoCache", kThree},
                 {"liftOpen", kFour},
                 {"cache", kTwo},
                 {"cacheSun", kThree},
                 {"sunState", kFive},
                 {"machine", kThree},
                 {"cacheWindwaneMG", kTwo}},
                R"(<item name="toWindwaneMachinePF" class="puzzleAdventure.items.MinigameButton"><target>pfWindwaneMachine</target></item>)"));
        put("bridge", "<items><items/></items>");
        put("hall", "<items><items/></items>");
        // These rooms borrow the picture of the hall; their items matter here for their states,
        // not for how they are drawn.
        for (const char* id : {"tycoonsMind2", "loft", "bridge"})
            rooms += std::string("<room id=\"") + id +
                     "\" swfPath=\"hall\" class=\"puzzleAdventure.locations.LocationBase\"/>";
        put("gameConfig", rooms + "</rooms>");
        put("inventory",
            R"(<inventory><i><item name="knife"/><item name="fish"/><item name="circle"/><item name="sun"/><item name="unicorn"/><item name="solvent"/></i></inventory>)");
        withPanel();
        start();
        // Subscribed after start(), so remarks made while the game starts are not recorded. A hint
        // with item wrongColor and message m2 is stored as "wrongColor.m2"; an event that carries
        // no hint is skipped.
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            HintData::SHOW_HINT, hintsOwner_, [this](platform::Event& e) {
                auto* sent = dynamic_cast<sdk::events::EventTrans*>(&e);
                if (auto hint = sent ? HintData::from(sent->data()) : nullptr)
                    remarks.push_back(hint->item + "." + hint->msgID);
            });
    }
    // The manufacturer and the cursor manager outlive the fixture. Without the reset, a test that
    // ended under a touch device's name would pass that on to the next test in the same process.
    ~CraftCloseUpsTest() override {
        platform::Capabilities::setManufacturer("Linux Desktop");
        sdk::managers::CustomCursorMgr::GetInstance().Destroy();
    }

    // Jumps to a named state by its number, without the intermediate states or a player's action.
    // It works on rooms that are not open as well. A failed ASSERT in here leaves only this
    // helper, and the calling test goes on.
    static void setLabel(const std::string& roomId, const std::string& name, const std::string& to) {
        auto stated = item(roomId, name);
        ASSERT_TRUE(stated) << roomId << "." << name;
        stated->activateNextState(stated->getStateNumByName(to));
    }
    // Gives the drawn clip, while item() gives the logic behind it. The result is null when the
    // room has no picture, has no child of that name, or the child is not a MovieClip.
    static std::shared_ptr<platform::MovieClip> clip(const std::string& roomId, const std::string& name) {
        auto picture = room(roomId)->roomClip();
        return picture ? std::dynamic_pointer_cast<platform::MovieClip>(picture->getChildByName(name)) : nullptr;
    }
    // Sends the event straight to the target, past the input router, so no hit test decides who
    // receives it. That is why mouseEnabled has to be checked separately.
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        ASSERT_TRUE(target);
        platform::MouseEvent press(platform::MouseEvent::CLICK);
        target->dispatchEvent(press);
    }
    // Sends a flag over the global event bus, the way the journal and the pause announce that they
    // begin (true) or end (false).
    static void bus(const std::string& type, bool flag) {
        sdk::events::EventTrans event(type, platform::Value(flag));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }
    /// Moves the pointer to a point of the close-up's picture.
    void pointAt(const std::string& roomId, double x, double y) {
        // The limits under test are given in the picture's own coordinates, while the router
        // expects stage coordinates, hence the conversion. The frames run afterwards give the
        // close-up time to react to the new position.
        auto picture = room(roomId)->roomClip();
        ASSERT_TRUE(picture);
        const platform::Point at = picture->localToGlobal({x, y});
        input.pointerMove(at.x, at.y);
        fw.run(80);
    }
    // Asks the record of the running game, so the answer starts afresh when a test restarts the
    // game.
    bool inInventory(const std::string& name) const { return record->getInventoryData()->isItemInInventory(name); }
    // Gives 0 for a close-up that has not won, because operator[] creates the missing entry; this
    // is also why the method can't be const.
    int wins(const std::string& id) { return winsHeard_[id]; }
    // Must be called before the step that wins, as an earlier win is not counted later. The
    // handles are kept in winListeners_ for the rest of the test.
    void hearWins(const std::string& id) {
        auto closeUp = room(id);
        winListeners_.push_back(closeUp->listen(PuzzleFrameBase::MINIGAME_WIN, *closeUp,
                                                [this, id](platform::Event&) { ++winsHeard_[id]; }));
    }
    /// The painting close-up ready to paint: its three things placed, the brush picked up.
    std::shared_ptr<TableTopPF> openTableTopWithBrush() {
        // The states are set while the close-up is still closed, so it opens with everything in
        // place and the click below is the step that picks up the brush.
        for (const char* place : {"tableTopContainer1", "tableTopContainer2", "tableTopContainer3"})
            setLabel("pfTableTop", place, "final");
        setLabel("pfTableTop", "cache2", "final");
        fw.run(200);
        auto table = open<TableTopPF>("pfTableTop");
        if (!table) return nullptr;
        click(item("pfTableTop", "tableTopContainer3")->content());
        return table;
    }

    platform::InputRouter input;
    std::vector<std::string> remarks;
    std::map<std::string, int> winsHeard_;
    std::vector<platform::ListenerHandle> winListeners_;

private:
    sdk::core::BaseObject hintsOwner_;
    platform::ListenerHandle hints_;
};

// --- painting -----------------------------------------------------------------------------

TEST_F(CraftCloseUpsTest, theBrushFollowsThePointerOnlyInsideItsAreaWhichTouchDevicesShiftDown) {
    // On a desktop the brush follows for x from 341 to 941 and y from 146 to 596, both ends
    // included. On a touch device the lower and upper y limits move down by 20, to 166 and 616.
    struct Case {
        const char* maker;
        double x, y;
        bool carried;
    };
    // Pairs on both sides of a limit pin it down: 341 is carried and 340 is not. The points y =
    // 606 on the desktop and y = 150 on Android each lie inside the other device's area, so they
    // fail if the shift is applied to the wrong one.
    for (const Case& c :
         {Case{"Linux Desktop", 341, 146, true}, Case{"Linux Desktop", 941, 596, true},
          Case{"Linux Desktop", 340, 300, false}, Case{"Linux Desktop", 942, 300, false},
          Case{"Linux Desktop", 600, 145, false}, Case{"Linux Desktop", 600, 597, false},
          Case{"Linux Desktop", 600, 606, false}, Case{"Android", 600, 616, true}, Case{"Android", 600, 150, false},
          Case{"Android", 600, 166, true}, Case{"Android", 600, 617, false}, Case{"iOS 17", 941, 616, true}}) {
        SCOPED_TRACE(std::string(c.maker) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        // Each case needs a fresh game: the stored data is removed and the maker set before
        // start(), so the new game neither loads the former case's progress nor runs under its
        // device.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        platform::Capabilities::setManufacturer(c.maker);
        GameFlowMgr::getInstance().destroy();
        start();
        auto table = openTableTopWithBrush();
        ASSERT_TRUE(table);
        // Carrying and dragging are separate: brushCarried() tells that the brush was picked up,
        // draggedObject() whether it follows the pointer right now. Outside the area only the
        // second is expected to be off.
        EXPECT_TRUE(table->brushCarried());
        auto brush = clip("pfTableTop", "brush_cursor");
        pointAt("pfTableTop", c.x, c.y);
        const bool dragged = sdk::managers::CustomCursorMgr::GetInstance().draggedObject() == brush;
        EXPECT_EQ(dragged, c.carried);
        if (c.carried) {
            // Drawn at the pointer minus the grab point: beside the finger on a touch device.
            EXPECT_DOUBLE_EQ(brush->x(), c.x + table->offsetX());
            EXPECT_DOUBLE_EQ(brush->y(), c.y + table->offsetY());
        }
        GameFlowMgr::getInstance().destroy();
    }
}

TEST_F(CraftCloseUpsTest, aPauseDropsTheCarriedBrushWhichFollowsAgainOnTheFirstFrameAfter) {
    // The installed probe refers to this one, so probe is declared first and is destroyed last.
    test::FakeGameProbe probe;
    test::InstalledProbe installed(probe);
    auto table = openTableTopWithBrush();
    ASSERT_TRUE(table);
    auto& cursors = sdk::managers::CustomCursorMgr::GetInstance();
    auto brush = clip("pfTableTop", "brush_cursor");
    pointAt("pfTableTop", 600, 300);
    // Makes sure the brush really follows before the pause; otherwise the check during the pause
    // would pass without proving anything.
    ASSERT_EQ(cursors.draggedObject(), brush);
    probe.paused = true;
    fw.run(80);
    EXPECT_FALSE(cursors.draggedObject()) << "the brush stays where it was drawn";
    probe.paused = false;
    // The pointer is not moved again, so the brush has to resume from the passing frames alone.
    fw.run(80);
    EXPECT_EQ(cursors.draggedObject(), brush);
}

TEST_F(CraftCloseUpsTest, withEverythingPlacedTheHintPointsAtTheTableUntilTheWin) {
    // The close-up is taken from its room without being opened, since canDoAnything() has to
    // answer from the item states alone.
    auto table = std::dynamic_pointer_cast<TableTopPF>(room("pfTableTop"));
    ASSERT_TRUE(table);
    for (const char* place : {"tableTopContainer1", "tableTopContainer2"}) setLabel("pfTableTop", place, "final");
    EXPECT_FALSE(table->canDoAnything()) << "the brush is not on the table yet";
    setLabel("pfTableTop", "tableTopContainer3", "final");
    EXPECT_TRUE(table->canDoAnything());
    open<TableTopPF>("pfTableTop");
    // Drops whatever was remarked on opening, so that the comparison below sees the hint click
    // alone.
    remarks.clear();
    table->onEnabledHintClick();
    EXPECT_TRUE(table->pointer().showing());
    ASSERT_TRUE(table->pointer().clip());
    EXPECT_DOUBLE_EQ(table->pointer().clip()->x(), TableTopPF::HINT_X);
    EXPECT_EQ(remarks, (std::vector<std::string>{".hintTry"}));
    click(room("pfTableTop")->roomClip());
    EXPECT_FALSE(table->pointer().showing()) << "the next click on the picture hides it";
}

TEST_F(CraftCloseUpsTest, anAreaBeforeDippingRemarksTheSecondMessageAndTheWrongColourTheFirst) {
    auto table = openTableTopWithBrush();
    ASSERT_TRUE(table);
    remarks.clear();
    // This click goes to the item's own picture and not to the hit area, which is still switched
    // off at this point.
    click(item("pfTableTop", "black_anim")->content());
    EXPECT_EQ(remarks, (std::vector<std::string>{"wrongColor.m2"}));
    EXPECT_FALSE(table->hitArea(0)->mouseEnabled()) << "no hit area takes a press before the brush is dipped";

    click(clip("pfTableTop", TableTopPF::WHITE));
    EXPECT_EQ(table->brushLabel(), TableTopPF::WHITE);
    EXPECT_EQ(clip("pfTableTop", "brush_cursor")->currentLabel(), TableTopPF::WHITE);
    remarks.clear();
    // Area 0 belongs to black_anim and takes black; areas 1 and 2 belong to white_anim1 and
    // white_anim2 and take white.
    click(table->hitArea(0));
    EXPECT_EQ(remarks, (std::vector<std::string>{"wrongColor.m1"})) << "white on the black area";
    EXPECT_EQ(label("pfTableTop", "black_anim"), "initial");

    click(table->hitArea(1));
    EXPECT_TRUE(table->painting());
    EXPECT_EQ(label("pfTableTop", "white_anim1"), "act_1");
    // Area 1 is still being painted, so this press must be ignored even though the colour is
    // right.
    click(table->hitArea(2));
    EXPECT_EQ(label("pfTableTop", "white_anim2"), "initial") << "one painting at a time";
    fw.run(600);
    EXPECT_FALSE(table->painting());
    EXPECT_EQ(label("pfTableTop", "white_anim1"), "final");
    // The cache counts finished paintings: act_1 after the first, final after the fourth.
    EXPECT_EQ(label("pfTableTop", "cache"), "act_1");
}

TEST_F(CraftCloseUpsTest, leavingDuringTheFourthPaintingWinsAndTellsTheMindWhileAnEarlierOneOnlyCounts) {
    auto table = openTableTopWithBrush();
    ASSERT_TRUE(table);
    hearWins("pfTableTop");
    click(clip("pfTableTop", TableTopPF::WHITE));
    click(table->hitArea(1));
    EXPECT_EQ(label("pfTableTop", "white_anim1"), "act_1");
    // Closed in the same moment as the painting began, so closing itself has to bring white_anim1
    // from act_1 to final and count it.
    close("pfTableTop");
    EXPECT_FALSE(table->isSolved());
    EXPECT_EQ(label("pfTableTop", "white_anim1"), "final") << "the interrupted painting is completed";
    EXPECT_EQ(label("pfTableTop", "cache"), "act_1");
    EXPECT_EQ(wins("pfTableTop"), 0);

    open<TableTopPF>("pfTableTop");
    EXPECT_EQ(table->brushLabel(), TableTopPF::WHITE) << "the dipped colour stays with the brush";
    EXPECT_EQ(clip("pfTableTop", "tableTopContainer3")->currentLabel(), TableTopPF::WHITE);
    // The colour survives the closing but the brush is put down, so it has to be picked up again
    // before the next area.
    click(item("pfTableTop", "tableTopContainer3")->content());
    click(table->hitArea(2));
    // Each white area is given time to finish, as a press during a running painting would be lost.
    fw.run(600);
    click(table->hitArea(3));
    fw.run(600);
    click(clip("pfTableTop", TableTopPF::BLACK));
    click(table->hitArea(0));
    EXPECT_EQ(label("pfTableTop", "black_anim"), "act_1");
    // Three paintings are done and the fourth is at act_1. Completing it on closing makes the
    // count four, so this closing wins where the first one did not.
    close("pfTableTop");
    EXPECT_TRUE(table->isSolved());
    EXPECT_EQ(wins("pfTableTop"), 1) << "the mind waiting for the painting goes on";
    EXPECT_EQ(label("pfTableTop", "cache"), "final");
}

// --- cutting ------------------------------------------------------------------------------

TEST_F(CraftCloseUpsTest, aWrongCutRemarksOnlyWhenItClosesAndTheRightPlaceSetsTheMindsNumber) {
    // Two places are right, and each leads to its own number: place 6 sets namber to act_1, place
    // 7 sets it to final.
    struct Case {
        int place;
        const char* number;
    };
    for (const Case& c : {Case{6, "act_1"}, Case{7, "final"}}) {
        SCOPED_TRACE(c.place);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        GameFlowMgr::getInstance().destroy();
        start();
        record->getInventoryData()->addItem("knife");
        auto side = open<TableSidePF>("pfTableSide");
        ASSERT_TRUE(side);
        hearWins("pfTableSide");
        remarks.clear();
        // A wrong place is tried first. The incision takes the state of that place, so place 2
        // shows act_2.
        item("pfTableSide", "tableSideContainer2")->activateNextState();
        EXPECT_TRUE(side->cutRunning());
        EXPECT_EQ(label("pfTableSide", "incision"), "act_2");
        fw.run(30);
        EXPECT_TRUE(remarks.empty()) << "the cut still runs";
        fw.run(600);
        // The wrong place returns to initial once the cut has closed, so it could be tried again.
        EXPECT_EQ(label("pfTableSide", "tableSideContainer2"), "initial");
        EXPECT_EQ(remarks, (std::vector<std::string>{"wrong.m1"}));
        EXPECT_FALSE(side->cutRunning());

        item("pfTableSide", "tableSideContainer" + std::to_string(c.place))->activateNextState();
        fw.run(200);
        // Checked while the right cut still runs: the background already shows which of the two
        // places was cut.
        EXPECT_EQ(label("pfTableSide", "bkg"), c.place == 6 ? "act_1" : "final");
        fw.run(400);
        EXPECT_TRUE(side->rightCutMade());
        // The right cut uses up all the places, including those never touched, so no further cut
        // can be made.
        for (int k = 1; k <= TableSidePF::PLACES; ++k)
            EXPECT_EQ(label("pfTableSide", "tableSideContainer" + std::to_string(k)), "final") << k;
        EXPECT_EQ(label("tycoonsMind2", "namber"), c.number);
        EXPECT_FALSE(inInventory("knife"));
        fw.run(1500);
        EXPECT_TRUE(side->isSolved());
        EXPECT_EQ(wins("pfTableSide"), 1);
        // The listeners belong to the close-up of this game and the counts to this case. Without
        // clearing them the second case would start with one win and end with two.
        winListeners_.clear();
        winsHeard_.clear();
        GameFlowMgr::getInstance().destroy();
    }
}

// --- fishing ------------------------------------------------------------------------------

TEST_F(CraftCloseUpsTest, theFishIsCaughtOnItsStretchOnlyWhileTheGameRunsAndTheJournalIsClosed) {
    auto pier = open<Pier>("pfPier");
    ASSERT_TRUE(pier);
    hearWins("pfPier");
    auto fish = clip("pfPier", Pier::FISH);
    ASSERT_TRUE(fish);
    // Holds the fish on its first frame, off the target stretch, so that it can't be caught while
    // the container moves to act_2.
    fish->gotoAndStop(1);
    setLabel("pfPier", "pierContainer", "act_1");
    fw.run(300);
    ASSERT_EQ(label("pfPier", "pierContainer"), "act_2");
    for (const char* cover : {puzzleAdventure::minigames::book::BookLogic::BOOK_OPENED, "game_pause"}) {
        SCOPED_TRACE(cover);
        bus(cover, true);
        // From frame 1 the fish plays through target on frame 3, which would be a catch if the
        // game were not covered.
        fish->gotoAndPlay(1);
        fw.run(600);
        EXPECT_EQ(label("pfPier", "pierContainer"), "act_2") << "the fish passed its stretch unseen";
        bus(cover, false);
        // No frame runs between lifting the cover and stopping the fish, so it can't be caught on
        // the target in that gap.
        fish->gotoAndStop(1);
    }
    fish->gotoAndPlay(1);
    fw.run(600);
    EXPECT_FALSE(fish->visible());
    fw.run(1500);
    EXPECT_TRUE(pier->isSolved());
    EXPECT_TRUE(inInventory("fish"));
    EXPECT_EQ(label("loft", "hoCache"), "final");
    EXPECT_EQ(wins("pfPier"), 1);
    EXPECT_FALSE(pier->stepTimer()) << "the step timer goes with the closing";
}

TEST_F(CraftCloseUpsTest, leavingDuringTheCatchStillWinsAndGivesTheFish) {
    auto pier = open<Pier>("pfPier");
    ASSERT_TRUE(pier);
    clip("pfPier", Pier::FISH)->gotoAndStop(1);
    // Puts the catch in its middle state and closes without running a frame; the rest of the
    // catch, with the win and the fish, has to come from the closing.
    setLabel("pfPier", "pierContainer", "act_3");
    close("pfPier");
    EXPECT_TRUE(pier->isSolved());
    EXPECT_EQ(label("pfPier", "pierContainer"), "final");
    EXPECT_TRUE(inInventory("fish"));
    EXPECT_FALSE(pier->loopSound()) << "the splashing stops with the closing";
}

// --- the lift -----------------------------------------------------------------------------

TEST_F(CraftCloseUpsTest, leavingTheLiftWhileTheLeverIsPulledStillFreesTheUnicornAndRaisesTheStory) {
    open("loft");
    open<Lift>("pfLift");
    // Both parts are needed before the cache of the lift is final; only then does the loft's
    // liftOpen move on to act_1.
    setLabel("pfLift", "liftContainer2", "act_1");
    setLabel("pfLift", "wireContainer", "act_1");
    fw.run(600);
    EXPECT_EQ(label("pfLift", "cache"), "final");
    EXPECT_EQ(label("loft", "liftOpen"), "act_1");
    fw.run(800);
    EXPECT_EQ(label("pfLift", "liftContainer1"), "act_2");
    // Compared with at least, since the story may already stand further on and must not be set
    // back.
    EXPECT_GE(record->getState(), Lift::STORY_STATE);
    setLabel("pfLift", "liftContainer1", "act_3");
    close("pfLift");
    EXPECT_TRUE(room("pfLift")->getItem("unicorn")->getEnabled());
    EXPECT_EQ(label("pfLift", "cache3"), "final");
    EXPECT_EQ(label("loft", "liftOpen"), "act_2");
    // Pulling the lever is only a middle step. The lift is won by the ride, which starts from
    // act_4.
    EXPECT_FALSE(std::dynamic_pointer_cast<Lift>(room("pfLift"))->isSolved());
}

TEST_F(CraftCloseUpsTest, theRideEndsOverTheLoftsLastPictureAndArrivesOnTheBridge) {
    open("loft");
    auto lift = open<Lift>("pfLift");
    ASSERT_TRUE(lift);
    setLabel("pfLift", "liftContainer1", "act_3");
    fw.run(400);
    std::vector<std::string> seen;
    auto loftContent = room("loft")->getView()->content();
    // The handler refers to seen, loftContent and lift, which are declared before it and therefore
    // outlive it. The handle has to stay in scope during the ride, or nothing would be heard.
    auto heard =
        item("pfLift", "liftContainer1")->listen(StatedItem::LABEL_CHANGED_EVENT, *lift, [&](platform::Event&) {
            // Only the first label change counts, later ones return here. At that moment the loft
            // must already carry liftRideEnd and the close-up must be won, so the bare loft is
            // never seen in between.
            if (!seen.empty()) return;
            seen.push_back(loftContent->getChildByName("liftRideEnd") ? "covered" : "bare");
            seen.push_back(std::string("close-up ") + (lift->isSolved() ? "won" : "open"));
        });
    setLabel("pfLift", "liftContainer1", "act_4");
    fw.run(3000);
    EXPECT_EQ(seen, (std::vector<std::string>{"covered", "close-up won"}));
    // Guarded against being empty before back() is read. The bridge must be last in the list, and
    // neither the loft nor the lift may remain in it.
    std::vector<std::string> openIds;
    for (const auto& open : GameFlowMgr::getInstance().openRooms()) openIds.push_back(open->getId());
    ASSERT_FALSE(openIds.empty());
    EXPECT_EQ(openIds.back(), Lift::BRIDGE);
    for (const char* gone : {Lift::LOFT, "pfLift"})
        EXPECT_EQ(std::count(openIds.begin(), openIds.end(), gone), 0) << gone;
    // The rooms are closed by now, but their items keep their states and can still be read.
    EXPECT_EQ(label("pfLift", "liftContainer1"), "final");
    EXPECT_EQ(label("loft", "liftOpen"), "final");
    EXPECT_EQ(label("loft", "cache"), "final");
}

// --- the windvane machine -----------------------------------------------------------------

TEST_F(CraftCloseUpsTest, theSecondRepairPartClosesTheMachineAndTakesTheLoftsWayToIt) {
    open("loft");
    auto machine = open<WindwaneMachine>("pfWindwaneMachine");
    ASSERT_TRUE(machine);
    setLabel("pfWindwaneMachine", "containerGear", "act_1");
    fw.run(600);
    // One repair part is not enough: the machine stays open after the gear and closes by itself
    // after the spring.
    EXPECT_TRUE(machine->isOpen());
    setLabel("pfWindwaneMachine", "containerSpring", "act_1");
    fw.run(1500);
    EXPECT_FALSE(machine->isOpen());
    EXPECT_FALSE(room("loft")->getItem(WindwaneMachine::HOT_SPOT)->getEnabled());
    EXPECT_EQ(label("loft", "machine"), "act_1");
}

TEST_F(CraftCloseUpsTest, leavingWhileTheSecondRepairPartGoesInStillTakesTheLoftsWay) {
    open("loft");
    open<WindwaneMachine>("pfWindwaneMachine");
    setLabel("pfWindwaneMachine", "containerGear", "final");
    setLabel("pfWindwaneMachine", "containerSpring", "act_1");
    // The spring has only just started to go in. Closing has to complete the repair and also do
    // what the loft would otherwise receive at the end of the animation.
    close("pfWindwaneMachine");
    EXPECT_EQ(label("pfWindwaneMachine", "cache"), "final");
    EXPECT_FALSE(room("loft")->getItem(WindwaneMachine::HOT_SPOT)->getEnabled());
    EXPECT_EQ(label("loft", "machine"), "act_1");
}

TEST_F(CraftCloseUpsTest, theFaceTakesNothingWhileTheSunPartMoves) {
    // The repair is marked as done and the sun part as placed before opening, so the face can take
    // something from the start.
    setLabel("pfWindwaneMachine", "cache", "final");
    setLabel("pfWindwaneMachine", "containerSunPart", "act_1");
    open("loft");
    open<WindwaneMachine>("pfWindwaneMachine");
    auto face = room("pfWindwaneMachine")->getItem("containerFace");
    auto sunPart = clip("pfWindwaneMachine", "containerSunPart");
    ASSERT_TRUE(face && sunPart);
    fw.run(80);
    EXPECT_TRUE(face->getEnabled());
    bool ended = false;
    // Plays frames of the sun part directly, without a change of state, so the face has to react
    // to the movement of the clip itself.
    sdk::managers::AnimationMgr::GetInstance().Play(
        sunPart, platform::record({{"frames", "1..4"}}),
        [&ended](const sdk::managers::AnimationMgr::Clip&) { ended = true; });
    fw.run(40);
    EXPECT_FALSE(face->getEnabled());
    fw.run(400);
    // Proves that the animation is over before the face is checked again; a face enabled while the
    // clip still moved would otherwise pass unnoticed.
    ASSERT_TRUE(ended);
    fw.run(40);
    EXPECT_TRUE(face->getEnabled()) << "enabled again on the first still frame";
}

TEST_F(CraftCloseUpsTest, theSunPartAndTheFaceCompleteEachOtherAlsoAfterAReopening) {
    // The cases differ in who comes first and in whether the close-up is left in between, yet all
    // of them must end in the same final states.
    struct Case {
        const char* what;
        bool circleFirst;
        bool leaveDuringArrival;
    };
    for (const Case& c : {Case{"circle on the face first", true, false}, Case{"sun part first", false, false},
                          Case{"left while the sun part arrived", false, true}}) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        GameFlowMgr::getInstance().destroy();
        start();
        record->getInventoryData()->addItem(WindwaneMachine::CIRCLE);
        setLabel("pfWindwaneMachine", "cache", "final");
        setLabel("pfWindwaneMachine", "containerSunPart", "act_1");
        fw.run(200);
        open("loft");
        auto machine = open<WindwaneMachine>("pfWindwaneMachine");
        ASSERT_TRUE(machine);
        if (c.circleFirst) {
            setLabel("pfWindwaneMachine", "containerFace", "act_1");
            fw.run(600);
            EXPECT_FALSE(inInventory(WindwaneMachine::CIRCLE)) << "the face took the circle";
        }
        // Only the first case sets the face by hand. In the other two nothing here touches it, and
        // it still has to reach final together with the sun part.
        setLabel("pfWindwaneMachine", "containerSunPart", "act_2");
        if (c.leaveDuringArrival) {
            close("pfWindwaneMachine");
            // Unlike the repair, this arrival is not completed by closing: the sun part stays at
            // act_2, and the reopened close-up has to carry on from there.
            EXPECT_EQ(label("pfWindwaneMachine", "containerSunPart"), "act_2");
            open("pfWindwaneMachine");
        }
        fw.run(2000);
        EXPECT_EQ(label("pfWindwaneMachine", "containerFace"), "final");
        EXPECT_EQ(label("pfWindwaneMachine", "containerSunPart"), "final");
        EXPECT_TRUE(room("pfWindwaneMachine")->getItem("sun")->getEnabled());
        EXPECT_EQ(label("loft", "cacheSun"), "final");
        GameFlowMgr::getInstance().destroy();
    }
}

}  // namespace
