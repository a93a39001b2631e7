/*
 * Restores the base minigame's keys from a stored record, then copies the books' arrangement.
 */
#include "Brimwald/script/minigames/books/BooksData.h"

namespace Brimwald::script::minigames::books {

void BooksData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_BOOKS);
}

}  // namespace Brimwald::script::minigames::books
