#pragma once
// The levers in the cave: a tap without the tape only sparks and the plug falls back by
// itself; left during the sparks, it is back at once.

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::puzzleframes::unique {

class LeversPF : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.LeversPF";

protected:
    void linkItems() override;
    void settle() override;

private:
    Stated plug_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
