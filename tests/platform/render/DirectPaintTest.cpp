// Kept rasters, layers and bitmaps painted straight into the pixels give the very frames
// cairo paints: at the target's edges, within clips and masks of their parents, faded,
// added, and where a clip cuts within pixels (cairo's turn).

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/support/PixelDifference.h"

using namespace platform;
using test::maxDifference;

namespace {

// Drawn around the origin, so the shape reaches r to the left of and above its position. Both
// fills are translucent and overlap, and the rectangle often ends within pixels: for r = 9 it
// starts at (-4.5, -3) and is 9 by 4.5.
std::shared_ptr<Shape> blob(std::uint32_t rgb, double r) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, 0.9);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().beginFill(0x3366FF, 0.6);
    s->graphics().drawRect(-r / 2, -r / 3, r, r / 2);
    return s;
}

std::shared_ptr<BitmapData> stripes(int w, int h, bool transparent) {
    auto b = std::make_shared<BitmapData>(w, h, transparent, 0);
    // Neighbouring pixels differ, so a picture painted one pixel off cannot pass unnoticed. At
    // (10, 0) red is 90 and, when transparent, alpha is 370 % 256 = 114. Without transparency
    // alpha is 255 throughout.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->setPixel32(x, y,
                          std::uint32_t(transparent ? (x * 37 + y * 11) % 256 : 255) << 24 |
                              std::uint32_t(x * 9 % 256) << 16 | std::uint32_t(y * 13 % 256) << 8 | 0x40);
    return b;
}

// A clip of a blob faded (a layer), a blob at full opacity (a raster) and a bitmap.
std::shared_ptr<Sprite> cluster(double alpha, bool opaqueBitmap) {
    // The order of the children counts: the fading case below changes the alpha of child 0, the
    // faded sprite.
    auto c = std::make_shared<Sprite>();
    auto faded = std::make_shared<Sprite>();
    faded->addChild(blob(0xFFFFFF, 7));
    faded->setAlpha(alpha);
    c->addChild(faded);
    auto plain = blob(0xFFAA33, 9);
    plain->setPosition(14, 4);
    c->addChild(plain);
    // stripes() asks whether the bitmap is transparent, so the flag is turned round here.
    auto icon = std::make_shared<Bitmap>(stripes(11, 9, !opaqueBitmap));
    icon->setPosition(-6, 10);
    c->addChild(icon);
    return c;
}

// One scene. build puts the nodes on the stage once and returns a function that is called with the
// frame number before each drawing.
struct Case {
    const char* what;
    // Builds the scene on the stage; answers what moves each frame.
    std::function<std::function<void(int)>(Stage&)> build;
    bool viaDraw = false;  // drawn with Renderer::draw and a clip within pixels, not as a frame
};

// Runs a scene for six frames with direct painting on or off and returns them all. Both runs build
// their own stage, so neither can profit from what the other has kept.
std::vector<std::shared_ptr<BitmapData>> frames(const Case& c, bool direct) {
    // The setting belongs to the renderer as a whole, so it has to be put back before returning,
    // or later tests would run without direct painting.
    Renderer::setDirectPaints(direct);
    auto stage = std::make_shared<Stage>(120, 90);
    // An opaque backdrop of many colours over the whole stage, so faded and added pixels are
    // blended with something different from place to place.
    stage->addChild(std::make_shared<Bitmap>(stripes(120, 90, false)));
    auto eachFrame = c.build(*stage);
    std::vector<std::shared_ptr<BitmapData>> out;
    for (int i = 0; i < 6; ++i) {
        // The stage lives on from frame to frame, which lets rasters made for one frame be used in
        // the following ones.
        eachFrame(i);
        // A new bitmap each time, filled with a half transparent colour. In the case drawn under a
        // clip this colour stays outside the clip and is compared too.
        auto frame = std::make_shared<BitmapData>(120, 90, true, 0x80204060);
        if (c.viaDraw) {
            // Spans 10.5..80.5 by 8.25..68.75, so all four edges run through pixels.
            const Rectangle clip{10.5, 8.25, 70, 60.5};
            frame->draw(*stage, {}, nullptr, BlendMode::Normal, &clip);
        } else {
            Renderer::renderFrame(*stage, *frame);
        }
        out.push_back(frame);
    }
    Renderer::setDirectPaints(true);
    return out;
}

}  // namespace

