/*
 * Lets the shared end animation start first, then makes the stick's clip fully transparent;
 * without a view or that clip nothing more happens.
 */
#include "puzzleAdventure/locations/unique/RiverHO.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/locations/LocationViewBase.h"

namespace puzzleAdventure::locations::unique {

void RiverHO::startFinalAnimation() {
    HiddenObjLocationLogic2::startFinalAnimation();
    auto scene = view ? view->getLocationMov() : nullptr;
    if (auto stick = scene ? scene->getChildByName(STICK) : nullptr) stick->setAlpha(0);
}

}  // namespace puzzleAdventure::locations::unique
