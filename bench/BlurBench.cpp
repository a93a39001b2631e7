// The blur overlay behind pause screens and close-ups: made once per pause, it has to
// fit within a frame (40 ms at 25 fps, with the frame's own drawing besides).

#include <benchmark/benchmark.h>

#include "RenderScenes.h"
#include "platform/render/FastBlur.h"
#include "puzzleAdventure/tools/effects/Blurator.h"

using namespace platform;
using namespace benchscenes;

namespace {

// The blur alone, on a noisy full-screen picture.
void BM_FastBoxBlur(benchmark::State& state) {
    auto picture = noise(kWidth, kHeight, false);
    for (auto _ : state) {
        pixels::fastBoxBlur(*picture, 12, 12, 3);
        benchmark::DoNotOptimize(picture->data());
    }
}

// The same on the halved picture, as the overlay blurs.
void BM_BackdropBlur(benchmark::State& state) {
    auto picture = noise(kWidth, kHeight, false);
    for (auto _ : state) {
        pixels::backdropBlur(*picture, 12, 12, 3);
        benchmark::DoNotOptimize(picture->data());
    }
}

// The overlay's picture of a full scene: snapshot on black, blur and darkening.
void BM_OverlayPicture(benchmark::State& state) {
    Scene scene({});
    for (auto _ : state) {
        auto picture = puzzleAdventure::tools::effects::Blurator::makePicture(*scene.stage);
        benchmark::DoNotOptimize(picture->data());
    }
}

// A whole `blur` over a location: the previous overlay freed, the new one made, placed and fading in.
void BM_BluratorBlur(benchmark::State& state) {
    Scene scene({});
    auto location = std::make_shared<Sprite>();
    while (scene.stage->numChildren() > 0) location->addChild(scene.stage->getChildAt(0));
    scene.stage->addChild(location);
    puzzleAdventure::tools::effects::Blurator blurator(location, true);
    for (auto _ : state) {
        blurator.blur();
        benchmark::DoNotOptimize(blurator.overlay().get());
    }
}

}  // namespace

BENCHMARK(BM_FastBoxBlur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackdropBlur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlayPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BluratorBlur)->Unit(benchmark::kMillisecond);
