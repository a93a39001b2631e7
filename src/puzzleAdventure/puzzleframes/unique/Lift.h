#pragma once
// The loft's lift: mended with a lever and a wire, its lever pulled, the scheme used, and it
// rides. At the ride's end the last picture of the screen is laid over the loft, the loft and
// the close-up close and the bridge opens. The loft's lift follows the close-up's progress, and
// the finished repair raises the story.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class Lift : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.Lift";
    static constexpr const char* LOFT = "loft";
    static constexpr const char* BRIDGE = "bridge";
    static constexpr double STORY_STATE = 9;

    void initGraphics() override;
    void closeView() override;

protected:
    void onChangedCache();

private:
    void onLiftEnd();
    /// The lever pulled: the unicorn is free and the loft's lift stands ready.
    void leverPulled();
    /// The screen's picture as it stands, laid over the loft, which closes under it.
    void coverLoft();

    std::shared_ptr<items::StatedItem> liftContainer1_, cache_;
    platform::ListenerHandle liftChanged_, cacheChanged_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
