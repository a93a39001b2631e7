/*
 * Carries items through the drag singleton and checks where the carried clip lives, who is told of
 * it and where it lands at the drop. The fixture puts three square clips on one shelf; a test then
 * calls start, ends the drag by stop or by some other event, and reads the result from the shelf's
 * child order, the global mouse item and the recorded event names. The drag object outlives each
 * test, so a drag begun in a test is also ended there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/CursorBackend.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::items::ItemBase;
using puzzleAdventure::items::ItemDrag;

namespace {

class DragItem : public ItemBase {
public:
    explicit DragItem(std::string n) { name = std::move(n); }
};

// An item that notes what the drag tells it of its carrying.
class ModeItem : public DragItem {
public:
    using DragItem::DragItem;
    // Keeps the calls in order, so a test can check how often the item was told as well as what.
    void setMouseMode(bool on) override { modes.push_back(on); }
    std::vector<bool> modes;
};

class ItemDragTest : public ::testing::Test {
protected:
    ItemDragTest() {
        fw.root->addChild(shelf);
        for (int i = 0; i < 3; ++i) {
            auto clip = std::make_shared<platform::Sprite>();
            auto shape = std::make_shared<platform::Shape>();
            shape->graphics().beginFill(0xffffff, 1);
            shape->graphics().drawRect(0, 0, 20, 20);
            clip->addChild(shape);
            clip->setName("clip" + std::to_string(i));
            // The clips stand at x = 100, 150 and 200. The return of item 1 is checked against
            // 150, the put-back distance of item 0 against 100.
            clip->setPosition(100 + 50 * i, 100);
            // Adding in loop order makes a clip's child index equal to its item's index, which the
            // index checks below rely on.
            shelf->addChild(clip);
            auto item = std::make_shared<DragItem>("item" + std::to_string(i));
            item->setContent(clip);
            items.push_back(item);
        }
        ItemDrag::install();
        // Both kinds of event go into one list, each handler holding its own type by value, so the
        // order of drags and drops can be compared.
        for (const char* type : {ItemDrag::ITEM_DRAG, ItemDrag::ITEM_DROP})
            drag().addEventListener(type,
                                    platform::Handler::fn([this, type](platform::Event&) { events.push_back(type); }));
    }
    ~ItemDragTest() override {
        ItemBase::setMouseItemSource(nullptr);
        // The penalty query set by the last test refers to locals of that test's body, so it must
        // be gone before a later drop could call it.
        ItemDrag::setPenaltyShownQuery(nullptr);
    }
    static ItemDrag& drag() { return ItemDrag::getInstance(); }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> shelf = std::make_shared<platform::Sprite>();
    std::vector<std::shared_ptr<DragItem>> items;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(ItemDragTest, aCarriedClipIsTheCursorAndGoesBackToItsPlaceAtTheDrop) {
    auto clip = items[1]->content();
    drag().start(items[1]);
    EXPECT_EQ(ItemBase::getMouseItem(), items[1].get());
    EXPECT_NE(clip->parent(), shelf.get()) << "the cursor layer holds it";
    // The cursor id is zero or more while something is carried and -1 once nothing is.
    EXPECT_GE(drag().getCursorID(), 0);
    // The item passed to stop only becomes the drop target; the clip still goes home to the shelf.
    drag().stop(items[2]);
    EXPECT_EQ(clip->parent(), shelf.get());
    EXPECT_EQ(shelf->getChildIndex(clip.get()), 1);
    EXPECT_DOUBLE_EQ(clip->x(), 150);
    EXPECT_EQ(drag().getDropParams().target.get(), items[2].get());
    EXPECT_EQ(drag().getCursorID(), -1);
    EXPECT_EQ(drag().getMouseItemContent(), clip) << "the last clip stays readable";
    EXPECT_EQ(events, (std::vector<std::string>{"itemDrag", "itemDropped"}));
    drag().stop();
    EXPECT_EQ(events.size(), 2u) << "nothing carried: nothing sent";
}

TEST_F(ItemDragTest, aParentThatLostAChildTakesTheClipBackLastAndANewDragDropsTheOldOne) {
    auto clip = items[0]->content();
    drag().start(items[0]);
    // With clip 0 in the cursor layer and clip 2 removed, the shelf holds clip 1 alone, so the
    // returning clip lands at index 1.
    shelf->removeChild(items[2]->content().get());
    drag().stop();
    EXPECT_EQ(shelf->getChildIndex(clip.get()), shelf->numChildren() - 1) << "last, not at its old index 0";
    // The shelf is now clip 1, clip 0. Clip 0 leaves index 1, the extra sprite moves in behind
    // clip 1, and the return puts clip 0 between them.
    drag().start(items[0]);
    auto extra = std::make_shared<platform::Sprite>();
    shelf->addChild(extra);
    drag().stop();
    EXPECT_EQ(shelf->getChildIndex(clip.get()), 1) << "its old index when the parent only gained children";
    events.clear();
    drag().start(items[0]);
    drag().start(items[1]);  // the first one is dropped on the way
    EXPECT_EQ(events, (std::vector<std::string>{"itemDrag", "itemDropped", "itemDrag"}));
    drag().stop();
}

// Its scene closed while it was carried: it no longer counts as carried, and the drop is announced.
TEST_F(ItemDragTest, anItemWhoseClipHasGoneCountsAsDropped) {
    drag().start(items[0]);
    // stop is not called here; closing the location is enough to end the drag and have the drop
    // announced.
    items[0]->onLocationWasClosed();
    EXPECT_EQ(ItemBase::getMouseItem(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"itemDrag", "itemDropped"}));
    EXPECT_EQ(drag().getCursorID(), -1);
}

TEST_F(ItemDragTest, aPressNearWhereADraggableItemStartedPutsItBack) {
    // The limit of 30 is inclusive: at 30 the press puts the item back, at 31 it stays in hand.
    for (double distance : {30.0, 31.0}) {
        SCOPED_TRACE(distance);
        events.clear();
        drag().start(items[0], true);
        fw.run(10);
        auto clip = drag().getMouseItemContent();
        clip->setPosition(100 + distance, 100);
        platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
        fw.stage->dispatchEvent(press);
        EXPECT_EQ(ItemBase::getMouseItem() == nullptr, distance <= 30);
        if (distance <= 30) {
            EXPECT_EQ(drag().getDropParams().target.get(), items[0].get()) << "a put-back";
        }
        // After the 31 round the item is still carried and has to be dropped; after the 30 round
        // this does nothing.
        drag().stop();
    }
}

// The carried item hears that it is carried and put back (the inventory's slots change their
// look by it); a drop asks the location engine whether a miss penalty shows, and only while one
// does the pointer stays hidden.
TEST_F(ItemDragTest, theItemHearsItIsCarriedAndADropKeepsThePointerHiddenOnlyDuringAPenalty) {
    auto slot = std::make_shared<ModeItem>("slot");
    auto clip = std::make_shared<platform::Sprite>();
    shelf->addChild(clip);
    slot->setContent(clip);
    for (bool penalty : {false, true}) {
        SCOPED_TRACE(penalty);
        int asked = 0;
        // The comma expression counts the question first and then answers with this round's flag.
        ItemDrag::setPenaltyShownQuery([&] { return ++asked, penalty; });
        slot->modes.clear();
        drag().start(slot);
        EXPECT_EQ(slot->modes, std::vector<bool>{true});
        // Hidden by hand, so the last check of the round shows what stop does with a hidden
        // pointer: it brings it back without a penalty and leaves it hidden with one.
        platform::cursorBackend().setPointerVisible(false);
        drag().stop();
        EXPECT_EQ(slot->modes, (std::vector<bool>{true, false}));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(platform::cursorBackend().pointerVisible(), !penalty);
    }
}
