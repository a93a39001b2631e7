// Frame rendering cost: a full-screen backdrop and many small animated clips,
// ticked and drawn once per iteration, as the game does at 25 fps. Each scene's name
// says what moves in it; the scenes of clips alone also run drawn with cairo alone
// (RawScene.h), in the same run, the renderer's goal being at most 1.3 times the better
// of the two raw ways. Counters: rasters made per frame once the scene has settled.
// Each scene also runs from nothing (/renderer_first_frames): a new scene's first frames,
// while its rasters are being made, timed per frame, with the longest of them (on average).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "RawScene.h"
#include "RenderScenes.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Renderer.h"

using namespace platform;
using namespace benchscenes;

namespace {

// Frames each raw scene records: every scene's loops come back within them.
constexpr int kRecorded = 600;

struct FrameScene {
    const char* name;
    SceneOptions options;
    bool raw;  // drawn with cairo alone too (clips without filters or text)
};

const FrameScene kScenes[] = {
    {"BackdropOnly", {.clips = 0}, true},
    {"ClipsLoop4Poses", {}, true},
    {"TurnedClipsLoop4Poses", {.rotation = 30}, true},
    {"ScaledClipsLoop4Poses", {.scale = 1.5}, true},
    // Each clip at an angle of its own, and a scale of its own: poses no two clips share.
    {"60ClipsEachTurnedLoop4Poses", {.clips = 60, .turnEach = 7}, true},
    {"ClipsEachTurnedLoop4Poses", {.turnEach = 7}, true},
    {"200ClipsEachTurnedLoop4Poses", {.clips = 200, .turnEach = 7}, true},
    {"ClipsEachTurnedAndScaledLoop4Poses", {.turnEach = 7, .scaleEach = 0.1}, true},
    {"ClipsLoop5Poses", {.poses = 5}, true},
    {"ClipsLoop12Poses", {.poses = 12}, true},
    {"ClipsLoop50Poses", {.poses = 50}, true},
    {"StoppedClipsMoveWholePixels", {.step = 1}, true},
    {"StoppedClipsMoveQuarterPixels", {.step = 0.25}, true},
    {"StoppedClipsMoveOddFractions", {.step = 0.3}, true},
    {"ClipsLoop4PosesAllFading", {.fade = true}, true},
    // Twenty text fields over the clips, none of them changing.
    {"ClipsLoop4PosesUnderStillText", {.texts = 20}, false},
    // A tenth of the clips half transparent, a few glowing.
    {"ClipsLoop4PosesSomeFadedOrGlowing", {.effects = true}, false},
    // The same with every clip stopped: a frame drawn again with nothing changed.
    {"NothingMovesSomeFadedOrGlowing", {.effects = true, .still = true}, false},
};

void renderer(benchmark::State& state, const SceneOptions& o) {
    Scene scene(o);
    // Every loop twice over: whatever comes back has its raster.
    for (int i = 0; i < kRecorded; ++i) {
        scene.tick();
        Renderer::renderFrame(*scene.stage, scene.frame);
    }
    const std::uint64_t made = RasterCache::keptCount();
    for (auto _ : state) {
        scene.tick();
        Renderer::renderFrame(*scene.stage, scene.frame);
        benchmark::DoNotOptimize(scene.frame.data());
    }
    state.counters["rasters_made_per_frame"] =
        benchmark::Counter(double(RasterCache::keptCount() - made) / double(state.iterations()));
}

// Frames a new scene is timed for from nothing: two rounds of a four-pose loop, the first
// drawn without rasters, the second making them.
constexpr int kFirstFrames = 8;

void firstFrames(benchmark::State& state, const SceneOptions& o) {
    double longestSum = 0;
    for (auto _ : state) {
        Scene scene(o);
        double total = 0, longest = 0;
        for (int i = 0; i < kFirstFrames; ++i) {
            const auto from = std::chrono::steady_clock::now();
            scene.tick();
            Renderer::renderFrame(*scene.stage, scene.frame);
            benchmark::DoNotOptimize(scene.frame.data());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
            total += s;
            longest = std::max(longest, s);
        }
        state.SetIterationTime(total / kFirstFrames);
        longestSum += longest;
    }
    state.counters["longest_frame_ms"] = benchmark::Counter(longestSum * 1000, benchmark::Counter::kAvgIterations);
}

void raw(benchmark::State& state, const SceneOptions& o, RawScene::Way way) {
    RawScene scene(o, kRecorded, way);
    BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.data()),
                                                                  CAIRO_FORMAT_RGB24, kWidth, kHeight, frame.stride());
    for (auto _ : state) {
        scene.drawFrame(target);
        benchmark::DoNotOptimize(frame.data());
    }
    cairo_surface_destroy(target);
    if (way == RawScene::Way::Sprites) state.counters["sprites"] = double(scene.spriteCount());
}

[[maybe_unused]] const bool registered = [] {
    for (const FrameScene& s : kScenes) {
        const SceneOptions o = s.options;
        benchmark::RegisterBenchmark((std::string("BM_Frame_") + s.name + "/renderer").c_str(),
                                     [o](benchmark::State& st) { renderer(st, o); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Frame_") + s.name + "/renderer_first_frames").c_str(),
                                     [o](benchmark::State& st) { firstFrames(st, o); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        if (!s.raw) continue;
        benchmark::RegisterBenchmark((std::string("BM_Frame_") + s.name + "/raw_cairo_vector").c_str(),
                                     [o](benchmark::State& st) { raw(st, o, RawScene::Way::Vector); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Frame_") + s.name + "/raw_cairo_sprites").c_str(),
                                     [o](benchmark::State& st) { raw(st, o, RawScene::Way::Sprites); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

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
