/*
 * Changes chosen pixels in a copy of a flat frame and checks the rectangles that frameDamage
 * reports for the two. Each case is compared with an exact list first, which also fixes the order
 * of the rectangles. Then every changed pixel is looked up in the reported rectangles, so damage
 * that misses a pixel is caught even if the expected list were mistaken.
 */
#include "platform/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

constexpr int W = 300, H = 100;

struct Frames {
    std::vector<std::uint32_t> before = std::vector<std::uint32_t>(W * H, 0xFF102030u);
    // Copies the member above, so before has to stay declared first.
    std::vector<std::uint32_t> after = before;
    void change(int x, int y, int w, int h) {
        // Flips one bit of red, so changing the same pixel twice would restore it.
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) after[static_cast<size_t>(j) * W + i] ^= 0x00010000u;
    }
    std::vector<PixelRect> damage() const { return frameDamage(before.data(), after.data(), W, H); }
};

TEST(FrameDamageTest, theRectanglesHoldEveryChangedPixelAndLittleElse) {
    struct Case {
        const char* what;
        std::function<void(Frames&)> change;
        std::vector<PixelRect> expected;
    } cases[] = {
        {"nothing", [](Frames&) {}, {}},
        {"one pixel", [](Frames& f) { f.change(7, 9, 1, 1); }, {{7, 9, 1, 1}}},
        {"the corners' pixels",
         [](Frames& f) { f.change(W - 1, H - 1, 1, 1), f.change(0, 0, 1, 1); },
         {{0, 0, 1, 1}, {W - 1, H - 1, 1, 1}}},
        {"a block across bands, past a compared chunk",
         [](Frames& f) { f.change(60, 10, 80, 40); },
         {{60, 10, 80, 40}}},
        {"a block widening row by row",
         [](Frames& f) { f.change(100, 0, 1, 1), f.change(90, 1, 30, 1); },
         {{90, 0, 30, 2}}},
        {"two distant spots in one band",
         [](Frames& f) { f.change(5, 3, 2, 2), f.change(250, 4, 3, 3); },
         {{5, 3, 248, 4}}},
        {"two spots far apart one above the other",
         [](Frames& f) { f.change(0, 10, 4, 30), f.change(290, 40, 4, 30); },
         {{0, 10, 4, 22}, {0, 32, 294, 16}, {290, 48, 4, 22}}},
        {"everything", [](Frames& f) { f.change(0, 0, W, H); }, {{0, 0, W, H}}},
    };
    for (const auto& c : cases) {
        Frames f;
        c.change(f);
        std::vector<PixelRect> damage = f.damage();
        // The expected lists show bands of 16 rows. Spots in rows 10..39 and 40..69 share the band
        // 32..47, which gets one rectangle across both.
        EXPECT_EQ(damage, c.expected) << c.what;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (f.before[static_cast<size_t>(y) * W + x] == f.after[static_cast<size_t>(y) * W + x]) continue;
                bool held = false;
                for (const PixelRect& r : damage) held = held || r.contains(x, y);
                ASSERT_TRUE(held) << c.what << ": pixel " << x << "," << y;
            }
    }
}

}  // namespace
