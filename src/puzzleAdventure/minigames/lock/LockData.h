#pragma once
// The lock's record: the two-stage minigame's keys and its position under "lockDt" (the head's
// pose, the link poses, the live wall sets and the lit hint light).

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::lock {

class LockData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_LOCK = "lockDt";

    void setPosition(const platform::Value& position) { setData(DT_LOCK, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_LOCK); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::lock
