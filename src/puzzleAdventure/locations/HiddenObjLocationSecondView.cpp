/*
 * Decides whether a tap hits an item and what then happens to the object being carried. A hit goes
 * through applyTap, which asks the inventory record about removal, passes the tap to the item,
 * settles the carry and reports the click. A miss hides the current hint and may end the carry.
 */
#include "puzzleAdventure/locations/HiddenObjLocationSecondView.h"

#include "platform/display/DisplayObject.h"
#include "puzzleAdventure/data/InventoryItemData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "sdk/events/EventTrans.h"

namespace puzzleAdventure::locations {

// An item whose active clip has its mouse input switched off is never hit, not even by a carried
// object lying over it.
bool HiddenObjLocationSecondView::isHitByTap(items::ItemBase& item, const Tap& tap) const {
    auto active = item.getActiveMovie();
    auto* input = dynamic_cast<platform::InteractiveObject*>(active.get());
    if (input && !input->mouseEnabled()) return false;
    const auto& carriedClip = items::ItemDrag::getInstance().getMouseItemContent();
    // Either the tap point lies on the item or the carried clip overlaps it, so an object can be
    // dropped on a spot without the pointer touching it.
    return item.checkHitTest(tap.at) || (tap.carried && carriedClip && active && carriedClip->hitTestObject(*active));
}

void HiddenObjLocationSecondView::applyTap(const std::shared_ptr<items::IDynamicItem>& candidate, items::ItemBase& item,
                                           const Tap& tap) {
    auto& drag = items::ItemDrag::getInstance();
    items::ItemBase* carried = tap.carried;
    // Keeps the carried object alive through the item's reaction and lets it be handed to the drag
    // again below.
    std::shared_ptr<items::ItemBase> carriedHold =
        carried ? std::static_pointer_cast<items::ItemBase>(carried->shared_from_this()) : nullptr;
    // Asked before the tap: the spot's answer changes once it has advanced.
    bool needRemove = false;
    data::InventoryItemData* record = nullptr;
    // Only an object from an inventory slot, used on an enabled item, can be asked for removal. In
    // other cases record may stay null, but needRemove then stays false too, so record is not read
    // below.
    if (auto* slot = dynamic_cast<gamePanel::ItemFromInventory*>(carried); slot && item.getEnabled()) {
        record = slot->getOriginalItem();
        if (record) {
            data::InventoryItemData::Target target;
            target.name = item.getName();
            target.accepts = item.isCorrectMouseItem(false);
            if (auto* stated = dynamic_cast<items::StatedItem*>(&item))
                target.currentActivator = stated->getCurrentActivator();
            needRemove = record->mustBeRemoved(target);
            if (needRemove) record->countInteraction(target);
        }
    }
    const bool available = item.onMouseUpEvent();
    if (available && carried) {
        // Removal comes first: when it applies, the location's drop setting is not consulted.
        if (needRemove) {
            Log(tap.where + "\"" + record->getName() + "\" is put back");
            sdk::events::EventTrans used(ITEM_NEED_REMOVE, platform::Value(record->getName()));
            dispatchEvent(used);
        } else if (locationParams->needDropItemAfterClick()) {
            if (carried->mustBeDroppedAfterInteract(item)) drag.stop(candidate);
            else if (carriedHold) drag.start(carriedHold);
        }
    }
    // Whatever happened, a carry that began before this tap ends here: the object goes back.
    if (carried && drag.getMouseItem()) drag.stop();
    // Sent last, and also when the item did not accept the tap, so listeners hear of the click
    // after the carry is settled.
    sendItemEvent(ITEM_CLICKED, candidate);
}

// The hint is hidden on each miss, while the carry ends only if the location drops objects after a
// click.
void HiddenObjLocationSecondView::onTapMissed(const Tap&) {
    if (auto* bar = locationParams ? locationParams->hintBar() : nullptr)
        if (bar->hintShowing()) bar->hideCurrentHint();
    if (locationParams->needDropItemAfterClick()) items::ItemDrag::getInstance().stop();
}

}  // namespace puzzleAdventure::locations
