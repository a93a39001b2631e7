/*
 * Restores the die's saved position alongside the keys that the base class parses first.
 */
#include "puzzleAdventure/minigames/bookShelf/BookShellData.h"

namespace puzzleAdventure::minigames::bookShelf {

void BookShellData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_BOOKSHELL);
}

}  // namespace puzzleAdventure::minigames::bookShelf
