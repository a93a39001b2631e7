/*
 * Adds backward playback and pausing to a movie clip by tracking a playback state. Forward play is
 * left to the base clip, while backward play steps one frame back on each frame event through a
 * listener. `play`, `stop` and `reverse` record the state; `pause` reads it to know what to halt
 * or restart.
 */
#include "sdk/core/ClipEx.h"

#include "platform/events/Event.h"

namespace sdk::core {

using platform::Event;
using platform::Handler;
using platform::MovieClip;

ClipEx::ClipEx() : ClipEx(nullptr) {}

ClipEx::ClipEx(std::shared_ptr<const platform::TimelineData> timeline) : MovieClip(std::move(timeline)) {
    if (stopOnCreate) {
        MovieClip::stop();
        state_ = PLAYBACK_STOPPED;
    }
}

ClipEx::~ClipEx() = default;

std::shared_ptr<ClipEx> ClipEx::fromSymbol(const managers::data::SymbolClass& symbol) {
    auto made = std::dynamic_pointer_cast<MovieClip>(symbol.create());
    if (!made) return nullptr;
    auto clip = std::make_shared<ClipEx>(made->timelinePtr());
    clip->setName(made->name());
    if (symbol.package) symbol.package->adoptClip(clip);
    return clip;
}

void ClipEx::setState(int state) {
    // The old state must be left before it is overwritten, or the backward listener would stay
    // attached during forward play.
    if (state_ == PLAYBACK_BACKWARD) stopBackward();
    state_ = state;
    if (state_ == PLAYBACK_BACKWARD) startBackward();
}

void ClipEx::play() {
    if (!internal_) setState(PLAYBACK_FORWARD);
    MovieClip::play();
}

void ClipEx::stop() {
    if (!internal_) setState(PLAYBACK_STOPPED);
    MovieClip::stop();
}

void ClipEx::playFrom(const platform::Value& frame) { gotoAndPlay(frame); }

void ClipEx::stopAt(const platform::Value& frame) { gotoAndStop(frame); }

void ClipEx::reverse() {
    MovieClip::stop();
    setState(PLAYBACK_BACKWARD);
}

void ClipEx::reverseFrom(const platform::Value& frame) {
    // While this flag is set, a `stop` or `play` reached from inside the base class leaves the
    // state alone.
    internal_ = true;
    gotoAndStop(frame);
    internal_ = false;
    reverse();
}

void ClipEx::pause(bool paused) {
    if (state_ == PLAYBACK_STOPPED) return;
    if (paused) {
        if (state_ == PLAYBACK_BACKWARD) stopBackward();
        else MovieClip::stop();
    } else {
        if (state_ == PLAYBACK_BACKWARD) startBackward();
        else MovieClip::play();
    }
    // `state_` is kept through a pause, so a clip paused while running backward resumes backward.
    paused_ = paused;
}

void ClipEx::startBackward() {
    if (backwardOn_) return;
    backwardOn_ = true;
    addEventListener(Event::ENTER_FRAME, Handler::of(this, &ClipEx::onBackwardFrame));
}

void ClipEx::stopBackward() {
    if (!backwardOn_) return;
    backwardOn_ = false;
    removeEventListener(Event::ENTER_FRAME, Handler::of(this, &ClipEx::onBackwardFrame));
}

void ClipEx::onBackwardFrame(Event&) {
    internal_ = true;
    prevFrame();
    internal_ = false;
}

}  // namespace sdk::core