TEST(DirectPaint, framesAreThoseCairoPaints) {
    const Case cases[] = {
        {"moving by whole pixels, faded, across the edges",
         [](Stage& s) {
             auto c = cluster(0.6, false);
             s.addChild(c);
             // Goes from (-8, -5) to (107, 80) on a stage of 120 by 90, so the cluster is cut off
             // at the top left first and at the bottom right last.
             return [c](int i) { c->setPosition(-8 + i * 23, -5 + i * 17); };
         }},
        {"fading and added",
         [](Stage& s) {
             auto c = cluster(0.5, true);
             c->setPosition(40, 30);
             auto added = cluster(1, false);
             added->setBlendMode(BlendMode::Add);
             added->setPosition(60, 45);
             s.addChild(c);
             s.addChild(added);
             return [c, added](int i) {
                 // The alphas run from 0.1 to 0.85 here and from 1 down to 0.4 for the added
                 // cluster, so the first frame also has the added one at full opacity.
                 c->getChildAt(0)->setAlpha(0.1 + 0.15 * i);
                 added->setAlpha(1 - 0.12 * i);
             };
         }},
        {"inside a parent clipped by a rectangle on whole pixels",
         [](Stage& s) {
             auto parent = std::make_shared<Sprite>();
             auto c = cluster(0.7, false);
             parent->addChild(c);
             auto mask = std::make_shared<Shape>();
             mask->graphics().beginFill(0xFFFFFF);
             // Covers 30..71 by 20..53, so the clip never splits a pixel. The cluster moves so
             // that different parts of it are cut.
             mask->graphics().drawRect(30, 20, 41, 33);
             s.addChild(parent);
             s.addChild(mask);
             parent->setMask(mask);
             return [c](int i) { c->setPosition(22 + i * 7, 15 + i * 5); };
         }},
        {"inside a parent masked by a circle, half transparent",
         [](Stage& s) {
             auto parent = std::make_shared<Sprite>();
             auto c = cluster(0.8, true);
             parent->addChild(c);
             parent->setAlpha(0.7);
             auto mask = std::make_shared<Shape>();
             mask->graphics().beginFill(0xFFFFFF);
             // A round mask cannot be reduced to a rectangle, and its rim covers pixels partly.
             mask->graphics().drawCircle(55, 45, 22);
             s.addChild(parent);
             s.addChild(mask);
             parent->setMask(mask);
             return [c](int i) { c->setPosition(35 + i * 6, 30 + i * 3); };
         }},
        {"inside a parent clipped within pixels",
         [](Stage& s) {
             auto parent = std::make_shared<Sprite>();
             auto c = cluster(0.6, false);
             parent->addChild(c);
             auto mask = std::make_shared<Shape>();
             mask->graphics().beginFill(0xFFFFFF);
             // Covers 30.5..70.5 by 20.25..53.25: the rim pixels are covered by a half, a quarter
             // or three quarters.
             mask->graphics().drawRect(30.5, 20.25, 40, 33);
             s.addChild(parent);
             s.addChild(mask);
             parent->setMask(mask);
             return [c](int i) { c->setPosition(30 + i * 4, 22 + i * 2); };
         }},
        {"smoothed bitmaps upright on whole pixels, and turned",
         [](Stage& s) {
             auto a = std::make_shared<Bitmap>(stripes(17, 12, true), true);
             auto b = std::make_shared<Bitmap>(stripes(17, 12, false), true);
             s.addChild(a);
             s.addChild(b);
             return [a, b](int i) {
                 a->setPosition(5 + i * 9, 7 + i * 4);
                 b->setPosition(100 - i * 8, 60 - i * 5);
                 // Upright in even frames and turned by 20 degrees in odd ones, so the same bitmap
                 // switches back and forth between the two placements.
                 b->setRotation(i % 2 ? 20 : 0);
             };
         }},
        {"drawn under a clip within pixels",
         [](Stage& s) {
             auto c = cluster(0.6, false);
             s.addChild(c);
             return [c](int i) { c->setPosition(5 + i * 13, 3 + i * 11); };
         },
         true},
    };
    // The difference allowed is 0 in every channel. The first frame that differs ends the test,
    // and the trace names its scene.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto byCairo = frames(c, false);
        const auto direct = frames(c, true);
        for (size_t i = 0; i < direct.size(); ++i)
            ASSERT_EQ(maxDifference(*direct[i], *byCairo[i]), 0u) << "frame " << i;
    }
}

// Source and target are the same pixels here, moved by (3, 2). Painting row by row without a copy
// would read rows it had already overwritten: row 0 lands on row 2, which is itself still to be
// read.
TEST(DirectPaint, aBitmapDrawnIntoItsOwnPixelsIsPaintedAsCairoPaintsIt) {
    std::shared_ptr<BitmapData> got[2];
    for (bool direct : {false, true}) {
        Renderer::setDirectPaints(direct);
        auto pixels = stripes(23, 14, true);
        auto holder = std::make_shared<Sprite>();
        auto self = std::make_shared<Bitmap>(pixels);
        self->setPosition(3, 2);
        holder->addChild(self);
        pixels->draw(*holder);
        // The flag serves as the index: false gives 0, cairo's picture, and true gives 1, the
        // direct one.
        got[direct] = pixels;
    }
    Renderer::setDirectPaints(true);
    EXPECT_EQ(maxDifference(*got[0], *got[1]), 0u);
}
