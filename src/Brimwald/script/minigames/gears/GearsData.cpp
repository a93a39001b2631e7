/*
 * Restores the stored chain together with what the base class reads from the save.
 */
#include "Brimwald/script/minigames/gears/GearsData.h"

namespace Brimwald::script::minigames::gears {

void GearsData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_GEARS);
}

}  // namespace Brimwald::script::minigames::gears
