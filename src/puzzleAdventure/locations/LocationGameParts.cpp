// What a location reaches of the running game around it: its panel, the tutorial and the
// message bar.

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::locations {

gamePanel::GamePanelLogic* LocationBase::gamePanel() const { return freeMode ? nullptr : runningPanel(); }

gamePanel::GamePanelLogic* LocationBase::runningPanel() const { return gamePanel::GamePanelLogic::current(); }

gamePanel::TutorialMgr* LocationBase::tutorial() const {
    return gamePanel::TutorialMgr::exists() ? &gamePanel::TutorialMgr::getInstance() : nullptr;
}

gamePanel::HintMgr* LocationBase::hintBar() const {
    return gamePanel::HintMgr::exists() ? &gamePanel::HintMgr::getInstance() : nullptr;
}

}  // namespace puzzleAdventure::locations
