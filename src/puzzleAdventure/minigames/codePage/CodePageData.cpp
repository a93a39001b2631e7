/*
 * Restores the stored board from a save after the base class has read its own keys.
 */
#include "puzzleAdventure/minigames/codePage/CodePageData.h"

namespace puzzleAdventure::minigames::codePage {

void CodePageData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_CODE_PAGE);
}

}  // namespace puzzleAdventure::minigames::codePage
