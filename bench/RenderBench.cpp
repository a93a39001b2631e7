// Frame rendering cost: a full-screen backdrop and many small animated clips,
// ticked and drawn once per iteration, as the game does at 25 fps.

#include <benchmark/benchmark.h>

#include "RenderScenes.h"
#include "platform/render/Renderer.h"

using namespace platform;
using namespace benchscenes;

namespace {

void runFrames(benchmark::State& state, SceneOptions o) {
    o.clips = int(state.range(0));
    Scene scene(o);
    for (auto _ : state) {
        scene.stage->tickFrame();
        Renderer::renderFrame(*scene.stage, scene.frame);
        benchmark::DoNotOptimize(scene.frame.data());
    }
}

void BM_Frame(benchmark::State& state) { runFrames(state, {}); }
// Every clip turned by 30 degrees.
void BM_FrameTurned(benchmark::State& state) { runFrames(state, {.rotation = 30}); }
// Every clip at one and a half times its size.
void BM_FrameScaled(benchmark::State& state) { runFrames(state, {.scale = 1.5}); }
// Twenty text fields over the clips, none of them changing.
void BM_FrameWithText(benchmark::State& state) { runFrames(state, {.texts = 20}); }
// A tenth of the clips half transparent, a few glowing.
void BM_FrameWithEffects(benchmark::State& state) { runFrames(state, {.effects = true}); }
// The same with every clip stopped: a frame drawn again with nothing changed.
void BM_FrameWithEffectsStill(benchmark::State& state) { runFrames(state, {.effects = true, .still = true}); }

// A snapshot of the whole scene on black, blurred 12 × 12 in three passes by the exact blur
// filter and darkened: the cost the overlay behind pause screens had before it took the
// fast backdrop blur (BlurBench.cpp).
void BM_BlurOverlay(benchmark::State& state) {
    Scene scene({});
    Rectangle clip{0, 0, kWidth, kHeight};
    ColorMatrixFilter darken{{0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 1, 0}};
    for (auto _ : state) {
        BitmapData overlay(kWidth, kHeight, false, 0xFF000000);
        overlay.draw(*scene.stage, {}, nullptr, BlendMode::Normal, &clip);
        overlay.applyFilter(overlay, overlay.rect(), {0, 0}, BlurFilter{12, 12, 3});
        overlay.applyFilter(overlay, overlay.rect(), {0, 0}, darken);
        benchmark::DoNotOptimize(overlay.data());
    }
}

// A zoomed, smoothed full-screen backdrop (scaled bitmaps must stay on pixman's fast paths).
void BM_ScaledBackdrop(benchmark::State& state) {
    auto stage = std::make_shared<Stage>(kWidth, kHeight);
    auto backdrop = std::make_shared<Bitmap>(noise(kWidth, kHeight, false), true);
    backdrop->setScale(double(state.range(0)) / 100);
    stage->addChild(backdrop);
    BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    for (auto _ : state) {
        Renderer::renderFrame(*stage, frame);
        benchmark::DoNotOptimize(frame.data());
    }
}

// A pixel hit test on a whole scene (the worst case; items test only their own clips).
void BM_HitTestPixelScene(benchmark::State& state) {
    Scene scene({});
    double x = 0;
    for (auto _ : state) {
        x = x > 1200 ? 0 : x + 37;
        benchmark::DoNotOptimize(scene.stage->hitTestPixel(x, 400, 127));
    }
}

}  // namespace

BENCHMARK(BM_ScaledBackdrop)->Arg(80)->Arg(100)->Arg(125)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTestPixelScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlurOverlay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTurned)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameScaled)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithText)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithEffects)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithEffectsStill)->Arg(100)->Unit(benchmark::kMillisecond);
