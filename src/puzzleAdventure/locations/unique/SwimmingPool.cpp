/*
 * Hands the opening to the shared first-visit film step and stops listening on closing, so the
 * film's follow-up cannot reach a closed room.
 */
#include "puzzleAdventure/locations/unique/SwimmingPool.h"

#include "puzzleAdventure/items/StatedItem.h"

namespace puzzleAdventure::locations::unique {

void SwimmingPool::initGraphics() {
    LocationBase::initGraphics();
    steps_.firstVisitGrassFilm(VIDEO_ID_1);
}

void SwimmingPool::closeView() {
    steps_.stopVideoListening();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
