#include "puzzleAdventure/minigames/lock/LockData.h"

namespace puzzleAdventure::minigames::lock {

void LockData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_LOCK);
}

}  // namespace puzzleAdventure::minigames::lock
