/*
 * Clears away the rooms beneath this scene as it opens, closing the close-up first and then the
 * porch, each only if it is open.
 */
#include "puzzleAdventure/locations/unique/HOPorch.h"

#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/unique/Porch.h"

namespace puzzleAdventure::locations::unique {

void HOPorch::initGraphics() {
    HOWithAutoTaking::initGraphics();
    auto* flow = registry();
    if (!flow) return;
    if (auto door = flow->getRoom("pfCableCarDoor"); door && door->isOpen()) door->closeView();
    auto porch = std::dynamic_pointer_cast<Porch>(flow->getRoom("porch"));
    if (!porch) return;
    // Set even when the porch is already closed: Porch::initGraphics reads and clears the flag at
    // its next opening, and so knows that the player comes from here.
    porch->setExitFromHO(true);
    if (porch->isOpen()) porch->closeView();
}

}  // namespace puzzleAdventure::locations::unique
