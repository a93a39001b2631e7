#pragma once
// A progress bar drawn as the frames of its clip: value v (0 to 1) stops the
// clip on frame round(frames × v), halves up, frame 0 meaning the first.

#include "platform/display/MovieClip.h"
#include "sdk/ui/WindowBase.h"

namespace sdk::ui::controls {

class ProgressBarSequenced : public WindowBase {
public:
    /// Shows the value 0.
    ProgressBarSequenced(Content content, const platform::Value& params = {});

    virtual double value() const { return currentValue; }
    /// Clamps to 0..1 and shows it.
    virtual void setValue(double value);

protected:
    virtual void updateControl(platform::MovieClip* clip, double value);

    double currentValue = 0;
};

}  // namespace sdk::ui::controls
