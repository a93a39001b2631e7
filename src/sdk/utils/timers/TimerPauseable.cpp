/*
 * Turns bus events into stops and starts of the base timer; paused_ marks the stops a resume event
 * may undo. The handler calls the base versions directly, since the overrides here clear that
 * mark.
 */
#include "sdk/utils/timers/TimerPauseable.h"

#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace sdk::utils::timers {

using platform::Handler;

TimerPauseable::TimerPauseable(double delay, std::string pauseEventType, unsigned repeatCount, platform::Value data)
    : TimerContinuing(delay, repeatCount, std::move(data)), eventType_(std::move(pauseEventType)) {
    addPauseEventListener();
}

// The bus handler is tied to this timer's lifetime, so it lapses with it.
TimerPauseable::~TimerPauseable() = default;

void TimerPauseable::addPauseEventListener() {
    managers::GlobalEventMgr::GetInstance().addEventListener(eventType_,
                                                             Handler::of(this, &TimerPauseable::onPauseEvent));
}

void TimerPauseable::removePauseEventListener() {
    managers::GlobalEventMgr::GetInstance().removeEventListener(eventType_,
                                                                Handler::of(this, &TimerPauseable::onPauseEvent));
}

void TimerPauseable::onPauseEvent(platform::Event& event) {
    auto* e = event.as<events::EventTrans>();
    // Anything but a boolean true, even an event of another class, counts as a resume.
    bool pause = e && e->data().isBool() && e->data().asBool();
    if (pause) {
        // A timer already stopped by its owner gets no mark, so a later resume leaves it stopped;
        // a repeated pause keeps the mark.
        if (!running()) return;
        TimerContinuing::stop();
        paused_ = true;
    } else if (paused_) {
        TimerContinuing::start();
        paused_ = false;
    }
}

void TimerPauseable::stop() {
    TimerContinuing::stop();
    paused_ = false;
}

void TimerPauseable::start() {
    TimerContinuing::start();
    paused_ = false;
}

void TimerPauseable::Destroy() {
    // With the mark gone, a resume event cannot start the destroyed timer.
    paused_ = false;
    removePauseEventListener();
    TimerContinuing::Destroy();
}

}  // namespace sdk::utils::timers
