/*
 * Plays one turn of the ring on a clip and tells listeners when the playback ends. startAnimation
 * sets up the clip and hands it to the shared AnimationMgr; the run then ends through the callback
 * or through restartRotator, with playing_ and run_ deciding whether that end still counts.
 */
#include "Brimwald/script/minigames/shedDoor/AnimRotate.h"

#include <string>

#include "platform/display/MovieClip.h"
#include "sdk/managers/AnimationMgr.h"

namespace Brimwald::script::minigames::shedDoor {

AnimRotate::AnimRotate(std::shared_ptr<platform::MovieClip> clip) : clip_(std::move(clip)) {
    if (!clip_) return;
    clip_->gotoAndStop(1);
    homeX_ = clip_->x();
    homeY_ = clip_->y();
    for (int k = 0; k < VALUE_TILES; ++k)
        if (auto tile = copy(k)) tile->gotoAndStop(1);
}

AnimRotate::~AnimRotate() {
    // The callback holds a bare this, so a playback must not outlast the object.
    if (clip_ && playing_) sdk::managers::AnimationMgr::GetInstance().Stop(clip_);
}

std::shared_ptr<platform::MovieClip> AnimRotate::copy(int k) const {
    return clip_ ? std::dynamic_pointer_cast<platform::MovieClip>(clip_->getChildByName("tile" + std::to_string(k)))
                 : nullptr;
}

void AnimRotate::startAnimation(const std::array<int, VALUE_TILES>& frames, double x, double y) {
    if (!clip_) return;
    auto& driver = sdk::managers::AnimationMgr::GetInstance();
    if (playing_) driver.Stop(clip_);
    clip_->gotoAndStop(1);
    for (int k = 0; k < VALUE_TILES; ++k)
        if (auto tile = copy(k)) tile->gotoAndStop(frames[static_cast<size_t>(k)]);
    clip_->setPosition(x, y);
    playing_ = true;
    // Each run gets its own number: a callback from run 1 that arrives when run_ is 2 is ignored.
    const unsigned run = ++run_;
    driver.Play(clip_, platform::record({{"frames", "1.." + std::to_string(clip_->totalFrames())}}),
                [this, run](const sdk::managers::AnimationMgr::Clip&) {
                    if (run != run_) return;
                    // Cleared before the event goes out, so a listener finds the rotator idle.
                    playing_ = false;
                    platform::Event done(STOP_ANIMATION);
                    dispatchEvent(done);
                });
}

void AnimRotate::restartRotator() {
    // Raised first, so an end that still arrives is already outdated.
    ++run_;
    if (clip_ && playing_) sdk::managers::AnimationMgr::GetInstance().Stop(clip_);
    playing_ = false;
    if (!clip_) return;
    clip_->gotoAndStop(1);
    clip_->setPosition(homeX_, homeY_);
}

}  // namespace Brimwald::script::minigames::shedDoor
