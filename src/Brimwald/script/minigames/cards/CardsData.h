#pragma once
// The cards minigame's record: the two-stage minigame's keys and, under "cardsDt", every card's
// face and flags, each row's open card, the matched-trio count and the won flag.

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::cards {

class CardsData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_CARDS = "cardsDt";

    void setPosition(const platform::Value& position) { setData(DT_CARDS, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_CARDS); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::cards
