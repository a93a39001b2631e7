#pragma once
// The frames' record: the minigame's keys and the board's layout under "framesDt", nine keys
// "f0".."f8" in row-major order, each a frame's state. Absent until the first completed move.

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::frames {

class FramesData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_FRAMES = "framesDt";

    void setPosition(const platform::Value& position) { setData(DT_FRAMES, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_FRAMES); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::frames
