#pragma once
// The root of the display tree: its size in pixels, frame rate, keyboard focus
// and full-screen state, and the frame tick that drives clips and listeners.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class MovieClip;

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);
    std::string className() const override { return "Stage"; }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    /// Sends RESIZE when the size changes.
    void setSize(int width, int height);

    double frameRate() const { return frameRate_; }
    /// Clamped to [1, 200].
    void setFrameRate(double fps);

    /// The node that receives keyboard events; the stage itself when none.
    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* node);
    /// The input field that has the keyboard for typing: keys and typed text go to it
    /// ahead of the focus, and clearing the focus leaves it. Changes send FOCUS_OUT
    /// and FOCUS_IN to the fields concerned.
    InteractiveObject* textFocus() const;
    void setTextFocus(InteractiveObject* field);
    /// Told true when a field takes the keyboard and false when none has it any more
    /// (the window starts and stops text input, an on-screen keyboard shows and hides).
    void setTextInputHandler(std::function<void(bool)> h) { textInputHandler_ = std::move(h); }

    bool fullScreen() const { return fullScreen_; }
    /// Asks the window to switch; the change shows through `applyFullScreen`.
    void setFullScreen(bool on);
    void setFullScreenRequestHandler(std::function<void(bool)> h) { fullScreenRequest_ = std::move(h); }
    /// Called by the window layer when the state really changed; sends FULLSCREEN.
    void applyFullScreen(bool on);

    const std::string& quality() const { return quality_; }
    void setQuality(std::string q) { quality_ = std::move(q); }

    /// Whether the window has input focus; changes send ACTIVATE or DEACTIVATE.
    bool active() const { return active_; }
    void setActive(bool active);

    /// One frame: playheads move, ENTER_FRAME, frame actions, EXIT_FRAME.
    void tickFrame();

private:
    int width_, height_;
    double frameRate_ = 25;
    std::weak_ptr<DisplayObject> focus_;
    std::weak_ptr<DisplayObject> textFocus_;
    bool fullScreen_ = false;
    bool active_ = true;
    std::string quality_ = "high";
    std::function<void(bool)> fullScreenRequest_;
    std::function<void(bool)> textInputHandler_;
    bool textInputOn_ = false;
    std::vector<std::weak_ptr<MovieClip>> entered_;  // kept between ticks for its storage
    bool ticking_ = false;
};

}  // namespace platform
