#pragma once
// What each frame cost in real time: the work from the end of one frame to the end of the
// next (the frame tick, its drawing, every timer and event handled since the last one),
// without the time the loop slept. A frame whose work passes the frame interval is shown late.
//   measures: real (monotonic) time, also under the fake clock
//   not:      the process start before the runtime exists, the teardown after the loop

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    /// `budgetMs`: the work a frame may take (the frame interval).
    explicit FrameTimes(double budgetMs = 40, Clock::time_point start = Clock::now())
        : budgetMs_(budgetMs), mark_(start) {}

    /// Time that was no work (the loop waited).
    void slept(Clock::duration d) { slept_ += d; }
    /// A frame ended now: its work since the last one is counted. The end of the loop counts
    /// the same way, so the quitting is a frame too.
    void frameEnded(Clock::time_point now = Clock::now());
    /// Counts a frame of this much work.
    void addFrame(double ms);

    std::uint64_t frames() const { return frames_; }
    double longestMs() const { return longestMs_; }
    /// 1-based: the frame that took longest.
    std::uint64_t longestFrame() const { return longestFrame_; }
    std::uint64_t framesOverBudget() const { return over_; }
    /// "frames 812, longest 23.4 ms (frame 87), 0 over 40 ms"
    std::string summary() const;

private:
    double budgetMs_;
    Clock::time_point mark_;
    Clock::duration slept_{};
    std::uint64_t frames_ = 0;
    std::uint64_t longestFrame_ = 0;
    std::uint64_t over_ = 0;
    double longestMs_ = 0;
};

}  // namespace platform
