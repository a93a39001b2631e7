#include "puzzleAdventure/minigames/fountain/FountainData.h"

namespace puzzleAdventure::minigames::fountain {

void FountainData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_FOUNTAIN);
}

}  // namespace puzzleAdventure::minigames::fountain
