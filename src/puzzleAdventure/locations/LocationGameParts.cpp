// What a location reaches of the running game around it: its panel, the tutorial and the
// message bar, as the registry that made it answers them.

#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::locations {

gamePanel::GamePanelLogic* LocationBase::gamePanel() const { return freeMode ? nullptr : runningPanel(); }

gamePanel::GamePanelLogic* LocationBase::runningPanel() const {
    return registry_ ? registry_->runningPanel() : nullptr;
}

gamePanel::TutorialMgr* LocationBase::tutorial() const { return registry_ ? registry_->tutorialDriver() : nullptr; }

gamePanel::HintMgr* LocationBase::hintBar() const { return registry_ ? registry_->hintBar() : nullptr; }

}  // namespace puzzleAdventure::locations
