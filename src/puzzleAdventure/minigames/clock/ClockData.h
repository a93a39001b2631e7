#pragma once
// The clock's record: the minigame's keys and, under "clockDt", the rings' picture angles
// (`rotations`: five numbers, rings 0 to 4).

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::clock {

class ClockData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_CLOCK = "clockDt";

    void setPosition(const platform::Value& position) { setData(DT_CLOCK, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_CLOCK); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::clock
