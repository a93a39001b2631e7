#include "sdk/utils/timers/TimerContinuing.h"

#include <climits>

#include "platform/time/TimeSource.h"

namespace sdk::utils::timers {

using platform::Handler;
using platform::TimerEvent;

TimerContinuing::TimerContinuing(double delay, unsigned repeatCount, platform::Value data)
    : TimerTrans(delay, repeatCount, std::move(data)), initialDelay_(delay) {
    // Runs before every other tick listener, so they see the full interval already restored.
    addEventListener(TimerEvent::TIMER, Handler::of(this, &TimerContinuing::onOwnTick), false, INT_MAX);
}

TimerContinuing::~TimerContinuing() = default;

void TimerContinuing::start() {
    // A start on a running timer changes nothing, so it must not move the
    // interval's start either: a later stop would keep too long a remainder.
    if (running()) return;
    startTime_ = platform::nowMs();
    TimerTrans::start();
}

void TimerContinuing::stop() {
    if (!running()) return;
    TimerTrans::stop();
    double remainder = Timer::delay() - (platform::nowMs() - startTime_);
    Timer::setDelay(remainder <= 0 ? initialDelay_ : remainder);
}

void TimerContinuing::reset() {
    TimerTrans::reset();
    Timer::setDelay(initialDelay_);
}

void TimerContinuing::setDelay(double ms) {
    initialDelay_ = ms;
    // A running interval restarts now with the new length.
    if (running()) startTime_ = platform::nowMs();
    Timer::setDelay(ms);
}

void TimerContinuing::onOwnTick(platform::Event&) {
    bool last = repeatCount() != 0 && currentCount() >= repeatCount();
    TimerTrans::stop();
    Timer::setDelay(initialDelay_);
    if (!last) TimerContinuing::start();
}

void TimerContinuing::Destroy() {
    // Stopped here, so no tick reaches an owner that is going away.
    TimerTrans::stop();
    Timer::setDelay(initialDelay_);
    removeEventListener(TimerEvent::TIMER, Handler::of(this, &TimerContinuing::onOwnTick));
}

}  // namespace sdk::utils::timers
