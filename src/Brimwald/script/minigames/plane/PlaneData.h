#pragma once
// The plane's record: the two-stage minigame's keys and the slider table under "planeDt".

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::plane {

class PlaneData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_PLANE = "planeDt";

    void setPosition(const platform::Value& table) { setData(DT_PLANE, table); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_PLANE); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::plane
