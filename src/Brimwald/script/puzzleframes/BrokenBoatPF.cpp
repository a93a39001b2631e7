#include "Brimwald/script/puzzleframes/BrokenBoatPF.h"

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"

namespace Brimwald::script::puzzleframes {

using namespace puzzleAdventure::puzzleframes::unique::closeUpItems;

void BrokenBoatPF::initGraphics() {
    PuzzleFrameBase::initGraphics();
    // The record is marked visited only once the view has shown: this is the first opening.
    auto* record = getSaveData();
    if (record && !record->isVisited()) raiseStoryState(*this, STORY_STATE);
}

}  // namespace Brimwald::script::puzzleframes
