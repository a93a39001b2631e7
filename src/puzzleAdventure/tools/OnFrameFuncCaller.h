#pragma once
// Spreads heavy work over frames: each queued request runs on a frame tick of
// its own. Work that a running request queues runs right after it, ahead of
// everything already waiting, so a loader that queues its own parts finishes
// them before the next loader starts.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools {

class OnFrameFuncCaller : public sdk::core::BaseObject {
public:
    using Request = std::function<void()>;

    /// Sent on the queue after every request that has run (also one that failed).
    static constexpr const char* ELEMENT_PROCESSED = "elPr";

    /// The single queue, created on first use.
    static OnFrameFuncCaller& getInstance();

    /// Runs one step of the queue on every frame tick of `dispatcher`.
    void registerEvents(platform::EventDispatcher& dispatcher);
    void unregisterEvents(platform::EventDispatcher& dispatcher);

    /// While a request runs: queued right after it, in the order of adding;
    /// otherwise appended at the end. Bind arguments into the function.
    void addRequest(Request request);
    /// Inserts directly at `position`; negative counts from the end (−1: before the last).
    /// While a request runs it is position 0.
    void addRequestToPlace(int position, Request request);
    /// A counter: every true needs its false before the queue runs again.
    void setPause(bool paused);

    /// One step: runs the head request. A request that throws is logged and dropped.
    void step();

    std::size_t size() const { return queue_.size(); }
    bool paused() const { return pause_ != 0; }

private:
    void onEnterFrame(platform::Event& event);

    std::deque<Request> queue_;
    // Open only while a request runs.
    std::optional<std::vector<Request>> nested_;
    int pause_ = 0;
};

}  // namespace puzzleAdventure::tools
