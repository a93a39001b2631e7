#pragma once
// The shed door's record: the two-stage minigame's keys and, under "shedDoorDt", the board as
// the last completed turn left it ({"saveCurrentPosition": the frames of tiles 0 to 15}).

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::shedDoor {

class ShedDoorData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_SHED_DOOR = "shedDoorDt";

    void setPosition(const platform::Value& position) { setData(DT_SHED_DOOR, position); }
    platform::Value getPosition() { return getData(DT_SHED_DOOR); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::shedDoor
