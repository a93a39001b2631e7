/*
 * Enables the backyard's exits and settles the pit's cache as the pit opens. The backyard is
 * reached through the room lookup and its part is skipped if it is not found.
 */
#include "puzzleAdventure/locations/unique/Pit.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/unique/Backyard.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

void Pit::initGraphics() {
    LocationBase::initGraphics();
    if (auto backyard = steps_.room(ROOM_ID_BACKYARD)) {
        if (auto back = backyard->getItem("back")) back->setEnabled(true);
        auto ivy = steps_.statedIn(ROOM_ID_BACKYARD, "ivy");
        // The way back is enabled regardless, but the one to the swimming pool needs the ivy to
        // have left its initial state.
        if (ivy && !StorySteps::isIn(ivy, Constants::INITIAL))
            if (auto way = backyard->getItem("toSwimmingPool")) way->setEnabled(true);
    }
    auto cache = steps_.stated("cache");
    // Advancing the cache makes this condition false, so the remark is not repeated at later
    // openings.
    if (steps_.videoShown(Backyard::VIDEO_ID_2) && StorySteps::isIn(cache, Constants::INITIAL)) {
        steps_.remark("finishVideo");
        StorySteps::advance(cache);
    }
}

void Pit::closeView() {
    StorySteps::closeNote(steps_.stated("note4"));
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
