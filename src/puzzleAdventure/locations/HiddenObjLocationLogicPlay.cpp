// The find-list scene while it is open: counting found objects, listing the final item once
// the rest are found, and the end of a visit. A stand-in for the full play (no star trail,
// zoom, penalty, hint choice or achievements yet).

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"

namespace puzzleAdventure::locations {

using gamePanel::GamePanelLogic;
using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::HiddenItemsList;
using tools::GameFlowMgr;

void HiddenObjLocationLogic::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    if (!freeMode) sound::PlayersMgr::instance().musicPlayer().setPlaying(false);
    LocationBase::attachView(newView);
    startSceneControls();
    itemsAnimatingNow = 0;
    finalFound_.reset();
    if (!additionalSet.empty())
        finalFound_ = additionalSet.front()->listen(items::FindableItem::ITEM_FOUND, *this,
                                                    [this](platform::Event&) { onItemsLeftCountChanged(false); });
    placeholderEnd_.reset();
    if (auto* shown = list())
        placeholderEnd_ = shown->listen(HiddenItemsList::PLACEHOLDER_ANIM_END, *this,
                                        [this](platform::Event&) { onPlaceholderAnimEnd(); });
}

void HiddenObjLocationLogic::closeView() {
    stopSceneControls();
    finalFound_.reset();
    placeholderEnd_.reset();
    if (isOpen()) specialStopMusik();
    if (auto* panel = freeMode ? nullptr : GamePanelLogic::current()) panel->enableControls(true, true);
    LocationBase::closeView();
}

void HiddenObjLocationLogic::onItemRemoveAnimStart(items::IDynamicItem& item) {
    if (isHintObject(item)) return;
    itemsAnimatingNow = itemsAnimatingNow.value_or(0) + 1;
    --itemsLeft;
    if (itemsLeft <= 0) {
        if (auto* panel = freeMode ? nullptr : GamePanelLogic::current())
            panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
        return;
    }
    updateItemsLeftText();
}

void HiddenObjLocationLogic::onItemRemoved(items::IDynamicItem& item) {
    if (isHintObject(item)) {
        if (hintLogic) hintLogic->setHintsCount(hintLogic->getHintsCount() + 1);
        return;
    }
    // Counted per object: a caption of three candles hides once, but each find ends.
    if (itemsAnimatingNow.value_or(0) > 0) itemsAnimatingNow = *itemsAnimatingNow - 1;
    // A visit without a final item ends with its last object's find.
    if (itemsLeft <= 0 && additionalSet.empty()) onItemsLeftCountChanged(false);
    else listFinalItemsWhenSettled();
}

void HiddenObjLocationLogic::listFinalItemsWhenSettled() {
    if (itemsLeft == static_cast<int>(additionalSet.size()) && itemsAnimatingNow.value_or(0) <= 0 &&
        placeholdesAnimatingNow == 0)
        activateAdditionalSet();
}

void HiddenObjLocationLogic::updateItemsLeftText() {
    auto* shown = list();
    if (!shown) return;
    const int left = itemsLeft - static_cast<int>(additionalSet.size());
    shown->setItemsLeftText(left);
    if (left == 0)
        if (auto* panel = GamePanelLogic::current()) panel->enableControls(false, true);
}

void HiddenObjLocationLogic::onPlaceholderAnimEnd() {
    if (placeholdesAnimatingNow > 0) --placeholdesAnimatingNow;
    if (!itemsAnimatingNow) itemsAnimatingNow = 0;
    onItemsLeftCountChanged(false);
    listFinalItemsWhenSettled();
}

void HiddenObjLocationLogic::activateAdditionalSet() {
    auto* shown = list();
    if (additionalSet.empty() || !shown || additionalListed_) return;
    additionalListed_ = true;
    shown->startGroupsCreation();
    for (size_t i = 0; i < additionalSet.size(); ++i) {
        shown->addItemToGroup(static_cast<int>(i), std::dynamic_pointer_cast<items::ItemBase>(additionalSet[i]));
        additionalSet[i]->setEnabled(true);
    }
    shown->stopGroupsCreation(true);
    placeholderEnd_.reset();
}

void HiddenObjLocationLogic::onItemsLeftCountChanged(bool isCheat) {
    if (itemsLeft == static_cast<int>(additionalSet.size()) && itemsAnimatingNow.value_or(0) <= 0)
        onAllBaseItemsFound(isCheat);
    if (itemsLeft > 0) return;
    if (auto* record = hiddenObjSave(); record && !record->getSet().empty()) record->clearSet();
    if (!view || !isOpen()) return;
    if (auto* panel = freeMode ? nullptr : GamePanelLogic::current())
        panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
    returnToPrevLocation();
}

void HiddenObjLocationLogic::onAllBaseItemsFound(bool) {
    if (!view || curMinigame.empty() || !GameFlowMgr::exists()) return;
    auto& flow = GameFlowMgr::getInstance();
    if (flow.getRoom(curMinigame)) flow.setActiveRoom(curMinigame);
    else LogError("Scene \"" + id + "\": its extra step \"" + curMinigame + "\" is no location.");
}

void HiddenObjLocationLogic::returnToPrevLocation() {
    auto back = std::dynamic_pointer_cast<items::ItemBase>(getItem(BACK));
    if (back) back->onMouseAction();
    else LogError("Scene \"" + id + "\" has no \"BACK\" item; the player leaves it by the panel.");
}

}  // namespace puzzleAdventure::locations

// --- the hint button ---

namespace puzzleAdventure::locations {

std::unique_ptr<hint::HintLogic> HiddenObjLocationLogic::getNewHintLogic() {
    return std::make_unique<hint::HiddenObjLocationHintLogic>();
}

void HiddenObjLocationLogic::onEnabledHintClick() {
    if (const auto& record = tools::GameFlowMgr::exists() ? tools::GameFlowMgr::getInstance().profileRecord() : nullptr)
        record->setHint(true);
    if (auto* own = hiddenObjSave()) own->setHint(true);
    auto* logic = dynamic_cast<hint::HiddenObjLocationHintLogic*>(hintLogic.get());
    if (!logic || logic->isHintShowed()) return;
    // Only the final items left: they, unless a found object still flies to the list.
    const bool onlyFinals = itemsLeft <= static_cast<int>(additionalSet.size());
    if (onlyFinals) logic->setObjectsList(itemsAnimatingNow.value_or(0) > 0 ? Items{} : additionalSet);
    else logic->setObjectsList(curSet);
    logic->startHighlightByHint(this);
}

}  // namespace puzzleAdventure::locations
