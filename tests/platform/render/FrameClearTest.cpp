// A whole frame starts from the background colour, unless an opaque upright bitmap at the
// bottom covers it: what the last frame left must never show.

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

using namespace platform;

TEST(FrameClear, nothingOfTheLastFrameShows) {
    struct Case {
        const char* what;
        bool transparent;
        double x, scale, rotation;
        bool covers;  // otherwise the background shows at the top-left corner
    } cases[] = {
        {"an opaque backdrop in place", false, 0, 1, 0, true},
        {"an opaque backdrop zoomed in", false, -20, 1.25, 0, true},
        {"an opaque backdrop zoomed out", false, 0, 0.9, 0, true},
        {"an opaque backdrop moved right", false, 10, 1, 0, false},
        {"an opaque backdrop turned", false, 5, 2, 10, false},
        {"a transparent backdrop", true, 0, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<Stage>(80, 50);
        // Transparent at the top-left corner, green elsewhere.
        auto pixels = std::make_shared<BitmapData>(100, 60, c.transparent, 0xFF00FF00);
        if (c.transparent) pixels->fillRect({0, 0, 20, 20}, 0);
        auto backdrop = std::make_shared<Bitmap>(pixels);
        backdrop->setPosition(c.x, 0);
        backdrop->setScale(c.scale);
        backdrop->setRotation(c.rotation);
        stage->addChild(backdrop);
        BitmapData frame(80, 50, false, 0xFFFF0000);  // the last frame: all red
        Renderer::renderFrame(*stage, frame, 0x000080);
        int red = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 80; ++x) red += (frame.getPixel32(x, y) & 0xFFFF0000) == 0xFFFF0000;
        EXPECT_EQ(red, 0);
        EXPECT_EQ(frame.getPixel32(1, 1), c.covers ? 0xFF00FF00u : 0xFF000080u);
        EXPECT_EQ(frame.getPixel32(79, 49), 0xFF00FF00u);
    }
}
