// Frame rendering cost: a full-screen backdrop and many small animated clips,
// ticked and drawn once per iteration, as the game does at 25 fps.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

constexpr int kWidth = 1280, kHeight = 800;

std::shared_ptr<BitmapData> noise(int w, int h, bool transparent) {
    auto b = std::make_shared<BitmapData>(w, h, transparent, 0);
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            std::uint32_t a =
                transparent ? ((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 4 ? 255 : 0) : 255;
            b->setPixel32(x, y, (a << 24) | (s >> 8 & 0xFFFFFF));
        }
    return b;
}

// A clip of four frames: a vector blob and a small bitmap moving and turning.
std::shared_ptr<const TimelineData> clipTimeline(std::shared_ptr<BitmapData> sprite) {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = 4;
    TimelinePlacement blob;
    blob.name = "blob";
    blob.factory = [] {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0xFFAA33);
        s->graphics().drawCircle(0, 0, 12);
        s->graphics().beginFill(0x3366FF, 0.7);
        s->graphics().drawRoundRect(-8, -4, 16, 8, 4);
        return s;
    };
    blob.firstFrame = 1, blob.lastFrame = 4;
    blob.keys = {{1, 0, 0, 1, 1, 0, 1, true}, {4, 10, 6, 1.2, 1.2, 45, 1, false}};
    TimelinePlacement icon;
    icon.name = "icon";
    icon.factory = [sprite] { return std::make_shared<Bitmap>(sprite); };
    icon.firstFrame = 1, icon.lastFrame = 4;
    icon.depth = 1;
    icon.keys = {{1, 16, 0, 1, 1, 0, 1, true}, {4, 20, 4, 1, 1, 0, 1, false}};
    t->placements = {blob, icon};
    t->normalise();
    return t;
}

struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(kWidth, kHeight);
    BitmapData frame{kWidth, kHeight, false, 0xFF000000};

    explicit Scene(int clips, bool effects) {
        stage->addChild(std::make_shared<Bitmap>(noise(kWidth, kHeight, false)));
        auto timeline = clipTimeline(noise(32, 32, true));
        for (int i = 0; i < clips; ++i) {
            auto clip = std::make_shared<MovieClip>(timeline);
            clip->setPosition(40 + (i % 10) * 120, 40 + (i / 10) * 75);
            clip->gotoAndPlay(1 + i % 4);
            if (effects && i % 10 == 0) clip->setAlpha(0.5);
            if (effects && i % 25 == 0) clip->setFilters({GlowFilter{0xFFFFCD, 0.5, 8, 8, 2, 3}});
            stage->addChild(clip);
        }
    }
};

void runFrames(benchmark::State& state, bool effects) {
    Scene scene(int(state.range(0)), effects);
    for (auto _ : state) {
        scene.stage->tickFrame();
        Renderer::renderFrame(*scene.stage, scene.frame);
        benchmark::DoNotOptimize(scene.frame.data());
    }
}

void BM_Frame(benchmark::State& state) { runFrames(state, false); }
// A tenth of the clips half transparent, a few glowing.
void BM_FrameWithEffects(benchmark::State& state) { runFrames(state, true); }

// The pause backdrop: a snapshot of the whole scene on black, blurred 12 × 12 in three
// passes and darkened; made once per pause, so a few frames' worth is acceptable.
void BM_BlurOverlay(benchmark::State& state) {
    Scene scene(100, false);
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
    Scene scene(100, false);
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
BENCHMARK(BM_FrameWithEffects)->Arg(100)->Unit(benchmark::kMillisecond);
