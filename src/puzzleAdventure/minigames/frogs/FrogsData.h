#pragma once
// The frogs' record: the two-stage minigame's keys and, under "frogsDt", each frog's cell.

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::frogs {

class FrogsData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_FROGS = "frogsDt";

    void setPosition(const platform::Value& position) { setData(DT_FROGS, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_FROGS); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::frogs
