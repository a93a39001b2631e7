#pragma once
// A frame-rate sampler for the developer audit: counts a clip's frame ticks per
// second like the read-out does, collects `timing` + 1 seconds, and reports their
// mean (truncated) to the callback at the end of the second after them.

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "sdk/debug/FrameRateCounter.h"

namespace puzzleAdventure::tools {

class FPSTest : public platform::EventDispatcher {
public:
    static constexpr double UPDATE_TIME = sdk::debug::FrameRateCounter::UPDATE_TIME;
    using Callback = std::function<void(unsigned meanFps)>;

    FPSTest(const std::shared_ptr<platform::DisplayObject>& clip, Callback callback, int timing);
    ~FPSTest() override;

    unsigned fps() const { return counter.frameRate; }
    /// The current second's count so far.
    unsigned getValueFPS() const { return counter.frame; }
    /// Forgets the collected seconds and stops counting.
    void clean();

private:
    void onEnterFrame(platform::Event&);
    void stop();

    std::weak_ptr<platform::DisplayObject> clip;
    Callback callback;
    int timing;
    std::vector<unsigned> frameRates;
    sdk::debug::FrameRateCounter counter;
};

}  // namespace puzzleAdventure::tools
