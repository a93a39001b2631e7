/*
 * Reads a save by letting the base class parse it and then copying "facesDt".
 */
#include "Brimwald/script/minigames/faces/FacesData.h"

namespace Brimwald::script::minigames::faces {

void FacesData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_FACES);
}

}  // namespace Brimwald::script::minigames::faces
