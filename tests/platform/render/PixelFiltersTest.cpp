// Filters applied to bitmaps: blur, glow, colour matrix and displacement map.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/display/BitmapData.h"

using namespace platform;

namespace {
unsigned alphaAt(const BitmapData& b, int x, int y) { return b.getPixel32(x, y) >> 24; }
unsigned channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFF; }

// A square of `size` with a centred block of 2 · half + 1 pixels.
std::shared_ptr<BitmapData> centredBlock(int size, int half) {
    // The sizes passed are odd, so integer division finds the true middle: size 21 with half 0
    // fills only pixel 10 on each axis, and size 41 with half 2 fills 18 to 22.
    auto b = std::make_shared<BitmapData>(size, size, true, 0);
    b->fillRect({double(size / 2 - half), double(size / 2 - half), double(2 * half + 1), double(2 * half + 1)},
                0xFFFFFFFF);
    return b;
}

unsigned totalAlpha(const BitmapData& b) {
    unsigned total = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) total += alphaAt(b, x, y);
    return total;
}

// The far edges are exclusive, so the last red column and row are 24. The glow cases probe at x =
// 3, two pixels outside, and x = 6, one pixel in from the first red column.
std::shared_ptr<BitmapData> redSquare() {  // 30 × 30, opaque red on 5..25
    auto b = std::make_shared<BitmapData>(30, 30, true, 0);
    b->fillRect({5, 5, 20, 20}, 0xFFFF0000);
    return b;
}

// The record holds a factory rather than a bitmap, so each run filters a fresh picture and
// building the table allocates none. The check receives both pictures because some cases compare
// them, while others look only at the result.
struct FilterCase {
    const char* name;
    std::function<std::shared_ptr<BitmapData>()> make;
    Filter filter;
    std::function<void(const BitmapData& before, const BitmapData& after)> check;
};
// Test names show the case, not the bytes of the record.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

// Non-zero up to `reach` pixels away, nothing beyond `limit`.
void blurSpreadsSymmetrically(const BitmapData& before, const BitmapData& after, int reach, int limit) {
    // The widths are odd, so c is the centre of the lit block. The bitmap has to be wide enough
    // for c + limit + 1: 10 + 3 = 13 of 21 in the one-pass case, 20 + 15 = 35 of 41 in the
    // three-pass case.
    int c = before.width() / 2;
    // Rounding of single pixels is why the sum may drift. One pixel of 255 shared evenly among 25
    // gives about 10 each, 250 in all, which is within 5 percent.
    EXPECT_NEAR(totalAlpha(after), totalAlpha(before), totalAlpha(before) * 0.05);  // coverage is kept
    EXPECT_LT(alphaAt(after, c, c), 255u);
    for (int d = 1; d <= limit; ++d) {
        unsigned v = alphaAt(after, c + d, c);
        EXPECT_EQ(alphaAt(after, c - d, c), v) << d;
        // Across and down round separately: at most one step apart.
        EXPECT_NEAR(alphaAt(after, c, c + d), v, 1) << d;
        EXPECT_EQ(alphaAt(after, c, c - d), alphaAt(after, c, c + d)) << d;
    }
    // The reach is where light must still show, and may be smaller than the limit: after three
    // passes the outermost pixels may round to zero, so nothing is asked between the two beyond
    // symmetry.
    EXPECT_GT(alphaAt(after, c + reach, c), 0u);
    EXPECT_GT(alphaAt(after, c, c + reach), 0u);
    EXPECT_EQ(alphaAt(after, c + limit + 1, c), 0u);
    EXPECT_EQ(alphaAt(after, c + limit + 1, c + limit + 1), 0u);
}

