#pragma once
// The cutscene player as the locations and the panel see it: a location's splash video plays
// with the music stopped and restarted, both factors 1 and the fade kind it asks for.

#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/tools/video/CutscenePlayer.h"

namespace puzzleAdventure::locations {

class CutsceneSplashVideo : public SplashVideoPlayer {
public:
    explicit CutsceneSplashVideo(tools::video::CutscenePlayer& player) : player_(player) {}

    void attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>& container, const std::string& videoId,
                     std::function<void()> onEnd = nullptr, int useFadeEffects = 3) override;
    bool hasVideo(const std::string& videoId) const override;
    void unloadVideo() override { player_.unloadVideo(); }
    platform::EventDispatcher& playbackEvents() override { return player_; }
    bool isVideoAttached() const override { return player_.isVideoAttached(); }

private:
    tools::video::CutscenePlayer& player_;
};

}  // namespace puzzleAdventure::locations
