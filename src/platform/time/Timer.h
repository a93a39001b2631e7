#pragma once
// A repeating timer: ticks every `delay` ms from its start, `repeatCount`
// times (0 = forever), sending "timer" on each tick and "timerComplete" after
// the last. Stopping and starting again waits a full delay. Started again
// after its last tick without a reset, it runs one more interval and completes
// again.

#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

namespace platform {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    explicit TimerEvent(std::string type) : Event(std::move(type), false, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }
};

class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, unsigned repeatCount = 0);
    ~Timer() override;
    std::string className() const override { return "Timer"; }

    virtual void start();
    virtual void stop();
    /// Stops and sets the tick count back to 0.
    virtual void reset();

    double delay() const { return delay_; }
    /// Takes effect from the next tick; a running timer reschedules from now.
    void setDelay(double ms);
    unsigned repeatCount() const { return repeatCount_; }
    void setRepeatCount(unsigned n) { repeatCount_ = n; }
    unsigned currentCount() const { return currentCount_; }
    bool running() const { return running_; }

private:
    void schedule();
    void tick();

    double delay_;
    unsigned repeatCount_;
    unsigned currentCount_ = 0;
    bool running_ = false;
    Scheduler::CallId pending_ = 0;
};

}  // namespace platform
