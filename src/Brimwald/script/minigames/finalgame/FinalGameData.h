#pragma once
// The final game's record: the two-stage minigame's keys and, under "finalgameDt", the active
// level with the cell of each of its mirrors.

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::finalgame {

class FinalGameData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_FINALGAME = "finalgameDt";

    void setPosition(const platform::Value& position) { setData(DT_FINALGAME, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_FINALGAME); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::finalgame
