#pragma once
// The laboratory's main table: the code stash, the fuse panel and the final animation. When the
// final animation starts its last segment the game panel's map is locked until the next
// location opens; the animation then ends the close-up through its goal.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::puzzleframes::unique {

class MainTable : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.MainTable";

    void initGraphics() override;
    void closeView() override;

private:
    void onFinalAnimActivated();

    platform::ListenerHandle finalAnimStarted_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
