// The blur overlay behind pause screens and close-ups: made once per pause, it has to
// fit within a frame.

#include <benchmark/benchmark.h>

#include "RenderScenes.h"
#include "platform/render/FastBlur.h"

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

// Snapshot on black, blur and darkening, as the overlay is made.
void BM_OverlayPicture(benchmark::State& state) {
    Scene scene({});
    Rectangle clip{0, 0, kWidth, kHeight};
    ColorMatrixFilter darken{{0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 1, 0}};
    for (auto _ : state) {
        BitmapData overlay(kWidth, kHeight, false, 0xFF000000);
        overlay.draw(*scene.stage, {}, nullptr, BlendMode::Normal, &clip);
        pixels::fastBoxBlur(overlay, 12, 12, 3);
        overlay.applyFilter(overlay, overlay.rect(), {0, 0}, darken);
        benchmark::DoNotOptimize(overlay.data());
    }
}

}  // namespace

BENCHMARK(BM_FastBoxBlur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlayPicture)->Unit(benchmark::kMillisecond);
