/*
 * Reads a save by letting the base class parse it and then copying "finalgameDt".
 */
#include "Brimwald/script/minigames/finalgame/FinalGameData.h"

namespace Brimwald::script::minigames::finalgame {

void FinalGameData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_FINALGAME);
}

}  // namespace Brimwald::script::minigames::finalgame
