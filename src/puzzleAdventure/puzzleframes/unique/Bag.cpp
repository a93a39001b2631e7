/*
 * Answers whether the way out is held: only when a tutorial exists and is enabled.
 */
#include "puzzleAdventure/puzzleframes/unique/Bag.h"

#include "puzzleAdventure/gamePanel/TutorialMgr.h"

namespace puzzleAdventure::puzzleframes::unique {

bool Bag::holdsWayOut() const {
    auto* guide = tutorial();
    return guide && guide->enabled;
}

}  // namespace puzzleAdventure::puzzleframes::unique
