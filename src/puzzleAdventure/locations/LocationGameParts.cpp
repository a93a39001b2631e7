// What a location reaches of the running game around it: its panel, the tutorial and the
// message bar, as the registry that made it answers them.

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationWork.h"

namespace puzzleAdventure::locations {

// Null in free mode even while a panel runs; code that needs the panel in either mode calls
// runningPanel().
gamePanel::GamePanelLogic* LocationBase::gamePanel() const { return freeMode ? nullptr : runningPanel(); }

// The panel is held weakly, so it may have gone or been destroyed while another owner still holds
// it; both cases give null. The result is a plain pointer and keeps nothing alive.
gamePanel::GamePanelLogic* LocationBase::freeModePanel() const {
    auto panel = freeMode ? freeModePanel_.lock() : nullptr;
    return panel && !panel->destroyed() ? panel.get() : nullptr;
}

gamePanel::GamePanelLogic* LocationBase::runningPanel() const {
    return registry_ ? registry_->runningPanel() : nullptr;
}

gamePanel::TutorialMgr* LocationBase::tutorial() const { return registry_ ? registry_->tutorialDriver() : nullptr; }

gamePanel::HintMgr* LocationBase::hintBar() const { return registry_ ? registry_->hintBar() : nullptr; }

// Without a registry the conditional stops before getActiveRoom(), so the answer is null.
hint::HintedLocation* LocationBase::hintTop() const { return registry_ ? registry_->getActiveRoom().get() : nullptr; }

data::FullSave* LocationBase::profileRecord() const { return registry_ ? registry_->profileRecord().get() : nullptr; }

data::FullSave* LocationBase::hintProfile() const { return profileRecord(); }

std::shared_ptr<platform::DisplayObjectContainer> LocationBase::hintLayer() const {
    return registry_ ? registry_->getLocationLayer() : nullptr;
}

// The cast gives null both when no way on was found and when the item found is not an ItemBase.
items::ItemBase* LocationBase::hintWayOn() {
    return dynamic_cast<items::ItemBase*>(work().getWayToNextLocation().get());
}

}  // namespace puzzleAdventure::locations
