#pragma once
// Installs a fake clock and call queue for a test and moves time on demand.

#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/TimeSource.h"

namespace test {

class FakeTime {
public:
    FakeTime() { platform::TimeSource::install(&clock, &scheduler); }
    ~FakeTime() { platform::TimeSource::install(nullptr, nullptr); }

    /// Runs every call due within `ms`, each at its own time.
    void advance(double ms) {
        double until = clock.nowMs() + ms;
        while (scheduler.nextDue() <= until) {
            clock.set(scheduler.nextDue());
            scheduler.runNext(clock.nowMs());
        }
        clock.set(until);
    }
    double now() const { return clock.nowMs(); }

    platform::FakeClock clock;
    platform::Scheduler scheduler;
};

}  // namespace test
