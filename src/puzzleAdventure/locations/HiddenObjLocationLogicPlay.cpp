// The find-list scene while it is open: the opening, counting found objects with their star
// trails, the hint objects and the hint button, listing the final items, the extra location,
// the end of a visit with its awards, and the closing.

#include <algorithm>
#include <cmath>
#include <limits>

#include "native/Pellacord.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ItemPlaceholderLogic.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/HiddenObjAwards.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/events/EventTrans.h"

namespace puzzleAdventure::locations {

using gamePanel::GamePanelLogic;
using gamePanel::PanelContentClass;
using gamePanel::hiddenObject::HiddenItemsList;

// --- opening ---

void HiddenObjLocationLogic::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    leaving_ = false;
    stepClosed_.reset();
    bIsPanelShown = false;
    if (!freeMode) sound::PlayersMgr::instance().musicPlayer().setPlaying(false);
    LocationBase::attachView(newView);
    if (hintLogic) hintLogic->changeMirrorEnable(mustShowMirror());
    if (auto* panel = gamePanel()) panel->enableMirror(true);
    startSceneControls();
    openInfoPanel();
    itemsAnimatingNow = 0;
    bIsPanelShown = false;
    finalFound_.reset();
    if (!additionalSet.empty())
        finalFound_ = additionalSet.front()->listen(items::FindableItem::ITEM_FOUND, *this,
                                                    [this](platform::Event&) { onItemsLeftCountChanged(false); });
    placeholderEnd_.reset();
    needMove_.reset();
    panelLabel_.reset();
    if (auto* shown = list()) {
        needMove_ =
            shown->listen(HiddenItemsList::NEED_START_MOVE_ITEM, *this, [this](platform::Event&) { onNeedMoveItem(); });
        placeholderEnd_ = shown->listen(HiddenItemsList::PLACEHOLDER_ANIM_END, *this,
                                        [this](platform::Event& e) { onCaptionEnded(e); });
        panelLabel_ = shown->listen(HiddenItemsList::HIDDEN_OBJECT_PANEL_LABEL_CHANGED, *this,
                                    [this](platform::Event&) { onPanelLabelChanged(); });
        // A list kept from the scene before plays no show segment: it is shown already.
        if (!shown->isLabelAnimating()) bIsPanelShown = true;
    } else {
        // Without a list (nothing to do here) no show segment ends: the view takes taps once shown.
        bIsPanelShown = true;
    }
    if (!freeMode) native::Pellacord::getInstance().reportGameEvent("logLevelStart", id);
}

void HiddenObjLocationLogic::onViewShowed() {
    LocationBase::onViewShowed();
    if (view) view->setEnabled(bIsPanelShown);
}

void HiddenObjLocationLogic::onPanelLabelChanged() {
    panelLabel_.reset();
    bIsPanelShown = true;
    if (view && view->getState() == LocationViewBase::STATE_NORMAL) view->setEnabled(true);
}

// --- finding ---

std::vector<platform::Point> HiddenObjLocationLogic::calculateItemPath(platform::Point from, platform::Point to) {
    return tools::HiddenObjectEffect::calculateItemPath(from, to);
}

void HiddenObjLocationLogic::onNeedMoveItem() {
    ++placeholdesAnimatingNow;
    auto* shown = list();
    auto* caption = shown ? shown->eventPlaceHolder : nullptr;
    for (int i = 0; caption && i < HiddenItemsList::TOTAL_PLACEHOLDERS_COUNT; ++i)
        if (shown->getPlaceholder(i) == caption) ++trailsByCaption_[i];
    auto* panel = gamePanel();
    auto panelClip = panel ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->content()) : nullptr;
    if (!caption || !panelClip) return;
    const auto found = caption->getItemFoundCoords();
    if (!found) return;
    // The marker's centre is on the location layer, the caption's place on the stage; the stars
    // stand on the panel's clip.
    platform::Point from = *found;
    if (GameFlowMgr* rooms = registry())
        if (const auto& layer = rooms->getLocationLayer()) from = layer->localToGlobal(from);
    std::vector<platform::Point> path = calculateItemPath(from, caption->getGlobalPlaceholderPosition());
    for (auto& point : path) point = panelClip->globalToLocal(point);
    tools::HiddenObjectEffect::getInstance().startAnimation(panelClip, std::move(path));
}

