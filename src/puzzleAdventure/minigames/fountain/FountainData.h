#pragma once
// The fountain's record: the two-stage minigame's keys and, under "fountainDt", the layout
// {"savePosition": twelve entries in piece order, [board, column, row] for a piece on a board and
// [-1] for one on the table}.

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::fountain {

class FountainData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_FOUNTAIN = "fountainDt";

    void setPosition(const platform::Value& layout) { setData(DT_FOUNTAIN, layout); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_FOUNTAIN); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::fountain
