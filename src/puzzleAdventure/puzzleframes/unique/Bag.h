#pragma once
// The bag in the cable car, one of the tutorial's first steps: while the tutorial runs, the
// way out is held while the lockpick flies to the inventory, and the close-up closes itself
// when it arrives.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::puzzleframes::unique {

class Bag : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Bag";

    void initGraphics() override;
    /// Leaves the back item usable for the next opening, however it was closed.
    void closeView() override;

private:
    void onLockpickFlies();

    platform::ListenerHandle flight_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
