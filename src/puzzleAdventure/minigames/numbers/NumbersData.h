#pragma once
// The numbers minigame's record: the two-stage minigame's keys and its layout under "numbersDt",
// one member "tile0" .. "tile23" per tile, each {"number", "state"}.

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::numbers {

class NumbersData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_NUMBERS = "numbersDt";

    void setPosition(const platform::Value& position) { setData(DT_NUMBERS, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_NUMBERS); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::numbers