const FilterCase kCases[] = {
    {"blurOnePass", [] { return centredBlock(21, 0); }, BlurFilter{5, 5, 1},
     [](const BitmapData& b, const BitmapData& a) { blurSpreadsSymmetrically(b, a, 2, 2); }},
    {"blurThreePasses", [] { return centredBlock(41, 2); }, BlurFilter{8, 8, 3},
     [](const BitmapData& b, const BitmapData& a) { blurSpreadsSymmetrically(b, a, 2 + 8, 2 + 12); }},
    {"blurOnlyAcross", [] { return centredBlock(21, 0); }, BlurFilter{4, 0, 1},
     [](const BitmapData&, const BitmapData& a) {
         // Only (10, 10) is lit at the start. A horizontal size of 4 must carry light two columns
         // across, while a vertical size of 0 must leave the row just below clear.
         EXPECT_GT(alphaAt(a, 12, 10), 0u);
         EXPECT_EQ(alphaAt(a, 10, 11), 0u);
     }},
    {"blurOpaqueKeepsEdges", [] { return std::make_shared<BitmapData>(16, 16, false, 0xFF808080); },
     BlurFilter{12, 12, 3},
     [](const BitmapData&, const BitmapData& a) {
         // A blur that took the outside as clear or black would darken the corner and the bottom
         // row. A uniform grey must come out exactly the same there.
         EXPECT_EQ(a.getPixel32(0, 0), 0xFF808080u);
         EXPECT_EQ(a.getPixel32(8, 15), 0xFF808080u);
     }},
    {"colorMatrixDarkens",
     [] {
         auto b = std::make_shared<BitmapData>(2, 1, true, 0);
         // Both pixels have the colour 200, 100, 50 and differ only in alpha. The matrix works on
         // straight colours, so 0.7 gives 140, 70, 35 for both, and the alpha row, a plain 1,
         // keeps 255 and 128.
         b->setPixel32(0, 0, 0xFFC86432);
         b->setPixel32(1, 0, 0x80C86432);
         return b;
     },
     ColorMatrixFilter{{0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 1, 0}},
     [](const BitmapData&, const BitmapData& a) {
         for (int x = 0; x < 2; ++x) {
             std::uint32_t p = a.getPixel32(x, 0);
             EXPECT_NEAR(channel(p, 16), 140, 2);
             EXPECT_NEAR(channel(p, 8), 70, 2);
             EXPECT_NEAR(channel(p, 0), 35, 2);
         }
         EXPECT_EQ(alphaAt(a, 0, 0), 255u);
         EXPECT_EQ(alphaAt(a, 1, 0), 128u);
     }},
    {"colorMatrixOffsets", [] { return std::make_shared<BitmapData>(1, 1, true, 0xFF000000); },
     ColorMatrixFilter{{0, 0, 0, 0, 255, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.5, 0}},
     [](const BitmapData&, const BitmapData& a) {
         // The fifth number of each matrix row is added in units of 0 to 255, so black gains full
         // red. The alpha row halves 255 to 127.5, hence the tolerance of one.
         EXPECT_NEAR(channel(a.getPixel32(0, 0), 16), 255, 2);
         EXPECT_NEAR(alphaAt(a, 0, 0), 128, 1);
     }},
    {"innerGlowOnlyInsideEdges", redSquare, GlowFilter{0x00FF00, 1, 6, 6, 2, 1, true, false},
     [](const BitmapData&, const BitmapData& a) {
         EXPECT_GT(channel(a.getPixel32(6, 15), 8), 100u);  // just inside the edge: green
         // This pixel lies ten columns in from the edge, far more than a glow of size 6 reaches,
         // so it must match exactly.
         EXPECT_EQ(a.getPixel32(15, 15), 0xFFFF0000u);      // deep inside: untouched
         EXPECT_EQ(a.getPixel32(3, 15), 0u);                // outside: still clear
         // An inner glow recolours the shape without changing its coverage: the edge stays opaque.
         EXPECT_EQ(alphaAt(a, 6, 15), 255u);
     }},
    {"outerGlowOnlyOutside", redSquare, GlowFilter{0x00FF00, 1, 6, 6, 2, 1, false, false},
     [](const BitmapData&, const BitmapData& a) {
         EXPECT_GT(alphaAt(a, 3, 15), 0u);
         // getPixel32 gives the colour unmultiplied, so the green is nearly full even where the
         // glow itself is faint.
         EXPECT_GT(channel(a.getPixel32(3, 15), 8), 200u);
         // The shape lies over its own glow, so just inside the edge the red is exact, with no
         // green mixed in.
         EXPECT_EQ(a.getPixel32(6, 15), 0xFFFF0000u);
         EXPECT_EQ(a.getPixel32(0, 0), 0u);
     }},
    {"outerGlowKnockout", redSquare, GlowFilter{0x00FF00, 1, 6, 6, 2, 1, false, true},
     [](const BitmapData&, const BitmapData& a) {
         EXPECT_GT(alphaAt(a, 3, 15), 0u);
         EXPECT_EQ(a.getPixel32(15, 15), 0u);  // the shape itself is taken out
     }},
};

