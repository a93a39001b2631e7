// A frame's whole cost in a window: the renderer's drawing and the presenting of what it drew,
// the frame shown through the window surface or through SDL's renderer (a texture drawn).
// Needs a display: under Xvfb, `xvfb-run -s "-screen 0 1920x1080x24" hopa_bench
// --benchmark_filter=Present`; without one it reports an error (SDL_VIDEODRIVER=dummy runs
// it without a screen, the window surface in memory).
// Scenes (1280 × 800): a room, its full-screen backdrop still and three small clips playing;
// a full-screen change, the backdrop moving a pixel each frame.
// Counters, per frame: render_ms (the renderer, and the tree's note of what changed), frame_ms
// (render and present), whole_frames (the share of frames compared pixel by pixel), and
// their ratio, whose goal is at most 2.
// A screen-wide change named as a rectangle every frame (a fade over a close-up), presented
// through the window surface: present_ms per frame and longest_ms, the longest frame, which the
// window's catching up with its surface must keep under the frame interval (goal: at most 4 ms).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "RenderScenes.h"
#include "platform/render/Renderer.h"
#include "platform/render/TreeDamage.h"
#include "platform/sdl/SdlVideoBackend.h"

using namespace platform;
using namespace benchscenes;

namespace {

using Presenting = SdlVideoBackend::Presenting;

void BM_PresentFrameInWindow(benchmark::State& state) {
    const bool wholeChanges = state.range(0) == 1;
    const auto presenting = static_cast<Presenting>(state.range(1));
    // SDL's video stays up between the runs: a display driver started again in one process
    // may not find its display.
    static const bool videoKept = std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)videoKept;
    SdlVideoBackend window(presenting);
    if (!window.open(kWidth, kHeight, "present bench")) {
        state.SkipWithError(("no window: " + window.error()).c_str());
        return;
    }
    SceneOptions options;
    options.clips = wholeChanges ? 0 : 3;
    Scene scene(options);
    DisplayObject& backdrop = *scene.stage->getChildAt(0);
    // As the runtime draws: the tree tells the window what changed.
    TreeDamage damage;
    auto frame = [&] {
        scene.tick();
        if (wholeChanges) backdrop.setX(scene.ticks % 2);
        Renderer::renderFrame(*scene.stage, scene.frame);
        damage.note(*scene.stage, scene.stage->matrix(), kWidth, kHeight, 0x000000, false);
    };
    auto present = [&] { window.present(scene.frame, damage.whole() ? nullptr : &damage.areas()); };
    // The clips' poses settle into kept rasters first.
    for (int i = 0; i < 10; ++i) {
        frame();
        present();
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration rendering{}, whole{};
    int wholeFrames = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        frame();
        wholeFrames += damage.whole();
        auto drawn = Clock::now();
        present();
        auto shown = Clock::now();
        rendering += drawn - start;
        whole += shown - start;
    }
    const double n = double(state.iterations());
    const double renderMs = std::chrono::duration<double, std::milli>(rendering).count() / n;
    const double frameMs = std::chrono::duration<double, std::milli>(whole).count() / n;
    state.counters["render_ms"] = renderMs;
    state.counters["frame_ms"] = frameMs;
    state.counters["frame_per_render"] = renderMs > 0 ? frameMs / renderMs : 0;
    // Frames the tree could not narrow down, compared pixel by pixel.
    state.counters["whole_frames"] = wholeFrames / n;
    state.SetLabel(window.presenting() == Presenting::WindowSurface ? "window surface" : "renderer");
}
BENCHMARK(BM_PresentFrameInWindow)
    ->ArgsProduct({{0, 1}, {int(Presenting::Automatic), int(Presenting::Renderer), int(Presenting::WindowSurface)}})
    ->ArgNames({"whole", "presenting"})
    ->Unit(benchmark::kMillisecond);

void BM_PresentScreenWideRectangles(benchmark::State& state) {
    static const bool videoKept = std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)videoKept;
    SdlVideoBackend window(Presenting::WindowSurface);
    if (!window.open(kWidth, kHeight, "present bench")) {
        state.SkipWithError(("no window: " + window.error()).c_str());
        return;
    }
    BitmapData frame{kWidth, kHeight, false, 0xFF000000};
    window.present(frame);
    const std::vector<PixelRect> screen{{0, 0, kWidth, kHeight}};
    using Clock = std::chrono::steady_clock;
    Clock::duration all{}, longest{};
    std::uint32_t shade = 0;
    for (auto _ : state) {
        frame.fillRect({0, 0, double(kWidth), double(kHeight)}, 0xFF000000u | (++shade & 0xFF));
        auto start = Clock::now();
        window.present(frame, &screen);
        auto took = Clock::now() - start;
        all += took;
        longest = std::max(longest, took);
    }
    state.counters["present_ms"] = std::chrono::duration<double, std::milli>(all).count() / double(state.iterations());
    state.counters["longest_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}
BENCHMARK(BM_PresentScreenWideRectangles)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
