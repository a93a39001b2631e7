/*
 * Drives two items of one small room with the frame clock and checks the blur's tween, the
 * snapshot bitmap over the scene and the hook's pick-up. The fixture's constructor writes the
 * packages and item lists, start() brings the game up from them, and the tests then activate
 * states by index and advance time in milliseconds with fw.run. Those runs add up within a test,
 * so changing one duration shifts the checks after it. Items are looked up by name in the room,
 * which is why start() comes first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/unique/DangerItem.h"
#include "puzzleAdventure/items/unique/DoorHook.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

using puzzleAdventure::items::unique::DangerItem;
using puzzleAdventure::items::unique::DoorHook;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// 25 frames a second: "blurStart" runs 2 s (longer than the blur-in), "blurStop" 0.8 s.
constexpr const char* kHallPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Danger" frames="90">
      <label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="act_2" frame="3"/>
      <label name="blurStart" frame="5"/><label name="blurStop" frame="55"/><label name="final" frame="75"/>
      <child symbol="Box"/>
      <action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="4" do="stop"/>
      <action frame="54" do="stop"/><action frame="74" do="stop"/><action frame="90" do="stop"/>
    </clip>
    <clip class="Room"><child symbol="Danger" name="danger" x="228" y="132"/>
      <child symbol="Danger" name="hook" x="428" y="132"/></clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

// The tests address these states by position, so the order matters: 0 initial, 1 act_1, 2 act_2, 3
// blurStart, 4 blurStop, 5 final. blurStop has nextState="1", so the sequence ends on act_1 and
// not on final.
constexpr const char* kDanger = R"(<item name="danger" class="puzzleAdventure.items.unique.DangerItem">
    <state label="initial" nextStateActivator="unknown"/><state label="act_1" enableContent="true"/>
    <state label="act_2" executeAutomatical="true" enableContent="false"/>
    <state label="blurStart" executeAutomatical="true"/>
    <state label="blurStop" executeAutomatical="true" nextState="1"/><state label="final" enableContent="true"/>
  </item>)";

// addedItemName has to match the tool in the inventory file, because the hook test asks the
// inventory for "doorHook". The onFound action targets the room's other item, so its effect shows
// in danger's enabled flag.
constexpr const char* kHook = R"(<item name="hook" class="puzzleAdventure.items.unique.DoorHook">
    <state label="initial" nextStateActivator="unknown"/><state label="final"/>
    <addedItemName>doorHook</addedItemName>
    <onFound><action type="enable" target="danger"/></onFound>
  </item>)";

class DangerItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    DangerItemTest() {
        dir.write("hall/package.xml", kHallPackage);
        // An empty room to switch to, so that hall can be closed while another room is active.
        dir.write("cellar/package.xml", R"(<package name="cellar" root="cellarScene">
            <clip class="cellarScene"><child symbol="Room" name="room"/></clip><clip class="Room"/></package>)");
        put("inventory", R"(<inventory><tools><item name="doorHook"/></tools></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        put("hall", std::string("<items><items>") + kDanger + kHook + "</items></items>");
        put("cellar", "<items><items/></items>");
    }
    std::shared_ptr<DangerItem> danger() {
        return std::dynamic_pointer_cast<DangerItem>(RoomsGame::room("hall")->getItem("danger"));
    }
    std::shared_ptr<DoorHook> hook() {
        return std::dynamic_pointer_cast<DoorHook>(RoomsGame::room("hall")->getItem("hook"));
    }
    // The last child is drawn in front of its siblings, so only that one is examined. The item's
    // own content is a child of this parent, so the index cannot fall to -1.
    static bool onTop(const std::shared_ptr<DangerItem>& d) {
        auto* parent = d->content()->parent();
        auto top = parent->getChildAt(static_cast<int>(parent->numChildren()) - 1);
        return std::dynamic_pointer_cast<platform::Bitmap>(top) != nullptr;
    }
};

}  // namespace

TEST_F(DangerItemTest, theBlurBuildsUpIn1320MsClearsIn400MsAndFreesItsBitmap) {
    start();
    auto d = danger();
    d->activateNextState(3);
    // Kept so that disposed() can be asked of this same bitmap after the item has stopped
    // returning it.
    auto bitmap = d->getBlurBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 1280);
    EXPECT_EQ(bitmap->height(), 800);
    EXPECT_TRUE(onTop(d)) << "the snapshot covers the scene";
    fw.run(640);
    // A linear rise to 20 over 1320 ms gives 640 / 1320 * 20 = 9.7 here. The tolerance of 1.5 is
    // worth about 100 ms of tween, which leaves room for 40 ms frames.
    EXPECT_NEAR(d->blurAmount(), 10, 1.5);
    fw.run(720);
    // 640 + 720 = 1360 ms, just past the build-up, while blurStart itself still has some 600 ms to
    // play.
    EXPECT_DOUBLE_EQ(d->blurAmount(), 20);
    // The long "blurStart" ends at 2 s and "blurStop" begins to clear.
    fw.run(700);
    EXPECT_EQ(d->getCurrentLabelName(), "blurStop");
    EXPECT_GT(d->blurAmount(), 0);
    EXPECT_LT(d->blurAmount(), 20);
    EXPECT_TRUE(d->getBlurBitmap());
    fw.run(440);
    // 2500 ms in total, about 500 ms into blurStop: the 400 ms clearing is over but the 800 ms
    // segment is not. The bitmap therefore goes when the tween ends, not when the label changes.
    EXPECT_FALSE(d->getBlurBitmap());
    EXPECT_TRUE(bitmap->disposed());
    EXPECT_FALSE(onTop(d));
    fw.run(600);
    EXPECT_EQ(d->getCurrentLabelName(), "act_1") << "back to where the scene is unlocked";
}

TEST_F(DangerItemTest, closingTheRoomMidBlurFreesTheBitmapAtOnce) {
    start();
    auto d = danger();
    d->activateNextState(3);
    // 400 ms lies well inside the 1320 ms build-up, so the room closes with a bitmap on show and a
    // tween running.
    fw.run(400);
    auto bitmap = d->getBlurBitmap();
    ASSERT_TRUE(bitmap);
    auto* parent = d->content()->parent();
    // Counted while the snapshot is still a child, so before - 1 later means that it alone has
    // left the parent.
    const int before = static_cast<int>(parent->numChildren());
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    RoomsGame::room("hall")->closeView();
    fw.run(1000);
    ASSERT_FALSE(RoomsGame::room("hall")->isOpen());
    EXPECT_FALSE(d->getBlurBitmap());
    EXPECT_TRUE(bitmap->disposed()) << "4 MB of pixels released with the room";
    EXPECT_EQ(static_cast<int>(parent->numChildren()), before - 1);
    // The changer is shared by the whole game, so a count of 0 rules out leftover tweens of other
    // owners too.
    EXPECT_EQ(puzzleAdventure::tools::PropertyChanger::getInstance().count(), 0u) << "no tween left on the filter";
    EXPECT_DOUBLE_EQ(d->blurAmount(), 0);
}

TEST_F(DangerItemTest, aRoomThatOpensInBlurStartGoesStraightOnAndLeavesNoSnapshot) {
    start();
    auto& flow = GameFlowMgr::getInstance();
    flow.setActiveRoom("cellar");
    RoomsGame::room("hall")->closeView();
    fw.run(1000);
    // The state is written to the saved record while the room is closed, so hall reopens in
    // blurStart without activateNextState having been called.
    dynamic_cast<puzzleAdventure::data::StatedItemData*>(danger()->getSaveData())->setState(3);
    flow.setActiveRoom("hall");
    fw.run(200);
    auto d = danger();
    // Played through, blurStart would last 2000 ms, so blurStop after 200 ms shows that the
    // segment was not replayed.
    EXPECT_EQ(d->getCurrentLabelName(), "blurStop") << "the segment shown at its end moves on at once";
    // The clearing starts from an amount of 0, so it ends at its first step.
    fw.run(600);
    EXPECT_FALSE(d->getBlurBitmap());
    EXPECT_FALSE(onTop(d)) << "no snapshot is left over the scene";
    fw.run(1000);
    EXPECT_EQ(d->getCurrentLabelName(), "act_1");
}

TEST_F(DangerItemTest, aBlurStopWithoutABlurDoesNothingAndTwoStartsShareOneBitmap) {
    start();
    auto d = danger();
    d->activateNextState(4);
    EXPECT_FALSE(d->getBlurBitmap());
    d->activateNextState(3);
    auto first = d->getBlurBitmap();
    fw.run(400);
    const double reached = d->blurAmount();
    // The second start comes mid build-up, at roughly 400 / 1320 * 20 = 6. The amount must neither
    // fall back to 0 nor jump to 20.
    d->activateNextState(3);
    EXPECT_EQ(d->getBlurBitmap(), first);
    EXPECT_DOUBLE_EQ(d->blurAmount(), reached) << "the tween restarts from the current amount";
    fw.run(80);
    EXPECT_GT(d->blurAmount(), reached);
}

TEST_F(DangerItemTest, aHookTakenByItsCloseUpFinishesWithoutAFlightOrAnItem) {
    const struct {
        bool taken;
        bool flies;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        // Drops the saved game so that the second pass does not meet a hook already found in the
        // first; destroy() at the end of each pass clears the running game.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        auto h = hook();
        h->setIsTakeItem(c.taken);
        // Switched off beforehand, so that the enabled flag checked below can only come from the
        // onFound action.
        danger()->setEnabled(false);
        h->activateNextState(1);
        EXPECT_TRUE(h->isFound());
        EXPECT_TRUE(danger()->getEnabled()) << "the on-found actions run either way";
        // Long enough for a flight to land, and in the other case for an unwanted item to show up.
        fw.run(4000);
        EXPECT_EQ(record->getInventoryData()->isItemInInventory("doorHook"), c.flies);
        GameFlowMgr::getInstance().destroy();
    }
}
