/*
 * Builds a one-room game from XML text, takes things out of the room and reads the result from the
 * saved record. The fixture lays down the room package, the inventory list and the item data;
 * start() then opens the hall with those items. One test follows two tapped things through their
 * flight into the inventory, and the other asks for a thing that has no picture. Both compare the
 * names held by the record, since the name given can differ from the name of the thing taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/support/RoomsGame.h"

using puzzleAdventure::items::FindableItem;
using puzzleAdventure::items::MGInventoryItem;
using puzzleAdventure::items::MovedToInventoryItem;

namespace {

// Collects the sound ids in order instead of playing them, so a test can name the sound without a
// sound device.
class ProbeTake : public MovedToInventoryItem {
public:
    std::vector<std::string> sounds;

protected:
    void playGameSound(const std::string& soundId) override { sounds.push_back(soundId); }
};

class MovedToInventoryItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    MovedToInventoryItemTest() {
        // Registered before start(), because the room data names its classes as text and
        // "test.Take" has to resolve when the items are made.
        sdk::core::ClassRegistry::instance().add("test.Take", [] { return std::make_shared<ProbeTake>(); });
        dir.write("hall/package.xml", R"(<package name="hall" root="hallScene">
            <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
            <clip class="Thing"><child symbol="Box"/></clip>
            <clip class="Room"><child symbol="Thing" name="cup" x="100" y="100"/>
              <child symbol="Thing" name="spoon" x="200" y="100"/><child symbol="Thing" name="lid" x="300" y="100"/>
              <child symbol="Thing" name="secret" x="400" y="100"/></clip>
            <clip class="hallScene"><child symbol="Room" name="room"/></clip></package>)");
        put("inventory",
            R"(<inventory><i><item name="cup"/><item name="teaspoon"/><item name="gift"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
        // The cup has no addedItemName and so gives "cup"; the spoon names "teaspoon" and gives
        // that instead. The lid is the target of the spoon's onFound action, which makes the
        // action's effect visible on another item.
        put("hall", R"(<items><items>
            <item name="cup" class="test.Take"/>
            <item name="spoon" class="test.Take"><addedItemName>teaspoon</addedItemName>
              <onFound><action type="enable" target="lid"/></onFound></item>
            <item name="lid" class="puzzleAdventure.items.InteractiveItem"/>
            <item name="secret" class="puzzleAdventure.items.MGInventoryItem"><addedItemName>gift</addedItemName></item>
          </items></items>)");
    }
    std::vector<std::string> held() { return record->getInventoryData()->getItems(); }
};

}  // namespace

TEST_F(MovedToInventoryItemTest, aTakenThingGivesItsOwnNameByDefaultAndRunsItsActions) {
    start();
    // The cast yields null unless the registry really made a ProbeTake, so the assertion below
    // also covers the registration.
    auto cup = std::dynamic_pointer_cast<ProbeTake>(room("hall")->getItem("cup"));
    auto spoon = std::dynamic_pointer_cast<ProbeTake>(room("hall")->getItem("spoon"));
    auto lid = room("hall")->getItem("lid");
    ASSERT_TRUE(cup && spoon && lid);
    EXPECT_EQ(cup->getAnimType(), FindableItem::ANIM_TO_TOOLBAR) << "it flies to the inventory";
    EXPECT_FALSE(lid->getEnabled()) << "enabled only once the spoon is found";
    EXPECT_TRUE(cup->onMouseUpEvent());
    EXPECT_EQ(cup->sounds.front(), MovedToInventoryItem::PICKED_UP_SOUND);
    // The item is not expected in the inventory right after the tap; the frames run here let the
    // flight end before held() is read.
    fw.run(100);
    spoon->onMouseUpEvent();
    fw.run(100);
    EXPECT_EQ(held(), (std::vector<std::string>{"cup", "teaspoon"}));
    EXPECT_TRUE(cup->isFound());
    EXPECT_TRUE(lid->getEnabled()) << "the on-found actions ran";
}

TEST_F(MovedToInventoryItemTest, anItemWithoutPictureIsNeverTappedAndIsTakenAtOnceWhenAsked) {
    start();
    auto secret = std::dynamic_pointer_cast<MGInventoryItem>(room("hall")->getItem("secret"));
    ASSERT_TRUE(secret);
    EXPECT_FALSE(secret->content()) << "it keeps no clip";
    // The point lies inside the 40 by 40 box placed at (400, 100), so a miss here comes from the
    // item having no clip and not from a tap beside it.
    EXPECT_FALSE(secret->checkHitTest({420, 120}));
    // No frames are run after this call: with no clip to fly, the item must be found and held at
    // once.
    secret->onMouseAction();
    EXPECT_TRUE(secret->isFound());
    EXPECT_EQ(held(), (std::vector<std::string>{"gift"}));
}
