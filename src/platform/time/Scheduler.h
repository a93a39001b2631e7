#pragma once
// Time-ordered queue of pending calls: timer ticks and one-shot delayed calls.
// Calls due at the same time run in the order they were scheduled. A call
// guarded by a lifetime is dropped once that lifetime ends.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

class Scheduler {
public:
    using CallId = std::uint64_t;

    /// Runs `fn` once when the clock reaches `dueMs`.
    CallId at(double dueMs, std::function<void()> fn);
    CallId at(double dueMs, std::function<void()> fn, const Lifetime& guard);
    /// Answers whether the call was still pending.
    bool cancel(CallId id);
    bool pending(CallId id) const { return index_.count(id) != 0; }

    bool empty() const { return queue_.empty(); }
    /// Due time of the earliest pending call; +infinity when none.
    double nextDue() const;
    /// Runs the earliest call when it is due at or before `nowMs`; answers whether one ran.
    bool runNext(double nowMs);

private:
    struct Call {
        std::function<void()> fn;
        std::weak_ptr<const void> guard;
        bool guarded = false;
    };
    using Key = std::pair<double, CallId>;
    std::map<Key, Call> queue_;
    std::map<CallId, double> index_;
    CallId nextId_ = 1;
};

}  // namespace platform
