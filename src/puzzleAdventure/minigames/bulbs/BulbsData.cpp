/*
 * Restores the saved lamps alongside the keys that the base class parses first.
 */
#include "puzzleAdventure/minigames/bulbs/BulbsData.h"

namespace puzzleAdventure::minigames::bulbs {

void BulbsData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_BULBS);
}

}  // namespace puzzleAdventure::minigames::bulbs
