/*
 * Restores the typewriter's stored machine: the base class parses its keys, then "typewriterDt" is
 * copied.
 */
#include "puzzleAdventure/minigames/typewriter/TypewriterData.h"

namespace puzzleAdventure::minigames::typewriter {

void TypewriterData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_TYPEWRITER);
}

}  // namespace puzzleAdventure::minigames::typewriter
