/*
 * Overrides two steps of scene set-up: the way-back button is made by the base and then moved, and
 * the game panel is told which content class to use.
 */
#include "puzzleAdventure/locations/FragmentsHiddenObject.h"

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemFragmentsList.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations {

void FragmentsHiddenObject::createBtnBack() {
    auto room = view ? view->getLocationMov() : nullptr;
    // Looked up before the base call, since afterwards a button from the art and a newly made one
    // look alike; the art's own keeps its place.
    const bool had = room && room->getChildByName(tools::Constants::BACK);
    LocationBase::createBtnBack();
    if (!room || had) return;
    if (auto made = room->getChildByName(tools::Constants::BACK)) made->setY(BACK_Y);
}

void FragmentsHiddenObject::createPanel() {
    if (auto* panel = gamePanel())
        panel->setPanelContentClass(
            gamePanel::PanelContentClass::of<gamePanel::hiddenObject::HiddenItemFragmentsList>());
}

}  // namespace puzzleAdventure::locations
