// A fill works in blocks with a tail: runs shorter than, equal to and just past a block, and
// rectangles partly outside or on fractional pixels, must each be covered exactly.

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

using namespace platform;

namespace {

int countOf(const BitmapData& b, std::uint32_t argb) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.getPixel32(x, y) == argb;
    return n;
}

}  // namespace

TEST(FillRect, aFillCoversExactlyItsRectangle) {
    struct Case {
        Rectangle r;
        int pixels;
    } cases[] = {
        {{3, 2, 0, 4}, 0},   {{3, 2, 1, 4}, 4},    {{3, 2, 15, 1}, 15}, {{0, 0, 16, 2}, 32}, {{5, 1, 17, 3}, 51},
        {{1, 1, 33, 1}, 33}, {{-4, -4, 8, 8}, 16}, {{36, 0, 40, 1}, 4}, {{2.5, 0, 1, 1}, 2}, {{0, 0, 40, 20}, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.x << "," << c.r.y << " " << c.r.width << "x" << c.r.height);
        BitmapData b(40, 20, false, 0xFF000000);
        b.fillRect(c.r, 0xFF00FF00);
        EXPECT_EQ(countOf(b, 0xFF00FF00), c.pixels);
        EXPECT_EQ(countOf(b, 0xFF000000), 800 - c.pixels);
    }
}
