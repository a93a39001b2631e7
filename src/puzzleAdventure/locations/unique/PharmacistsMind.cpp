/*
 * Plays the two films of this room and leads on to the meadow after the second. The second starts
 * when the cache changes its label, or at opening if the bulbs are solved and the film has not
 * been shown.
 */
#include "puzzleAdventure/locations/unique/PharmacistsMind.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void PharmacistsMind::initGraphics() {
    LocationBase::initGraphics();
    cache = steps_.stated("cache");
    // A cache past its initial state gets no listener, so its later changes do not start the film.
    if (StorySteps::isIn(cache, Constants::INITIAL))
        cacheChanged_ = cache->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            // Removed before the film starts, so a further label change of the cache cannot start
            // it again.
            cacheChanged_.reset();
            playSecondVideo();
        });
    steps_.firstVisitGrassFilm(VIDEO_ID_1, [this] { steps_.remark("finishScene"); });
    if (steps_.isSolved(BULBS_MG) && !steps_.videoShown(VIDEO_ID)) playSecondVideo();
}

void PharmacistsMind::playSecondVideo() { steps_.playVideoThenGo(VIDEO_ID, TIMING, MEADOW); }

void PharmacistsMind::closeView() {
    steps_.cancel(0);
    steps_.stopVideoListening();
    cacheChanged_.reset();
    cache.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