void HiddenObjLocationLogic::onCaptionEnded(platform::Event& event) {
    // A caption of three candles reports its end once for three trails: the other two end with it.
    auto* report = dynamic_cast<sdk::events::EventTrans*>(&event);
    const platform::Value index = report ? report->data().get("item") : platform::Value();
    if (index.isNumber())
        if (auto trails = trailsByCaption_.find(static_cast<int>(index.asNumber())); trails != trailsByCaption_.end()) {
            const unsigned others = trails->second > 0 ? trails->second - 1 : 0;
            placeholdesAnimatingNow -= std::min(others, placeholdesAnimatingNow);
            trailsByCaption_.erase(trails);
        }
    onPlaceholderAnimEnd();
}

void HiddenObjLocationLogic::onItemRemoveAnimStart(items::IDynamicItem& item) {
    if (isHintObject(item)) {
        if (auto* record = profileRecord()) record->setPendingZeroHint(std::nullopt);
        if (auto* panel = gamePanel()) panel->updateHintCounterVisible(hintLogic.get());
        return;
    }
    itemsAnimatingNow = itemsAnimatingNow.value_or(0) + 1;
    --itemsLeft;
    if (itemsLeft <= 0) {
        if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
        return;
    }
    updateItemsLeftText();
}

void HiddenObjLocationLogic::onItemRemoved(items::IDynamicItem& item) {
    if (isHintObject(item)) {
        if (hintLogic) hintLogic->setHintsCount(hintLogic->getHintsCount() + 1);
        if (auto* panel = gamePanel()) panel->updateHintCounterVisible(hintLogic.get());
        return;
    }
    // Counted per object: a caption of three candles reports its end once, but each find ends,
    // so the count comes back to 0 and the final item is listed without leaving first.
    if (itemsAnimatingNow.value_or(0) > 0) itemsAnimatingNow = *itemsAnimatingNow - 1;
    // The last object replaced the list by the inventory bar, so no caption reports an end:
    // the end checks run here (a visit without a final item ends, or takes its extra step).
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
        if (auto* panel = gamePanel()) panel->enableControls(false, true);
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

// --- the end of a visit ---

void HiddenObjLocationLogic::onItemsLeftCountChanged(bool isCheat) {
    if (itemsLeft == static_cast<int>(additionalSet.size()) && itemsAnimatingNow.value_or(0) <= 0)
        onAllBaseItemsFound(isCheat);
    if (itemsLeft > 0) return;
    if (auto* record = hiddenObjSave(); record && !record->getSet().empty()) record->clearSet();
    // Until its extra step is done (or given up after the "all found" remark) the visit is not
    // over: a caption may report its end before the last find has, when the step cannot start yet.
    if (!curMinigame.empty() || allFoundHidden_.connected()) return;
    if (!view || !isOpen() || gameFinishing() || leaving_) return;
    leaving_ = true;
    if (hintLogic) hintLogic->changeMirrorEnable(false);
    if (auto* panel = gamePanel()) panel->setPanelContentClass(PanelContentClass::of<gamePanel::Inventory>());
    returnToPrevLocation();
    if (freeMode) return;
    native::Pellacord::getInstance().reportGameEvent("logLevelFinished", id);
    if (id == "hoPorch") native::Pellacord::getInstance().userDidSignificantEvent();
}

void HiddenObjLocationLogic::onAllBaseItemsFound(bool isCheat) {
    if (!view || curMinigame.empty() || !registry()) return;
    auto& flow = *registry();
    if (auto step = flow.getRoom(curMinigame)) {
        if (stepClosed_.connected()) return;
        // Solved, the step ends the visit; left unsolved, it opens again at the next entry.
        std::weak_ptr<LocationBase> watched = step;
        stepClosed_ = step->listen(LOCATION_CLOSE, *this, [this, watched](platform::Event&) {
            auto alive = lifetime().watch();
            tools::OnFrameFuncCaller::getInstance().addRequest([this, alive, watched] {
                if (alive.expired()) return;
                stepClosed_.reset();
                auto closed = watched.lock();
                auto* record = closed ? dynamic_cast<data::MinigameData*>(closed->getSaveData()) : nullptr;
                if (!record || !record->isSolved()) return;
                curMinigame.clear();
                onItemsLeftCountChanged(false);
            });
        });
        flow.setActiveRoom(curMinigame);
        return;
    }
    if (!isCheat) {
        // An object of the scene may end the visit in place of a minigame: then the remark is all.
        if (!getItem(curMinigame))
            LogError("Scene \"" + id + "\": its extra step \"" + curMinigame +
                     "\" is neither a location nor an object of the scene.");
        showAllFoundRemark();
        return;
    }
    if (auto step = std::dynamic_pointer_cast<items::ItemBase>(getItem(curMinigame))) step->onMouseAction();
    if (auto back = getItem(BACK); back && back->content()) back->content()->setVisible(false);
}

void HiddenObjLocationLogic::showAllFoundRemark() {
    presentation().sendRequest(data::HintData::ON_ALL_HIDDEN_OBJECTS_FOUND, "", "", platform::Value(), false);
    auto* bar = hintBar();
    // A remark without a text shows nothing, so no end of it would ever come and the way back
    // would stay locked: the visit ends at once instead.
    if (!bar || !bar->hintShowing()) {
        LogError("Scene \"" + id + "\": no \"all found\" remark is shown; the visit ends without it.");
        curMinigame.clear();
        onItemsLeftCountChanged(false);
        return;
    }
    // Once: every later hidden remark would run the end checks again.
    allFoundHidden_ =
        bar->listen(gamePanel::HintMgr::HINT_WAS_HIDED, *this, [this](platform::Event&) { onAllFoundRemarkHidden(); });
    if (auto back = getItem(BACK)) back->setEnabled(false);
}

void HiddenObjLocationLogic::onAllFoundRemarkHidden() {
    allFoundHidden_.reset();
    // The step that could not be taken is given up for this visit, so the end checks lead back
    // instead of voicing the remark again.
    curMinigame.clear();
    if (auto back = getItem(BACK)) back->setEnabled(true);
    onItemsLeftCountChanged(false);
}

std::shared_ptr<platform::DisplayObjectContainer> HiddenObjLocationLogic::listArtClip() const {
    auto* panel = gamePanel();
    auto clip = panel ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->content()) : nullptr;
    for (const char* name : {"hidingContent", "inventoryAnim", "inventory"})
        clip = clip ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName(name)) : nullptr;
    return clip;
}

