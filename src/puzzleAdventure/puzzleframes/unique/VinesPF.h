#pragma once
// The vines over the backyard's cache: as soon as they start to give way the backyard's cache
// moves on and the close-up closes, without waiting for the animation.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class VinesPF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.VinesPF";
    static constexpr const char* BACKYARD = "backyard";
    /// The backyard cache's state once the vines are down.
    static constexpr int CACHE_ACT_1 = 1;

    void initGraphics() override;
    void closeView() override;

private:
    void onVinesActivated();

    std::shared_ptr<items::StatedItem> vinesContainer;
    platform::ListenerHandle activated_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
