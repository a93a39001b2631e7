#pragma once
// The door lock's record: the minigame's keys and, under "chessDt", the pieces' places
// (`savePosition`: seven [y, x] pairs of the piece clips, in piece order).

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::doorLock {

class DoorLockData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_DOOR_LOCK = "chessDt";

    void setPosition(const platform::Value& position) { setData(DT_DOOR_LOCK, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_DOOR_LOCK); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::doorLock
