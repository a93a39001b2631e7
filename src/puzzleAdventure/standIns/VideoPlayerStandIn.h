#pragma once
// Stand-in for the cutscene video player until it exists: one video at a time, shown
// by the running game's video stand-in (`VideoStandIn`) over the container it is given.
// It answers "playback_started" on the next turn and "playback_finished" (with the
// video's id) when the stand-in ends, as the player will.
//
//   auto& videos = VideoPlayerStandIn::getInstance();
//   videos.attachVideo(roomClip, "vIntro", [] { ... });

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::standIns {

class VideoStandIn;

using VideoPlaybackEvent = locations::VideoPlaybackEvent;

class VideoPlayerStandIn : public sdk::core::BaseObject, public locations::SplashVideoPlayer {
public:
    static constexpr int USE_BOTH_FADE_EFFECTS = 3;

    static VideoPlayerStandIn& getInstance();
    VideoPlayerStandIn();
    ~VideoPlayerStandIn() override;

    void attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>& container, const std::string& videoId,
                     std::function<void()> onEnd = nullptr) override;
    void unloadVideo() override;
    platform::EventDispatcher& playbackEvents() override { return *this; }
    bool isVideoAttached() const override { return static_cast<bool>(video_); }
    const std::string& videoId() const { return id_; }
    /// Ends the video as a click on it would.
    void finish();
    /// How long the stand-in shows a video, in seconds.
    void setSeconds(double seconds) { seconds_ = seconds; }

private:
    void onFinished();

    std::unique_ptr<VideoStandIn> video_;
    std::string id_;
    std::function<void()> onEnd_;
    double seconds_ = 3;
    // Guards the pending "playback_started" of the attached video; a new one for each video.
    std::unique_ptr<platform::Lifetime> attachment_ = std::make_unique<platform::Lifetime>();
};

}  // namespace puzzleAdventure::standIns
