#pragma once
// What the desktop's window manager will do for the window.
// [X] X11: whether a window manager that follows the desktop conventions runs and handles full screen
// [ ] other systems: assumed to handle full screen (Wayland compositors and the dummy driver do)

struct SDL_Window;

namespace platform {

/// False on X11 without a window manager that takes full-screen requests: SDL then believes in a
/// full-screen window that never came, and the picture would be cropped.
bool windowManagerHandlesFullScreen(SDL_Window* window);

}  // namespace platform
