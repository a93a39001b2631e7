/*
 * Restores the vanes' places from a stored record, after the base class's own keys.
 */
#include "puzzleAdventure/minigames/windvane/WindvaneData.h"

namespace puzzleAdventure::minigames::windvane {

void WindvaneData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, KEY);
}

}  // namespace puzzleAdventure::minigames::windvane
