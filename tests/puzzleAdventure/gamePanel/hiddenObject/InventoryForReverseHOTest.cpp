/*
 * Drives the paged inventory window over the sample panel art, from adding objects to carrying one
 * on the cursor. The fixture loads two art packages, starts a game with one room that has no
 * items, and builds the window on a clip found inside the panel, so a test begins with an active,
 * empty window. Tests add objects with fill(), turn pages through showHint() or removeItem(), and
 * compare shown() with ids(). The cursor test reads its result from the ItemDrag singleton, which
 * outlives a test and so is stopped in the destructor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/InventoryForReverseHO.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonBase.h"

using puzzleAdventure::gamePanel::hiddenObject::InventoryForReverseHO;
using puzzleAdventure::items::ItemDrag;

namespace {

// The sample's panel art and the reverse scenes' slot pictures, with the content activated on
// the panel's shared clip.
class InventoryForReverseHOTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The order matters: the packages are copied before they are loaded, the room files are
    // written before start(), and the panel is created from its library before the window can be
    // built on its clip.
    InventoryForReverseHOTest() {
        for (const char* package : {"gamePanel", "inventoryItems"})
            std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT "/") + package + ".zip",
                                       dir / (std::string(package) + ".zip"));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        for (const char* package : {"gamePanel", "inventoryItems"})
            libraries.Load(platform::record({{"name", package}, {"url", std::string(package) + ".zip"}}));
        // Gives the two library loads time to finish, since the panel's definition is fetched from
        // the gamePanel library further down.
        fw.run(50);
        dir.write("hall/package.xml", R"(<package name="hall" root="hallScene"><clip class="Room"/>
            <clip class="hallScene"><child symbol="Room" name="room"/></clip></package>)");
        put("inventory", "<inventory><items/></inventory>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
        put("hall", "<items/>");
        ItemDrag::install();
        start();
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            libraries.GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        fw.root->addChild(art);
        auto clip = art->findByPath("hidingContent.inventoryAnim");
        content = sdk::ui::WindowBase::CreateWindow<InventoryForReverseHO>(
            platform::Value(clip), platform::record({{"createdImmediately", true}}));
        content->activate("");
    }
    // A derived destructor body runs before the bases are torn down, so the window is deactivated
    // and destroyed while the RoomsGame part still exists. The drag is stopped first, as it may
    // still hold an object taken from a slot.
    ~InventoryForReverseHOTest() override {
        ItemDrag::getInstance().stop();
        content->deactivate();
        content->Destroy(false);
    }
    // Numbering starts at o0 on each call, so a second call in the same test would add the same
    // ids again.
    void fill(int n) {
        for (int i = 0; i < n; ++i)
            content->addItem("o" + std::to_string(i), "Object " + std::to_string(i), {"PUZZLE=O" + std::to_string(i)});
    }
    // Reads the slots and not the stored list, so the result has ITEMS_COUNT entries whatever the
    // number of objects; a slot without an object gives an empty string.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < InventoryForReverseHO::ITEMS_COUNT; ++i) names.push_back(content->slot(i)->getName());
        return names;
    }
    std::shared_ptr<InventoryForReverseHO> content;
};

// Builds what shown() should return for objects from up to, but not including, to. The rest is
// padded with empty names: ids(10, 12) is o10, o11 and eight empty strings. The width has to equal
// the slot count, or the vectors differ in length.
std::vector<std::string> ids(int from, int to, int width = 10) {
    std::vector<std::string> out;
    for (int i = from; i < to; ++i) out.push_back("o" + std::to_string(i));
    out.resize(width, "");
    return out;
}

}  // namespace

// Twelve objects page as ten and two; the page buttons follow.
TEST_F(InventoryForReverseHOTest, twelveObjectsPageAsTenAndTwo) {
    fill(12);
    EXPECT_EQ(shown(), ids(0, 10));
    EXPECT_FALSE(content->getPrevButton()->enabled());
    ASSERT_TRUE(content->getNextButton()->enabled());
    // Object o11 has index 11, which falls on the page that starts at 10.
    content->showHint("o11");
    EXPECT_EQ(content->getFirstItemIndex(), 10) << "the hint pages forward to its object";
    EXPECT_EQ(shown(), ids(10, 12));
    EXPECT_TRUE(content->getPrevButton()->enabled());
    EXPECT_FALSE(content->getNextButton()->enabled());
    content->showHint("o1");
    EXPECT_EQ(content->getFirstItemIndex(), 0) << "and back";
}

// Removing: the first entry of the id goes, an unknown id changes nothing, the last object of a
// second page leaves the content on the first page, and the last of all leaves ten empty slots.
TEST_F(InventoryForReverseHOTest, removingObjectsAnswersWhatIsLeftAndPagesBack) {
    // Eleven objects leave o10 alone on the second page, so removing it empties that page.
    fill(11);
    content->showHint("o10");
    ASSERT_EQ(content->getFirstItemIndex(), 10);
    EXPECT_EQ(content->removeItem("nothing"), 11);
    EXPECT_EQ(content->removeItem("o10"), 10);
    EXPECT_EQ(content->getFirstItemIndex(), 0);
    EXPECT_EQ(shown(), ids(0, 10));
    // Takes o0 to o8 away, so that o9 is the last object and its removal answers 0.
    for (int i = 0; i < 9; ++i) content->removeItem("o" + std::to_string(i));
    EXPECT_EQ(content->removeItem("o9"), 0);
    EXPECT_EQ(shown(), std::vector<std::string>(10, ""));
    EXPECT_FALSE(content->getPrevButton()->enabled());
    EXPECT_FALSE(content->getNextButton()->enabled());
}

// A press on a slot takes its object onto the cursor; a right click drops it.
TEST_F(InventoryForReverseHOTest, aPressCarriesTheObjectAndARightClickDropsIt) {
    fill(2);
    auto clip = content->slot(1)->content();
    // The events carry stage coordinates, so the point inside the slot is converted first; the
    // right click reuses the same point.
    const platform::Point at = clip->localToGlobal({25, 35});
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN, true);
    press.stageX = at.x, press.stageY = at.y;
    clip->dispatchEvent(press);
    // Stops the test here when nothing was picked up, because the next line dereferences the
    // carried item.
    ASSERT_TRUE(ItemDrag::getInstance().getMouseItem());
    EXPECT_EQ(ItemDrag::getInstance().getMouseItem()->getName(), "o1");
    fw.run(20);
    // The right click is sent through the global event manager and not to the slot's clip, unlike
    // the press.
    sdk::events::RightMouseButtonEvent right(sdk::events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, at.x, at.y);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(right);
    fw.run(20);
    EXPECT_FALSE(ItemDrag::getInstance().getMouseItem());
}
