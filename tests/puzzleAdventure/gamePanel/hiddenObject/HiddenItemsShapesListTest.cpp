#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemFragmentsList.h"
#include "puzzleAdventure/locations/support/ShapesGame.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::gamePanel::hiddenObject::HiddenItemFragmentsList;
using puzzleAdventure::gamePanel::hiddenObject::HiddenItemsShapesList;
using puzzleAdventure::gamePanel::hiddenObject::ShapeItem;

namespace {

class HiddenItemsShapesListTest : public ::testing::Test, public test::ShapesGame {
protected:
    HiddenItemsShapesListTest() {
        putShapes(defaultShapes());
        put("hoAttic", roomFile());
    }
    /// The reports of the list, in order.
    void hear() {
        for (const char* type :
             {ShapesList::ITEM_CLICKED, ShapesList::EVENT_ITEM_FOUND, ShapesList::EVENT_ALL_ITEMS_FOUND})
            heard_.push_back(
                shapes()->listen(type, *panel, [this, type](platform::Event&) { reports.push_back(type); }));
    }
    std::vector<std::string> reports;

private:
    std::vector<platform::ListenerHandle> heard_;
};

}  // namespace

// Twelve objects: the slots show the last ten of the file, the first two wait and cannot be
// found; a tap fades its silhouette for 2000 ms, and only then do the slots behind it move up
// and the first waiting one come in.
TEST_F(HiddenItemsShapesListTest, twelveObjectsFillTheSlotsAndAFadedSilhouetteLetsTheRestMoveUp) {
    startWithPanel();
    enter();
    ASSERT_TRUE(shapes());
    EXPECT_EQ(slots(), names({12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(counter(), "12");
    EXPECT_FALSE(object("ITEM=A2")->getEnabled()) << "waiting";
    EXPECT_EQ(tapObject("ITEM=A2"), "none");
    EXPECT_TRUE(object("ITEM=A3")->getEnabled());

    hear();
    const size_t trails = puzzleAdventure::tools::HiddenObjectEffect::getInstance().trailCount();
    EXPECT_EQ(tapObject("ITEM=A9"), "ITEM=A9") << "slot 3";
    EXPECT_EQ(reports, (std::vector<std::string>{"itemClicked"}));
    EXPECT_EQ(puzzleAdventure::tools::HiddenObjectEffect::getInstance().trailCount(), trails + 1)
        << "a star trail from the object to its slot";
    fw.run(1000);
    EXPECT_EQ(counter(), "12") << "not at the tap";
    EXPECT_EQ(slots()[3], "ITEM=A9");
    fw.run(1100);
    EXPECT_EQ(counter(), "11");
    EXPECT_EQ(slots(), names({12, 11, 10, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_TRUE(object("ITEM=A2")->getEnabled()) << "its silhouette came into slot 9";
    EXPECT_FALSE(object("ITEM=A1")->getEnabled());
    EXPECT_EQ(reports, (std::vector<std::string>{"itemClicked", "item_found"}));
}

// Two fades half a second apart: the second silhouette moves up while it fades and leaves
// from its new slot.
TEST_F(HiddenItemsShapesListTest, aFadingSilhouetteMovesUpAndLeavesFromItsNewSlot) {
    startWithPanel();
    enter();
    EXPECT_EQ(tapObject("ITEM=A10"), "ITEM=A10") << "slot 2";
    fw.run(500);
    EXPECT_EQ(tapObject("ITEM=A7"), "ITEM=A7") << "slot 5";
    fw.run(1600);
    EXPECT_EQ(slots(), names({12, 11, 9, 8, 7, 6, 5, 4, 3, 2}));
    ASSERT_TRUE(shapes()->getPlaceholder(4)->getItem());
    EXPECT_TRUE(shapes()->getPlaceholder(4)->getItem()->isFading()) << "still fading in slot 4";
    fw.run(600);
    EXPECT_EQ(slots(), names({12, 11, 9, 8, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(counter(), "10");
}

// Seven objects left of twelve: slots 7 to 9 stay empty, and a removal refills only from
// the slot it freed; the last removal reports the end after the last find, with no refill.
TEST_F(HiddenItemsShapesListTest, aShortListLeavesTheLastSlotsEmptyAndTheLastRemovalEndsIt) {
    startWithPanel();
    for (int n : {12, 10, 8, 4, 1}) object("ITEM=A" + std::to_string(n))->getSaveData()->setFound(true);
    enter();
    EXPECT_EQ(slots(), names({11, 9, 7, 6, 5, 3, 2, 0, 0, 0}));
    EXPECT_EQ(counter(), "7");
    hear();
    auto* list = shapes();
    EXPECT_TRUE(list->removeItem(3));
    EXPECT_EQ(slots(), names({11, 9, 7, 6, 5, 3, 2, 0, 0, 0})) << "the slots change at the next update only";
    list->update(3);
    EXPECT_EQ(slots(), names({11, 9, 7, 5, 3, 2, 0, 0, 0, 0}));
    for (int left = 5; left > 0; --left) EXPECT_TRUE(list->removeItem(0));
    reports.clear();
    EXPECT_FALSE(list->removeItem(0));
    // The scene heard the end first and took the list down: the bar is back, no refill ran.
    EXPECT_EQ(reports, (std::vector<std::string>{"item_found"}));
    EXPECT_FALSE(shapes());
    EXPECT_TRUE(dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent()));
}

// A silhouette taken down during its fade takes the fade with it: nothing runs on after it,
// and no report comes from it.
TEST_F(HiddenItemsShapesListTest, aSilhouetteDestroyedDuringItsFadeCancelsTheFade) {
    startWithPanel();
    enter();
    auto& tweens = puzzleAdventure::tools::PropertyChanger::getInstance();
    for (bool dropOnly : {false, true}) {
        SCOPED_TRACE(dropOnly ? "the last reference dropped" : "destroyed");
        // Objects of the second visit: no silhouette of the list listens to them.
        auto item = object(dropOnly ? "ITEM=B1" : "ITEM=B2");
        auto clip = std::make_shared<platform::MovieClip>(std::make_shared<platform::TimelineData>());
        auto shape = std::make_shared<ShapeItem>(item, clip);
        int removed = 0;
        auto heard = shape->listen(ShapeItem::EVENT_SHAPE_REMOVED, *panel, [&](platform::Event&) { ++removed; });
        const size_t before = tweens.count();
        platform::Event click(puzzleAdventure::items::ItemBase::MOUSE_CLICK);
        item->dispatchEvent(click);
        ASSERT_TRUE(shape->isFading());
        EXPECT_EQ(tweens.count(), before + 1);
        if (dropOnly) {
            heard.reset();
            shape.reset();
        } else {
            shape->destroy();
            EXPECT_FALSE(shape->isFading());
        }
        EXPECT_EQ(tweens.count(), before) << "the fade is cancelled";
        fw.run(2500);
        EXPECT_EQ(removed, 0);
    }
}

// An unknown shape id leaves that object out of the list with a log line; the rest is listed.
TEST_F(HiddenItemsShapesListTest, anUnknownShapeIdIsLeftOutOfTheList) {
    auto entries = defaultShapes();
    entries[11].second = "nowhere";  // ITEM=A12
    putShapes(entries);
    startWithPanel();
    enter();
    EXPECT_EQ(slots(), names({11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(shapes()->shapesCount(), 11u);
    EXPECT_EQ(counter(), "11") << "the object that cannot be listed does not count";
    EXPECT_FALSE(shapes()->addItemsShape(object("ITEM=A12"), "nowhere"));
    EXPECT_EQ(shapes()->shapesCount(), 11u);
}

// The fragments kind stops and hides the text list's thirteen captions and shows the
// silhouettes in the slots of the same layout.
TEST(HiddenItemFragmentsListTest, theTextListsCaptionsStayHiddenAndTheSlotsHoldTheSilhouettes) {
    test::Framework fw;
    auto panelClip = std::make_shared<platform::MovieClip>(std::make_shared<platform::TimelineData>());
    auto inventory = std::make_shared<platform::Sprite>();
    inventory->setName("inventory");
    auto outer = std::make_shared<platform::Sprite>();
    outer->setName("items");
    auto captions = std::make_shared<platform::Sprite>();
    captions->setName("items");
    std::vector<std::shared_ptr<platform::MovieClip>> captionClips;
    for (int i = 0; i < 13; ++i) {
        auto caption = std::make_shared<platform::MovieClip>(std::make_shared<platform::TimelineData>());
        caption->setName("caption" + std::to_string(i));
        captions->addChild(caption);
        captionClips.push_back(caption);
    }
    outer->addChild(captions);
    inventory->addChild(outer);
    for (int i = 0; i < 10; ++i) {
        auto slot = std::make_shared<platform::Sprite>();
        slot->setName("slot_" + std::to_string(i));
        inventory->addChild(slot);
    }
    panelClip->addChild(inventory);
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(panelClip);
    auto list = sdk::ui::WindowBase::CreateWindow<HiddenItemFragmentsList>(
        platform::Value(std::static_pointer_cast<platform::DisplayObjectContainer>(panelClip)),
        platform::record({{"createdImmediately", true}}));
    list->activate("");
    ASSERT_TRUE(list->isSetUp());
    for (const auto& caption : captionClips) EXPECT_FALSE(caption->visible()) << caption->name();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(list->getPlaceholder(i));
        EXPECT_EQ(list->getPlaceholder(i)->getContent()->name(), "slot_" + std::to_string(i));
    }
    list->deactivate();
}
