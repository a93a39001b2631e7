#pragma once
// The gears' record: the two-stage minigame's keys and, under "GearsDt", the chain as the
// last mesh left it (each gear's angle, place and step, the background's x, the next index);
// nothing before the first mesh and after a replay.

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::gears {

class GearsData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_GEARS = "GearsDt";

    void setPosition(const platform::Value& position) { setData(DT_GEARS, position); }
    platform::Value getPosition() { return getData(DT_GEARS); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::gears
