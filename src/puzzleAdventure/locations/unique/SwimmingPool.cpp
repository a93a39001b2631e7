#include "puzzleAdventure/locations/unique/SwimmingPool.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

void SwimmingPool::initGraphics() {
    LocationBase::initGraphics();
    if (steps_.visited()) {
        StorySteps::ensure(steps_.stated("wildGrass"), Constants::FINAL);
        return;
    }
    steps_.playVideo(VIDEO_ID_1, [this] { StorySteps::ensure(steps_.stated("wildGrass"), Constants::FINAL); });
}

void SwimmingPool::closeView() {
    steps_.stopVideoListening();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
