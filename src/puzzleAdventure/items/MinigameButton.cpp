/*
 * Opens the target over the current location, which is left open: a tap and the always-open path
 * both end in openTarget. A win event leads back to updateAvailability, and if the target is then
 * no longer available, the inherited check calls onTargetGone.
 */
#include "puzzleAdventure/items/MinigameButton.h"

#include "puzzleAdventure/items/ItemWorld.h"

namespace puzzleAdventure::items {

// What becomes of a carried item is settled by the view and the inventory's rules.
bool MinigameButton::isCorrectMouseItem(bool) { return true; }

bool MinigameButton::isTargetMinigameComplete() const {
    auto target = getTargetLocation();
    // An unresolved target also counts as complete, so offersWork tests the target itself first.
    return !target || !target->isMinigame() || isTargetSolved();
}

bool MinigameButton::offersWork(WorkStep step, const data::InventoryData* held) const {
    if (step != WorkStep::minigame) return LocationButton::offersWork(step, held);
    auto target = getTargetLocation();
    return target && !isTargetMinigameComplete() && target->canDoAnything();
}

void MinigameButton::openTarget() {
    auto* flow = world();
    if (!flow || targetName.empty()) return;
    // A second tap while it opens, or while it is open, does nothing.
    for (const auto& open : flow->openRooms())
        if (open && open->getId() == targetName && open->isOpen()) return;
    restoreDefaultCursor();
    flow->setActiveRoom(targetName);
}

void MinigameButton::onMouseAction() { openTarget(); }

std::shared_ptr<ItemHost> MinigameButton::getTargetMinigame() const {
    auto target = getTargetLocation();
    return target && target->isMinigame() ? target : nullptr;
}

void MinigameButton::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    LocationButton::setContent(std::move(clip));
    targetWin_.reset();
    if (!content_) return;
    if (auto target = getTargetMinigame())
        targetWin_ =
            target->hostEvents().listen(MINIGAME_WIN, *this, [this](platform::Event&) { updateAvailability(); });
}

void MinigameButton::onLocationWasClosed() {
    targetWin_.reset();
    LocationButton::onLocationWasClosed();
}

void MinigameButton::showMinigameAfterComplete() { openTarget(); }

// Unlike the base, this calls onFinish even when there are no on-found actions. The event goes out
// last, so its listeners run after the item has been disabled and finished.
void MinigameButton::onTargetGone() {
    setEnabled(false);
    onFinish();
    platform::Event complete(TARGET_MINIGAME_COMPLETE);
    dispatchEvent(complete);
}

}  // namespace puzzleAdventure::items
