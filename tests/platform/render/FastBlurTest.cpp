// The fast box blur of opaque pictures against the exact blur filter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/render/FastBlur.h"

using namespace platform;

namespace {

// Noise that depends on nothing but its arguments, so a failure can be repeated with the same
// seed.
std::shared_ptr<BitmapData> noisy(int w, int h, bool transparent, std::uint32_t seed) {
    auto b = std::make_shared<BitmapData>(w, h, transparent, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned arithmetic wraps around by definition, which the generator relies on. The
            // low 8 bits are left out of the pixel, as they repeat soonest in a generator of this
            // kind. Alpha, when used, is the same byte as red.
            seed = seed * 1664525u + 1013904223u;
            std::uint32_t alpha = transparent ? (seed >> 24) : 255;
            b->setPixel32(x, y, alpha << 24 | (seed >> 8 & 0xFFFFFF));
        }
    return b;
}

// The largest difference of one channel between two bitmaps of the same size.
int largestDifference(const BitmapData& a, const BitmapData& b) {
    // Takes its size from the first bitmap and looks at alpha as well as the colours. One pixel
    // that is off is enough to raise the result, so it is a bound for the whole picture, not an
    // average.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return worst;
}

// The three numbers of the blur are the size across, the size down and the number of passes. The
// name becomes part of the test's name unchanged, so it may hold letters, digits and underscores
// alone.
struct BlurCase {
    const char* name;
    int w, h;
    BlurFilter blur;
};
void PrintTo(const BlurCase& c, std::ostream* out) { *out << c.name; }

class FastBlurTest : public ::testing::TestWithParam<BlurCase> {};

}  // namespace

TEST_P(FastBlurTest, staysWithinTwoLevelsOfTheBlurFilterOnOpaquePictures) {
    const BlurCase& c = GetParam();
    auto exact = noisy(c.w, c.h, false, 7);
    // The copy has to be taken before the next line, which blurs the original in place.
    auto fast = exact->clone();
    exact->applyFilter(*exact, exact->rect(), {0, 0}, c.blur);
    pixels::fastBoxBlur(*fast, c.blur.blurX, c.blur.blurY, c.blur.quality);
    EXPECT_LE(largestDifference(*exact, *fast), 2);
    // Alpha is checked exactly, beyond the two levels allowed above: an opaque picture must not
    // become even slightly transparent at its edges.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) ASSERT_EQ(fast->getPixel32(x, y) >> 24, 255u) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, FastBlurTest,
                         ::testing::Values(BlurCase{"backdrop", 1280, 800, {12, 12, 3}},
                                           // widths that are not a multiple of four leave pixels beyond the last step
                                           BlurCase{"oddWidth", 37, 21, {12, 12, 3}},
                                           BlurCase{"onePass", 41, 30, {6, 6, 1}},
                                           BlurCase{"onlyAcross", 50, 9, {12, 0, 3}},
                                           BlurCase{"onlyDown", 9, 50, {0, 12, 3}},
                                           BlurCase{"unequal", 64, 48, {4, 20, 2}},
                                           // pictures smaller than the window: every window reaches over both edges
                                           BlurCase{"narrowerThanWindow", 3, 40, {12, 12, 3}},
                                           BlurCase{"onePixel", 1, 1, {12, 12, 3}}, BlurCase{"flat", 30, 2, {8, 8, 3}}),
                         [](const ::testing::TestParamInfo<BlurCase>& info) { return std::string(info.param.name); });

TEST(FastBlur, aFlatPictureStaysFlatAndSizesBelowTwoChangeNothing) {
    auto flat = std::make_shared<BitmapData>(40, 30, false, 0xFF336699);
    // Every average of equal pixels is that same colour. The corners are read as well because the
    // window reaches past the edges there, and counting blank pixels from outside would darken
    // them.
    pixels::fastBoxBlur(*flat, 12, 12, 3);
    EXPECT_EQ(flat->getPixel32(0, 0), 0xFF336699u);
    EXPECT_EQ(flat->getPixel32(39, 29), 0xFF336699u);
    EXPECT_EQ(flat->getPixel32(20, 15), 0xFF336699u);

    auto picture = noisy(20, 20, false, 3);
    auto before = picture->clone();
    // 1.9 is just below the smallest size that blurs, and the next call has a proper size but no
    // passes. Both work on the same picture, so one comparison at the end covers them.
    pixels::fastBoxBlur(*picture, 1.9, 1.9, 3);
    pixels::fastBoxBlur(*picture, 12, 12, 0);
    EXPECT_EQ(largestDifference(*picture, *before), 0);
}

TEST(FastBlur, transparentPicturesGetTheBlurFilterItself) {
    auto exact = noisy(33, 17, true, 11);
    auto fast = exact->clone();
    // For transparent pictures no difference is allowed, unlike the two levels granted to opaque
    // ones.
    exact->applyFilter(*exact, exact->rect(), {0, 0}, BlurFilter{10, 10, 3});
    pixels::fastBoxBlur(*fast, 10, 10, 3);
    EXPECT_EQ(largestDifference(*exact, *fast), 0);
}

