// Full screen on an X server without a window manager: SDL alone would believe in a full-screen
// window that never came and crop the picture. Runs only under the bare server that the check
// tests/scenarios/checks/bare_x11.sh starts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/Runtime.h"
#include "platform/sdl/SdlVideoBackend.h"
#include "platform/sdl/WindowManager.h"

// Last: the X11 headers define names such as None that the test framework uses.
#include <SDL_syswm.h>
#if HOPA_HAVE_X11
#include <X11/Xlib.h>
#endif

using namespace platform;

namespace {

struct RealGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RealGeometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RealGeometry& g) {
    return out << g.width << "x" << g.height << "+" << g.x << "+" << g.y;
}

// The window as the X server has it, not as SDL believes.
RealGeometry realGeometry(SDL_Window* window) {
    RealGeometry g;
#if HOPA_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return g;
    XWindowAttributes a;
    XSync(info.info.x11.display, False);
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return g;
    Window child;
    XTranslateCoordinates(info.info.x11.display, info.info.x11.window, a.root, 0, 0, &g.x, &g.y, &child);
    g.width = a.width, g.height = a.height;
#endif
    return g;
}

TEST(SdlBareX11Test, fullScreenCoversTheDisplayAndTheWindowComesBackEachTime) {
    if (!std::getenv("HOPA_TEST_BARE_X11"))
        GTEST_SKIP() << "needs the bare X server of tests/scenarios/checks/bare_x11.sh";
    auto sdl = std::make_unique<SdlVideoBackend>();
    SdlVideoBackend* backend = sdl.get();
    ASSERT_TRUE(sdl->open(400, 300, "test")) << sdl->error();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    EXPECT_FALSE(windowManagerHandlesFullScreen(backend->window()));
    RuntimeOptions o;
    o.fakeClock = true;
    o.width = 400, o.height = 300;
    Runtime runtime(o, std::move(sdl));
    auto settle = [&] {
        for (int i = 0; i < 20; ++i) {
            SDL_Delay(10);
            backend->pollEvents(runtime);
        }
    };
    settle();
    const RealGeometry windowed = realGeometry(backend->window());
    ASSERT_EQ(windowed.width, 400);
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    for (int round = 1; round <= 2; ++round) {
        runtime.stage().setFullScreen(true);
        settle();
        EXPECT_TRUE(runtime.stage().fullScreen()) << "round " << round;
        EXPECT_EQ(realGeometry(backend->window()), (RealGeometry{display.x, display.y, display.w, display.h}))
            << "round " << round;
        Letterbox box = backend->letterbox();
        EXPECT_EQ(box.height, display.h) << "the whole 4:3 picture, as high as the wider display";
        backend->present(runtime.renderFrame());

        runtime.stage().setFullScreen(false);
        settle();
        EXPECT_FALSE(runtime.stage().fullScreen()) << "round " << round;
        EXPECT_EQ(realGeometry(backend->window()), windowed) << "round " << round;
        EXPECT_EQ(backend->letterbox().width, 400) << "round " << round;
    }
}

}  // namespace
