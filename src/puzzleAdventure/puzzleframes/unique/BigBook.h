#pragma once
// The big book in the boy's second mind: the magnifier, the nippers and the signs lead to the
// scheme; while it flies to the inventory the way out is held, and the close-up closes itself
// when it arrives.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::puzzleframes::unique {

class BigBook : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.BigBook";

    void initGraphics() override;
    void closeView() override;

private:
    platform::ListenerHandle flight_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
