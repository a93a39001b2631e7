// The minigame benchmarks draw their scene into a frame marked transparent but cleared opaque, so
// that the drawing makes no pass forcing its alpha afterwards (the game's own frame makes none).
// That frame must get the very picture an opaque frame gets, and stay opaque: otherwise the
// benchmarks would time another picture than the game's.

#include <gtest/gtest.h>

#include "../bench/RenderScenes.h"
#include "platform/render/Renderer.h"

using namespace benchscenes;

TEST(FrameTarget, transparentFrameClearedOpaqueGetsTheOpaqueFramesPicture) {
    struct Case {
        const char* what;
        SceneOptions options;
    } cases[] = {
        {"clips over the backdrop", {}},
        {"half transparent and glowing clips", {.effects = true}},
        {"text over turned and scaled clips", {.rotation = 30, .scale = 1.5, .texts = 20}},
        {"fading clips", {.fade = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(c.options);
        BitmapData opaque(kWidth, kHeight, false, 0xFF000000), marked(kWidth, kHeight, true, 0xFF000000);
        for (int f = 0; f < 8; ++f) {
            scene.tick();
            for (BitmapData* frame : {&opaque, &marked}) {
                frame->fillRect(frame->rect(), 0xFF000000);
                Renderer::draw(*scene.stage, *frame, scene.stage->concatenatedMatrix());
            }
            // The first frames make the kept rasters the later ones are painted from.
            if (f < 4) continue;
            int differing = 0, seeThrough = 0;
            for (int i = 0; i < kWidth * kHeight; ++i) {
                differing += opaque.data()[i] != marked.data()[i];
                seeThrough += marked.data()[i] >> 24 != 0xFF;
            }
            EXPECT_EQ(differing, 0) << "frame " << f;
            EXPECT_EQ(seeThrough, 0) << "frame " << f;
        }
    }
}
