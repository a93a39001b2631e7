#pragma once
// The book shelf's record: the two-stage minigame's keys and the die's position under
// "bookshellDt" (its place in the board clip, its frame, its net and the board).

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::bookShelf {

class BookShellData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_BOOKSHELL = "bookshellDt";

    void setPosition(const platform::Value& position) { setData(DT_BOOKSHELL, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_BOOKSHELL); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::bookShelf
