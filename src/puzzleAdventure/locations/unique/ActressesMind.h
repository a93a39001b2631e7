#pragma once
// The actress's mind. Its first opening plays its film; the letters and the statuette given to
// her play her memories on, which uncover the mosaic, open the second scene, raise the story to
// its sixth stage and end with the mind's last film, after which the mind is left at once.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::items {
class IDynamicItem;
}

namespace puzzleAdventure::locations::unique {

class ActressesMind : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.ActressesMind";
    static constexpr double GAME_STATE = 6;
    static constexpr const char* VIDEO_ID_1 = "vActressesMind_01";
    static constexpr const char* VIDEO_ID_2 = "vActressesMind_02";
    static constexpr double TIMING = 200;

    void initGraphics() override;
    void closeView() override;
    /// Before the memories the mosaic stays disabled.
    void repairBeforeHint() override;
    const StorySteps& steps() const { return steps_; }

private:
    void playFirstVideo();
    void playSecondVideo();
    void onAnimChanged();
    /// The mosaic shown and offered to hints, or hidden and left out of them.
    void showMosaic(bool shown) const;
    void leaveLater();
    void raiseStoryState() const;
    StorySteps steps_{*this};
    StorySteps::Stated actressAnim, wildGrass;
    std::shared_ptr<items::IDynamicItem> mosaic;
    platform::ListenerHandle animChanged_, animActivated_, mosaicFound_;
    bool isVideoStart = false;
};

}  // namespace puzzleAdventure::locations::unique
