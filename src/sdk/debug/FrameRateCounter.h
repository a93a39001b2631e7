#pragma once
// Counts frame ticks in windows of one second, as the developer read-out and the
// frame-rate sampler both do: the first tick only starts the clock but stays counted
// in the first window.

namespace sdk::debug {

struct FrameRateCounter {
    static constexpr double UPDATE_TIME = 1000;

    /// One frame tick at `nowMs`; true when it closed a window (`frameRate` and
    /// `averageFrameRate` then hold its result).
    bool tick(double nowMs) {
        ++frame;
        if (prevTime == 0) {
            prevTime = nowMs;
            return false;
        }
        if (nowMs - prevTime < UPDATE_TIME) return false;
        averageFrameRate = averageFrameRate == 0 ? frame : (averageFrameRate + frame) / 2;
        frameRate = frame;
        frame = 0;
        prevTime = nowMs;
        return true;
    }

    unsigned frame = 0;
    unsigned frameRate = 0;
    double averageFrameRate = 0;
    double prevTime = 0;
};

}  // namespace sdk::debug
