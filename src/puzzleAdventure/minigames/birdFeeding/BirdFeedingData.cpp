/*
 * Reads a stored record: the shared minigame keys through the base class, then the birds' places.
 */
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingData.h"

namespace puzzleAdventure::minigames::birdFeeding {

void BirdFeedingData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_BIRD_FEEDING);
}

}  // namespace puzzleAdventure::minigames::birdFeeding
