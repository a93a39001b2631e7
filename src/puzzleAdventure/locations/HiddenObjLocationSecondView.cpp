#include "puzzleAdventure/locations/HiddenObjLocationSecondView.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/InventoryItemData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/ItemDrag.h"
#include "sdk/events/EventTrans.h"

namespace puzzleAdventure::locations {

namespace {
items::ItemBase* asItem(const LocationBase::Item& item) { return dynamic_cast<items::ItemBase*>(item.get()); }

void send(platform::EventDispatcher& view, const char* type, platform::Value value) {
    sdk::events::EventTrans event(type, std::move(value));
    view.dispatchEvent(event);
}

platform::Value itemValue(const LocationBase::Item& item) {
    return item ? platform::Value(std::static_pointer_cast<platform::Object>(item)) : platform::Value();
}
}  // namespace

std::shared_ptr<items::IDynamicItem> HiddenObjLocationSecondView::onContentClick(const platform::MouseEvent& event) {
    if (!locationParams || stateType != STATE_NORMAL) return nullptr;
    gamePanel::TutorialMgr* tutorial = !locationParams->isFreeMode() && gamePanel::TutorialMgr::exists()
                                           ? &gamePanel::TutorialMgr::getInstance()
                                           : nullptr;
    // A bubble that any click ends is closed, and the tap goes on.
    if (tutorial && tutorial->messageShown() && tutorial->isNotNecessaryItem()) tutorial->hideMessage();

    const platform::Point at{event.stageX, event.stageY};
    LocationBase::Items candidates;
    for (const auto& item : locationParams->getItemsArrInstant())
        if (asItem(item) && !item->isFound()) candidates.push_back(item);
    const platform::DisplayObject* room = getLocationMov().get();
    std::stable_sort(candidates.begin(), candidates.end(),
                     [room](const LocationBase::Item& a, const LocationBase::Item& b) {
                         items::ItemBase *ia = asItem(a), *ib = asItem(b);
                         const bool acceptsA = ia->isCorrectMouseItem(), acceptsB = ib->isCorrectMouseItem();
                         if (acceptsA != acceptsB) return acceptsA;
                         const bool remarkA = ia->hasWrongClickMessage(), remarkB = ib->hasWrongClickMessage();
                         if (remarkA != remarkB) return remarkA;
                         return compareDisplayDepth(room, a->content().get(), b->content().get()) < 0;
                     });

    auto& drag = tools::ItemDrag::getInstance();
    items::ItemBase* carried = drag.getMouseItem();
    const bool wasCarrying = carried != nullptr;
    std::shared_ptr<items::ItemBase> carriedHold =
        carried ? std::dynamic_pointer_cast<items::ItemBase>(carried->shared_from_this()) : nullptr;
    const auto& carriedClip = drag.getMouseItemContent();
    const std::string where = "Tap in \"" + locationParams->getId() + "\": ";

    for (const auto& candidate : candidates) {
        items::ItemBase* item = asItem(candidate);
        auto active = item->getActiveMovie();
        auto* input = dynamic_cast<platform::InteractiveObject*>(active.get());
        if (input && !input->mouseEnabled()) continue;
        const bool hit =
            item->checkHitTest(at) || (carried && carriedClip && active && carriedClip->hitTestObject(*active));
        if (!hit) continue;
        if (tutorial && tutorial->messageShown() && !tutorial->isMessageItem(item->getName())) {
            Log(where + "\"" + item->getName() + "\" is held back by the tutorial");
            return nullptr;
        }
        Log(where + "\"" + item->getName() + "\"");
        // Asked before the tap: the spot's answer changes once it has advanced.
        bool needRemove = false;
        data::InventoryItemData* record = nullptr;
        if (auto* slot = dynamic_cast<gamePanel::ItemFromInventory*>(carried); slot && item->getEnabled()) {
            record = slot->getOriginalItem();
            if (record) {
                data::InventoryItemData::Target target;
                target.name = item->getName();
                target.accepts = item->isCorrectMouseItem(false);
                if (auto* stated = dynamic_cast<items::StatedItem*>(item))
                    target.currentActivator = stated->getCurrentActivator();
                needRemove = record->mustBeRemoved(target);
                if (needRemove) record->countInteraction(target);
            }
        }
        const bool available = item->onMouseUpEvent();
        if (available && carried) {
            if (needRemove) {
                Log(where + "\"" + record->getName() + "\" is put back");
                send(*this, ITEM_NEED_REMOVE, platform::Value(record->getName()));
            } else if (locationParams->needDropItemAfterClick()) {
                if (carried->mustBeDroppedAfterInteract(*item))
                    drag.stop(std::dynamic_pointer_cast<platform::Object>(candidate));
                else if (carriedHold) drag.start(carriedHold);
            }
        }
        // Whatever happened, a carry that began before this tap ends here: the object goes back.
        if (wasCarrying && drag.getMouseItem()) drag.stop();
        send(*this, ITEM_CLICKED, itemValue(candidate));
        return candidate;
    }
    Log(where + "nothing");
    if (gamePanel::HintMgr::exists()) {
        auto& bar = gamePanel::HintMgr::getInstance();
        if (bar.hintShowing()) bar.hideCurrentHint();
    }
    send(*this, ITEM_CLICKED, platform::Value());
    if (locationParams->needDropItemAfterClick()) drag.stop();
    return nullptr;
}

}  // namespace puzzleAdventure::locations
