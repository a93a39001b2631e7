#pragma once
// The books' record: the two-stage minigame's keys and, under "BooksDt", the arrangement of the
// last put-down: per book index its id, its shelf and its place on that shelf.

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::books {

class BooksData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_BOOKS = "BooksDt";
    static constexpr const char* ID = "id";
    static constexpr const char* SHELVE = "shelve";
    static constexpr const char* SHELVE_POSITION = "shelvePosition";

    /// {"id", "shelve", "shelvePosition": 24 integers each}; nothing clears it.
    void setPosition(const platform::Value& value) { setData(DT_BOOKS, value); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_BOOKS); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::books
