/*
 * Chooses at opening between playing the film, with the grass cleared from its callback, and
 * clearing the grass straight away.
 */
#include "Brimwald/script/locations/unique/VillageBW.h"

#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::locations::unique {

using puzzleAdventure::locations::unique::StorySteps;
using puzzleAdventure::tools::Constants;

void VillageBW::initGraphics() {
    LocationBase::initGraphics();
    auto grass = steps_.stated("wildGrass");
    if (!steps_.visited() && !steps_.videoShown(VIDEO_ID)) {
        steps_.playVideo(VIDEO_ID, [this, grass] {
            steps_.remark("finishScene");
            StorySteps::ensure(grass, Constants::FINAL);
        });
        return;
    }
    // Reached when either the room was visited or the film was shown; one of them is enough.
    StorySteps::ensure(grass, Constants::FINAL);
}

void VillageBW::closeView() {
    steps_.stopVideoListening();
    LocationBase::closeView();
}

}  // namespace Brimwald::script::locations::unique
