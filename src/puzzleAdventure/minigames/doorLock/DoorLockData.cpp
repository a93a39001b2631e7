/*
 * Restores the pieces' stored places from a save, after the base class has parsed it.
 */
#include "puzzleAdventure/minigames/doorLock/DoorLockData.h"

namespace puzzleAdventure::minigames::doorLock {

void DoorLockData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_DOOR_LOCK);
}

}  // namespace puzzleAdventure::minigames::doorLock
