/*
 * Restores the base record's keys first, then the tile layout; NumbersMG::loadGame checks the
 * layout.
 */
#include "puzzleAdventure/minigames/numbers/NumbersData.h"

namespace puzzleAdventure::minigames::numbers {

void NumbersData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_NUMBERS);
}

}  // namespace puzzleAdventure::minigames::numbers
