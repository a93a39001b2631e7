#include "puzzleAdventure/standIns/VideoPlayerStandIn.h"

#include "platform/time/TimeSource.h"
#include "puzzleAdventure/standIns/RunningGameStandIns.h"
#include "sdk/core/SingleInstance.h"

namespace puzzleAdventure::standIns {

VideoPlayerStandIn& VideoPlayerStandIn::getInstance() { return sdk::core::SingleInstances::of<VideoPlayerStandIn>(); }

VideoPlayerStandIn::VideoPlayerStandIn() = default;

VideoPlayerStandIn::~VideoPlayerStandIn() = default;

void VideoPlayerStandIn::attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                     const std::string& videoId, std::function<void()> onEnd) {
    unloadVideo();
    id_ = videoId;
    onEnd_ = std::move(onEnd);
    video_ = std::make_unique<VideoStandIn>(
        container, videoId, [this] { onFinished(); }, seconds_);
    // Sent a turn later, so a listener added just after attachVideo() returns still hears it;
    // replacing attachment_ cancels it.
    platform::callLater(
        0,
        [this, videoId] {
            VideoPlaybackEvent started(VideoPlaybackEvent::PLAYBACK_STARTED, videoId);
            dispatchEvent(started);
        },
        *attachment_);
}

void VideoPlayerStandIn::finish() {
    if (video_) onFinished();
}

void VideoPlayerStandIn::onFinished() {
    // The stand-in goes after its own callback has returned.
    auto ended = std::shared_ptr<VideoStandIn>(std::move(video_));
    platform::callLater(0, [ended] {});
    // Taken out before the dispatch, because a listener may attach another video, which overwrites
    // id_ and onEnd_.
    const std::string id = id_;
    auto onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    attachment_ = std::make_unique<platform::Lifetime>();
    VideoPlaybackEvent finished(VideoPlaybackEvent::PLAYBACK_FINISHED, id);
    dispatchEvent(finished);
    if (onEnd) onEnd();
}

void VideoPlayerStandIn::unloadVideo() {
    attachment_ = std::make_unique<platform::Lifetime>();
    video_.reset();
    onEnd_ = nullptr;
    id_.clear();
}

}  // namespace puzzleAdventure::standIns
