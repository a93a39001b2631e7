#pragma once
// The clock and the call queue that timers, delayed calls and animations use.
// The runtime installs its own; tests install a fake clock of their own.

#include <functional>

#include "platform/core/Object.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

namespace platform {

class TimeSource {
public:
    /// Installs a clock and a queue; both must outlive their use. Passing nulls uninstalls.
    static void install(Clock* clock, Scheduler* scheduler);
    static Clock& clock();
    static Scheduler& scheduler();
    static bool installed();
};

/// Milliseconds since start on the installed clock.
double nowMs();

/// Runs `fn` after `delayMs`; never before the current event has finished.
Scheduler::CallId callLater(double delayMs, std::function<void()> fn);
/// The same, dropped when `guard` ends first.
Scheduler::CallId callLater(double delayMs, std::function<void()> fn, const Lifetime& guard);
bool cancelCall(Scheduler::CallId id);

}  // namespace platform
