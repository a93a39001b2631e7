#pragma once
// The shelves in the agent's mind: the paper key opens them, and the mind's own open shelf
// follows at once, while the close-up stays open for the hook.

#include <memory>

#include "puzzleAdventure/puzzleframes/unique/LinkedItemsCloseUp.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Shelves : public LinkedItemsCloseUp {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Shelves";
    static constexpr const char* MIND = "agentsMind";

private:
    void linkItems() override;
    void onKeyActivated();

    Stated paperKeyContainer;
};

}  // namespace puzzleAdventure::puzzleframes::unique
