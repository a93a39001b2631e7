#pragma once
// Plays a timeline clip as a cutscene in step with the game: the clip stops while the game
// is paused and plays on when it resumes (only between a play and the next stop), its frame
// sounds follow a chosen sound type, callers attach one-shot callbacks to frames or labels,
// and an end callback runs when the clip reaches its last-but-one frame (stopped there first).
//
//   auto video = std::make_shared<FLVPlaybackController>(clip, [this] { closeView(); }, 2);
//   video->stopAtFrame(1);
//   video->play();

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::tools {

class FLVPlaybackController : public sdk::ui::WindowBase {
public:
    /// The clip must have a parent (an argument error otherwise). Puts it on frame 1, stopped.
    FLVPlaybackController(std::shared_ptr<platform::MovieClip> clip, std::function<void()> onAnimationEndCallback = {},
                          std::optional<int> referenceSoundTypeId = std::nullopt);
    ~FLVPlaybackController() override;

    /// A one-shot callback on a frame (from 1) or a label (its first frame); a label the clip
    /// lacks sets nothing. A later callback on the same frame replaces the earlier one.
    void setFrameCallback(const platform::Value& frame, std::function<void()> callback);
    void stopAtFrame(const platform::Value& frame);
    /// Follows the pause from now; the sound type is not applied.
    void playFromFrame(const platform::Value& frame);
    void stop();
    /// Follows the pause; the clip's frame sounds take the sound type; plays on from where it stands.
    void play();
    int currentFrame() const;
    bool followsPause() const { return pause_.connected(); }

    /// Unbinds the pause following and every pending frame callback; `Destroy(false)` leaves the clip on its parent.
    void Destroy() override;
    using WindowBase::Destroy;

private:
    platform::MovieClip& clip() const;
    int frameOf(const platform::Value& frame) const;
    void followPause(bool follow);

    std::set<int> pending_;  // frames (from 0) whose callback has not run
    std::optional<int> soundType_;
    platform::ListenerHandle pause_;
};

}  // namespace puzzleAdventure::tools
