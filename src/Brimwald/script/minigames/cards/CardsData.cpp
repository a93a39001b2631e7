/*
 * Takes the cards' stored value over from a save, after the base class's own keys.
 */
#include "Brimwald/script/minigames/cards/CardsData.h"

namespace Brimwald::script::minigames::cards {

void CardsData::parseSaveData(const platform::Value& stored) {
    ActivatingMinigameData::parseSaveData(stored);
    copyStored(stored, DT_CARDS);
}

}  // namespace Brimwald::script::minigames::cards
