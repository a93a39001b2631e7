#pragma once
// The bird feeding's record: the two-stage minigame's keys and, under "birdFeedingDt", each
// bird's place (branch, feeder or gone) and seat.

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::birdFeeding {

class BirdFeedingData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_BIRD_FEEDING = "birdFeedingDt";

    void setPosition(const platform::Value& position) { setData(DT_BIRD_FEEDING, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_BIRD_FEEDING); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::birdFeeding
