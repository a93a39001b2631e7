/*
 * Turns a value from 0 to 1 into a frame of the content clip, storing the value even when the
 * content is not a movie clip.
 */
#include "sdk/ui/controls/ProgressBarSequenced.h"

#include <algorithm>
#include <cmath>

namespace sdk::ui::controls {

ProgressBarSequenced::ProgressBarSequenced(Content content, const platform::Value& params)
    : WindowBase(std::move(content), params) {
    setValue(0);
}

void ProgressBarSequenced::setValue(double value) {
    // Clamping lets NaN through, so it is caught first.
    if (std::isnan(value)) value = 0;
    updateControl(dynamic_cast<platform::MovieClip*>(content().get()), std::clamp(value, 0.0, 1.0));
}

void ProgressBarSequenced::updateControl(platform::MovieClip* clip, double value) {
    currentValue = value;
    if (!clip) return;
    // With 20 frames, 0.5 gives frame 10, and 0.02 gives floor(0.9) = 0, raised to 1 below.
    int frame = static_cast<int>(std::floor(clip->totalFrames() * value + 0.5));
    clip->gotoAndStop(std::max(1, frame));
}

}  // namespace sdk::ui::controls
