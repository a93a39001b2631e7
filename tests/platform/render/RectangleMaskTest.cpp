// A mask that is one opaque upright rectangle on whole pixels is drawn as a clip: it must
// cut exactly as the same drawing does as a mask, outlines and scaling included; other
// rectangles stay masks.

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/support/PixelDifference.h"

using namespace platform;
using test::maxDifference;

namespace {

struct Case {
    const char* what;
    std::function<void(Graphics&)> mask;
    double scale = 1;  // of the masked clip and its mask, as the content is scaled to the window
    double alpha = 1;  // of the masked clip
    bool cutsCorner = true;
};

// A picture of a clip wider than its mask; the mask drawn as a Sprite with an empty child,
// which no renderer can take for a plain rectangle, when `asLayer`.
std::shared_ptr<BitmapData> draw(const Case& c, bool asLayer) {
    auto stage = std::make_shared<Stage>(160, 120);
    stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(160, 120, false, 0xFF102030)));
    auto clip = std::make_shared<Sprite>();
    auto picture = std::make_shared<BitmapData>(140, 100, true, 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 140; ++x) picture->setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 1.8) << 16 | y * 2u);
    clip->addChild(std::make_shared<Bitmap>(picture));
    auto blob = std::make_shared<Shape>();
    blob->graphics().beginFill(0xFFAA33);
    blob->graphics().drawCircle(70, 50, 45);
    clip->addChild(blob);
    clip->setScale(c.scale);
    clip->setAlpha(c.alpha);
    stage->addChild(clip);
    std::shared_ptr<DisplayObject> mask;
    if (asLayer) {
        auto sprite = std::make_shared<Sprite>();
        c.mask(sprite->graphics());
        sprite->addChild(std::make_shared<Shape>());
        mask = sprite;
    } else {
        auto shape = std::make_shared<Shape>();
        c.mask(shape->graphics());
        mask = shape;
    }
    mask->setScale(c.scale);
    stage->addChild(mask);
    clip->setMask(mask);
    auto frame = std::make_shared<BitmapData>(160, 120, false, 0xFF000000);
    for (int i = 0; i < 3; ++i) Renderer::renderFrame(*stage, *frame);
    return frame;
}

TEST(RectangleMask, cutsAsTheSameDrawingDoesAsAMask) {
    const Case cases[] = {
        {"on whole pixels",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(10, 10, 60, 40);
         }},
        {"at fractions of a pixel",
         [](Graphics& g) {
             g.beginFill(0xFFFFFF);
             g.drawRect(10.3, 12.6, 50.5, 30.25);
             g.endFill();
         }},
        {"drawn from its far corner",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(90.5, 70, -60, -40.5);
         }},
        // The hairline's outer half lies off the frame.
        {"covering the frame, outlined by a hairline and scaled, as the window's content",
         [](Graphics& g) {
             g.lineStyle(0, 0, 1);
             g.beginFill(0, 1);
             g.drawRect(0, 0, 160 / 1.3, 120 / 1.3);
             g.endFill();
         },
         1.3, 1, false},
        {"outlined thickly",
         [](Graphics& g) {
             g.lineStyle(5, 0xFF0000);
             g.beginFill(0);
             g.drawRect(20.5, 15.5, 70, 50);
         }},
        {"over a half transparent clip",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(15, 20, 70, 50);
         },
         1, 0.5},
        {"scaled onto whole pixels",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(10, 20, 50, 30);
         },
         1.5},
        // Not plain rectangles: drawn as masks either way.
        {"half transparent",
         [](Graphics& g) {
             g.beginFill(0, 0.5);
             g.drawRect(10, 10, 60, 40);
         }},
        {"outlined by a half transparent line",
         [](Graphics& g) {
             g.lineStyle(4, 0, 0.5);
             g.beginFill(0);
             g.drawRect(10, 10, 60, 40);
         }},
        {"two rectangles",
         [](Graphics& g) {
             g.beginFill(0);
             g.drawRect(10, 10, 30, 40);
             g.drawRect(60, 10, 30, 40);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto got = draw(c, false), want = draw(c, true);
        EXPECT_LE(maxDifference(*got, *want), 2u);
        // The mask cuts: the backdrop shows at a corner.
        if (c.cutsCorner) EXPECT_EQ(got->getPixel32(155, 115), 0xFF102030u);
        else EXPECT_NE(got->getPixel32(155, 115), 0xFF102030u);
    }
}

}  // namespace
