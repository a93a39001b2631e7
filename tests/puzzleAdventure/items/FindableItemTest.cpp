/*
 * Taps findable items in a small two-room game and checks what a find leaves behind: events, story
 * state, sounds, inventory and the clip's place on screen. The fixture writes packages and room
 * data first, start() builds the game from them, and fw.run then moves time on, so a test can look
 * at an item before, during and after its animation. item() hooks a counter onto an item when it
 * is first asked for, so it has to be called before the tap that should be counted. The toolbar
 * animation count is static in FindableItem and outlives a test, so tests must not leave it above
 * zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/managers/GlobalEventMgr.h"

using puzzleAdventure::items::FindableItem;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// Opens the find to the tests and keeps the sounds it plays.
class ProbeFindable : public FindableItem {
public:
    // Ids in the order they were played. The override only records them and does not call the
    // base, so a test can compare the whole sequence.
    std::vector<std::string> sounds;

protected:
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
};

// "vase" plays its own six-frame "found" segment; "cup" and "plate" are single frames and fade.
constexpr const char* kHallPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Plain"><child symbol="Box"/></clip>
    <clip class="Vase" frames="7"><label name="notFound" frame="1"/><label name="found" frame="2"/>
      <child symbol="Box"/><action frame="1" do="stop"/></clip>
    <clip class="Room">
      <child symbol="Plain" name="cup" x="100" y="100"/>
      <child symbol="Vase" name="vase" x="200" y="100"/>
      <child symbol="Plain" name="plate" x="300" y="100"/>
    </clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

class FindableItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    FindableItemTest() {
        // Room files name this class in their "class" attribute, so it has to be registered before
        // start() builds the items.
        sdk::core::ClassRegistry::instance().add("test.Findable", [] { return std::make_shared<ProbeFindable>(); });
        dir.write("hall/package.xml", kHallPackage);
        dir.write("cellar/package.xml", R"(<package name="cellar" root="cellarScene">
            <clip class="cellarScene"><child symbol="Room" name="room"/></clip><clip class="Room"/></package>)");
        put("inventory", R"(<inventory><tools><item name="cup"/></tools></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        // The three items differ on purpose: the cup sets state 4, gives an inventory item and has
        // sounds, the plate only sets state 1, and the vase sets nothing, so its find shows the
        // animation path alone.
        put("hall", R"(<items><items>
            <item name="cup" class="test.Findable"><stateOnFound>4</stateOnFound><addedItemName>cup</addedItemName>
              <sound><click>cup_click</click><on_puzzle_solved>solved_sound</on_puzzle_solved></sound></item>
            <item name="vase" class="test.Findable"/>
            <item name="plate" class="test.Findable"><stateOnFound>1</stateOnFound></item>
          </items></items>)");
        put("cellar", R"(<items><items/></items>)");
        toolbar_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            FindableItem::TOOLBAR_ANIM_COUNT_CHANGE, listener_, [this](platform::Event&) { ++toolbarEvents; });
    }
    // Handing back the negated count leaves the static count at zero for the next test: a leftover
    // 2 is answered with -2.
    ~FindableItemTest() override { FindableItem::setCurToolbarAnimCount(-FindableItem::getCurToolbarAnimCount()); }

    // Gives null when the room has no such item or it is of another class, so tests assert on the
    // result where that could happen.
    std::shared_ptr<ProbeFindable> item(const std::string& name) {
        auto it = std::dynamic_pointer_cast<ProbeFindable>(room("hall")->getItem(name));
        // A second listener on the same item would count one find twice, so a name is hooked up
        // once however often it is asked for.
        if (it && !watched[name]) {
            watched[name] = true;
            it->addEventListener(FindableItem::ITEM_FOUND,
                                 platform::Handler::fn([this, name](platform::Event&) { ++found[name]; }));
        }
        return it;
    }

    int toolbarEvents = 0;
    std::map<std::string, int> found;
    std::map<std::string, bool> watched;
    // Declared before toolbar_ and therefore destroyed after it: the handle goes while the object
    // it was registered for still exists.
    sdk::core::BaseObject listener_;
    platform::ListenerHandle toolbar_;
};

}  // namespace

TEST_F(FindableItemTest, aTappedItemFadesOutThenIsFoundOnceWithItsStateSoundAndCounter) {
    start();
    // Starting at 2 puts the record between the plate's 1 and the cup's 4, so the cup's find has a
    // visible change to make.
    record->setState(2, true);
    auto cup = item("cup");
    ASSERT_TRUE(cup && cup->content());
    auto clip = cup->content();
    // Measured before the tap, because the tap gives the clip another parent. Global coordinates
    // are compared, since local ones mean something different under each parent.
    const platform::Point before = clip->localToGlobal({0, 0});
    EXPECT_TRUE(cup->onMouseUpEvent());
    EXPECT_TRUE(cup->isAnimationPlayed());
    EXPECT_EQ(clip->parent(), layer.get()) << "the clip leaves the picture for the layer above it";
    const platform::Point during = clip->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(during.x, before.x);
    EXPECT_DOUBLE_EQ(during.y, before.y);
    EXPECT_FALSE(clip->filters().empty()) << "the glow";
    fw.run(600);
    EXPECT_EQ(found["cup"], 0) << "still fading";
    EXPECT_GT(clip->alpha(), 0);
    // 600 and 900 make 1500, the same span the plate gets below, so the find must fall between the
    // two looks at the counter.
    fw.run(900);
    EXPECT_EQ(found["cup"], 1);
    EXPECT_FALSE(cup->isAnimationPlayed());
    EXPECT_TRUE(cup->isFound());
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(record->getState(), 4);
    EXPECT_EQ(cup->sounds, (std::vector<std::string>{"cup_click", "solved_sound"}));
    EXPECT_EQ(record->getItemsCount(), 1u) << "an item that gives an inventory item is counted";
    // The name is emptied once the item has been given, which leaves nothing to give a second
    // time.
    EXPECT_TRUE(cup->itemToAddName.empty());
    ASSERT_TRUE(record->getInventoryData());
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"cup"})) << "the item it gives";

    // Runs on the record the cup left at state 4 with one item counted, so anything the plate
    // wrongly added or lowered would show against those numbers.
    auto plate = item("plate");
    plate->onMouseUpEvent();
    fw.run(1500);
    EXPECT_EQ(found["plate"], 1);
    EXPECT_EQ(record->getState(), 4) << "a lower state on found changes nothing";
    EXPECT_EQ(record->getItemsCount(), 1u) << "nothing to add, nothing counted";
    EXPECT_EQ(toolbarEvents, 0);
}

TEST_F(FindableItemTest, anItemWithAFoundSegmentIsFoundWhenItEnds) {
    start();
    auto vase = item("vase");
    ASSERT_TRUE(vase && vase->content());
    vase->onMouseUpEvent();
    EXPECT_TRUE(vase->content()->filters().empty()) << "its own segment, no fade";
    // The found segment covers frames 2 to 7. 120 falls inside it, while 120 + 400 = 520 lies past
    // its end.
    fw.run(120);
    EXPECT_EQ(found["vase"], 0);
    fw.run(400);
    EXPECT_EQ(found["vase"], 1);
    EXPECT_TRUE(vase->isFound());
}

// Another location becoming active (a close-up opening) completes a running find at once, and
// the segment that ends later does not find the item a second time.
TEST_F(FindableItemTest, anInterruptionFindsTheItemOnceAndResetsTheFlightCount) {
    start();
    // Set once, before the loop: the vase's pass has to bring 2 down to 0, and the cup's pass must
    // still send its one event.
    FindableItem::setCurToolbarAnimCount(2);
    for (const char* name : {"vase", "cup"}) {
        SCOPED_TRACE(name);
        auto it = item(name);
        it->onMouseUpEvent();
        // 40 is short enough to leave both the vase's segment and the cup's fade running; the
        // assertion below stops the test if there is no animation left to interrupt.
        fw.run(40);
        ASSERT_TRUE(it->isAnimationPlayed());
        // Read after the count was set and the item tapped, so events from those steps are not
        // taken for the one the interruption sends.
        const int eventsBefore = toolbarEvents;
        GameFlowMgr::getInstance().setActiveRoom("cellar");
        fw.run(10);
        EXPECT_EQ(found[name], 1) << "found at once";
        EXPECT_FALSE(it->getAnimMovie()->visible());
        EXPECT_EQ(FindableItem::getCurToolbarAnimCount(), 0);
        EXPECT_EQ(toolbarEvents, eventsBefore + 1);
        fw.run(2000);
        EXPECT_EQ(found[name], 1) << "the animation's own end finds nothing more";
        // The cellar is closed again so that the next pass can open it as a new interruption.
        GameFlowMgr::getInstance().getRoom("cellar")->closeView();
        fw.run(1000);
    }
}

TEST_F(FindableItemTest, aFoundItemIsHiddenAndTakesNoTapsWhenItsRoomOpensAgain) {
    start();
    item("cup")->onMouseUpEvent();
    fw.run(1500);
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    room("hall")->closeView();
    fw.run(1000);
    room("cellar")->closeView();
    GameFlowMgr::getInstance().setActiveRoom("hall");
    fw.run(1500);
    // The content is looked up after the reopening, because the earlier clip went away with the
    // closed view.
    auto cup = item("cup");
    ASSERT_TRUE(cup->content());
    EXPECT_FALSE(cup->content()->visible());
    EXPECT_FALSE(cup->getEnabled());
    EXPECT_FALSE(room("hall")->getView()->getTopActiveItemUnderCursor(cup->content()->localToGlobal({20, 20})));
}

TEST(FindableItemPathTest, theMirrorFlightEndsAtItsTargetAboveOrBelowInTwentySteps) {
    // The first target lies 0.2 to the side of its start, yet the path is expected to end at x
    // 100: so small a sideways distance rounds to nothing and the flight stays vertical.
    const struct {
        const char* name;
        platform::Point start, target;
        double lastX, lastY;
    } cases[] = {
        {"straight up", {100, 500}, {100.2, 300}, 100, 300},
        {"straight down", {100, 300}, {100, 500}, 100, 500},
        {"lower half, target above", {100, 600}, {500, 200}, 500, 200},
        {"lower half, target below", {100, 500}, {500, 700}, 500, 700},
        {"upper half, target below", {600, 100}, {200, 300}, 200, 300},
        {"upper half, target above", {600, 300}, {200, 50}, 200, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = FindableItem::mirrorPath(c.start, c.target);
        // Has to be an assertion that ends the test, since front() and back() below need a path
        // with points in it.
        ASSERT_EQ(path.X().size(), 20u);
        EXPECT_NEAR(path.X().back(), c.lastX, 1e-6);
        EXPECT_NEAR(path.Y().back(), c.lastY, 1e-6);
        // Every step moves towards the target's height.
        const double direction = c.target.y > c.start.y ? 1 : -1;
        // Multiplying by the direction lets one comparison serve both ways. Flying up from 500 to
        // 300, the direction is -1 and a first point at 490 gives (490 - 500) * -1 = 10, which
        // passes.
        EXPECT_GE((path.Y().front() - c.start.y) * direction, 0);
        for (std::size_t i = 1; i < path.Y().size(); ++i) EXPECT_GE((path.Y()[i] - path.Y()[i - 1]) * direction, -1e-9);
    }
    // 200 split into twenty steps is 10 a step, so the first point is already 490: the start
    // itself is not part of the path.
    auto up = FindableItem::mirrorPath({100, 500}, {100, 300});
    EXPECT_DOUBLE_EQ(up.Y()[0], 490) << "twenty equal steps of the rounded distance";
}

TEST(FindableItemPathTest, theFlightCountNeverFallsBelowZero) {
    FindableItem::setCurToolbarAnimCount(2);
    // Taking 5 from 2 stops at 0, and the shortfall is not remembered: the 1 that follows gives 1,
    // not -2.
    FindableItem::setCurToolbarAnimCount(-5);
    EXPECT_EQ(FindableItem::getCurToolbarAnimCount(), 0);
    FindableItem::setCurToolbarAnimCount(1);
    EXPECT_EQ(FindableItem::getCurToolbarAnimCount(), 1);
    FindableItem::setCurToolbarAnimCount(-1);
}
