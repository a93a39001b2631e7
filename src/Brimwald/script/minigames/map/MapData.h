#pragma once
// The map's record: the two-stage minigame's keys and, under "mapDt", each flag's hole.

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::map {

class MapData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_MAP = "mapDt";

    /// {"savePosition": [15 hole indexes, -1 for none]}.
    void setPosition(const platform::Value& value) { setData(DT_MAP, value); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_MAP); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::map