class PixelFilterTest : public ::testing::TestWithParam<FilterCase> {};
}  // namespace

TEST_P(PixelFilterTest, inPlace) {
    const auto& c = GetParam();
    auto before = c.make();
    auto after = before->clone();
    // The bitmap is both source and destination, so the filter must not read pixels it has already
    // overwritten. The clone above keeps the untouched picture for the check.
    after->applyFilter(*after, after->rect(), {0, 0}, c.filter);
    c.check(*before, *after);
}

// GoogleTest builds the test name from this string, so each case name must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Filters, PixelFilterTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplacementMap, movesPixelsByTheMap) {
    // Red 0 everywhere on the map: every pixel reads from 4 to its left (scale 8 → −4).
    auto map = std::make_shared<BitmapData>(16, 4, true, 0xFF000000);
    DisplacementMapFilter f;
    f.mapBitmap = map;
    f.componentX = DisplacementMapFilter::Channel::Red;
    f.componentY = DisplacementMapFilter::Channel::Green;
    f.scaleX = 8;
    // Green is 0 on the map as well, but a scale of 0 turns that into no vertical movement, so the
    // rows stay where they are.
    f.scaleY = 0;
    struct Case {
        DisplacementMapFilter::Mode mode;
        std::uint32_t atLeftEdge;  // what pixel (1, 1) shows: its source (−3, 1) is outside
    };
    const Case cases[] = {
        {DisplacementMapFilter::Mode::Wrap, 0xFF0000FF},    // wraps to (13, 1)
        {DisplacementMapFilter::Mode::Clamp, 0xFF00FF00},   // (0, 1)
        {DisplacementMapFilter::Mode::Ignore, 0xFF00FF00},  // unmoved: itself
        {DisplacementMapFilter::Mode::Color, 0xFFFFFF00},
    };
    for (const auto& c : cases) {
        // A new bitmap for each mode, because the filter writes into it and the next case would
        // otherwise start from displaced pixels.
        BitmapData b(16, 4, true, 0xFF00FF00);
        b.setPixel32(5, 1, 0xFFFF0000);
        b.setPixel32(13, 1, 0xFF0000FF);
        f.mode = c.mode;
        // The colour carries no alpha of its own. Together with the alpha of 1 below it makes the
        // 0xFFFFFF00 that the Color case expects.
        f.color = 0xFFFF00;
        f.alpha = 1;
        b.applyFilter(b, b.rect(), {0, 0}, f);
        EXPECT_EQ(b.getPixel32(9, 1), 0xFFFF0000u) << int(c.mode);
        // Pixel 5 now reads from pixel 1, which is green: the red has moved to 9 and leaves no
        // copy behind.
        EXPECT_EQ(b.getPixel32(5, 1), 0xFF00FF00u) << int(c.mode);
        EXPECT_EQ(b.getPixel32(1, 1), c.atLeftEdge) << int(c.mode);
    }
}

TEST(DisplacementMap, mapPointPlacesTheMap) {
    auto map = std::make_shared<BitmapData>(2, 2, true, 0xFF000000);
    DisplacementMapFilter f;
    f.mapBitmap = map;
    // The 2 × 2 map covers columns 6 and 7 of rows 1 and 2. Its colours are all 0, so with a scale
    // of 8 pixel (6, 1) reads from (2, 1). Row 3 lies below the map.
    f.mapPoint = {6, 1};
    f.scaleX = 8;
    f.mode = DisplacementMapFilter::Mode::Clamp;
    BitmapData b(10, 4, true, 0);
    b.setPixel32(2, 1, 0xFFFFFFFF);
    b.applyFilter(b, b.rect(), {0, 0}, f);
    EXPECT_EQ(b.getPixel32(6, 1), 0xFFFFFFFFu);  // under the map: moved
    EXPECT_EQ(b.getPixel32(2, 1), 0xFFFFFFFFu);  // outside it: unmoved
    EXPECT_EQ(b.getPixel32(6, 3), 0u);
}

TEST(ApplyFilter, fromAnotherBitmapAtAPoint) {
    BitmapData src(4, 4, true, 0xFF336699);
    BitmapData dst(10, 10, true, 0);
    // A matrix filter left at its defaults must change nothing, so this test sees only where the
    // pixels land.
    ColorMatrixFilter identity;
    // The 2 × 2 source rectangle lands on columns 5 and 6, rows 6 and 7. The clear pixels checked
    // below, at columns 4 and 7, touch that area from either side.
    dst.applyFilter(src, {1, 1, 2, 2}, {5, 6}, identity);
    EXPECT_EQ(dst.getPixel32(5, 6), 0xFF336699u);
    EXPECT_EQ(dst.getPixel32(6, 7), 0xFF336699u);
    EXPECT_EQ(dst.getPixel32(7, 7), 0u);
    EXPECT_EQ(dst.getPixel32(4, 6), 0u);
}

TEST(ApplyColorTransform, multipliersAndOffsetsWithinTheRect) {
    // The pixels start as alpha 128, red 255, green 128, blue 0. Inside the rectangle alpha
    // becomes 128 + 127 = 255, red 127.5 and blue 255, while green is left alone.
    BitmapData b(4, 1, true, 0x80FF8000);
    ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.blueOffset = 255;
    ct.alphaOffset = 127;
    b.applyColorTransform({0, 0, 2, 1}, ct);
    std::uint32_t p = b.getPixel32(0, 0);
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_NEAR(channel(p, 16), 128, 2);
    EXPECT_NEAR(channel(p, 8), 128, 2);
    EXPECT_EQ(channel(p, 0), 255u);
    EXPECT_NEAR(alphaAt(b, 3, 0), 128, 1);  // outside the rect
    EXPECT_NEAR(channel(b.getPixel32(3, 0), 16), 255, 2);

    BitmapData opaque(1, 1, false, 0xFF204060);
    ColorTransform fade;
    // A bitmap without transparency has no alpha to fade, so even a multiplier of 0 must leave
    // both its colour and its full alpha.
    fade.alphaMultiplier = 0;
    opaque.applyColorTransform(opaque.rect(), fade);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF204060u);
}

// Opaque pixels under a matrix without cross terms between the colours go through tables;
// they must come out as the sums give them, for every value of every channel.
TEST(ColorMatrixTables, giveTheSameBytesAsTheSums) {
    // Row y holds every value of one channel, with the other two at 0: blue in row 0, green in row
    // 1, red in row 2.
    auto ramp = [](bool transparent) {
        auto b = std::make_shared<BitmapData>(256, 3, transparent, 0);
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 3; ++y) b->setPixel32(x, y, 0xFF000000u | std::uint32_t(x) << (8 * y));
        return b;
    };
    // The second matrix also tests the upper limit. Red 255 gives 1.3 × 255 + 0.1 × 255 − 20 =
    // 337, which both ways must cap at 255. Its blue row inverts the channel, 0 to 255 and back.
    for (const auto& m :
         {std::array<double, 20>{0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 1, 0},
          std::array<double, 20>{1.3, 0, 0, 0.1, -20, 0, 0.35, 0, 0, 7.5, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0}}) {
        auto tabled = ramp(false);
        tabled->applyFilter(*tabled, tabled->rect(), {0, 0}, ColorMatrixFilter{m});
        // A tiny cross term into alpha takes the sums, and changes no byte.
        auto summed = ramp(true);
        auto withCross = m;
        // Index 15 is the share of red in alpha. At most it adds 255 × 1e-9, far too little to
        // alter a rounded byte.
        withCross[15] = 1e-9;
        summed->applyFilter(*summed, summed->rect(), {0, 0}, ColorMatrixFilter{withCross});
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(tabled->getPixel32(x, y), summed->getPixel32(x, y)) << x << "," << y;
    }
}

TEST(DisplacementMap, aMapHangingOverTheEdgesMovesOnlyThePixelsUnderIt) {
    // Each pixel under the map reads from its offset, red across and blue down, by the map's
    // straight colours (half-transparent map pixels too); the rest stay as they are.
    auto map = std::make_shared<BitmapData>(9, 7, true, 0);
    // Red runs from 40 to 224 and blue from 200 to 50, on both sides of the neutral 128, so pixels
    // move in all four directions. Green is constant and drives neither axis.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            map->setPixel32(x, y,
                            (y % 2 ? 0x80000000u : 0xFF000000u) | std::uint32_t(40 + x * 23) << 16 | 0x20u << 8 |
                                std::uint32_t(200 - y * 25));
    // Each position has its own colour, at most 180 in red and 210 in blue, so a wrong result
    // tells which pixel was read.
    auto source = [](int x, int y) { return 0xFF000000u | std::uint32_t(x * 20) << 16 | std::uint32_t(y * 30); };
    // The map hangs over the top left, then over the bottom right, then sits at a fractional row,
    // which counts as row 4. At (0, 0) the 9 × 7 map leaves the last column and row of the picture
    // uncovered.
    struct Case {
        Point mapPoint;
    } cases[] = {{{-3, -2}}, {{6, 3}}, {{-1, 4.5}}, {{0, 0}}};
    for (const auto& c : cases) {
        DisplacementMapFilter f;
        f.mapBitmap = map;
        f.mapPoint = c.mapPoint;
        f.componentX = DisplacementMapFilter::Channel::Red;
        f.componentY = DisplacementMapFilter::Channel::Blue;
        f.scaleX = 20, f.scaleY = -13;
        f.mode = DisplacementMapFilter::Mode::Clamp;
        BitmapData b(10, 8, false, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) b.setPixel32(x, y, source(x, y));
        b.applyFilter(b, b.rect(), {0, 0}, f);
        const int mx0 = int(std::floor(c.mapPoint.x)), my0 = int(std::floor(c.mapPoint.y));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                std::uint32_t expected = source(x, y);
                const int mx = x - mx0, my = y - my0;
                if (mx >= 0 && my >= 0 && mx < 9 && my < 7) {
                    // The map is read back rather than computed again, so any rounding in storing
                    // its half-transparent rows enters the expectation too.
                    const std::uint32_t m = map->getPixel32(mx, my);
                    // Halves round up: red 224 gives 96 × 20 / 256 = 7.5 and moves by 8, while red
                    // 40 gives −6.875 and moves by −7.
                    const int dx = int(std::floor((int(m >> 16 & 0xFF) - 128) * 20.0 / 256 + 0.5));
                    const int dy = int(std::floor((int(m & 0xFF) - 128) * -13.0 / 256 + 0.5));
                    expected = source(std::clamp(x + dx, 0, 9), std::clamp(y + dy, 0, 7));
                }
                EXPECT_EQ(b.getPixel32(x, y), expected)
                    << c.mapPoint.x << "," << c.mapPoint.y << " at " << x << "," << y;
            }
    }
}

TEST(DisplacementMap, aScaleTooLargeToMoveByLeavesThePictureAsItIs) {
    auto map = std::make_shared<BitmapData>(4, 4, true, 0xFFFF0000);
    // Half of 1e300 or of 1e12 does not fit an int, and converting such a value or a NaN to one is
    // undefined in C++. The filter has to notice this before it computes a source position.
    for (double scale : {1e300, -1e12, std::nan("")}) {
        DisplacementMapFilter f;
        f.mapBitmap = map;
        f.scaleX = scale;
        BitmapData b(4, 4, true, 0xFF00FF00);
        b.setPixel32(1, 1, 0xFFFF0000);
        b.applyFilter(b, b.rect(), {0, 0}, f);
        // The lone red pixel shows that nothing moved, and its green neighbour that nothing was
        // smeared.
        EXPECT_EQ(b.getPixel32(1, 1), 0xFFFF0000u) << scale;
        EXPECT_EQ(b.getPixel32(2, 1), 0xFF00FF00u) << scale;
    }
}
