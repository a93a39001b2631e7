#pragma once
// The typewriter's record: the two-stage minigame's keys and, under "typewriterDt", the whole
// machine as it stood at the last closing (the paper, the carriage, the undo's snapshot and
// which key caps are in).

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::typewriter {

class TypewriterData : public data::ActivatingMinigameData {
public:
    static constexpr const char* DT_TYPEWRITER = "typewriterDt";

    void setText(const platform::Value& text) { setData(DT_TYPEWRITER, text); }
    /// Nothing when it was never stored.
    platform::Value getText() { return getData(DT_TYPEWRITER); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace puzzleAdventure::minigames::typewriter
