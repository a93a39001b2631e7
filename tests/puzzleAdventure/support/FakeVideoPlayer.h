#pragma once
// A video player for the tests of its callers: one video at a time, "playback_started" on the
// next turn, "playback_finished" and the end callback when the test ends it (`finish`).

#include <functional>
#include <memory>
#include <string>

#include "platform/time/TimeSource.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "sdk/core/BaseObject.h"

namespace testSupport {

class FakeVideoPlayer : public sdk::core::BaseObject, public puzzleAdventure::locations::SplashVideoPlayer {
public:
    using VideoPlaybackEvent = puzzleAdventure::locations::VideoPlaybackEvent;

    static FakeVideoPlayer& getInstance() {
        static FakeVideoPlayer instance;
        return instance;
    }

    void attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>&, const std::string& videoId,
                     std::function<void()> onEnd = nullptr, int useFadeEffects = 3) override {
        unloadVideo();
        ++generation_;
        id_ = videoId;
        fadeEffects_ = useFadeEffects;
        attached_ = true;
        onEnd_ = std::move(onEnd);
        platform::callLater(
            0,
            [this, videoId] {
                VideoPlaybackEvent started(VideoPlaybackEvent::PLAYBACK_STARTED, videoId);
                dispatchEvent(started);
            },
            *attachment_);
    }
    bool hasVideo(const std::string& videoId) const override { return videoId != missing_; }
    void unloadVideo() override {
        attachment_ = std::make_unique<platform::Lifetime>();
        attached_ = false;
        id_.clear();
        if (auto onEnd = std::move(onEnd_)) {
            onEnd_ = nullptr;
            onEnd();
        }
    }
    platform::EventDispatcher& playbackEvents() override { return *this; }
    bool isVideoAttached() const override { return attached_; }
    const std::string& videoId() const { return id_; }
    int fadeEffects() const { return fadeEffects_; }
    /// A video id that `hasVideo` refuses.
    void setMissing(std::string id) { missing_ = std::move(id); }

    /// Ends the video as the player does: "playback_finished", then the unload with its callback.
    void finish() {
        if (!attached_) return;
        const std::string id = id_;
        const unsigned video = ++generation_;
        VideoPlaybackEvent finished(VideoPlaybackEvent::PLAYBACK_FINISHED, id);
        dispatchEvent(finished);
        // A listener may have attached the next video already.
        if (generation_ == video) unloadVideo();
    }

private:
    std::string id_, missing_;
    bool attached_ = false;
    unsigned generation_ = 0;
    int fadeEffects_ = 0;
    std::function<void()> onEnd_;
    std::unique_ptr<platform::Lifetime> attachment_ = std::make_unique<platform::Lifetime>();
};

}  // namespace testSupport
