/*
 * Loads the base class's keys first, then the board's own key, from the same stored value.
 */
#include "Brimwald/script/minigames/shedDoor/ShedDoorData.h"

namespace Brimwald::script::minigames::shedDoor {

void ShedDoorData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_SHED_DOOR);
}

}  // namespace Brimwald::script::minigames::shedDoor