void HiddenObjLocationLogic::returnToPrevLocation() {
    auto back = std::dynamic_pointer_cast<items::ItemBase>(getItem(BACK));
    if (back) back->onMouseAction();
    else LogError("Scene \"" + id + "\" has no \"BACK\" item; the player leaves it by the panel.");
}

void HiddenObjLocationLogic::checkAchievement() {
    HiddenObjAwards::visitEnded(profileRecord(), hiddenObjSave(), logicType, getNumOfCalls());
}

// --- closing ---

void HiddenObjLocationLogic::closeView() {
    stopSceneControls();
    closeInfoPanel();
    if (isOpen()) presentation().specialStopMusik();
    if (auto* panel = gamePanel()) panel->enableControls(true, true);
    finalFound_.reset();
    placeholderEnd_.reset();
    needMove_.reset();
    panelLabel_.reset();
    allFoundHidden_.reset();
    stepClosed_.reset();
    nothingToDo_.reset();
    closeViewOnLaterFrame();
}

void HiddenObjLocationLogic::onViewRemoved(platform::Event& event) {
    if (!curMinigame.empty() && registry()) {
        auto step = registry()->getRoom(curMinigame);
        if (step && step->isOpen()) {
            auto* record = dynamic_cast<data::MinigameData*>(step->getSaveData());
            if (record && record->isSolved()) showAllFoundRemark();
            if (auto stepView = step->getView()) stepView->onCloseAnimFinished();
        }
    }
    LocationBase::onViewRemoved(event);
}

void HiddenObjLocationLogic::destroy() {
    aSetsCapacity.clear();
    LocationBase::destroy();
}

// --- the hint button ---

std::unique_ptr<hint::HintLogic> HiddenObjLocationLogic::getNewHintLogic() {
    return std::make_unique<hint::HiddenObjLocationHintLogic>();
}

void HiddenObjLocationLogic::onEnabledHintClick() {
    if (auto* record = profileRecord()) record->setHint(true);
    if (auto* own = hiddenObjSave()) own->setHint(true);
    auto* logic = dynamic_cast<hint::HiddenObjLocationHintLogic*>(hintLogic.get());
    if (!logic || logic->isHintShowed()) return;
    // The developer panel's selection stays the only candidate.
    if (isInfoPanelShown()) {
        logic->startHighlightByHint(this);
        return;
    }
    // Only the final items left: they, unless a found object still flies to the list.
    const bool onlyFinals = itemsLeft <= static_cast<int>(additionalSet.size());
    if (onlyFinals) logic->setObjectsList(itemsAnimatingNow.value_or(0) > 0 ? Items{} : additionalSet);
    else logic->setObjectsList(curSet);
    logic->startHighlightByHint(this);
}

}  // namespace puzzleAdventure::locations
