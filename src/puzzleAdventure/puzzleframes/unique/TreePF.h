#pragma once
// The tree by the porch: a note lies above everything, frame and mask included, with its text
// from the string table; a note left open is closed on leaving. The shovel opens the tree's
// cache. Once its three finds are taken and the cache is open, the tree is no hint target.

#include <memory>

#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}
namespace platform {
class DisplayObject;
}

namespace puzzleAdventure::puzzleframes::unique {

class TreePF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.TreePF";

    void initGraphics() override;
    void closeView() override;
    bool canDoAnything() const override;

private:
    std::shared_ptr<items::StatedItem> note2;
    /// The note's clip while it lies above the frame.
    std::shared_ptr<platform::DisplayObject> raisedNote_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
