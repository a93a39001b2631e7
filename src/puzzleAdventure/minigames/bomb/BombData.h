#pragma once
// The bomb's record: the two-stage minigame's keys and its position under "bombDT" (the field's
// matrix, each plate's place in the field clip and its angle).

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::bomb {

class BombData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_BOMB = "bombDT";

    void setPosition(const platform::Value& position) { setData(DT_BOMB, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_BOMB); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::bomb
