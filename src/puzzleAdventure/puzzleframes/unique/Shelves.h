#pragma once
// The shelves in the agent's mind: the paper key opens them, and the mind's own open shelf
// follows at once, while the close-up stays open for the hook.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Shelves : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Shelves";
    static constexpr const char* MIND = "agentsMind";

    void initGraphics() override;
    void closeView() override;

private:
    void onKeyActivated();

    std::shared_ptr<items::StatedItem> paperKeyContainer;
    platform::ListenerHandle activated_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
