#pragma once
// The seam between the runtime and the machine: a window that shows frames and
// delivers input, or nothing at all (headless).

#include <string>
#include <vector>

#include "platform/app/CursorBackend.h"
#include "platform/display/BitmapData.h"
#include "platform/input/InputRouter.h"
#include "platform/render/FrameDamage.h"

namespace platform {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual InputRouter& input() = 0;
    virtual Stage& stage() = 0;
    /// The user closed the window.
    virtual void quitRequested() = 0;
    /// The window's pixel size changed.
    virtual void windowResized(int width, int height) = 0;
};

class VideoBackend {
public:
    virtual ~VideoBackend() = default;
    virtual bool open(int width, int height, const std::string& title) = 0;
    /// Shows a finished frame. `changed`, when given: the frame equals the last one presented
    /// outside these disjoint rectangles, which need not be compared.
    virtual void present(const BitmapData& frame, const std::vector<PixelRect>* changed = nullptr) = 0;
    /// Delivers pending input; never blocks.
    virtual void pollEvents(InputSink& sink) = 0;
    virtual void setFullScreen(bool on) = 0;
    /// Text input (and an on-screen keyboard where there is one) on while a field has the keyboard.
    virtual void setTextInput(bool on) {}
    virtual bool headless() const = 0;
    /// Whether a presented frame can be seen now (false while hidden or minimised, and headless).
    virtual bool showing() const = 0;
    /// Tells the player of an error that ends the program, and returns once they have seen it;
    /// nothing where no one sees the window.
    virtual void showError(const std::string& title, const std::string& text) {}
    /// Native cursors; the default keeps their state only.
    virtual CursorBackend& cursors() { return cursors_; }

private:
    CursorBackend cursors_;
};

/// No window: frames are rendered only when asked for, input comes from scripts.
class NullVideoBackend : public VideoBackend {
public:
    bool open(int, int, const std::string&) override { return true; }
    void present(const BitmapData&, const std::vector<PixelRect>*) override {}
    void pollEvents(InputSink&) override {}
    void setFullScreen(bool) override {}
    bool headless() const override { return true; }
    bool showing() const override { return false; }
};

}  // namespace platform
