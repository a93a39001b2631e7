#pragma once
// The shelf in the tycoon's second mind: it stays shut until the porch's first film has been
// seen, then a tap opens it; once its last animation has played the close-up closes itself,
// whether or not the octopus part was taken.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Shelf : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Shelf";
    static constexpr const char* PORCH_VIDEO = "vPorch_01";
    static constexpr const char* CONTAINER = "shelfContainer";

    void initGraphics() override;
    void closeView() override;

private:
    void onContainerChanged();

    std::shared_ptr<items::StatedItem> shelfContainer;
    platform::ListenerHandle changed_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
