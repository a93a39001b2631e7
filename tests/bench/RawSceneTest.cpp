// The frame benchmarks compare the renderer with the clip scenes drawn by cairo alone: that
// drawing must show the same picture, or the comparison measures less work on one side.
// What may differ: edges of shapes the renderer paints from rasters made at a phase rounded
// to 1/64 pixel (cairo samples 15 rows a pixel, so a near-level edge can shift by a sample).

#include <gtest/gtest.h>

#include "../bench/RawScene.h"
#include "platform/render/Renderer.h"

using namespace benchscenes;

TEST(RawScene, drawsWhatTheRendererDraws) {
    struct Case {
        const char* what;
        SceneOptions options;
    } cases[] = {
        {"clips looping over four poses", {}},
        {"turned clips", {.rotation = 30}},
        {"scaled clips", {.scale = 1.5}},
        {"clips looping over fifty poses", {.poses = 50}},
        {"stopped clips moving by fractions", {.step = 0.3}},
        {"fading clips", {.fade = true}},
    };
    constexpr int kFrames = 8;
    for (const auto& c : cases) {
        for (auto way : {RawScene::Way::Vector, RawScene::Way::Sprites}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(way == RawScene::Way::Vector ? "vector" : "sprites");
            RawScene raw(c.options, kFrames, way);
            Scene scene(c.options);
            BitmapData frame(kWidth, kHeight, false, 0xFF000000);
            cairo_surface_t* target = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(frame.data()), CAIRO_FORMAT_RGB24, kWidth, kHeight, frame.stride());
            for (int f = 0; f < kFrames; ++f) {
                scene.tick();
                Renderer::renderFrame(*scene.stage, scene.frame);
                raw.drawFrame(target);
                int off = 0;
                unsigned worst = 0;
                for (int i = 0; i < kWidth * kHeight; ++i) {
                    unsigned m = 0;
                    for (int s = 0; s < 24; s += 8)
                        m = std::max(m, unsigned(std::abs(int(frame.data()[i] >> s & 0xFF) -
                                                          int(scene.frame.data()[i] >> s & 0xFF))));
                    worst = std::max(worst, m);
                    off += m > 8;
                }
                EXPECT_LE(worst, 32u) << "frame " << f;
                // A clip's blob or bitmap left out would leave tens of thousands of pixels off.
                EXPECT_LE(off, kWidth * kHeight / 1000) << "frame " << f;
            }
            cairo_surface_destroy(target);
        }
    }
}
