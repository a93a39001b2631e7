#pragma once
// The state of one running fade, carried by its timer.

#include <cstdint>
#include <functional>
#include <memory>

namespace sdk::managers::data {

class SoundChannelData;

struct FadeData {
    /// The level the fade spans.
    double scale = 1;
    /// Fade time spent so far, ms.
    std::uint32_t timePassed = 0;
    /// The millisecond clock at the last step or resume.
    std::int64_t startTime = 0;
    std::uint32_t fadeTime = 0;
    /// SoundChannelData::FADE_IN or FADE_OUT.
    int fadeType = 1;
    /// Called with the sound's record when the fade ends.
    std::function<void(SoundChannelData&)> callback;
};

}  // namespace sdk::managers::data
