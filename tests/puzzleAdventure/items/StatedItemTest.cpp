/*
 * Drives a stated item, the hall's drawer, through its states in a small two-room game and checks
 * what each change does to the record, the clip, the carried tool, the journal and the other
 * items. A test writes the drawer's states as XML, calls start(), then taps the drawer or calls
 * activateNextState, and runs the framework's time where a segment, fade or flight has to end.
 * Journal events arrive through the global event manager and collect in the fixture's events,
 * which a probe subclass of the item can share to show the order of its own steps. Managers and
 * the saved game are singletons, so the tests put back what they set there, and those that start
 * the game several times remove the save and destroy the flow between rounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using puzzleAdventure::items::ItemBase;
using puzzleAdventure::items::ItemDrag;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// Opens the item's protected steps and records its events in order.
class ProbeStated : public StatedItem {
public:
    using StatedItem::activateNextState;
    // Not owned. Null unless a test points it at the fixture's vector, and then the item's steps
    // and the journal events fall into one list in the order they happen.
    std::vector<std::string>* events = nullptr;

protected:
    // Noted before the base step runs, so whatever that step sends comes after "found step" in the
    // list.
    void onItemFind() override {
        if (events) events->push_back("found step");
        StatedItem::onItemFind();
    }
    // The label is read at the moment of the call: by then the item already stands in the new
    // state, which is why the list reads "show final" and not the label that was left.
    void updateVisualState(int animType) override {
        if (events) events->push_back("show " + getCurrentLabelName());
        StatedItem::updateVisualState(animType);
    }
};

// Drawn for 1280 x 800, so the drawer shows at (100, 100) and the lamp at (300, 100) of the stage.
// Clips of 8 frames: "initial" 1, "act_1" 2-4, "act_2" 5-6, "final" 7-8, each segment stopping at its end.
constexpr const char* kHallPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Thing" frames="8">
      <label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="act_2" frame="5"/>
      <label name="final" frame="7"/>
      <child symbol="Box"/>
      <action frame="1" do="stop"/><action frame="4" do="stop"/><action frame="6" do="stop"/><action frame="8" do="stop"/>
    </clip>
    <clip class="Plain"><child symbol="Box"/></clip>
    <clip class="Room">
      <child symbol="Thing" name="drawer" x="228" y="132"/>
      <child symbol="Plain" name="lamp" x="428" y="132"/>
    </clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

// One tool for each rule, matched by the target's name. "key", "coin" and "ring" have none and are
// dropped on use; "torch" lists the drawer as a target after which it stays, "rope" as one during
// which it stays; "lantern" lists the drawer twice, for two uses; "hook" stays after any number of
// them.
constexpr const char* kInventory = R"(<inventory><tools>
    <item name="key"/>
    <item name="torch"><stayOnMouseAfterInteraction>drawer,other</stayOnMouseAfterInteraction></item>
    <item name="rope"><stayOnMouseWhileInteraction>drawer,other</stayOnMouseWhileInteraction></item>
    <item name="coin"/><item name="ring"/>
    <item name="lantern"><stayOnMouseAfterInteraction>drawer,drawer</stayOnMouseAfterInteraction></item>
    <item name="hook"><allwaysStayOnMouseAfterInteraction>drawer</allwaysStayOnMouseAfterInteraction></item>
  </tools></inventory>)";

// `drawer` is the inner XML of the drawer's item, its states and further elements; `more` is whole
// <item> elements set after the lamp. The class test.Stated is the name the fixture registers for
// ProbeStated, so a document built here gives a drawer that drawer() can cast.
std::string roomFile(const std::string& drawer, const std::string& more = "") {
    return "<items><items><item name=\"drawer\" class=\"test.Stated\">" + drawer +
           "</item><item name=\"lamp\" class=\"puzzleAdventure.items.InteractiveItem\"/>" + more + "</items></items>";
}

// The mixer on the silent driver, reporting a device so that it plays.
struct SilentOutput {
    // The device is opened before output is simulated, and the destructor undoes the two in
    // reverse order.
    SilentOutput() {
        platform::AudioOptions options;
        options.driver = "dummy";
        platform::AudioDevice::open(options);
        platform::AudioDevice::simulateOutput(true);
    }
    ~SilentOutput() {
        platform::AudioDevice::simulateOutput(false);
        platform::AudioDevice::close();
    }
};

// The output comes first: the sound manager looks for a device when the framework starts.
class StatedItemTest : public ::testing::Test, public SilentOutput, public test::RoomsGame {
protected:
    // Prepares what the tests have in common but starts nothing: a test first puts its own "hall"
    // document, and a new gameConfig if it needs one, and then calls start().
    StatedItemTest() {
        sdk::core::ClassRegistry::instance().add("test.Stated", [] { return std::make_shared<ProbeStated>(); });
        dir.write("hall/package.xml", kHallPackage);
        // An empty room with no items, there so that a test can leave the hall and come back to
        // it.
        dir.write("cellar/package.xml", R"(<package name="cellar" root="cellarScene">
            <clip class="cellarScene"><child symbol="Room" name="room"/></clip><clip class="Room"/></package>)");
        put("inventory", kInventory);
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        put("cellar", R"(<items><items/></items>)");
        ItemDrag::install();
        // Each journal event is kept as its type, a space and its text, such as "add_book_page
        // page4,vDrawer". Goals arrive as added|deleted, so "g2|g1" adds g2 and deletes g1, and
        // "g3|" deletes nothing.
        for (const char* type : {StatedItem::ADD_BOOK_PAGE, StatedItem::ADD_BOOK_GOAL})
            bus_.push_back(
                sdk::managers::GlobalEventMgr::GetInstance().listen(type, listener_, [this, type](platform::Event& e) {
                    if (auto* t = e.as<sdk::events::EventTrans>())
                        events.push_back(std::string(type) + " " + t->data().asString());
                }));
    }
    // The drag, the mouse item source and the journal data belong to singletons that outlive the
    // fixture. Left set, a tool or a page trigger of one test would still be there in the next one
    // run by the same process.
    ~StatedItemTest() override {
        ItemDrag::getInstance().stop();
        ItemBase::setMouseItemSource(nullptr);
        sdk::managers::DataMgr::GetInstance().SetData("bookEvents", platform::Value());
        sdk::managers::DataMgr::GetInstance().SetData("goalsEvents", platform::Value());
    }

    // Looked up anew at each call, so after a restart it gives the new game's drawer. The result
    // is null when the hall holds no such item or one of another class.
    std::shared_ptr<ProbeStated> drawer() {
        return std::dynamic_pointer_cast<ProbeStated>(RoomsGame::room("hall")->getItem("drawer"));
    }
    std::shared_ptr<ItemBase> hallItem(const std::string& name) {
        return std::dynamic_pointer_cast<ItemBase>(RoomsGame::room("hall")->getItem(name));
    }
    static int state(const std::shared_ptr<ProbeStated>& d) { return d->getStateIndex(); }
    // The record as it is saved, fields parted by "%%". In the texts checked here the last field
    // is the state index and the first turns from 0 to 1 when the item is finished.
    static std::string text(const std::shared_ptr<ProbeStated>& d) { return d->getSaveData()->serialize(); }
    // Tells whether something is on the mouse: the item there is only tested for null, and the
    // pointer handed back is the tool the test took up last. Compare it with null and nothing
    // more.
    std::shared_ptr<ItemBase> carried() const { return ItemBase::getMouseItem() ? tool : nullptr; }
    // With a tool carried its picture, under the pointer, decides what is hit.
    // Runs until the drawer's segment has ended.
    void toSegmentEnd() { fw.run(400); }

    // Filled by the journal listeners, and by the drawer too when a test lends it this vector.
    std::vector<std::string> events;
    sdk::core::BaseObject listener_;
    // Declared last and so destroyed first: the handles go before listener_ and before the vector
    // that the callbacks write to.
    std::vector<platform::ListenerHandle> bus_;
};

}  // namespace

// Covers the read-only queries on a list of four states, indices 0 to 3, in which one state goes
// on by itself and two wait for something.
TEST_F(StatedItemTest, queriesReadTheStateListAndAnOffsetStaysInsideIt) {
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="key,cellar.rope"/>
        <state label="act_1" executeAutomatical="true"/><state label="act_2" nextStateActivator="lamp"/>
        <state label="final"/>)"));
    start();
    auto d = drawer();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getTotalStatesNumber(), 4u);
    EXPECT_EQ(d->getStateNumByName("act_2"), 2);
    EXPECT_EQ(d->getStateNumByName("missing"), -1);
    // The activators of all states in document order, with a dotted entry kept whole; the state
    // that goes on by itself adds none.
    EXPECT_EQ(d->getDependencies(), (std::vector<std::string>{"key", "cellar.rope", "lamp"}));
    // Counting starts at the named state: from "act_1" on just the lamp is still asked for. An
    // unknown label gives the full list, an empty one gives nothing.
    EXPECT_EQ(d->getRemainingDependencies("act_1"), (std::vector<std::string>{"lamp"}));
    EXPECT_EQ(d->getRemainingDependencies("missing"), (std::vector<std::string>{"key", "cellar.rope", "lamp"}));
    EXPECT_TRUE(d->getRemainingDependencies("").empty());
    EXPECT_FALSE(d->isOnlyAnimLeftToFound());
    // The offset counts from the current state, here 0, and the sum is held within 0 to 3: -5
    // gives index 0 and 1000 gives index 3.
    const struct {
        int offset;
        const char* label;
    } cases[] = {{-5, "initial"}, {0, "initial"}, {1, "act_1"}, {3, "final"}, {4, "final"}, {1000, "final"}};
    for (const auto& c : cases) EXPECT_EQ(d->getLabelName(c.offset), c.label) << c.offset;
    // From the last state, index 3, the offset 1 would reach 4 and is held at 3 again.
    d->activateNextState(3);
    EXPECT_TRUE(d->isOnlyAnimLeftToFound());
    EXPECT_EQ(d->getLabelName(1), "final") << "no state beyond the last";
}

// Goes through the three kinds of activator in turn: a list of tools, none at all, and the word
// undefined_item_name. Each is asked with and without a fitting tool where that matters.
TEST_F(StatedItemTest, acceptanceFollowsTheActivatorAndADottedEntryIsOneRuleForAcceptanceAndAction) {
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="cellar.key,coin"/><state label="act_1"/>
        <state label="act_2" nextStateActivator="undefined_item_name"/><state label="final"/>)"));
    start();
    auto d = drawer();
    EXPECT_FALSE(d->isCorrectMouseItem()) << "an activator is asked for";
    // "ring" stands in neither entry of "cellar.key,coin", while "key" below fits the first by its
    // last part although the room before the dot is another one.
    carry("ring");
    EXPECT_FALSE(d->isCorrectMouseItem());
    carry("key");
    EXPECT_TRUE(d->isCorrectMouseItem()) << "the part after the last dot names the item";
    // The accepted tool advances the item: it is never used up for nothing.
    EXPECT_TRUE(d->onMouseUpEvent());
    EXPECT_EQ(d->getCurrentLabelName(), "act_1");
    // The key must be off the mouse here, or the next check would ask about a tool and not about
    // an empty tap.
    ItemDrag::getInstance().stop();
    toSegmentEnd();
    EXPECT_TRUE(d->isCorrectMouseItem()) << "an empty activator takes an empty tap";
    carry("coin");
    EXPECT_FALSE(d->isCorrectMouseItem()) << "and no tool";
    ItemDrag::getInstance().stop();
    // Called directly, since the point is to stand in "act_2" and not how a tap gets there.
    d->activateNextState();
    toSegmentEnd();
    EXPECT_FALSE(d->isCorrectMouseItem()) << "undefined_item_name leaves it to the kind, which says no";
}

// Each round taps the drawer with another tool and looks twice, during the segment that follows
// and after its end. Hiding a tool and switching the other items off go together: the key, dropped
// at once, leaves the lamp enabled.
TEST_F(StatedItemTest, theToolRulesKeepDropOrHideTheToolAndOtherItemsWaitForTheSegment) {
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="key,torch,rope"/><state label="act_1"/>
        <state label="act_2"/><state label="final"/>)"));
    const struct {
        const char* tool;
        // Used below just to tell 1 from the rest: the tool counts as hidden during the segment
        // for 0 and 2, and not for 1.
        unsigned rule;
        bool carriedDuring, pictureShownDuring, othersEnabledDuring, carriedAfter;
    } cases[] = {
        {"key", 1, false, true, true, false},    // dropped at once, on the drawer
        {"torch", 0, true, false, false, true},  // hidden during the segment, back on the cursor after it
        {"rope", 2, true, false, false, false},  // hidden during the segment, dropped at its end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        // Without this the next round would load the drawer in the state the last one saved and
        // not in "initial".
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        auto d = drawer();
        auto lamp = hallItem("lamp");
        carry(c.tool);
        // Taken before the tap, so the picture can still be asked for its visibility once the tool
        // itself has been dropped.
        auto picture = tool->content();
        // The middle of the drawer's 40 x 40 box, which starts at (100, 100); (320, 120) is the
        // same point of the lamp.
        EXPECT_EQ(tap(120, 120), "drawer");
        EXPECT_EQ(d->getCurrentLabelName(), "act_1");
        EXPECT_EQ(d->isToolHiddenNow(), c.rule != 1);
        EXPECT_EQ(carried() != nullptr, c.carriedDuring);
        EXPECT_EQ(picture->visible(), c.pictureShownDuring);
        EXPECT_EQ(lamp->getEnabled(), c.othersEnabledDuring);
        if (!c.othersEnabledDuring) {
            EXPECT_NE(tap(320, 120), "lamp") << "no other item takes a tap during the segment";
        }
        toSegmentEnd();
        EXPECT_FALSE(d->isToolHiddenNow());
        EXPECT_EQ(carried() != nullptr, c.carriedAfter);
        EXPECT_TRUE(picture->visible());
        EXPECT_TRUE(lamp->getEnabled()) << "the items come back with the segment's end";
        ItemDrag::getInstance().stop();
        // Ends this round's game so that start() builds the rooms again for the next tool.
        GameFlowMgr::getInstance().destroy();
    }
}

// emptyClickState is the index to jump to, not a number of steps: 2 leads from "initial" straight
// to "act_2" past "act_1", and 9 lies outside the four states.
TEST_F(StatedItemTest, anEmptyTapWhereAToolIsAskedForJumpsByEmptyClickStateAndAWrongToolChangesNothing) {
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="key" emptyClickState="2"/><state label="act_1"/>
        <state label="act_2" nextStateActivator="key" emptyClickState="9"/><state label="final"/>)"));
    start();
    auto d = drawer();
    carry("coin");
    // The call returns true although nothing changes, so its result can't be used to tell whether
    // the item moved on.
    EXPECT_TRUE(d->onMouseUpEvent());
    EXPECT_EQ(state(d), 0) << "a wrong tool";
    ItemDrag::getInstance().stop();
    EXPECT_TRUE(d->onMouseUpEvent());
    EXPECT_EQ(d->getCurrentLabelName(), "act_2") << "the empty tap's jump";
    toSegmentEnd();
    EXPECT_TRUE(d->onMouseUpEvent());
    EXPECT_EQ(d->getCurrentLabelName(), "act_2") << "a jump beyond the list changes nothing";
}

// nextState is an index too: "act_1" goes back to 0 where the list order would lead to "final".
TEST_F(StatedItemTest, nextStateLoopsBackAndSendsTheStatesJournalEntryAgain) {
    // Two entries fit the drawer in "initial" and the first wins. The third names the right item
    // and label but the cellar, so it must not fire when the hall's drawer reaches "act_1".
    put("bookEvents", R"(<events><itemChangeState>
        <item name="drawer" locationId="hall" label="initial" pageId="page4,vDrawer"/>
        <item name="drawer" locationId="hall" label="initial" pageId="second"/>
        <item name="drawer" locationId="cellar" label="act_1" pageId="elsewhere"/>
      </itemChangeState></events>)");
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1" nextState="0"/><state label="final"/>)"));
    start();
    auto d = drawer();
    d->activateNextState();
    toSegmentEnd();
    // This also shows that starting the game with the drawer in "initial" sends no entry; it takes
    // a change into that state.
    EXPECT_TRUE(events.empty()) << "no entry for act_1 here";
    d->activateNextState();
    EXPECT_EQ(d->getCurrentLabelName(), "initial");
    EXPECT_EQ(events, std::vector<std::string>{"add_book_page page4,vDrawer"}) << "the first entry only";
}

// Gives the drawer two kinds of trigger, each with a page and a goal: itemActivated fires when the
// item is finished, whatever the label, and itemChangeState when it reaches "final". Four events
// in all when nothing holds them back. Call it before start(); the fixture's destructor clears
// both documents.
void putFinalTriggers() {
    test::RoomsGame::put("bookEvents", R"(<events>
        <itemActivated><item name="drawer" locationId="hall" pageId="pageDone"/></itemActivated>
        <itemChangeState><item name="drawer" locationId="hall" label="final" pageId="pageFinal"/></itemChangeState>
      </events>)");
    test::RoomsGame::put("goalsEvents", R"(<events>
        <itemActivated><item name="drawer" locationId="hall" addedGoalId="g2" deletedGoalId="g1"/></itemActivated>
        <itemChangeState><item name="drawer" locationId="hall" label="final" addedGoalId="g3"/></itemChangeState>
      </events>)");
}

// Guards the order of the last advance: the found step, then the page and goal for finishing, then
// those for the new state, and the picture at the end.
TEST_F(StatedItemTest, oneAdvanceToTheLastStateRunsItsStepsInOrderAndTheRecordReadsFinal) {
    putFinalTriggers();
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1"/><state label="final"/>
        <onFound><action type="enable" target="lamp"/></onFound>)"));
    start();
    auto d = drawer();
    // From here on the item's steps and the journal's events share one list; set after start(), so
    // the showing of the first state is not in it.
    d->events = &events;
    // Jumps from index 0 to 2 in one call. "act_1" is neither shown nor reported, which the exact
    // list below would reveal.
    d->activateNextState(2);
    EXPECT_EQ(events, (std::vector<std::string>{"found step", "add_book_page pageDone", "add_book_goal g2|g1",
                                                "add_book_page pageFinal", "add_book_goal g3|", "show final"}));
    // Finished, in state 2.
    EXPECT_EQ(text(d), "1%%0%%0%%2");
    EXPECT_FALSE(d->getEnabled()) << "finished";
    EXPECT_TRUE(hallItem("lamp")->getEnabled());
    d->activateNextState();
    EXPECT_EQ(state(d), 2) << "the last state is final";
}

// The chest has four states so that a second run of the actions would show: one run leaves it in
// "act_1", two would take it to "act_2".
TEST_F(StatedItemTest, aFinalStateThatGivesAnItemRunsItsOnFoundActionsOnceAndAddsTheItemOnce) {
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    // Two sources of items on one drawer, addedItemName and inventory; the record is to list
    // "ring" before "key", each once.
    put("hall", roomFile(R"(<state label="initial"/><state label="final"/><addedItemName>ring</addedItemName>
        <inventory>key</inventory>
        <onFound><action type="activateItem" target="chest" state="-1"/></onFound>)",
                         R"(<item name="chest" class="puzzleAdventure.items.StatedItem">
          <state label="initial"/><state label="act_1"/><state label="act_2"/><state label="final"/></item>)"));
    start();
    auto d = drawer();
    auto chest = std::dynamic_pointer_cast<StatedItem>(RoomsGame::room("hall")->getItem("chest"));
    d->activateNextState();
    // Long enough for a late second run of the steps or a second adding of an item to show up in
    // the checks.
    fw.run(2000);
    EXPECT_EQ(chest->getCurrentLabelName(), "act_1") << "\"-1\" moved the chest one state, not two";
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"ring", "key"}));
    EXPECT_TRUE(d->isFound());
    EXPECT_TRUE(d->getContent()->visible()) << "the drawer's own clip stays in the scene";
}

// A room that is closing lands no flight: an item found then (a container's last step ending as
// the close-up closes) goes to the inventory at once, and only once.
TEST_F(StatedItemTest, anItemFoundWhileItsRoomClosesReachesTheInventoryAtOnce) {
    // The close-up uses the hall's package, so it has a drawer clip of its own, apart from the
    // hall's drawer.
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="pfBox" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    put("pfBox", roomFile(R"(<state label="initial"/><state label="final"/><addedItemName>coin</addedItemName>)"));
    // The bar a flight lands on, and the coin's picture that flies.
    withPanel();
    std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/inventoryItems.zip", dir / "inventoryItems.zip");
    sdk::managers::LibraryMgr::GetInstance().Load(
        platform::record({{"name", "inventoryItems"}, {"url", "inventoryItems.zip"}}));
    // Gives the library time to load the package before the game starts and needs the pictures.
    fw.run(50);
    start();
    auto box = open<puzzleAdventure::locations::LocationBase>("pfBox");
    ASSERT_TRUE(box);
    auto d = std::dynamic_pointer_cast<StatedItem>(box->getItem("drawer"));
    ASSERT_TRUE(d);
    box->getView()->close();  // its fade plays; the items go when it ends
    ASSERT_FALSE(box->isOpen());
    // The room no longer counts as open, but its items keep their clips until the fade ends. The
    // advance below falls into that gap.
    ASSERT_TRUE(d->getContent());
    d->activateNextState();
    // Checked before any time has run, so the coin can't have come by a flight. The same check
    // after three seconds shows that no second coin follows.
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"coin"}))
        << "the coin waits for a flight that a closing room never lands";
    fw.run(3000);
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"coin"}));
    EXPECT_TRUE(d->isFound());
}

// Sent on from inside its own segment's start, the item plays the state it was sent to before
// going on by itself: the ended segment's end is not taken for the new state's.
TEST_F(StatedItemTest, aStateSentOnWhileItsSegmentPlaysIsShownBeforeItGoesOnByItself) {
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1" executeAutomatical="true"/>
        <state label="act_2" executeAutomatical="true"/><state label="final"/>)"));
    start();
    auto d = drawer();
    // The handle is kept to the end of the test. The listener acts on "act_1" alone, so the
    // activation that it causes itself does not set it off again.
    platform::ListenerHandle sendOn = d->listen(StatedItem::LABEL_ACTIVATED_EVENT, listener_, [&](platform::Event&) {
        // The argument is the index of the state to go to: 2 is "act_2" even when called from
        // index 1.
        if (d->getCurrentLabelName() == "act_1") d->activateNextState(2);
    });
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(d->getContent());
    ASSERT_TRUE(clip);
    d->activateNextState(1);
    std::vector<std::string> shown;
    // Reads the clip and not the item, since the item's label may already have moved on while the
    // picture lags. It looks every 10 ms for one second and notes a label only when it differs
    // from the last.
    for (int step = 0; step < 100; ++step) {
        if (shown.empty() || shown.back() != clip->currentLabel()) shown.push_back(clip->currentLabel());
        fw.run(10);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"act_1", "act_2", "final"}));
    EXPECT_EQ(d->getCurrentLabelName(), "final");
}

TEST_F(StatedItemTest, anAutomaticChainReachesFinalAtOnceWhenTheRoomIsEnteredAgain) {
    // "act_1" plays for three seconds, longer than the room takes to close.
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1" executeAutomatical="true" fps="1"/>
        <state label="final"/>)"));
    start();
    auto d = drawer();
    // "initial" names no activator, so a tap without a tool advances it.
    EXPECT_TRUE(d->onMouseUpEvent());
    EXPECT_EQ(d->getCurrentLabelName(), "act_1");
    auto& flow = GameFlowMgr::getInstance();
    flow.setActiveRoom("cellar");
    RoomsGame::room("hall")->closeView();
    fw.run(1500);
    // Saved as not finished in state 1: the pending step to "final" is not in the record and has
    // to be worked out on the next visit.
    ASSERT_EQ(text(d), "0%%0%%0%%1") << "left during act_1";
    flow.setActiveRoom("hall");
    // Half the length of the three-second segment. Reaching "final" within it means that the
    // segment is not played over again.
    fw.run(1500);
    EXPECT_EQ(d->getCurrentLabelName(), "final");
    EXPECT_TRUE(d->isFound());
}

// The game starts in the cellar so that the stored state and the story can be set before the hall
// is entered, which is when the entries are applied.
TEST_F(StatedItemTest, automaticStateChangesGoOnlyForwardInDocumentOrder) {
    put("gameConfig", R"(<rooms default="cellar">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    // An entry counts once the story has reached its gameState, equal included, and it must lead
    // to a higher index than the stored one. In the last case 5 reaches 5 and 3 is above 1, so the
    // drawer goes to "final"; in the third 6 is not reached by 5 and it stays in "initial".
    const struct {
        const char* entries;
        int stored;
        double story;
        const char* label;
    } cases[] = {
        // Reached but lower than the stored state: a restart must not put the drawer back.
        {R"(<c gameState="5" itemState="1"/><c gameState="9" itemState="3"/>)", 2, 5, "act_2"},
        // Two reached entries: the first of the document.
        {R"(<c gameState="1" itemState="2"/><c gameState="1" itemState="3"/>)", 0, 5, "act_2"},
        {R"(<c gameState="6" itemState="3"/>)", 0, 5, "initial"},
        {R"(<c gameState="5" itemState="3"/>)", 1, 5, "final"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        put("hall", roomFile(std::string(R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
            <state label="final"/><autostatechanges>)") +
                             c.entries + "</autostatechanges>"));
        start();
        auto d = drawer();
        // Both values go in before setActiveRoom: set later, they would miss the entry into the
        // hall.
        dynamic_cast<puzzleAdventure::data::StatedItemData*>(d->getSaveData())->setState(c.stored);
        record->setState(c.story);
        GameFlowMgr::getInstance().setActiveRoom("hall");
        fw.run(1000);
        EXPECT_EQ(d->getCurrentLabelName(), c.label);
        GameFlowMgr::getInstance().destroy();
    }
}

namespace {
// 80000 samples at 8000 a second make ten seconds of silence, while the test runs for three. A
// sound missing from the held ones was therefore stopped and did not run out.
std::shared_ptr<const platform::SoundData> tenSeconds() {
    std::vector<float> samples(80000, 0.0f);
    return platform::SoundData::fromSamples(samples, 1, 8000);
}
}  // namespace

// The drawer passes through a looping state, a silent one and a looping last one, then the room is
// left and entered again. The count of held sounds is to be 1 or 0 at each step, never 2.
TEST_F(StatedItemTest, aLoopingStateSoundStopsWhenTheStateIsLeftOrTheRoomCloses) {
    auto& sounds = sdk::managers::SoundMgr::GetInstance();
    // Answers any sound name with the same silence, so no sound files are needed.
    sounds.setLibrarySoundSource([](const std::string&) { return tenSeconds(); });
    sounds.SetSoundType(2, std::make_shared<sdk::managers::data::SoundType>());
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1" sound="SND136" isInfinite="true"/>
        <state label="act_2"/><state label="final" sound="SND136" isInfinite="true"/>)"));
    start();
    auto d = drawer();
    // Counts the held sounds by name and passes over null entries. The states ask for SND136,
    // which the manager holds as SND90_door_1.
    auto held = [&] {
        int n = 0;
        for (const auto& s : sounds.heldSounds()) n += s && s->soundName() == "SND90_door_1";
        return n;
    };
    d->activateNextState();
    EXPECT_EQ(held(), 1);
    d->activateNextState();
    EXPECT_EQ(held(), 0) << "left for a state without a sound";
    d->activateNextState();
    EXPECT_EQ(held(), 1);
    // A paused sound is still held, so the check asks the channel itself and not held().
    d->pause(true);
    EXPECT_TRUE(sounds.IsSoundPaused(d->getCurSound().chanel)) << "a covering minigame pauses it";
    d->pause(false);
    auto& flow = GameFlowMgr::getInstance();
    flow.setActiveRoom("cellar");
    RoomsGame::room("hall")->closeView();
    fw.run(1500);
    EXPECT_EQ(held(), 0) << "the room closed";
    flow.setActiveRoom("hall");
    fw.run(1500);
    EXPECT_EQ(held(), 1) << "a looping state sound starts also on a restore";
    // The manager outlives the test; without this it would go on using the source set above.
    sounds.setLibrarySoundSource(nullptr);
}

// The lamp is locked while the drawer's index is below that of "act_1". The second entry names an
// item that the room does not have, and the drawer must work all the same.
TEST_F(StatedItemTest, unlockableItemsFollowTheStateIndex) {
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1"/><state label="final"/>
        <unlockableItems><itm stateName="act_1" name="lamp"/><itm stateName="final" name="nowhere"/></unlockableItems>)"));
    start();
    auto d = drawer();
    auto lamp = hallItem("lamp");
    EXPECT_FALSE(lamp->getEnabled());
    d->activateNextState();
    toSegmentEnd();
    EXPECT_TRUE(lamp->getEnabled());
}

// The same four triggers as in normal play, of which one gets through: the goal for finishing.
// Both pages and the goal tied to the "final" label are held back.
TEST_F(StatedItemTest, inFreeModeOnlyTheFinishedItemsGoalIsSent) {
    test::FakeGameProbe probe;
    probe.free = true;
    // Installed before start(), and declared after the probe so that it is destroyed while the
    // probe still exists.
    test::InstalledProbe installed(probe);
    putFinalTriggers();
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1"/><state label="final"/>)"));
    start();
    drawer()->activateNextState(2);
    EXPECT_EQ(events, std::vector<std::string>{"add_book_goal g2|g1"});
}

// The document is written out here because removeOnFinish is an attribute of the drawer's own tag,
// which roomFile doesn't let a test set.
TEST_F(StatedItemTest, removedOnFinishTheClipGoesItsPagesComeAtOnceAndItStaysHiddenOnLaterVisits) {
    putFinalTriggers();
    put("hall", R"(<items><items><item name="drawer" class="test.Stated" removeOnFinish="this">
        <state label="initial"/><state label="act_1"/><state label="final"/></item></items></items>)");
    start();
    auto d = drawer();
    d->activateNextState(2);
    EXPECT_FALSE(d->isFound()) << "found when the fade ends";
    EXPECT_EQ(events.size(), 4u) << "the pages and goals do not wait for it";
    fw.run(2000);
    EXPECT_TRUE(d->isFound());
    // Leaves and enters the hall again, since a restored room sets up its items anew and could
    // bring the finished drawer's clip back.
    auto& flow = GameFlowMgr::getInstance();
    flow.setActiveRoom("cellar");
    RoomsGame::room("hall")->closeView();
    fw.run(1500);
    flow.setActiveRoom("hall");
    fw.run(1500);
    // The clip is still in the scene and merely invisible, so the check needs it to be there.
    ASSERT_TRUE(d->getContent());
    EXPECT_FALSE(d->getContent()->visible());
}

// enableItems switches the room's other items in either direction, and unvisible hides a clip by
// setting its alpha to 0. Both take effect with the change itself: the test runs no time between
// the steps.
TEST_F(StatedItemTest, aStateSwitchesTheLocationsOtherItemsAndHidesListedClips) {
    put("hall", roomFile(R"(<state label="initial"/><state label="act_1" enableItems="false" unvisible="lamp"/>
        <state label="act_2" enableItems="true"/><state label="final"/>)"));
    start();
    auto d = drawer();
    auto lamp = hallItem("lamp");
    d->activateNextState();
    EXPECT_FALSE(lamp->getEnabled());
    EXPECT_EQ(lamp->getContent()->alpha(), 0);
    EXPECT_TRUE(d->getEnabled()) << "the item itself is not among the others";
    d->activateNextState();
    EXPECT_TRUE(lamp->getEnabled());
}

// The torch's own rule would bring it back after the segment. As that end never comes, closing the
// room has to release the tool, and entering it again has to enable the lamp.
TEST_F(StatedItemTest, aToolHiddenForASegmentThatNeverEndsIsDroppedWhenTheRoomClosesAndTheItemsComeBack) {
    // "act_3" is no label of the clip: its segment never ends.
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="torch"/><state label="act_3"/>
        <state label="final"/>)"));
    start();
    auto d = drawer();
    carry("torch");
    EXPECT_EQ(tap(120, 120), "drawer");
    // Longer than the 400 ms in which an ordinary segment ends, so the tool is still hidden
    // because this one has no end.
    fw.run(500);
    ASSERT_TRUE(d->isToolHiddenNow());
    EXPECT_FALSE(hallItem("lamp")->getEnabled());
    auto& flow = GameFlowMgr::getInstance();
    flow.setActiveRoom("cellar");
    RoomsGame::room("hall")->closeView();
    fw.run(1500);
    EXPECT_FALSE(carried());
    flow.setActiveRoom("hall");
    fw.run(1500);
    EXPECT_TRUE(hallItem("lamp")->getEnabled());
}

// Carried from the inventory bar, the tool follows its own rules: each use spends the stay
// entry it matched, so the last one drops it; a target waiting for several tools keeps the one
// whose rule says so always.
TEST_F(StatedItemTest, anInventoryToolSpendsItsStayEntriesAndOneWaitedForAmongOthersAlwaysStays) {
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="lantern,hook"/>
        <state label="act_1" nextStateActivator="lantern,hook"/><state label="act_2"/><state label="final"/>)"));
    const struct {
        const char* tool;
        bool carriedAfterFirst, carriedAfterSecond;
    } cases[] = {
        {"lantern", true, false},
        {"hook", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        auto slot = std::make_shared<puzzleAdventure::gamePanel::ItemFromInventory>();
        // The slot needs a clip as its content; an empty sprite in the hall's scene is enough and
        // covers nothing of the drawer.
        auto place = std::make_shared<platform::Sprite>();
        RoomsGame::room("hall")->getView()->getLocationMov()->addChild(place);
        slot->setContent(place);
        slot->setRooms(test::runningPanelRooms());
        // The qualified call runs ItemBase's own setName, whatever the inventory slot declares
        // under that name.
        slot->ItemBase::setName(c.tool);
        tool = slot;
        ItemDrag::getInstance().start(tool);
        EXPECT_EQ(tap(120, 120), "drawer");
        toSegmentEnd();
        EXPECT_EQ(carried() != nullptr, c.carriedAfterFirst) << "after the first use";
        // Takes the tool up again if the first use dropped it, so a failure there does not also
        // spoil the checks of the second use.
        if (!carried()) ItemDrag::getInstance().start(tool);
        EXPECT_EQ(tap(120, 120), "drawer");
        // Two taps, two advances: this shows that the tool was accepted both times and not just
        // carried along.
        EXPECT_EQ(drawer()->getCurrentLabelName(), "act_2");
        toSegmentEnd();
        EXPECT_EQ(carried() != nullptr, c.carriedAfterSecond) << "after the second use";
        ItemDrag::getInstance().stop();
        GameFlowMgr::getInstance().destroy();
    }
}

namespace {
// A close-up whose record says whether it was solved.
class ProbeMinigame : public puzzleAdventure::locations::LocationBase {
protected:
    // Gives the room a record that can be marked as solved. The test casts the save data to
    // MinigameData, and with another kind of record that cast would yield null.
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override {
        return std::make_unique<puzzleAdventure::data::MinigameData>();
    }
};
}  // namespace

// Runs the same visit twice, once leaving the game unsolved and once solved. The tap opens the
// game and leaves the drawer in "initial"; the outcome is known when the game closes.
TEST_F(StatedItemTest, aMinigameStateOpensItsGameAndAdvancesOnlyWhenItClosesSolved) {
    sdk::core::ClassRegistry::instance().add("test.Minigame", [] { return std::make_shared<ProbeMinigame>(); });
    // Repeats the two rooms because this document replaces the fixture's, and adds the game, drawn
    // with the cellar's empty scene.
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
        <minigame id="mgBox" swfPath="cellar" class="test.Minigame"/>
      </rooms>)");
    put("mgBox", R"(<items><items/></items>)");
    put("hall", roomFile(R"(<state label="initial" actionType="startMinigame" game="mgBox"/><state label="final"/>)"));
    for (bool solved : {false, true}) {
        SCOPED_TRACE(solved);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        auto d = drawer();
        EXPECT_TRUE(d->onMouseUpEvent());
        fw.run(1000);
        auto game = RoomsGame::room("mgBox");
        ASSERT_TRUE(game && game->isOpen());
        EXPECT_EQ(d->getCurrentLabelName(), "initial");
        // Set while the game is still open, since its closing is the moment when the drawer looks
        // at the result.
        dynamic_cast<puzzleAdventure::data::MinigameData*>(game->getSaveData())->setSolved(solved);
        game->closeView();
        fw.run(1000);
        EXPECT_EQ(d->getCurrentLabelName(), solved ? "final" : "initial");
        GameFlowMgr::getInstance().destroy();
    }
}
