/*
 * Keeps pending calls in a map ordered by due time and then by id, beside an index from id to due
 * time. The index lets `cancel` rebuild the queue key, so both maps must change together.
 */
#include "platform/time/Scheduler.h"

#include <limits>

namespace platform {

Scheduler::CallId Scheduler::at(double dueMs, std::function<void()> fn) {
    CallId id = nextId_++;
    queue_.emplace(Key{dueMs, id}, Call{std::move(fn), {}, false});
    index_.emplace(id, dueMs);
    return id;
}

Scheduler::CallId Scheduler::at(double dueMs, std::function<void()> fn, const Lifetime& guard) {
    CallId id = nextId_++;
    queue_.emplace(Key{dueMs, id}, Call{std::move(fn), guard.watch(), true});
    index_.emplace(id, dueMs);
    return id;
}

bool Scheduler::cancel(CallId id) {
    auto it = index_.find(id);
    if (it == index_.end()) return false;
    queue_.erase(Key{it->second, id});
    index_.erase(it);
    return true;
}

double Scheduler::nextDue() const {
    return queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.begin()->first.first;
}

bool Scheduler::runNext(double nowMs) {
    if (queue_.empty()) return false;
    auto it = queue_.begin();
    if (it->first.first > nowMs) return false;
    // The call leaves both maps before it runs, so its function may schedule or cancel freely.
    Call call = std::move(it->second);
    index_.erase(it->first.second);
    queue_.erase(it);
    // The flag is needed because an empty weak pointer also reports itself expired. A dropped call
    // still answers true.
    if (call.guarded && call.guard.expired()) return true;
    if (call.fn) call.fn();
    return true;
}

}  // namespace platform
