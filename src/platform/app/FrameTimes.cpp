/*
 * Turns the time between frame ends into work times and keeps only running totals, not the single
 * frames.
 */
#include "platform/app/FrameTimes.h"

#include <cstdio>

namespace platform {

void FrameTimes::frameEnded(Clock::time_point now) {
    // A frame ending 40 ms after the last mark, with 25 ms slept, counts as 15 ms of work.
    auto work = now - mark_ - slept_;
    mark_ = now;
    slept_ = {};
    addFrame(std::chrono::duration<double, std::milli>(work).count());
}

void FrameTimes::addFrame(double ms) {
    if (ms < 0) ms = 0;
    ++frames_;
    if (ms > budgetMs_) ++over_;
    // The first frame is taken even at 0 ms; on a tie the earlier frame stays.
    if (frames_ == 1 || ms > longestMs_) {
        longestMs_ = ms;
        longestFrame_ = frames_;
    }
}

std::string FrameTimes::summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frames %llu, longest %.1f ms (frame %llu), %llu over %.0f ms",
                  static_cast<unsigned long long>(frames_), longestMs_, static_cast<unsigned long long>(longestFrame_),
                  static_cast<unsigned long long>(over_), budgetMs_);
    return line;
}

}  // namespace platform
