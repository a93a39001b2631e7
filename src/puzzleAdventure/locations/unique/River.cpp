#include "puzzleAdventure/locations/unique/River.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void River::initGraphics() {
    LocationBase::initGraphics();
    hoCache = steps_.stated("hoCache");
    if (!hoCache) return;
    cacheChanged_ = hoCache->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
        if (StorySteps::isIn(hoCache, Constants::FINAL)) raiseState();
    });
    // A cache finished while its end went unheard (the game quit at once) still counts.
    if (StorySteps::isIn(hoCache, Constants::FINAL)) raiseState();
}

void River::raiseState() {
    // The profile keeps the higher state of the two.
    if (auto* save = steps_.profile()) save->setState(GAME_STATE);
}

void River::closeView() {
    StorySteps::closeNote(steps_.stated("note5"));
    cacheChanged_.reset();
    hoCache.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
