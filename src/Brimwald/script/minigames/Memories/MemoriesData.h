#pragma once
// The memories' record: the two-stage minigame's keys and, under "memoriesDt", the numbers of
// the removed balls ("removeId", ascending). The key is absent until the first store.

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::memories {

class MemoriesData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_MEMORIES = "memoriesDt";
    static constexpr const char* REMOVE_ID = "removeId";

    void setPosition(const platform::Value& position) { setData(DT_MEMORIES, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_MEMORIES); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::memories
