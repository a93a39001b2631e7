/*
 * Plays the inventory bar against a small made-up game: items arrive and leave through the game's
 * data, presses go straight to a slot's clip, and the slots, page index, cursor item and tooltip
 * are read back. The constructor lays out packages and rules, but the bar comes from open(), so a
 * test calls open() before it touches bar. The carried item, the drag and the tutorial live in
 * singletons, so what a test starts there has to be ended before the bar and record go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/ui/controls/ButtonBase.h"

using puzzleAdventure::gamePanel::Inventory;
using puzzleAdventure::gamePanel::ItemFromInventory;
using puzzleAdventure::items::ItemDrag;

using puzzleAdventure::gamePanel::TutorialMgr;

namespace {

// The sample's bar and slot pictures over a game whose rules hold the sample's pictured items
// (key, rope, coin and their pair's result) and thirty unpictured fillers f0 ... f29.
class InventoryTest : public ::testing::Test, public test::RoomsGame {
protected:
    InventoryTest() {
        for (const char* package : {"gamePanel", "inventoryItems"})
            std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT "/") + package + ".zip",
                                       dir / (std::string(package) + ".zip"));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        for (const char* package : {"gamePanel", "inventoryItems"})
            libraries.Load(platform::record({{"name", package}, {"url", std::string(package) + ".zip"}}));
        fw.run(50);
        dir.write("hall/package.xml", R"(<package name="hall" root="hallScene"><clip class="Room"/>
            <clip class="hallScene"><child symbol="Room" name="room"/></clip></package>)");
        std::string rules = R"(<inventory><items><item name="key"/><item name="rope"/><item name="coin"/>
            <item name="plumbLine"/>)";
        // Thirty fillers are enough for three pages of ten.
        for (int i = 0; i < 30; ++i) rules += "<item name=\"f" + std::to_string(i) + "\"/>";
        // The second rule pairs the key with f0 for the relayout test, where the slot that the
        // carried key leaves comes to show f0.
        rules += R"(</items><interactions><interaction><component>rope</component><component>coin</component>
            <result>plumbLine</result></interaction>
            <interaction><component>key</component><component>f0</component><result>plumbLine</result></interaction>
            </interactions></inventory>)";
        put("inventory", rules);
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
        put("hall", "<items/>");
        put("inventoryItemsNames", R"(<items><item id="key" display_name="Old key"/></items>)");
        ItemDrag::install();
    }
    // The drag is stopped first, because the item it carries is one of the bar's own slots. bar is
    // still null when a test ends before open() has made it.
    ~InventoryTest() override {
        ItemDrag::getInstance().stop();
        if (bar) {
            bar->deactivate();
            bar->Destroy(false);
        }
    }
    /// The game with these items held as a saved game restores them: no rule is replayed, so
    /// a pair the rules combine can be held side by side.
    void open(const std::vector<std::string>& held = {}) {
        // The saved list is read before the window is made, so the items are already held when the
        // bar is first laid out.
        start();
        if (!held.empty()) {
            std::string numbers;
            // The save holds id numbers parted by commas, not names: three items become three
            // numbers with two commas and none in front.
            for (const auto& name : held)
                numbers += (numbers.empty() ? "" : ",") + puzzleAdventure::tools::UniqueIDGenerator::getObjectId(
                                                              name, puzzleAdventure::tools::UniqueIDGenerator::ID_ITEM);
            inventory().parseSaveData(platform::record({{"items", numbers}}));
        }
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        ASSERT_TRUE(art);
        fw.root->addChild(art);
        auto clip = art->findByPath("hidingContent.inventoryAnim");
        ASSERT_TRUE(clip);
        bar = sdk::ui::WindowBase::CreateWindow<Inventory>(platform::Value(clip),
                                                           platform::record({{"createdImmediately", true}}));
        // No panel: the bar reaches the rooms and the tutorial as the panel would hand them.
        puzzleAdventure::gamePanel::PanelContentServices parts;
        parts.rooms = test::runningPanelRooms();
        // Looked up at each call rather than stored, because a test may create the driver after
        // the bar is attached; until then the bar gets null.
        parts.tutorial = [] { return TutorialMgr::exists() ? &TutorialMgr::getInstance() : nullptr; };
        bar->attach(std::move(parts));
        bar->activate("");
    }
    puzzleAdventure::data::InventoryData& inventory() { return *record->getInventoryData(); }
    // Adds f0, f1 and so on without the new flag, so the bar stays on its page. Starting from an
    // empty list, the number in the name is also the item's index: f23 lies on the page that
    // starts at 20, in slot 3.
    void hold(int fillers) {
        for (int i = 0; i < fillers; ++i) inventory().addItem("f" + std::to_string(i));
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (int i = 0; i < Inventory::ITEMS_COUNT; ++i) names.push_back(bar->slot(i)->getName());
        return names;
    }
    // Sends the event directly to the slot's clip, so no hit test chooses the target. The stage
    // position is worked out from a point inside the slot, (25, 35) in its own coordinates. With
    // MOUSE_UP the same call stands for letting go over that slot.
    void press(int slot, const char* type = platform::MouseEvent::MOUSE_DOWN) {
        auto clip = bar->slot(slot)->content();
        const platform::Point at = clip->localToGlobal({25, 35});
        platform::MouseEvent e(type, true);
        e.stageX = at.x, e.stageY = at.y;
        clip->dispatchEvent(e);
    }

    std::shared_ptr<Inventory> bar;
};

}  // namespace

TEST_F(InventoryTest, emptyBarHasTenEmptySlotsAndNoPages) {
    open();
    EXPECT_EQ(shown(), std::vector<std::string>(10, ""));
    EXPECT_FALSE(bar->getPrevButton()->enabled());
    EXPECT_FALSE(bar->getNextButton()->enabled());
    press(0);
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), nullptr) << "nothing to take";
    EXPECT_EQ(bar->getItemPositionInToolbar().x, Inventory::slotPositions()[0].x);
}

// A new item jumps to the page that shows it; a removal that empties the page goes back.
TEST_F(InventoryTest, pagingFollowsArrivalsAndRemovals) {
    open();
    hold(10);
    EXPECT_EQ(bar->getFirstItemIndex(), 0);
    EXPECT_FALSE(bar->getNextButton()->enabled()) << "ten fit on the first page";
    EXPECT_EQ(bar->getItemPositionInToolbar().x, Inventory::slotPositions()[0].x) << "the eleventh lands in slot 0";
    // The second argument marks the item as new, and that is what turns the page. With ten held,
    // the rope gets index 10, so the page starting at 10 opens and shows it in slot 0.
    inventory().addItem("rope", true);
    EXPECT_EQ(bar->getFirstItemIndex(), 10);
    EXPECT_EQ(shown()[0], "rope");
    auto anim = std::dynamic_pointer_cast<platform::MovieClip>(
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(bar->slot(0)->content())->getChildByName("anim"));
    ASSERT_TRUE(anim);
    EXPECT_TRUE(anim->isPlaying()) << "the newest item plays its arrival";
    inventory().removeItem("rope");
    EXPECT_EQ(bar->getFirstItemIndex(), 0) << "11 items on page 10, one removed: back to page 0";

    // f10 to f24 bring the count from 10 to 25. The coin then gets index 25 on the page starting
    // at 20, and as nothing follows that page the next button is off.
    for (int i = 10; i < 25; ++i) inventory().addItem("f" + std::to_string(i));
    EXPECT_EQ(bar->getFirstItemIndex(), 0) << "arrivals without the new flag leave the page";
    inventory().addItem("coin", true);
    EXPECT_EQ(bar->getFirstItemIndex(), 20) << "26 held, jumped from page 0 to page 20";
    EXPECT_TRUE(bar->getPrevButton()->enabled());
    EXPECT_FALSE(bar->getNextButton()->enabled());
}

// With 25 held the pages start at 0, 10 and 20. Both f23 and f3 lie in slot 3 of their page, so
// the hint clip's place would not tell them apart and the page index is checked as well.
TEST_F(InventoryTest, theHintWalksBackToTheFirstPageThenForward) {
    open();
    hold(25);
    bar->showHint("f23");
    EXPECT_EQ(bar->getFirstItemIndex(), 20) << "no previous page from 0: forward to the page with f23";
    EXPECT_DOUBLE_EQ(bar->getHintClip()->x(), bar->slot(3)->content()->x());
    bar->showHint("f3");
    EXPECT_EQ(bar->getFirstItemIndex(), 0) << "back two pages";
    EXPECT_DOUBLE_EQ(bar->getHintClip()->x(), bar->slot(3)->content()->x());
    bar->showHint("nothingHeld");
    EXPECT_EQ(bar->getFirstItemIndex(), 20) << "nothing matched: left on the last page";
}

TEST_F(InventoryTest, aPressTakesTheItemAndLettingGoOverItsPairCombinesThem) {
    open({"rope", "key", "coin"});
    press(0);
    // The slot object itself becomes the cursor item, so the pointer stays good after the carry
    // ends and its mode can be read again below.
    auto* carried = dynamic_cast<ItemFromInventory*>(puzzleAdventure::items::ItemBase::getMouseItem());
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->getName(), "rope");
    EXPECT_EQ(carried->getMode(), ItemFromInventory::MODE_MOUSE);
    // Letting go over a slot that does not pair ends the carry and leaves the list as it was, so
    // the rope is still in slot 0 for the next press.
    press(1, platform::MouseEvent::MOUSE_UP);
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), nullptr) << "the key does not pair with the rope";
    EXPECT_EQ(inventory().getItems(), (std::vector<std::string>{"rope", "key", "coin"}));
    EXPECT_EQ(carried->getMode(), ItemFromInventory::MODE_NORMAL);
    press(0);
    // Both parts leave the list and the result goes to its end: out of rope, key, coin the key
    // remains, with plumbLine behind it in slot 1.
    press(2, platform::MouseEvent::MOUSE_UP);
    EXPECT_EQ(inventory().getItems(), (std::vector<std::string>{"key", "plumbLine"}));
    EXPECT_EQ(shown()[1], "plumbLine");
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), nullptr);
}

// While an item is carried, the list can change under it (an item before it used up): the
// carry follows the item to its new slot, and the carried slot's new neighbour is not combined
// with it even where the rules pair them (here the key's slot comes to show f0).
TEST_F(InventoryTest, aRelayoutDuringACarryMovesTheCarryAndNeverCombines) {
    open({"coin", "key", "f0"});
    press(1);
    ASSERT_EQ(puzzleAdventure::items::ItemBase::getMouseItem()->getName(), "key");
    // Shifts the key from slot 1 to slot 0 and f0 from slot 2 to slot 1, where the carry began.
    inventory().removeItem("coin");
    EXPECT_EQ(inventory().getItems(), (std::vector<std::string>{"key", "f0"})) << "no combination";
    auto* carried = puzzleAdventure::items::ItemBase::getMouseItem();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->getName(), "key");
    EXPECT_EQ(carried, bar->slot(0)) << "the carry moved with the key to slot 0";
    EXPECT_EQ(shown()[1], "f0");
    inventory().removeItem("key");
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), nullptr) << "no longer held, no longer carried";
}

TEST_F(InventoryTest, aSlotShowsPictureOrNameItsCursorPictureAndItsTooltipAfterHalfASecond) {
    // The key has a picture and a display name, f3 has neither, so the two slots cover the frame
    // named after the item and the caption that falls back to its id.
    open({"key", "f3"});
    auto clipOf = [&](int i) { return std::dynamic_pointer_cast<platform::MovieClip>(bar->slot(i)->content()); };
    EXPECT_EQ(clipOf(0)->currentLabel(), "key");
    auto caption = [&](int i) {
        return std::dynamic_pointer_cast<platform::TextField>(clipOf(i)->getChildByName("caption"));
    };
    EXPECT_EQ(clipOf(1)->currentLabel(), "empty") << "no picture for f3";
    ASSERT_TRUE(caption(1));
    EXPECT_EQ(caption(1)->text(), "f3");
    EXPECT_TRUE(caption(1)->background());
    EXPECT_EQ(caption(2)->text(), "") << "an empty slot";
    EXPECT_FALSE(caption(2)->background());

    press(0);
    EXPECT_EQ(clipOf(0)->currentLabel(), "mouse_key") << "its picture on the cursor";
    ItemDrag::getInstance().stop();
    EXPECT_EQ(clipOf(0)->currentLabel(), "key");

    auto* tip = bar->slot(0)->getItemDescription();
    ASSERT_TRUE(tip);
    auto roll = [&](const char* type) {
        platform::MouseEvent e(type, false);
        clipOf(0)->dispatchEvent(e);
    };
    bar->slot(0)->setUseHandCursor(true);
    roll(platform::MouseEvent::ROLL_OVER);
    fw.run(300);
    roll(platform::MouseEvent::ROLL_OUT);
    // By now 700 ms have passed since the pointer came over the slot, so a wait that the roll-out
    // had not cancelled would have shown the tooltip.
    fw.run(400);
    EXPECT_FALSE(tip->content()->visible()) << "rolled out before the half second";
    roll(platform::MouseEvent::ROLL_OVER);
    fw.run(600);
    EXPECT_TRUE(tip->content()->visible());
    EXPECT_EQ(tip->name(), "Old key");
}

TEST_F(InventoryTest, aBubbleOnAnItemLetsOnlyItsSlotBeTakenAndOneThatAnyPressEndsTakesThePress) {
    open({"rope", "key"});
    // These events hold no opening question, so the bubbles show at once. The first has the key as
    // its target; the second carries notNecessaryItem, the mark of a bubble that any press ends.
    put(TutorialMgr::EVENTS_DATA, R"(<events>
        <manualEvent><item eventId="1" eventItemName="onKey" messageItemName="key"/></manualEvent>
        <manualEvent><item eventId="2" eventItemName="any" messageItemName="notNecessaryItem"/></manualEvent></events>)");
    TutorialMgr::Services services;
    services.save = [this] { return record; };
    services.gameContent = fw.root;
    auto& tutorial = TutorialMgr::create(services);
    tutorial.setBaseMovie(fw.root);
    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "onKey"));
    press(0);
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), nullptr) << "the rope is held back";
    EXPECT_TRUE(tutorial.isMessageShow());
    // A press on the target does two things at once: it ends the bubble and takes the item.
    press(1);
    auto* carried = puzzleAdventure::items::ItemBase::getMouseItem();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->getName(), "key");
    EXPECT_FALSE(tutorial.messageShown());
    // The cursor has to be free again, or the check after the next press could not show that the
    // press took nothing.
    ItemDrag::getInstance().stop();

    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "any"));
    press(0);
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), nullptr) << "the press only ends the bubble";
    EXPECT_FALSE(tutorial.messageShown());
    press(0);
    ASSERT_TRUE(puzzleAdventure::items::ItemBase::getMouseItem());
    // The driver's services hold a pointer to this fixture, so the driver has to go first.
    TutorialMgr::getInstance().destroy();
}
