/*
 * Passes the base class its keys first, then copies the memories' own key from the same stored
 * value.
 */
#include "Brimwald/script/minigames/Memories/MemoriesData.h"

namespace Brimwald::script::minigames::memories {

void MemoriesData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_MEMORIES);
}

}  // namespace Brimwald::script::minigames::memories
