/*
 * Builds a repeating timer from one-shot delayed calls. Each tick books the next call before it
 * sends its event, so a handler that stops the timer or changes its delay acts on a call already
 * pending.
 */
#include "platform/time/Timer.h"

#include "platform/time/TimeSource.h"

namespace platform {

Timer::Timer(double delayMs, unsigned repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() { Timer::stop(); }

void Timer::start() {
    if (running_) return;
    running_ = true;
    schedule();
}

void Timer::stop() {
    running_ = false;
    if (pending_) {
        cancelCall(pending_);
        pending_ = 0;
    }
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double ms) {
    delay_ = ms;
    if (running_) {
        cancelCall(pending_);
        schedule();
    }
}

void Timer::schedule() {
    // Very short delays are clamped so a timer cannot starve the frame loop.
    double d = delay_ < 1 ? 1 : delay_;
    pending_ = callLater(
        d, [this] { tick(); }, lifetime());
}

void Timer::tick() {
    pending_ = 0;
    if (!running_) return;
    ++currentCount_;
    // With `repeatCount_` 3 the third tick is the last; with 0 none is.
    bool last = repeatCount_ != 0 && currentCount_ >= repeatCount_;
    if (!last) schedule();
    else running_ = false;
    // A handler may destroy this timer, so no member is touched once the watch has expired.
    std::weak_ptr<const void> alive = lifetime().watch();
    TimerEvent e(TimerEvent::TIMER);
    dispatchEvent(e);
    if (alive.expired()) return;
    if (last) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

}  // namespace platform
