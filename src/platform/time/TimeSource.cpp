/*
 * Holds the installed clock and scheduler as plain pointers, without owning them, and routes the
 * free functions through them. Scheduling throws when no scheduler is installed, while reading the
 * time gives 0 without a clock.
 */
#include "platform/time/TimeSource.h"

#include <stdexcept>

namespace platform {

namespace {
Clock* g_clock = nullptr;
Scheduler* g_scheduler = nullptr;
}  // namespace

void TimeSource::install(Clock* clock, Scheduler* scheduler) {
    g_clock = clock;
    g_scheduler = scheduler;
}

Clock& TimeSource::clock() {
    if (!g_clock) throw std::logic_error("no clock installed");
    return *g_clock;
}

Scheduler& TimeSource::scheduler() {
    if (!g_scheduler) throw std::logic_error("no scheduler installed");
    return *g_scheduler;
}

bool TimeSource::installed() { return g_clock && g_scheduler; }

double nowMs() { return g_clock ? g_clock->nowMs() : 0.0; }

Scheduler::CallId callLater(double delayMs, std::function<void()> fn) {
    // A negative or NaN delay fails the comparison and counts as 0.
    return TimeSource::scheduler().at(nowMs() + (delayMs > 0 ? delayMs : 0), std::move(fn));
}

Scheduler::CallId callLater(double delayMs, std::function<void()> fn, const Lifetime& guard) {
    return TimeSource::scheduler().at(nowMs() + (delayMs > 0 ? delayMs : 0), std::move(fn), guard);
}

// Answers false when no scheduler is installed, so cancelling after an uninstall does not throw.
bool cancelCall(Scheduler::CallId id) { return g_scheduler && g_scheduler->cancel(id); }

}  // namespace platform
