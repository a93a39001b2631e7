#pragma once
// The telescope in the garden: looking through it once shows a rose by the porch, which the
// roses close-up can then reach. It has no goal of its own: the roses close-up wins it with
// `winPF()` when the rose bush opens.

#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::puzzleframes::unique {

class Telescope : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Telescope";

    /// The rose of the roses close-up, still unseen, is seen now.
    void initGraphics() override;
    /// True while the rose is unseen and the garden's way here is open; then the items decide.
    bool canDoAnything() const override;
    /// The win recorded without opening or closing anything; once won, a call changes nothing.
    void winPF();
};

}  // namespace puzzleAdventure::puzzleframes::unique
