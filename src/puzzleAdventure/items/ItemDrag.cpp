/*
 * Moves a single item's clip between its scene parent and the custom cursor, with one shared
 * instance holding the state of the drag. start records the clip's position, parent and index
 * before the cursor takes it, and stop uses those records to undo the move. getMouseItem also ends
 * a drag, when the carried clip is no longer the item's. Both endings fill dropParams and clear
 * mouseItem before sending the drop event, so listeners find the result ready.
 */
#include "puzzleAdventure/items/ItemDrag.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/CustomCursorMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/NativeCursorMgr.h"

namespace puzzleAdventure::items {

namespace {

std::function<bool()>& penaltyShownQuery() {
    static std::function<bool()> query;
    return query;
}

// The first test matters: calling an empty std::function throws std::bad_function_call.
bool penaltyShownOnTop() { return penaltyShownQuery() && penaltyShownQuery()(); }

}  // namespace

ItemDrag& ItemDrag::getInstance() { return sdk::core::SingleInstances::of<ItemDrag>(); }

void ItemDrag::install() {
    ItemBase::setMouseItemSource([] { return getInstance().getMouseItem(); });
    tools::CursorController::setItemCarriedQuery([] { return getInstance().getMouseItem() != nullptr; });
    data::InventoryData::setUsedUpHandler([](const std::string& name) {
        ItemBase* onCursor = ItemBase::getMouseItem();
        if (onCursor && onCursor->getName() == name) getInstance().stop();
    });
}

void ItemDrag::setPenaltyShownQuery(std::function<bool()> query) { penaltyShownQuery() = std::move(query); }

void ItemDrag::start(const std::shared_ptr<ItemBase>& item, bool forcedDrop) {
    // Runs before the clip is read, because restarting the item already carried must first return
    // its clip to a parent, which the check below needs. The earlier drag ends even if the new
    // item is then refused.
    if (mouseItem) stop();
    auto clip = item ? item->content() : nullptr;
    if (!clip || !clip->parent()) {
        LogError("An item without a picture can't be carried" + (item ? ": \"" + item->getName() + "\"." : "."));
        return;
    }
    mouseItem = item;
    if (auto* timeline = dynamic_cast<platform::MovieClip*>(clip.get()))
        for (const auto& label : timeline->currentLabels())
            if (label.name == "onMouse") {
                timeline->gotoAndStop(label.name);
                break;
            }
    item->setMouseMode(true);
    mouseItemContent = clip;
    saveX = clip->x();
    saveY = clip->y();
    platform::DisplayObjectContainer* parent = clip->parent();
    saveParent = std::static_pointer_cast<platform::DisplayObjectContainer>(parent->shared_from_this());
    saveIndex = parent->getChildIndex(clip.get());
    // Counted with the clip still inside, which is why stop compares against one less.
    prevNumChildren = parent->numChildren();
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    auto& cursors = sdk::managers::CustomCursorMgr::GetInstance();
    cursorId = cursors.AddCursor(platform::Value(std::static_pointer_cast<platform::Object>(clip)));
    cursors.SetCursor(cursorId, true);
    forcedDrop_ = forcedDrop;
    // One moment later, so that the press that began the drag does not count.
    if (forcedDrop_)
        platform::callLater(1, [this, alive = lifetime().watch()] {
            if (!alive.expired()) armForcedDrop();
        });
    platform::Event began(ITEM_DRAG);
    dispatchEvent(began);
}

void ItemDrag::armForcedDrop() {
    // The drag may have ended between start and this delayed call.
    if (!mouseItem || !forcedDrop_) return;
    if (platform::Stage* stage = mouseItemContent ? mouseItemContent->stage() : nullptr)
        pressListener_ = stage->listen(platform::MouseEvent::MOUSE_DOWN, *this,
                                       [this](platform::Event&) { onPressAnywhere(false); });
    rightPressListener_ =
        sdk::managers::GlobalEventMgr::GetInstance().listen(sdk::events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, *this,
                                                            [this](platform::Event&) { onPressAnywhere(true); });
}

// The distance is a straight line from the saved position, limit included: 18 across and 24 down
// gives exactly 30 and puts the item back, while 40 across keeps it carried. The right button
// skips that test. The item itself is passed as the target, which tells a put-back from a plain
// drop.
void ItemDrag::onPressAnywhere(bool rightButton) {
    if (!mouseItem || !mouseItemContent) return;
    const double moved = std::hypot(mouseItemContent->x() - saveX, mouseItemContent->y() - saveY);
    if (rightButton || moved <= PUT_BACK_DISTANCE) stop(mouseItem);
}

void ItemDrag::stop(const std::shared_ptr<platform::Object>& target, const std::string& targetName) {
    if (!mouseItem) return;
    pressListener_.reset();
    rightPressListener_.reset();
    forcedDrop_ = false;
    auto& cursors = sdk::managers::CustomCursorMgr::GetInstance();
    cursors.RemoveCursor(cursorId);
    auto clip = mouseItemContent;
    // Read before setPosition below overwrites it with the starting place.
    const platform::Point droppedAt{clip->x(), clip->y()};
    if (auto parent = saveParent.lock()) {
        // A parent that lost children meanwhile takes the clip back as its last child.
        const bool lostChildren = parent->numChildren() < prevNumChildren - 1;
        // With 5 children and the clip at index 2, 4 remain during the drag; 4 is not below 5 - 1,
        // so the clip returns to index 2. With only 3 left it goes last instead.
        const int index = std::min(saveIndex, parent->numChildren());
        if (lostChildren) parent->addChild(clip);
        else parent->addChildAt(clip, index);
    }
    dropParams = {target, targetName, droppedAt};
    clip->setPosition(saveX, saveY);
    clip->setMouseEnabled(true);
    clip->setMouseChildren(true);
    mouseItem->setMouseMode(false);
    // Cleared before the cursor is chosen and the drop is sent, so the carried query set in
    // install already answers false and a listener can start another drag.
    mouseItem.reset();
    // The scene's miss penalty shows the pointer again once its cursor has reappeared; the
    // removal above has shown the standard one meanwhile.
    if (penaltyShownOnTop()) {
        cursors.HideCursor(false);
        sdk::managers::NativeCursorMgr::GetInstance().HideCursor(false);
    } else {
        tools::CursorController::setGameDefaultCursor();
    }
    platform::Event dropped(ITEM_DROP);
    dispatchEvent(dropped);
}

// Asking can itself end the drag and send the drop event, with no target and the point 0, 0. The
// clip is not put back in that case. mouseItem is cleared before the dispatch, so a listener that
// asks again gets null instead of repeating the drop.
ItemBase* ItemDrag::getMouseItem() {
    // Its scene closed while it was carried: it counts as dropped, and the drop is announced.
    if (mouseItem && (!mouseItem->content() || mouseItem->content() != mouseItemContent)) {
        auto gone = mouseItem;
        pressListener_.reset();
        rightPressListener_.reset();
        sdk::managers::CustomCursorMgr::GetInstance().RemoveCursor(cursorId);
        dropParams = {nullptr, "", {0, 0}};
        mouseItem.reset();
        tools::CursorController::setGameDefaultCursor();
        platform::Event dropped(ITEM_DROP);
        dispatchEvent(dropped);
    }
    return mouseItem.get();
}

}  // namespace puzzleAdventure::items
