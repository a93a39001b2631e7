#include "platform/sdl/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if HOPA_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

#if HOPA_HAVE_X11
namespace {

// The window-manager check of the desktop conventions: the root names a window that names itself.
bool conventionsFollowed(Display* display, Window root, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) !=
            Success ||
        !data) {
        return false;
    }
    bool found = type == XA_WINDOW && format == 32 && count == 1;
    XFree(data);
    return found;
}

bool fullScreenSupported(Display* display, Window root) {
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullScreen == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) !=
            Success ||
        !data) {
        return false;
    }
    bool found = false;
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullScreen;
    XFree(data);
    return found;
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
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    return check != None && conventionsFollowed(display, root, check) && fullScreenSupported(display, root);
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform
