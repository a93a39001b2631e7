#pragma once
// One segment of a labelled clip: from its label's frame to the frame before
// the next label (or the clip's last frame). Its end is found by a callback
// bound to its end frame, not by polling.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace puzzleAdventure::tools {

class AnimationLabel {
public:
    /// Activation kinds: play from the start, or jump to the end.
    static constexpr int LABEL_START = 1;
    static constexpr int LABEL_END = 2;
    /// Segment kinds: two or more frames played frame by frame, or the label's frame alone.
    static constexpr int FUNC_PLAY = 1;
    static constexpr int FUNC_STOP = 2;

    std::string name;
    int frameNum = 1;
    int movieFuncType = FUNC_STOP;
    /// Zero-based index of the end frame, where the end callback is bound.
    int scriptFrame = 0;
    std::function<void()> scriptFunc;
    std::shared_ptr<platform::MovieClip> content;
    double fps = 25;

    /// Throws std::invalid_argument for a kind other than LABEL_START or LABEL_END.
    void activate(int animType, double fps);
    /// Clears the end frame's callback slot and stops the clip's frame-list animation.
    void deactivate();
    void pause(bool paused);
};

}  // namespace puzzleAdventure::tools
