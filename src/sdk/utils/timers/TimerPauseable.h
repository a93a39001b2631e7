#pragma once
// A continuing timer that stands still while the bus says so: an event of its
// pause type with data true stops it (keeping the remainder), data false
// resumes it. The game's timers pause on "game_pause".

#include <string>

#include "platform/core/Object.h"
#include "sdk/utils/timers/TimerContinuing.h"

namespace sdk::utils::timers {

class TimerPauseable : public TimerContinuing {
public:
    TimerPauseable(double delay, std::string pauseEventType, unsigned repeatCount = 0, platform::Value data = {});
    ~TimerPauseable() override;

    /// Leaves the bus, then stops as a continuing timer does.
    void Destroy() override;

    virtual const std::string& pauseEventType() const { return eventType_; }
    /// An owner's stop during a pause cancels the resume.
    void stop() override;
    /// An owner's start during a pause runs the timer at once.
    void start() override;
    /// True only while stopped by a pause event.
    bool paused() const { return paused_; }

protected:
    virtual void onPauseEvent(platform::Event& event);
    virtual void addPauseEventListener();
    virtual void removePauseEventListener();

private:
    std::string eventType_;
    bool paused_ = false;
};

}  // namespace sdk::utils::timers
