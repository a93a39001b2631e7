#pragma once
// The brain minigames of the other three patients: the same strips, their own fixed strips and
// their own record under their own key.

#include "puzzleAdventure/minigames/tycoonBrain/BrainLayout.h"
#include "puzzleAdventure/minigames/tycoonBrain/TycoonBrainMG.h"

namespace puzzleAdventure::minigames::tycoonBrain {

class ActressBrainMG : public TycoonBrainMG {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.actressBrain.ActressBrainMG";
    ActressBrainMG() : TycoonBrainMG(fixedList(ACTRESS_FIXED)) {}

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;
};

class BoyBrainMG : public TycoonBrainMG {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.boyBrain.BoyBrainMG";
    BoyBrainMG() : TycoonBrainMG(std::vector<std::string>{}) {}

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;
};

class PharmaBrainMG : public TycoonBrainMG {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.pharmaBrain.PharmaBrainMG";
    PharmaBrainMG() : TycoonBrainMG(std::vector<std::string>{}) {}

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;
};

}  // namespace puzzleAdventure::minigames::tycoonBrain
