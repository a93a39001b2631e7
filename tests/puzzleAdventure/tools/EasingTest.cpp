#include "puzzleAdventure/tools/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

using puzzleAdventure::tools::Ease;
using puzzleAdventure::tools::easeAt;

// Each curve starts at 0, lands exactly on 1, and passes its own middle point; time outside
// 0..1 (and NaN) is held to the ends.
TEST(EasingTest, eachCurveRunsFromZeroToExactlyOne) {
    const struct {
        Ease ease;
        double atHalf, atQuarter;
    } cases[] = {
        {Ease::Linear, 0.5, 0.25},
        {Ease::QuadIn, 0.25, 0.0625},
        {Ease::QuadInOut, 0.5, 0.125},
        {Ease::QuintOut, 1 - std::pow(0.5, 5), 1 - std::pow(0.75, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(easeAt(c.ease, 0), 0);
        EXPECT_EQ(easeAt(c.ease, 1), 1);
        EXPECT_DOUBLE_EQ(easeAt(c.ease, 0.5), c.atHalf);
        EXPECT_DOUBLE_EQ(easeAt(c.ease, 0.25), c.atQuarter);
        EXPECT_EQ(easeAt(c.ease, -2), 0);
        EXPECT_EQ(easeAt(c.ease, 7), 1);
        EXPECT_EQ(easeAt(c.ease, std::nan("")), 0);
    }
}
