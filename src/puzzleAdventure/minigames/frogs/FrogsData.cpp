#include "puzzleAdventure/minigames/frogs/FrogsData.h"

namespace puzzleAdventure::minigames::frogs {

void FrogsData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_FROGS);
}

}  // namespace puzzleAdventure::minigames::frogs