TEST(FastBlur, marksThePixelsChanged) {
    auto picture = noisy(16, 16, false, 5);
    // The revision is read before the blur and has to be higher afterwards; by how much is left
    // open.
    std::uint64_t before = picture->revision();
    pixels::fastBoxBlur(*picture, 4, 4, 1);
    EXPECT_GT(picture->revision(), before);
}

namespace {

// A sharp vertical edge and a checkerboard of 40-pixel squares: art without noise.
std::shared_ptr<BitmapData> pattern(int w, int h, bool checker) {
    auto b = std::make_shared<BitmapData>(w, h, false, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sum of the square's column and row decides: (0, 0) gives 0 and is black, (40, 0)
            // gives 1 and is white, (40, 40) gives 2 and is black. For the edge with w = 1280,
            // white starts at x = 641.
            bool white = checker ? (x / 40 + y / 40) % 2 == 1 : x > w / 2;
            b->setPixel32(x, y, white ? 0xFFFFFFFFu : 0xFF000000u);
        }
    return b;
}

// Works on a copy, so the picture passed in can be blurred again in another way.
std::shared_ptr<BitmapData> exactlyBlurred(const std::shared_ptr<BitmapData>& picture, const BlurFilter& blur) {
    auto exact = picture->clone();
    exact->applyFilter(*exact, exact->rect(), {0, 0}, blur);
    return exact;
}

}  // namespace

TEST(BackdropBlur, comesCloseToTheBlurFilterAtAnySize) {
    struct Case {
        const char* what;
        std::shared_ptr<BitmapData> picture;
        // In levels per channel. 0 has a meaning of its own: such a picture is compared with
        // fastBoxBlur, which it must match exactly, and not with the blur filter.
        int tolerance;
    };
    // Noise differs most: the halved picture loses what changes from one pixel to the next.
    for (const Case& c : {Case{"noise", noisy(1280, 800, false, 7), 16}, Case{"oddNoise", noisy(37, 23, false, 9), 16},
                          Case{"edge", pattern(1280, 800, false), 8}, Case{"checker", pattern(641, 401, true), 8},
                          // narrower than the blur's window: the full-size blur
                          Case{"tiny", noisy(3, 3, false, 5), 0}, Case{"oneRow", noisy(40, 1, false, 5), 0}}) {
        SCOPED_TRACE(c.what);
        auto exact = exactlyBlurred(c.picture, BlurFilter{12, 12, 3});
        auto backdrop = c.picture->clone();
        pixels::backdropBlur(*backdrop, 12, 12, 3);
        // These pictures are too small to be halved first, so backdropBlur has to give the very
        // pixels of the full-size blur. The looser comparison below is skipped for them.
        if (c.tolerance == 0) {
            auto fast = c.picture->clone();
            pixels::fastBoxBlur(*fast, 12, 12, 3);
            EXPECT_EQ(largestDifference(*fast, *backdrop), 0);
            continue;
        }
        EXPECT_LE(largestDifference(*exact, *backdrop), c.tolerance);
        for (int y = 0; y < backdrop->height(); ++y)
            for (int x = 0; x < backdrop->width(); ++x) ASSERT_EQ(backdrop->getPixel32(x, y) >> 24, 255u);
    }
}

TEST(BackdropBlur, coloursTheBlurredPictureAndKeepsAFlatOneFlat) {
    auto flat = std::make_shared<BitmapData>(101, 57, false, 0xFFFFFFFF);
    // Scales red, green and blue by 0.7 and keeps alpha. White becomes 255 * 0.7 = 178.5, which
    // rounds up to 179, the 0xB3 expected below.
    ColorMatrixFilter darken{{0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 0.7, 0, 0, 0, 0, 0, 1, 0}};
    pixels::backdropBlur(*flat, 12, 12, 3, &darken);
    for (int y = 0; y < flat->height(); ++y)
        for (int x = 0; x < flat->width(); ++x) ASSERT_EQ(flat->getPixel32(x, y), 0xFFB3B3B3u) << x << "," << y;

    // Small sizes and transparent pictures are blurred at full size, then coloured.
    for (auto picture : {noisy(30, 20, false, 4), noisy(30, 20, true, 4)}) {
        // Each picture is blurred at full size for a different reason: the opaque one because 3 is
        // a small size, the transparent one despite its size of 12.
        double size = picture->transparent() ? 12 : 3;
        auto expected = exactlyBlurred(picture, BlurFilter{size, size, 3});
        // The opaque picture is expected to match fastBoxBlur, not the filter, whose result may be
        // up to two levels away.
        if (!picture->transparent()) {
            expected = picture->clone();
            pixels::fastBoxBlur(*expected, size, size, 3);
        }
        // Coloured after the blur, in the order backdropBlur has to keep, since rounding in the
        // other order could give different levels.
        expected->applyFilter(*expected, expected->rect(), {0, 0}, darken);
        pixels::backdropBlur(*picture, size, size, 3, &darken);
        EXPECT_EQ(largestDifference(*expected, *picture), 0) << picture->transparent();
    }
}
