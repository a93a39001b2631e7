/*
 * Restores the plane's record from its save: the base class's keys, then the slider table.
 */
#include "Brimwald/script/minigames/plane/PlaneData.h"

namespace Brimwald::script::minigames::plane {

void PlaneData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_PLANE);
}

}  // namespace Brimwald::script::minigames::plane
