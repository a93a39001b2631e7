/*
 * Reads a saved record back: the base class's keys first, then the layout under "framesDt".
 */
#include "puzzleAdventure/minigames/frames/FramesData.h"

namespace puzzleAdventure::minigames::frames {

void FramesData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_FRAMES);
}

}  // namespace puzzleAdventure::minigames::frames
