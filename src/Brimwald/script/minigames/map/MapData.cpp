/*
 * Restores the map's record from its save: the base class's keys, then the placement.
 */
#include "Brimwald/script/minigames/map/MapData.h"

namespace Brimwald::script::minigames::map {

void MapData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_MAP);
}

}  // namespace Brimwald::script::minigames::map
