#pragma once
// The code page's record: the two-stage minigame's keys and, under "codePagesDt", the colour of
// each of its 25 symbols as it stood at the last closing ("s0".."s24").

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::codePage {

class CodePageData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_CODE_PAGE = "codePagesDt";

    void setPosition(const platform::Value& board) { setData(DT_CODE_PAGE, board); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_CODE_PAGE); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::codePage
