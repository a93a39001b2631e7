#include "puzzleAdventure/locations/HOWithAutoTaking.h"

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/StatedItem.h"

namespace puzzleAdventure::locations {

void HOWithAutoTaking::initGraphics() {
    // A visit entered with only its final item left takes it during the set-up, before the
    // closing animation is known: that entry takes it at once, without the animation.
    finalAnim_.reset();
    finalAnimLabel_.reset();
    finalItemFound_.reset();
    HiddenObjLocationLogic::initGraphics();
    finalAnim_ = findFinalAnim();
}

std::shared_ptr<items::StatedItem> HOWithAutoTaking::findFinalAnim() const {
    auto group = hItemByGroups.find(FINAL_ANIM + std::to_string(logicType));
    if (group == hItemByGroups.end() || group->second.empty()) return nullptr;
    auto anim = std::dynamic_pointer_cast<items::StatedItem>(group->second.front());
    if (!anim)
        LogError("Scene \"" + id + "\": the closing animation \"" + group->second.front()->getName() +
                 "\" is no stated item; the final item is taken without it.");
    return anim;
}

void HOWithAutoTaking::activateAdditionalSet() {
    if (additionalSet.empty() || !gamePanel() || additionalListed_) return;
    additionalListed_ = true;
    stopCaptionReports();
    if (finalAnim_) startFinalAnimation();
    else takeFirstFinalItem(additionalSet);
    checkAchievement();
}

void HOWithAutoTaking::startFinalAnimation() {
    if (auto* panel = gamePanel()) panel->enableControls(false, false);
    if (!finalAnim_) return;
    Log("Scene \"" + id + "\" plays its closing animation \"" + finalAnim_->getName() + "\"");
    finalAnim_->setEnabled(true);
    listenToFinalAnim();
    finalAnim_->activateNextState();
}

void HOWithAutoTaking::listenToFinalAnim() {
    finalAnimLabel_ = finalAnim_->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
        // Only the first label end: the animation goes on to its last state by itself.
        finalAnimLabel_.reset();
        onFinalAnimLabelChanged();
    });
}

void HOWithAutoTaking::onFinalAnimLabelChanged() {
    if (auto taken = takeFirstFinalItem(additionalSet)) listenToFinalItem(taken);
}

void HOWithAutoTaking::listenToFinalItem(const Item& item) {
    finalItemFound_ = item->listen(items::FindableItem::ITEM_FOUND, *this, [this](platform::Event&) {
        finalItemFound_.reset();
        onFinalItemFound();
    });
}

void HOWithAutoTaking::onFinalItemFound() {
    // The find-list scene's own end checks may have led back already.
    if (!isLeaving() && isOpen()) returnToPrevLocation();
}

LocationBase::Item HOWithAutoTaking::takeFirstFinalItem(const Items& finals) {
    for (const auto& item : finals) {
        if (item->isFound()) continue;
        Log("Scene \"" + id + "\" takes its final item \"" + item->getName() + "\"");
        item->setEnabled(true);
        item->onMouseAction();
        return item;
    }
    return nullptr;
}

void HOWithAutoTaking::closeView() {
    finalAnimLabel_.reset();
    finalItemFound_.reset();
    HiddenObjLocationLogic::closeView();
}

}  // namespace puzzleAdventure::locations
