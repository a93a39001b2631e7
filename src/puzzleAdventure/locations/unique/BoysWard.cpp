/*
 * Watches the ward's cache and sets the profile's story state to 8 once the cache is final.
 */
#include "puzzleAdventure/locations/unique/BoysWard.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

void BoysWard::initGraphics() {
    LocationBase::initGraphics();
    cache = steps_.stated("cache");
    if (cache)
        cacheChanged_ = cache->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            // The event comes for every state the cache passes through, so the earlier ones are
            // ignored.
            if (!StorySteps::isIn(cache, Constants::FINAL)) return;
            if (auto* save = steps_.profile()) save->setState(GAME_STATE);
        });
}

}  // namespace puzzleAdventure::locations::unique
