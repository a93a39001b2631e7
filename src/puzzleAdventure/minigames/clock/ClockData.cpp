/*
 * Restores the minigame's common keys from a stored record, then the clock's own entry.
 */
#include "puzzleAdventure/minigames/clock/ClockData.h"

namespace puzzleAdventure::minigames::clock {

void ClockData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_CLOCK);
}

}  // namespace puzzleAdventure::minigames::clock
