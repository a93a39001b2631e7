#pragma once
// The video player as a location plays a splash video over itself: one video at a time, its
// "playback_started" and "playback_finished" (with the video's id) heard on `playbackEvents`.
// The running game hands it to the room registry, whose locations ask for it.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "puzzleAdventure/gamePanel/PanelVideo.h"
#include "puzzleAdventure/tools/video/CutscenePlayer.h"

namespace puzzleAdventure::locations {

/// "playback_started" and "playback_finished" of the video player; `id` names the video.
using VideoPlaybackEvent = tools::video::VideoPlaybackEvent;

class SplashVideoPlayer : public gamePanel::PanelVideo {
public:
    /// Plays the video in `container`; a video already attached is unloaded first (without its end).
    virtual void attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                             const std::string& videoId, std::function<void()> onEnd = nullptr,
                             int useFadeEffects = 3) = 0;
    /// Whether the video can be played: listed, with a path inside the resource folder.
    virtual bool hasVideo(const std::string& videoId) const = 0;
    /// Takes the video away; no "playback_finished".
    virtual void unloadVideo() = 0;
    virtual platform::EventDispatcher& playbackEvents() = 0;
};

}  // namespace puzzleAdventure::locations
