#include "platform/sdl/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

#if HOPA_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

#if HOPA_HAVE_X11
namespace {

// A 32-bit list property of the root window; empty when it is missing or of another type.
std::vector<unsigned long> rootProperty(Display* display, Window root, Atom property, Atom type, long maxItems) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, root, property, 0, maxItems, False, type, &actual, &format, &count, &after,
                           &data) != Success)
        return items;
    if (data && actual == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace
#endif

bool windowManagerHandlesFullScreen(SDL_Window* window) {
#if HOPA_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    Window root = DefaultRootWindow(display);
    // A window manager of the desktop conventions names its check window on the root, and
    // lists the states it handles.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullScreen == None) return false;
    if (rootProperty(display, root, check, XA_WINDOW, 1).size() != 1) return false;
    auto states = rootProperty(display, root, supported, XA_ATOM, 4096);
    return std::find(states.begin(), states.end(), fullScreen) != states.end();
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform
