#pragma once
// A timer whose stop keeps the unspent part of the running interval: the next
// start finishes that part, then full intervals follow. A stop that comes when
// the tick is already overdue restarts with a full interval.

#include "sdk/utils/timers/TimerTrans.h"

namespace sdk::utils::timers {

class TimerContinuing : public TimerTrans {
public:
    explicit TimerContinuing(double delay, unsigned repeatCount = 0, platform::Value data = {});
    ~TimerContinuing() override;

    /// Stops the timer and drops its own tick handling; no tick follows.
    virtual void Destroy();

    void start() override;
    /// Keeps the remainder of the running interval for the next start.
    void stop() override;
    /// Stops, sets the tick count to 0 and the interval back to the full delay.
    void reset() override;

    /// The nominal delay (not the remainder being run).
    double delay() const { return initialDelay_; }
    /// Sets the nominal delay and the running interval; a running interval restarts with it.
    void setDelay(double ms);

private:
    void onOwnTick(platform::Event& event);

    double startTime_ = 0;
    double initialDelay_;
};

}  // namespace sdk::utils::timers
