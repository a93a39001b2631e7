/*
 * Counts the unfilled containers at each opening and turns the room into a puzzle when the count
 * reaches zero. The saved flag, read through areContainersFilled, decides how the skip, hint,
 * inventory and question-mark overrides answer; containersLeft is just the running count of the
 * present opening. attachView has to settle the flag before it calls the base, because the base
 * asks needHideInventory there to choose its presentation.
 */
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"

namespace puzzleAdventure::minigames {

using locations::GameFlowMgr;

std::unique_ptr<data::LocationData> ActivatingMinigame::getNewSave() const {
    return std::make_unique<data::ActivatingMinigameData>();
}

// Null when the record is missing or of another kind; areContainersFilled then answers false and
// the room stays in its filling stage.
data::ActivatingMinigameData* ActivatingMinigame::activatingRecord() const {
    return dynamic_cast<data::ActivatingMinigameData*>(getSaveData());
}

bool ActivatingMinigame::areContainersFilled() const {
    auto* record = activatingRecord();
    return record && record->areContainersFilled();
}

locations::LocationBase::Items ActivatingMinigame::containers() const {
    // A file without the group counts as one with an empty group.
    auto group = getHItemByGroups().find(NODE_CONTAINERS);
    return group == getHItemByGroups().end() ? Items() : group->second;
}

// The base takes this as its sign that the puzzle is on: while it is false, opening leaves the
// back button where it is, and playMusicTracks returns at once.
bool ActivatingMinigame::needHideInventory() const { return areContainersFilled(); }

bool ActivatingMinigame::canShowSkipBtn() const {
    return tools::GameModeMgr::instance().mode() != tools::GameModeMgr::GAME_MODE_HARDCORE && areContainersFilled();
}

void ActivatingMinigame::showQuestionMark() {
    auto* panel = heldPanel();
    // In these cases the mark is left as it stands, not switched off.
    if (!panel || !areContainersFilled() || isFinalItem()) return;
    panel->showQuestionMark(true);
}

// Count and listeners are rebuilt from the found marks, so a half-filled room goes on where it
// was: three containers with one found give containersLeft 2.
void ActivatingMinigame::attachView(const std::shared_ptr<locations::LocationViewBase>& newView) {
    containersLeft = 0;
    containerListeners_.clear();
    const Items list = containers();
    for (size_t i = 0; i < list.size(); ++i) {
        const Item& container = list[i];
        if (!container || container->isFound()) continue;
        // Containers marked here are not counted, so the count stays at 0 and the flag is set
        // below.
        if (freeMode) {
            // The throwaway record: the puzzle starts at once.
            if (auto* item = dynamic_cast<items::ItemBase*>(container.get()); item && item->getSaveData())
                item->getSaveData()->setFound(true);
            continue;
        }
        containerListeners_.push_back(container->listen(items::ActivatedItem::ALL_ACTIVATORS_USED, *this,
                                                        [this, i](platform::Event&) { onContainerFilled(i); }));
        containerListeners_.push_back(
            container->listen(items::ActivatedItem::ACTIVATORS_USED, *this, [this](platform::Event& e) {
                // An event without text data still reaches the hook, with an empty name.
                auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
                onItemUsed(trans && trans->data().isString() ? trans->data().asString() : std::string());
            }));
        ++containersLeft;
    }
    // This also covers a file without containers. The flag is set directly, so the remark and the
    // music change of onAllContainersFilled do not run on a mere reopening.
    if (containersLeft == 0)
        if (auto* record = activatingRecord()) record->setContainersFilled(true);
    MinigameBase::attachView(newView);
}

void ActivatingMinigame::onContainerFilled(size_t index) {
    (void)index;
    // Events beyond the count are ignored: with two containers it goes 2, 1, 0, and the switch to
    // the puzzle runs once, at 0.
    if (containersLeft <= 0) return;
    --containersLeft;
    if (containersLeft == 0) onAllContainersFilled();
}

void ActivatingMinigame::onAllContainersFilled() {
    if (freeMode) return;
    auto* panel = gamePanel();
    if (panel && tools::GameModeMgr::instance().mode() == tools::GameModeMgr::GAME_MODE_HARDCORE) panel->checkMirror();
    // The flag must be set before the steps below. canShowSkipBtn, needHideInventory and
    // playMusicTracks all depend on it and would still answer for the filling stage.
    if (auto* record = activatingRecord()) record->setContainersFilled(true);
    showAllContainersFilledMessage();
    if (canShowSkipBtn()) showSkipButton();
    if (needHideInventory()) {
        hideInventory();
        changeBtnBack();
        if (isBtnReplay()) showBtnReplay();
    }
    if (!needHideGamePanel())
        if (auto* running = runningPanel()) running->showTemporary(true);
    // The filling stage's sound is stopped before playMusicTracks, which the base lets through now
    // that the inventory is hidden.
    sound::Player& music = sound::PlayersMgr::instance().musicPlayer();
    music.stopCurrentSound(1500);
    music.setPlaying(false);
    playMusicTracks();
    if (panel) panel->showQuestionMark(true);
}

void ActivatingMinigame::showAllContainersFilledMessage() {
    auto remark = std::make_shared<data::HintData>();
    remark->type = data::HintData::ON_ALL_CONTAINERS_FILLED;
    remark->skipCurrent = true;
    remark->setLocation(this);
    data::HintData::send(remark);
}

void ActivatingMinigame::closeView() {
    // Dropped before the base closes, so that no container event can switch the stage during
    // closing.
    containerListeners_.clear();
    MinigameBase::closeView();
}

void ActivatingMinigame::onEnabledHintClick() {
    if (areContainersFilled()) {
        // Once filled, a real hint is given just for a goal still pending; otherwise the
        // instructions are shown. The unfilled stage goes past MinigameBase to the location's own
        // hint, since that class could answer with instructions.
        if (isFinalItem() && hintLogic) {
            LocationBase::onEnabledHintClick();
            return;
        }
        showHintMessage();
        return;
    }
    LocationBase::onEnabledHintClick();
}

void ActivatingMinigame::onDisabledHintClick() {
    if (areContainersFilled()) showAllContainersFilledMessage();
    else showMessage();
}

void ActivatingMinigame::showMessage() {
    for (const Item& container : containers()) {
        auto* item = dynamic_cast<items::InteractiveItem*>(container.get());
        if (item && container->getEnabled()) {
            item->onNoItemUsed();
            return;
        }
    }
}

bool ActivatingMinigame::canDoAnything() const {
    if (areContainersFilled()) return MinigameBase::canDoAnything();
    auto* profile = profileRecord();
    const data::InventoryData* held = profile ? profile->getInventoryData() : nullptr;
    if (!held) return false;
    for (const Item& container : containers()) {
        auto* activated = dynamic_cast<items::ActivatedItem*>(container.get());
        // A container counts if it can be hinted at, will not be disabled on entering, and one of
        // its current activators is held. One match in one container is enough; no profile or
        // inventory means no.
        if (!activated || !activated->isHintAvailable() || activated->willBeDisabledOnEnter()) continue;
        for (const std::string& needed : activated->getCurrentActivators())
            if (held->isItemInInventory(needed)) return true;
    }
    return false;
}

void ActivatingMinigame::onFillContainersCheat() {
    if (areContainersFilled()) return;
    for (const Item& container : containers()) {
        auto* activated = dynamic_cast<items::ActivatedItem*>(container.get());
        if (!activated) continue;
        // The bound ends the loop for a container that does not become found, however often it is
        // activated.
        for (size_t i = 0; i < items::ActivatedItem::MAX_ACTIVATORS && !activated->isFound(); ++i)
            activated->CheatActivateItem();
    }
}

}  // namespace puzzleAdventure::minigames
