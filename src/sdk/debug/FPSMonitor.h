#pragma once
// The developer frame-rate read-out: a text field that shows, once a second, the
// frames of the last second, a running average and the memory in use. It counts
// only while it is on the stage.

#include <cstdint>

#include "platform/text/TextField.h"
#include "sdk/debug/FrameRateCounter.h"

namespace sdk::debug {

class FPSMonitor : public platform::TextField {
public:
    static constexpr double UPDATE_TIME = FrameRateCounter::UPDATE_TIME;

    explicit FPSMonitor(std::uint32_t color = 0x000000);
    ~FPSMonitor() override;

    /// The count of the last closed second.
    unsigned fps() const { return counter.frameRate; }
    double averageFps() const { return counter.averageFrameRate; }

private:
    void onAddedToStage(platform::Event&);
    void onRemovedFromStage(platform::Event&);
    void onEnterFrame(platform::Event&);

    FrameRateCounter counter;
};

}  // namespace sdk::debug
