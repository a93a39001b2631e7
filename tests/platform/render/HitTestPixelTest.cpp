// Per-pixel alpha hit tests over a fixture with clear, opaque and half-transparent pixels.

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {
// alpha_steps.png: one row of four pixels with alpha 0, 255, 100 and 200.
std::shared_ptr<BitmapData> alphaSteps() {
    auto b = BitmapData::decodeFile(std::string(HOPA_TEST_DATA) + "/alpha_steps.png");
    EXPECT_TRUE(b);
    return b;
}

struct PixelCase {
    int pixel;
    unsigned threshold;
    bool hit;
};

const PixelCase kCases[] = {
    {0, 0, false}, {0, 127, false},  // fully transparent: never
    {1, 0, true},  {1, 127, true},   // opaque: always
    {2, 0, true},  {2, 127, false},  // alpha 100
    {3, 0, true},  {3, 127, true},   // alpha 200
};
}  // namespace

struct ParentPlace {
    const char* name;
    Matrix matrix;
};
// Test names show the case, not the bytes of the matrix.
void PrintTo(const ParentPlace& p, std::ostream* out) { *out << p.name; }

class HitTestPixelTest : public ::testing::TestWithParam<ParentPlace> {};

TEST_P(HitTestPixelTest, alphaAgainstThreshold) {
    auto stage = std::make_shared<Stage>(400, 400);
    auto parent = std::make_shared<Sprite>();
    parent->setMatrix(GetParam().matrix);
    auto bitmap = std::make_shared<Bitmap>(alphaSteps());
    bitmap->setPosition(3, 2);
    parent->addChild(bitmap);
    stage->addChild(parent);
    ASSERT_EQ(bitmap->bitmapData()->getPixel32(2, 0) >> 24, 100u);
    for (const auto& c : kCases) {
        // The centre of the pixel, and a point near its corner.
        for (Point local : {Point{c.pixel + 0.5, 0.5}, Point{c.pixel + 0.1, 0.9}}) {
            Point global = bitmap->localToGlobal(local);
            EXPECT_EQ(bitmap->hitTestPixel(global.x, global.y, c.threshold), c.hit)
                << "pixel " << c.pixel << " threshold " << c.threshold << " at " << local.x << "," << local.y;
        }
    }
    Point outside = bitmap->localToGlobal({4.5, 0.5});
    EXPECT_FALSE(bitmap->hitTestPixel(outside.x, outside.y, 0));
    Point below = bitmap->localToGlobal({1.5, 1.5});
    EXPECT_FALSE(bitmap->hitTestPixel(below.x, below.y, 0));
    // The parent sees the same pixels through its child.
    Point opaque = bitmap->localToGlobal({1.5, 0.5});
    EXPECT_TRUE(parent->hitTestPixel(opaque.x, opaque.y, 127));
}

INSTANTIATE_TEST_SUITE_P(Parents, HitTestPixelTest,
                         ::testing::Values(ParentPlace{"untransformed", Matrix{}},
                                           ParentPlace{"scaledAndTurned", Matrix::compose(200, 100, 10, 6, 90)},
                                           ParentPlace{"turnedBack", Matrix::compose(50, 300, 4, 4, -30)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HitTestPixel, vectorFillOpacityAndHiddenChildren) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto holder = std::make_shared<Sprite>();
    auto faint = std::make_shared<Shape>();
    faint->graphics().beginFill(0xFF0000, 0.4);  // alpha 102
    faint->graphics().drawRect(0, 0, 10, 10);
    auto hidden = std::make_shared<Shape>();
    hidden->graphics().beginFill(0x00FF00);
    hidden->graphics().drawRect(20, 0, 10, 10);
    hidden->setVisible(false);
    holder->addChild(faint);
    holder->addChild(hidden);
    holder->setPosition(10, 10);
    stage->addChild(holder);

    EXPECT_TRUE(holder->hitTestPixel(15, 15, 0));
    EXPECT_FALSE(holder->hitTestPixel(15, 15, 127));
    EXPECT_FALSE(holder->hitTestPixel(35, 15, 0));  // invisible child
    EXPECT_FALSE(holder->hitTestPixel(5, 5, 0));
    // The tested node's own opacity and visibility do not count: it is drawn as it is.
    holder->setAlpha(0.1);
    EXPECT_TRUE(holder->hitTestPixel(15, 15, 0));
    hidden->setVisible(true);
    EXPECT_TRUE(holder->hitTestPixel(35, 15, 127));
    // Drawing more after a test: the new area counts (bounds are not stale).
    EXPECT_FALSE(holder->hitTestPixel(55, 15, 0));
    hidden->graphics().drawRect(40, 0, 10, 10);
    EXPECT_TRUE(holder->hitTestPixel(55, 15, 0));
    EXPECT_NEAR(hidden->getBounds(hidden.get()).right(), 50, 1);
}
