/*
 * Plays five close-ups whose progress is shared with other rooms: the table, the roses, the
 * telescope, the dishes and the door. The fixture writes their item texts, the rooms that they act
 * on and a clock minigame, then starts the game. Tests move items by state, give their segments
 * time to play and read the labels in the close-up and elsewhere. Several items serve as counters
 * or flags, not as things to see, and the order in which close-ups and rooms touch them is much of
 * what is tested. Loops remove the stored settings and restart, so that each case begins with a
 * new record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/items/unique/DoorHook.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/clock/ClockMG.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/puzzleframes/unique/DishesPF.h"
#include "puzzleAdventure/puzzleframes/unique/Door.h"
#include "puzzleAdventure/puzzleframes/unique/Rouses.h"
#include "puzzleAdventure/puzzleframes/unique/Table.h"
#include "puzzleAdventure/puzzleframes/unique/Telescope.h"
#include "puzzleAdventure/support/LabelledPackage.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::puzzleframes::PuzzleFrameBase;
using namespace puzzleAdventure::puzzleframes::unique;

namespace {

using test::labelledPackage;

// Labels for the pictures in the packages, and state names for heldItems. For stated items they
// must agree with the texts below. Take items get kTwo, though their texts list no states.
const std::vector<std::string> kTwo{"initial", "final"};
const std::vector<std::string> kThree{"initial", "act_1", "final"};
const std::vector<std::string> kFour{"initial", "act_1", "act_2", "final"};
const std::vector<std::string> kSix{"initial", "act_1", "act_2", "act_3", "act_4", "final"};

// The items as the sample's files have them, without remarks and sounds.
constexpr const char* kBack =
    R"(<buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>)";
// cache counts the three repairs from initial through act_1 and act_2 to final; a state of -1
// moves a counter on by one. At final it completes the three parts and starts tableContainer,
// whose own end sends agentsWard.vase to act_4 and enables the jug. cache2 counts the jug, the
// towel and the ward's clock in the same way, so act_2 means two of them are done. cache3 is a
// flag that goes to final when the letter has been dealt with. In the two part containers,
// nextState 2 skips act_1.
constexpr const char* kTable = R"(<items>%BACK%<items>
  <item name="jug" class="puzzleAdventure.items.MovedToInventoryItem"><addedItemName>jug</addedItemName>
    <onFound><action type="activateItem" target="agentsWard.vase" state="final"/><action type="activateItem" target="cache2" state="-1"/></onFound></item>
  <item name="towel" class="puzzleAdventure.items.MovedToInventoryItem"><addedItemName>towel</addedItemName>
    <onFound><action type="activateItem" target="agentsWard.towel" state="final"/><action type="activateItem" target="cache2" state="-1"/></onFound></item>
  <item name="tableContainer" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="activateItem" target="agentsWard.vase" state="act_4"/><action type="enable" target="jug"/></onFound></item>
  <item name="tableContainer1" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="jugPiece" nextState="2"/>
    <state label="act_1" nextStateActivator="jugPiece"/><state label="act_2" nextStateActivator="unknown"/><state label="final"/>
    <onFound><action type="activateItem" target="cache" state="-1"/></onFound></item>
  <item name="tableContainer2" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="jugHandle" nextState="2"/>
    <state label="act_1" nextStateActivator="jugHandle"/><state label="act_2" nextStateActivator="unknown"/><state label="final"/>
    <onFound><action type="activateItem" target="cache" state="-1"/></onFound></item>
  <item name="tableContainer3" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="glue"/>
    <state label="act_1" nextStateActivator="unknown"/><state label="final"/>
    <onFound><action type="activateItem" target="cache" state="-1"/></onFound></item>
  <item name="cache" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1" nextStateActivator="unknown"/><state label="act_2" nextStateActivator="unknown"/><state label="final"/>
    <onFound><action type="activateItem" target="tableContainer" state="act_1"/><action type="activateItem" target="tableContainer1" state="final"/>
      <action type="activateItem" target="tableContainer2" state="final"/><action type="activateItem" target="tableContainer3" state="final"/>
      <action type="activateItem" target="agentsWard.vase" state="act_3"/></onFound></item>
  <item name="letter1" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="act_1"/>
    <state label="act_2" executeAutomatical="true" nextState="0"/><state label="final"/></item>
  <item name="cache2" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1" nextStateActivator="unknown"/><state label="act_2" nextStateActivator="unknown"/><state label="final"/></item>
  <item name="cache3" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/><state label="final"/></item>
</items><itemToFind name="jug" eventsType="1"/><itemToFind name="towel" eventsType="1"/></items>)";
// The rose comes first: when rousa reaches final, it moves rousesContainer to act_1, where the
// smallRake applies. The container's own end then enables letter1, the single goal.
constexpr const char* kRouses = R"(<items>%BACK%<items>
  <item name="letter1" class="puzzleAdventure.items.MovedToInventoryItem"><addedItemName>letter1</addedItemName></item>
  <item name="rousesContainer" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1" nextStateActivator="smallRake"/><state label="act_2" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="enable" target="letter1"/></onFound></item>
  <item name="rousa" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1"/><state label="act_2" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="activateItem" target="rousesContainer" state="act_1"/></onFound></item>
</items><itemToFind name="letter1" eventsType="1"/></items>)";
// The lens plays from initial to act_1 by itself and then waits. There are no goals, so a win of
// the telescope has to come from elsewhere.
constexpr const char* kTelescope = R"(<items>%BACK%<items>
  <item name="lens" class="puzzleAdventure.items.StatedItem"><state label="initial" executeAutomatical="true"/>
    <state label="act_1" nextStateActivator="unknown"/><state label="final"/></item></items></items>)";
// cache counts the beans and the handle, so it is final after two. In dishesContainer3, act_3 is
// the resting crank, and its nextState 2 sends a further turn through act_2 again. act_4 is the
// grinding that runs on to final, which moves the drawer shuhlyada_anim to act_3 and from there to
// its end, where the powder is enabled.
constexpr const char* kDishes = R"(<items>%BACK%<items>
  <item name="key4" class="puzzleAdventure.items.MovedToInventoryItem"/>
  <item name="button2" class="puzzleAdventure.items.MovedToInventoryItem"/>
  <item name="cofeePowder" class="puzzleAdventure.items.MovedToInventoryItem"/>
  <item name="shuhlyada_anim" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1" executeAutomatical="true"/><state label="act_2" nextStateActivator="unknown"/>
    <state label="act_3" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="enable" target="cofeePowder"/></onFound></item>
  <item name="dishesContainer1" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="sponge"/>
    <state label="act_1" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="enable" target="key4"/></onFound></item>
  <item name="dishesContainer2" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="cofeeBeans"/>
    <state label="act_1" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="activateItem" target="cache" state="-1"/></onFound></item>
  <item name="dishesContainer3" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1"/><state label="act_2" executeAutomatical="true"/><state label="act_3" nextState="2"/>
    <state label="act_4" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="activateItem" target="shuhlyada_anim" state="act_3"/></onFound></item>
  <item name="dishesContainer4" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="grinderHandle"/>
    <state label="act_1" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="activateItem" target="dishesContainer3" state="act_1"/><action type="activateItem" target="cache" state="-1"/></onFound></item>
  <item name="cache" class="puzzleAdventure.items.StatedItem" showHint="false"><state label="initial" nextStateActivator="unknown"/>
    <state label="act_1" nextStateActivator="unknown"/><state label="final"/></item>
</items><itemToFind name="key4" eventsType="1"/><itemToFind name="button2" eventsType="1"/><itemToFind name="cofeePowder" eventsType="1"/></items>)";
// The hook's initial state names 2 as the next, so lifting it goes to act_2 and passes over act_1,
// the state it gets when the plate is loosened first. act_4 plays on to final by itself, and the
// end sends hallway.lock4 to final.
constexpr const char* kDoor = R"(<items>%BACK%<items>
  <item name="doorHookContainer" class="puzzleAdventure.items.unique.DoorHook"><addedItemName>doorHook</addedItemName><inventory>doorHook</inventory>
    <state label="initial" nextState="2"/><state label="act_1" nextStateActivator="unknown"/><state label="act_2" nextStateActivator="unknown"/>
    <state label="act_3" nextStateActivator="unknown"/><state label="act_4" executeAutomatical="true"/><state label="final"/>
    <onFound><action type="activateItem" target="hallway.lock4" state="final"/></onFound></item>
  <item name="doorContainer1" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="screwdriver"/>
    <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
</items></items>)";

std::string withBack(std::string text) {
    // The 6 is the length of %BACK%, and just the first occurrence is replaced. In a text without
    // the mark, find gives npos and replace throws std::out_of_range.
    text.replace(text.find("%BACK%"), 6, kBack);
    return text;
}

// The extra text is finished item markup, placed after the stated items and inside the same inner
// element. It lets a room hold a button besides its counters.
std::string heldItems(const std::map<std::string, std::vector<std::string>>& items, const std::string& extra = "") {
    std::string out = "<items><items>";
    for (const auto& [name, labels] : items) {
        out += "<item name=\"" + name + "\" class=\"puzzleAdventure.items.StatedItem\">";
        for (std::size_t i = 0; i < labels.size(); ++i)
            out += "<state label=\"" + labels[i] + "\"" +
                   (i + 1 < labels.size() ? " nextStateActivator=\"unknown\"" : "") + "/>";
        out += "</item>";
    }
    return out + extra + "</items></items>";
}

// Each test gets a new fixture and with it a newly written game; the loops within a test reset the
// record on their own.
class StoryCloseUpsTest : public ::testing::Test, public test::RoomsGame {
protected:
    StoryCloseUpsTest() {
        std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT) + "/gameEffects.zip", dir / "gameEffects.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
        // The five close-ups and the clock are covered by these two registrations, which have to
        // come before start(), since the room list names classes as strings.
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("pfTable/package.xml", labelledPackage("pfTable", {{"jug", kTwo},
                                                                     {"towel", kTwo},
                                                                     {"tableContainer", kThree},
                                                                     {"tableContainer1", kFour},
                                                                     {"tableContainer2", kFour},
                                                                     {"tableContainer3", kThree},
                                                                     {"cache", kFour},
                                                                     {"letter1", kFour},
                                                                     {"cache2", kFour},
                                                                     {"cache3", kTwo}}));
        dir.write("pfRouses/package.xml",
                  labelledPackage("pfRouses", {{"letter1", kTwo}, {"rousesContainer", kFour}, {"rousa", kFour}}));
        dir.write("pfTelescope/package.xml", labelledPackage("pfTelescope", {{"lens", kThree}}));
        dir.write("pfDishes/package.xml",
                  labelledPackage("pfDishes", {{"key4", kTwo},
                                               {"button2", kTwo},
                                               {"cofeePowder", kTwo},
                                               {"shuhlyada_anim", {"initial", "act_1", "act_2", "act_3", "final"}},
                                               {"dishesContainer1", kThree},
                                               {"dishesContainer2", kThree},
                                               {"dishesContainer3", kSix},
                                               {"dishesContainer4", kThree},
                                               {"cache", kThree}}));
        dir.write("pfDoor/package.xml",
                  labelledPackage("pfDoor", {{"doorHookContainer", kSix}, {"doorContainer1", kThree}}));
        put("pfTable", withBack(kTable));
        put("pfRouses", withBack(kRouses));
        put("pfTelescope", withBack(kTelescope));
        put("pfDishes", withBack(kDishes));
        put("pfDoor", withBack(kDoor));
        put("hall", "<items><items/></items>");
        // The ward has a package of its own because its button needs a picture called toClockMG.
        // It is also the one room, apart from the hall, that a test makes active.
        dir.write("ward/package.xml", test::scenePackage("ward", {"toClockMG"}));
        // The button's found actions move pfTable.cache2 on by one and put cache3 to final. That
        // is how a clock won from the ward counts on the table and settles the letter too.
        put("agentsWard",
            heldItems({{"vase", kSix}, {"glue", kThree}, {"towel", kTwo}},
                      R"(<item name="toClockMG" class="puzzleAdventure.items.MinigameButton"><target>mgClock</target>
    <onFound><action type="activateItem" target="pfTable.cache2" state="-1"/>
      <action type="activateItem" target="pfTable.cache3" state="final"/></onFound></item>)"));
        put("garden",
            heldItems(
                {{"cacheRoses", kTwo}},
                R"(<item name="toTelescopePF" class="puzzleAdventure.items.MinigameButton"><target>pfTelescope</target></item>)"));
        // Three states, because the door puts the lock at act_1 when the hook is lifted and at
        // final when it has been taken.
        put("hallway", heldItems({{"lock4", kThree}}));
        // cofeeBeans stays untaken in tycoonsWard in every test, which lets the grinder test count
        // the beans as not yet found.
        put("tycoonsWard",
            R"(<items><items><item name="cofeeBeans" class="puzzleAdventure.items.MovedToInventoryItem"/></items></items>)");
        put("tycoonsMind",
            R"(<items><items><item name="sponge" class="puzzleAdventure.items.MovedToInventoryItem"/></items></items>)");
        // Lists what the table, the roses and the door can add. key4, button2 and cofeePowder are
        // missing because no test takes them.
        put("inventory",
            R"(<inventory><i><item name="jug"/><item name="towel"/><item name="letter1"/><item name="doorHook"/></i></inventory>)");
        std::string rooms =
            R"(<rooms default="hall"><room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>)";
        rooms += R"(<room id="agentsWard" swfPath="ward" class="puzzleAdventure.locations.LocationBase"/>)";
        for (const char* id : {"garden", "hallway", "tycoonsWard", "tycoonsMind"})
            rooms += std::string("<room id=\"") + id +
                     "\" swfPath=\"hall\" class=\"puzzleAdventure.locations.LocationBase\"/>";
        // Class names come from the classes' own constants, so a renamed class cannot leave an old
        // string behind here. The id is also the swfPath and must match the package folder.
        for (const auto& [id, cls] : std::map<std::string, std::string>{{"pfTable", Table::CLASS_NAME},
                                                                        {"pfRouses", Rouses::CLASS_NAME},
                                                                        {"pfTelescope", Telescope::CLASS_NAME},
                                                                        {"pfDishes", DishesPF::CLASS_NAME},
                                                                        {"pfDoor", Door::CLASS_NAME}})
            rooms += "<minigame id=\"" + id + "\" swfPath=\"" + id + "\" class=\"" + cls + "\"/>";
        // The ward's clock without its scene: only its win is played here.
        put("mgClock", withBack("<items>%BACK%<items/></items>"));
        rooms += std::string("<minigame id=\"mgClock\" swfPath=\"hall\" class=\"") +
                 puzzleAdventure::minigames::clock::ClockMG::CLASS_NAME + "\"/>";
        // The room list goes in after the texts and packages it names, and start() comes last.
        put("gameConfig", rooms + "</rooms>");
        withPanel();
        start();
    }

    /// As the right tool on the item does: its next state (by its own `nextState`), then its segment.
    void use(const std::string& roomId, const std::string& name) {
        // A run of 600 is meant to outlast one segment, so callers find the item at rest. Where a
        // chain of segments follows, the tests add a further run.
        item(roomId, name)->activateNextState();
        fw.run(600);
    }
};

TEST_F(StoryCloseUpsTest, theWardsVaseShowsWhichPartWentInFirstAndTheGlueMendsTheJug) {
    struct Case {
        const char* first;
        const char* second;
        const char* vaseAfterFirst;
    };
    // The two orders differ in the vase's first label: fitting tableContainer2 first gives act_2,
    // and tableContainer1 first gives act_1. From the next segment on, both orders must show the
    // same labels.
    for (const Case& c :
         {Case{"tableContainer2", "tableContainer1", "act_2"}, Case{"tableContainer1", "tableContainer2", "act_1"}}) {
        SCOPED_TRACE(c.first);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        open("pfTable");
        // Calls activateNextState() directly and not use(), because the vase's first label has to
        // be read before any time passes; after the segment it has already moved to act_3.
        item("pfTable", c.first)->activateNextState();
        EXPECT_EQ(label("agentsWard", "vase"), c.vaseAfterFirst) << "judged as the fitted part starts";
        fw.run(600);
        EXPECT_EQ(label("pfTable", c.second), "act_1") << "the other part waits once the first has been fitted";
        // The vase is at act_3 long before cache is final, so this move is made by the Table class
        // and not by the found action of cache, which names the same state.
        EXPECT_EQ(label("agentsWard", "vase"), "act_3");
        use("pfTable", c.second);
        EXPECT_EQ(label("pfTable", "cache"), "act_2");
        EXPECT_EQ(label("agentsWard", "vase"), "act_3");

        // The glue is the third repair and brings cache to final. Its found actions complete the
        // parts and set tableContainer to act_1, and the extra run lets that segment reach final,
        // where the vase goes on to act_4 and the jug is enabled.
        use("pfTable", "tableContainer3");
        fw.run(1000);
        EXPECT_EQ(label("pfTable", "cache"), "final");
        for (const char* part : {"tableContainer1", "tableContainer2", "tableContainer3", "tableContainer"})
            EXPECT_EQ(label("pfTable", part), "final") << part;
        // No action in the table's text names agentsWard.glue, so the class has to move it.
        EXPECT_EQ(label("agentsWard", "glue"), "final");
        EXPECT_EQ(label("agentsWard", "vase"), "act_4") << "the whole jug, ready to be taken";
        EXPECT_TRUE(room("pfTable")->getItem("jug")->getEnabled());
        GameFlowMgr::getInstance().destroy();
    }
}

TEST_F(StoryCloseUpsTest, anUnreadLetterKeepsTheTableWorthAVisitAndAnOpenLetterIsClosedOnLeaving) {
    auto table = open<Table>("pfTable");
    ASSERT_TRUE(table);
    // Every goal of the items done but the letter: still something to do.
    for (const char* name : {"jug", "towel"}) room("pfTable")->getItem(name)->setEnabled(false);
    EXPECT_TRUE(table->canDoAnything());

    // letter1 has no onFound, so the class marks the reading in cache3. With the jug and the towel
    // disabled above, the letter was the last thing to do, and canDoAnything() must now turn
    // false.
    use("pfTable", "letter1");
    EXPECT_EQ(label("pfTable", "cache3"), "final") << "the first reading is recorded";
    EXPECT_FALSE(table->canDoAnything());
    EXPECT_FALSE(item("pfTable", "letter1")->isHintAvailable());

    close("pfTable");
    // The letter was open at act_1. The leaving resets it, while the flag in cache3 stays, so the
    // reading counts even though the letter is shut again.
    EXPECT_EQ(label("pfTable", "letter1"), "initial");
    restart();
    EXPECT_EQ(label("pfTable", "cache3"), "final") << "the reading survives a reload";
    EXPECT_EQ(label("pfTable", "letter1"), "initial");
}

TEST_F(StoryCloseUpsTest, theClockWinsTheTableFromOutsideOnceAndASecondCallChangesNothing) {
    auto table = std::dynamic_pointer_cast<Table>(room("pfTable"));
    ASSERT_TRUE(table && !table->isOpen());
    // Counts the availability events, so that the second call is shown to announce nothing, not
    // merely to leave the table solved.
    int changes = 0;
    auto heard =
        table->listen(PuzzleFrameBase::AVAILABILITY_CHANGED, *table, [&changes](platform::Event&) { ++changes; });
    // Called on a table that was never opened. It must be solved at once and tell its listeners
    // once, without opening.
    table->closePF();
    EXPECT_TRUE(table->isSolved());
    EXPECT_EQ(changes, 1);
    table->closePF();
    EXPECT_EQ(changes, 1) << "the win and its triggers are not repeated";
    EXPECT_FALSE(table->isOpen());
    // Nothing of its own closed, yet the win is kept with the next save.
    open("pfTelescope");
    close("pfTelescope");
    restart();
    EXPECT_TRUE(room("pfTable")->recordSolved());
}

TEST_F(StoryCloseUpsTest, theWardsClockWinsTheTableOnlyOnceTheJugAndTheTowelAreTaken) {
    for (const char* taken : {"act_1", "act_2"}) {
        SCOPED_TRACE(taken);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        // Sets the counter by number in place of playing the tasks: act_1 is 1, a single task, and
        // act_2 is 2, the jug and the towel.
        item("pfTable", "cache2")->activateNextState(item("pfTable", "cache2")->getStateNumByName(taken));
        auto clock = open<puzzleAdventure::minigames::clock::ClockMG>("mgClock");
        ASSERT_TRUE(clock);
        clock->skipGame();
        // The expected value is true for act_2 alone; at act_1 a won clock must leave the table
        // unsolved.
        EXPECT_EQ(std::dynamic_pointer_cast<Table>(room("pfTable"))->isSolved(), std::string(taken) == "act_2");
        GameFlowMgr::getInstance().destroy();
    }
}

// The clock reads the table's counter as it is won, before the ward's button moves it on: at
// act_2 (jug and towel taken) it wins the table, earlier it only counts as one task done.
TEST_F(StoryCloseUpsTest, theClockWonFromTheWardCountsOnTheTableAndTakesTheLettersHint) {
    struct Case {
        const char* before;
        const char* after;
        bool tableWon;
    };
    for (const Case& c : {Case{"initial", "act_1", false}, Case{"act_2", "final", true}}) {
        SCOPED_TRACE(c.before);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        item("pfTable", "cache2")->activateNextState(item("pfTable", "cache2")->getStateNumByName(c.before));
        // Makes the ward active so that its button can take part. The fall of the clock then goes
        // through the button's found actions, which the test above does not check.
        GameFlowMgr::getInstance().setActiveRoom("agentsWard");
        fw.run(1000);
        auto clock = open<puzzleAdventure::minigames::clock::ClockMG>("mgClock");
        ASSERT_TRUE(clock);
        // Order matters here. If the button moved the counter before the clock read it, a table at
        // act_1 would already show act_2 and be won with one of its two items still lying there.
        clock->skipGame();
        fw.run(3000);
        EXPECT_EQ(std::dynamic_pointer_cast<Table>(room("pfTable"))->isSolved(), c.tableWon);
        // The button adds one to the value the clock has read: initial becomes act_1, and act_2
        // becomes final. It also sets cache3, so the letter loses its hint without having been
        // read.
        EXPECT_EQ(label("pfTable", "cache2"), c.after);
        EXPECT_EQ(label("pfTable", "cache3"), "final");
        EXPECT_FALSE(item("pfTable", "letter1")->isHintAvailable());
        if (room("mgClock")->isOpen()) close("mgClock");
        // The ward's button is done with: its next opening moves nothing on again.
        GameFlowMgr::getInstance().setActiveRoom("hall");
        fw.run(1500);
        restart();
        // Comes back to the ward after a reload. If the button's found actions ran a second time,
        // a counter at act_1 would now show act_2 and the table would count a task that was not
        // done.
        GameFlowMgr::getInstance().setActiveRoom("agentsWard");
        fw.run(1000);
        EXPECT_EQ(label("pfTable", "cache2"), c.after);
        EXPECT_EQ(label("pfTable", "cache3"), "final");
        GameFlowMgr::getInstance().destroy();
    }
}

TEST_F(StoryCloseUpsTest, theTelescopeShowsTheRoseAndTheBushWinsTheClosedTelescope) {
    auto telescope = std::dynamic_pointer_cast<Telescope>(room("pfTelescope"));
    ASSERT_TRUE(telescope);
    // State 2 is final for the lens. With its own item finished, what canDoAnything() answers next
    // depends on the garden's button alone.
    item("pfTelescope", "lens")->activateNextState(2);  // its items alone leave nothing to do
    room("garden")->getItem("toTelescopePF")->setEnabled(false);
    EXPECT_FALSE(telescope->canDoAnything()) << "the garden's way to it is not open";
    room("garden")->getItem("toTelescopePF")->setEnabled(true);
    EXPECT_TRUE(telescope->canDoAnything());

    open("pfTelescope");
    // Opening the telescope moves an item of another close-up that has not been opened, so it must
    // work on that close-up while shut. It also uses up what the telescope had to offer.
    EXPECT_EQ(label("pfRouses", "rousa"), "act_1") << "seen while the roses stay closed";
    EXPECT_FALSE(telescope->canDoAnything());
    close("pfTelescope");
    EXPECT_FALSE(telescope->isSolved());
    EXPECT_TRUE(std::dynamic_pointer_cast<Rouses>(room("pfRouses"))->canDoAnything());

    // act_1 of rousa is not automatic, so opening the roses has to push it on. It then plays act_2
    // to final, and its found action puts rousesContainer at act_1.
    open("pfRouses");
    fw.run(1000);
    EXPECT_EQ(label("pfRouses", "rousa"), "final");
    EXPECT_EQ(label("pfRouses", "rousesContainer"), "act_1");
    EXPECT_TRUE(telescope->isSolved()) << "won while closed";
    EXPECT_FALSE(telescope->isOpen());
    // No text names garden.cacheRoses as a target, so the classes move it, along with the
    // telescope's win.
    EXPECT_EQ(label("garden", "cacheRoses"), "final");
    close("pfRouses");
    restart();
    EXPECT_TRUE(room("pfTelescope")->recordSolved());
    EXPECT_EQ(label("garden", "cacheRoses"), "final");
    EXPECT_EQ(label("pfRouses", "rousesContainer"), "act_1");
}

TEST_F(StoryCloseUpsTest, rosesOpenedBeforeTheTelescopeLeaveTheRoseAndTheBushAsTheyAre) {
    // The reverse order: with the telescope not yet used, rousa is still at initial, and opening
    // the roses must neither advance it nor win the telescope.
    open("pfRouses");
    EXPECT_EQ(label("pfRouses", "rousa"), "initial");
    EXPECT_EQ(label("pfRouses", "rousesContainer"), "initial");
    EXPECT_FALSE(std::dynamic_pointer_cast<Telescope>(room("pfTelescope"))->isSolved());
}

// With the beans in, a turn of the crank shows the grinding before the crank rests and the drawer
// opens on the powder.
TEST_F(StoryCloseUpsTest, theGrinderShowsItsGrindingWithTheBeansIn) {
    open("pfDishes");
    // The handle counts one on cache and puts the crank at act_1; the beans make the second count
    // and bring cache to final. Both have to be in before the crank is turned.
    use("pfDishes", "dishesContainer4");
    use("pfDishes", "dishesContainer2");
    ASSERT_EQ(label("pfDishes", "cache"), "final");
    ASSERT_EQ(label("pfDishes", "dishesContainer3"), "act_1");
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(item("pfDishes", "dishesContainer3")->getContent());
    ASSERT_TRUE(clip);
    item("pfDishes", "dishesContainer3")->activateNextState();
    std::vector<std::string> shown;
    for (int step = 0; step < 100; ++step) {
        // Polls the clip every 10 for 1000 in all and notes a label only when it changes. The
        // empty check comes first because back() must not be called on an empty vector.
        if (shown.empty() || shown.back() != clip->currentLabel()) shown.push_back(clip->currentLabel());
        fw.run(10);
    }
    // By its text act_2 would run on to the resting act_3. With the beans in, that state must not
    // show: the turn goes from act_2 to act_4 and then ends.
    EXPECT_EQ(shown, (std::vector<std::string>{"act_2", "act_4", "final"}));
    EXPECT_EQ(label("pfDishes", "shuhlyada_anim"), "final");
}

TEST_F(StoryCloseUpsTest, theGrinderOpensItsDrawerEmptyUntilTheBeansAreInAndLeavingWhileGrindingKeepsThePowder) {
    open("pfDishes");
    use("pfDishes", "dishesContainer4");
    fw.run(600);
    EXPECT_EQ(label("pfDishes", "dishesContainer3"), "act_1") << "the handle fitted";
    auto dishes = std::dynamic_pointer_cast<DishesPF>(room("pfDishes"));
    // The crank could still be turned, but an empty turn gets the player nowhere, so it must not
    // count as something to do.
    EXPECT_FALSE(dishes->canDoAnything()) << "handle fitted, beans neither in nor found";
    // The first turn goes from act_1 through act_2 to act_3. The second starts at act_3, returns
    // to act_2 by nextState 2 and rests at act_3 again, and the drawer must stay at act_2 and not
    // move on a second time.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        use("pfDishes", "dishesContainer3");
        fw.run(600);
        EXPECT_EQ(label("pfDishes", "dishesContainer3"), "act_3");
        EXPECT_EQ(label("pfDishes", "shuhlyada_anim"), "act_2") << "an empty turn opens the drawer empty";
    }
    use("pfDishes", "dishesContainer2");
    fw.run(600);
    EXPECT_EQ(label("pfDishes", "cache"), "final");
    // The next turn starts grinding; the player leaves before it ends.
    item("pfDishes", "dishesContainer3")->activateNextState();
    // From the resting act_3 the turn is at act_4 straight away, while the first turn from act_1
    // in the test above shows act_2 before it.
    EXPECT_EQ(label("pfDishes", "dishesContainer3"), "act_4");
    close("pfDishes");
    // No time has passed since the turn, so neither the crank nor the drawer could finish playing.
    // The closing has to carry the drawer to final, or the beans would be spent without any powder
    // to take.
    EXPECT_EQ(label("pfDishes", "shuhlyada_anim"), "final");
    restart();
    EXPECT_EQ(label("pfDishes", "shuhlyada_anim"), "final");
    open("pfDishes");
    EXPECT_TRUE(room("pfDishes")->getItem("cofeePowder")->getEnabled()) << "the powder is takeable";
}

TEST_F(StoryCloseUpsTest, theHookFollowsThePlateAndLeavingWhileTheScrewsComeOutTakesItWithoutAFlight) {
    struct Case {
        bool liftFirst;
        bool leaveEarly;
        bool falls;  // the hook plays its falling segment
    };
    // In the first case the plate comes off under a waiting hook, which goes from act_1 to the
    // falling act_4. In the second the hook is already lifted to act_2 and does not fall. In the
    // third the close-up is shut while the screws come out, so the fall is not played.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.liftFirst) + std::to_string(c.leaveEarly));
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        open("pfDoor");
        auto hook = item("pfDoor", "doorHookContainer");
        // Gathers every label the hook activates, because act_4 runs on to final and could not be
        // seen by looking at the end of the run.
        std::vector<std::string> seen;
        auto heard = hook->listen(StatedItem::LABEL_ACTIVATED_EVENT, *hook,
                                  [&](platform::Event&) { seen.push_back(hook->getCurrentLabelName()); });
        if (c.liftFirst) {
            use("pfDoor", "doorHookContainer");
            EXPECT_EQ(label("pfDoor", "doorHookContainer"), "act_2");
            // lock4 at act_1 has no action in the door's text, so it comes from the classes; the
            // found action accounts for final alone.
            EXPECT_EQ(label("hallway", "lock4"), "act_1");
        }
        // Starts the plate without giving it time, so the early leaving below falls while its
        // segment plays. A hook still at initial follows to act_1, and a lifted one stays at
        // act_2.
        item("pfDoor", "doorContainer1")->activateNextState();
        EXPECT_EQ(label("pfDoor", "doorHookContainer"), c.liftFirst ? "act_2" : "act_1");
        if (c.leaveEarly) {
            close("pfDoor");
            EXPECT_TRUE(std::dynamic_pointer_cast<puzzleAdventure::items::unique::DoorHook>(hook)->getIsTakeItem());
        }
        fw.run(4000);
        // All three ways must end alike, with the hook final, the lock final and doorHook in the
        // inventory. The falling segment is the one difference and is expected in the first case
        // alone.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), "act_4") != seen.end(), c.falls);
        EXPECT_EQ(label("pfDoor", "doorHookContainer"), "final");
        EXPECT_EQ(label("hallway", "lock4"), "final");
        EXPECT_TRUE(record->getInventoryData()->isItemInInventory("doorHook"));
        if (c.leaveEarly) {
            restart();
            EXPECT_EQ(label("hallway", "lock4"), "final") << "kept by the closing's save";
            EXPECT_TRUE(record->getInventoryData()->isItemInInventory("doorHook"));
        }
        GameFlowMgr::getInstance().destroy();
    }
}

}  // namespace
