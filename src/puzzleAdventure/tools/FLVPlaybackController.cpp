/*
 * Wraps a timeline clip already on the stage, driving its playhead and keeping a pause listener
 * bound only while it should be playing. play() and playFromFrame() connect that listener; stop()
 * and stopAtFrame() drop it, so a resume of the game cannot restart a clip halted on purpose.
 * Frame callbacks are scripts set on the clip, with their frames noted in pending_ so that
 * Destroy() can take back those that have not run.
 */
#include "puzzleAdventure/tools/FLVPlaybackController.h"

#include "platform/display/MovieClip.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::tools {

namespace {
// Runs while the base's argument is being built, so a clip without a parent throws before any
// window state exists.
std::shared_ptr<platform::MovieClip> withParent(std::shared_ptr<platform::MovieClip> clip) {
    if (!clip || !clip->parent())
        throw sdk::core::ArgumentError("FLVPlaybackController: the clip must be in a parent container");
    return clip;
}
}  // namespace

FLVPlaybackController::FLVPlaybackController(std::shared_ptr<platform::MovieClip> clip,
                                             std::function<void()> onAnimationEndCallback,
                                             std::optional<int> referenceSoundTypeId)
    : WindowBase(withParent(std::move(clip))), soundType_(referenceSoundTypeId) {
    this->clip().gotoAndStop(1);
    if (!onAnimationEndCallback) return;
    // The last frame is never shown by playing: the clip stops on the one before.
    const int last = this->clip().totalFrames() - 1;
    // With 10 frames the end callback sits on frame 9, with 2 on frame 1. A single frame gives 0,
    // which is logged and raised to 1 below.
    if (last < 1) {
        LogError("A cutscene clip of fewer than 2 frames has no end to wait for; it ends at its first frame.");
    }
    setFrameCallback(platform::Value(static_cast<double>(std::max(last, 1))),
                     [this, onEnd = std::move(onAnimationEndCallback)] {
                         // Stopping first means onEnd finds the clip at rest and the pause
                         // listener gone.
                         stop();
                         onEnd();
                     });
}

FLVPlaybackController::~FLVPlaybackController() = default;

platform::MovieClip& FLVPlaybackController::clip() const { return static_cast<platform::MovieClip&>(*content()); }

// Numbers lose their fraction, so 3.7 gives 3; a value that is neither number nor string gives 0,
// which callers treat as no frame.
int FLVPlaybackController::frameOf(const platform::Value& frame) const {
    if (frame.isNumber()) return static_cast<int>(frame.asNumber());
    if (!frame.isString()) return 0;
    auto* movie = &clip();
    return sdk::managers::AnimationMgr::GetAnimationFrameByLabel(*movie, frame.stringRef());
}

void FLVPlaybackController::setFrameCallback(const platform::Value& frame, std::function<void()> callback) {
    const int number = frameOf(frame);
    if (number < 1 || number > clip().totalFrames() || !callback) return;
    pending_.insert(number - 1);
    // The clip is shared and may outlive this controller, so the script checks this watch before
    // it touches any member.
    std::weak_ptr<const void> alive = lifetime().watch();
    clip().addFrameScript(number, [this, alive, number, callback = std::move(callback)] {
        if (alive.expired()) return;
        // Script and note go before the callback runs, so the callback can set a new one on the
        // same frame.
        clip().addFrameScript(number, nullptr);
        pending_.erase(number - 1);
        callback();
    });
}

void FLVPlaybackController::followPause(bool follow) {
    if (!follow) {
        pause_.reset();
        return;
    }
    // A repeated play keeps the one listener it has.
    if (pause_.connected()) return;
    pause_ = sdk::managers::GlobalEventMgr::GetInstance().listen("game_pause", *this, [this](platform::Event& e) {
        auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
        if (!trans) return;
        if (trans->data().truthy()) clip().stop();
        else clip().play();
    });
}

void FLVPlaybackController::stopAtFrame(const platform::Value& frame) {
    followPause(false);
    const int number = frameOf(frame);
    if (number < 1) LogError("No frame " + frame.asString() + " in the cutscene clip; it stops where it is.");
    if (number < 1) clip().stop();
    else clip().gotoAndStop(number);
}

void FLVPlaybackController::playFromFrame(const platform::Value& frame) {
    followPause(true);
    const int number = frameOf(frame);
    if (number < 1) LogError("No frame " + frame.asString() + " in the cutscene clip; it plays on from where it is.");
    if (number < 1) clip().play();
    else clip().gotoAndPlay(number);
}

void FLVPlaybackController::stop() {
    clip().stop();
    followPause(false);
}

void FLVPlaybackController::play() {
    followPause(true);
    // No sound type, or 0, leaves the clip's own sound setting alone.
    if (soundType_ && *soundType_ != 0) clip().setFrameSoundType(std::to_string(*soundType_));
    clip().play();
}

int FLVPlaybackController::currentFrame() const { return clip().currentFrame(); }

void FLVPlaybackController::Destroy() {
    followPause(false);
    // Must come before the base's Destroy(), since clip() dereferences the content. pending_
    // counts from 0 and frame scripts from 1, hence the + 1.
    if (content())
        for (int frame : pending_) clip().addFrameScript(frame + 1, nullptr);
    pending_.clear();
    WindowBase::Destroy();
}

}  // namespace puzzleAdventure::tools
