#pragma once
// An inscribed button whose roll-over and roll-out animations turn back
// smoothly: a pointer that leaves while "over" is k frames in starts "up" k
// frames before its end (the same picture), and the other way round. The art's
// "over" segment animates from rest to highlight, "up" the same way back, both
// with the same number of frames; a drawing without a pointer event before it
// (construction, enabling) shows the resting look at once.

#include "sdk/ui/controls/ButtonInscribed.h"

namespace basegame::script::ui::controls {

class ButtonSmoothed : public sdk::ui::controls::ButtonInscribed {
public:
    /// params: as for ButtonInscribed.
    ButtonSmoothed(Content content, const platform::Value& params = {});

    /// First frame of the first "up" label and last frame of the last "up" segment; −1 without the label.
    int upFrame() const { return upFrame_; }
    int upLastFrame() const { return upLastFrame_; }
    int overFrame() const { return overFrame_; }
    int overLastFrame() const { return overLastFrame_; }

protected:
    void onMouseOverEvent(platform::Event& event) override;
    void onMouseOutEvent(platform::Event& event) override;
    void updateDisplay(platform::MovieClip& clip) override;

private:
    int upFrame_ = -1, upLastFrame_ = -1;
    int overFrame_ = -1, overLastFrame_ = -1;
    bool mouseOver_ = false;
};

}  // namespace basegame::script::ui::controls
