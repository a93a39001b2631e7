#pragma once
// The safe close-up's record: the minigame record with the dial positions beside it, under
// "safeDt" as {frames: [dial 0, dial 1, dial 2, dial 3]}, each the dial's current frame.

#include <optional>

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::puzzleframes::unique::data {

class SafeData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* KEY = "safeDt";
    static constexpr const char* FRAMES = "frames";

    /// Stores the positions; they are written with the location's next save.
    void setPosition(const platform::Value& value) { setData(KEY, value); }
    /// The stored positions; none when they were never stored.
    std::optional<platform::Value> getPosition();
    /// The stored frames in dial order as whole numbers, `count` of them at most; an entry
    /// that is no number reads 0 (not stored).
    std::vector<int> storedFrames(size_t count);
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::puzzleframes::unique::data
