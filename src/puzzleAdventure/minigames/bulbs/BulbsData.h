#pragma once
// The bulbs' record: the two-stage minigame's keys and, under "bulbsDt", whether each of the
// twelve bulbs is lit ("b0".."b11").

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::bulbs {

class BulbsData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_BULBS = "bulbsDt";

    void setPosition(const platform::Value& lamps) { setData(DT_BULBS, lamps); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_BULBS); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::bulbs
