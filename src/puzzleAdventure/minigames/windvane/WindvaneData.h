#pragma once
// The windvane's record: the minigame's keys and, under "windvaneDt", the vanes' places in the
// game field, { "0": { "x", "y" }, ..., "14": { "x", "y" } }.

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::windvane {

class WindvaneData : public data::ActivatingMinigameData {
public:
    void setPosition(const platform::Value& position) { setData(KEY, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(KEY); }
    void parseSaveData(const platform::Value& stored) override;

private:
    static constexpr const char* KEY = "windvaneDt";
};

}  // namespace puzzleAdventure::minigames::windvane
