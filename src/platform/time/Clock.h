#pragma once
// Millisecond clocks. The real clock follows the machine; the fake clock moves
// only when told to, so runs under it repeat exactly.

#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the program started.
    virtual double nowMs() const = 0;
    /// Whether this clock only moves when the runtime advances it.
    virtual bool isFake() const = 0;
};

class RealClock : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    bool isFake() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_;
};

class FakeClock : public Clock {
public:
    double nowMs() const override { return now_; }
    bool isFake() const override { return true; }
    /// Never moves backwards.
    void set(double ms) {
        if (ms > now_) now_ = ms;
    }

private:
    double now_ = 0;
};

}  // namespace platform
