/*
 * Reads the shared minigame fields first, then takes the strips' entry under the record's own key.
 */
#include "puzzleAdventure/minigames/tycoonBrain/BrainData.h"

namespace puzzleAdventure::minigames::tycoonBrain {

void BrainStripsData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, key_);
}

}  // namespace puzzleAdventure::minigames::tycoonBrain
