#pragma once
// How the platform hands on touches: as gestures (the two-finger zoom), or not at all beyond
// the mouse that a single touch stands in for. Screens that take the pinch switch it on while
// they are shown.
//
// Implemented: [x] the mode, read and set (the desktop's Ctrl + wheel zoom arrives either way).
// Missing:     [ ] touch gestures from the SDL window (touches arrive as the mouse there).

namespace platform {

class TouchInput {
public:
    enum class Mode { None, Gesture };

    static Mode mode() { return mode_(); }
    static void setMode(Mode mode) { mode_() = mode; }

private:
    static Mode& mode_() {
        static Mode m = Mode::None;
        return m;
    }
};

}  // namespace platform
