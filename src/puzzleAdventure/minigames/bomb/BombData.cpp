/*
 * Restores the stored board position along with the keys the base record reads.
 */
#include "puzzleAdventure/minigames/bomb/BombData.h"

namespace puzzleAdventure::minigames::bomb {

void BombData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_BOMB);
}

}  // namespace puzzleAdventure::minigames::bomb
