/*
 * Checks how a picture is fitted into a window without changing its shape, and how window points
 * are turned back into picture points.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(LetterboxTest, fitsAndCentresTable) {
    // The smaller of the two ratios decides. For a 1280 × 768 window they are 1.25 and 1, so the
    // scale is 1 and the 256 spare pixels are halved into bars of 128.
    struct Case {
        int pw, ph, ww, wh;
        double scale;
        int x, y, w, h;
    } cases[] = {
        {1024, 768, 1024, 768, 1.0, 0, 0, 1024, 768},     // same size
        {1024, 768, 2048, 1536, 2.0, 0, 0, 2048, 1536},   // same shape, larger
        {1024, 768, 1280, 768, 1.0, 128, 0, 1024, 768},   // wider: bars left and right
        {1024, 768, 1024, 1000, 1.0, 0, 116, 1024, 768},  // taller: bars above and below
        {1024, 768, 512, 768, 0.5, 0, 192, 512, 384},     // narrower: shrinks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ww << "x" << c.wh);
        Letterbox b = Letterbox::fit(c.pw, c.ph, c.ww, c.wh);
        EXPECT_DOUBLE_EQ(b.scale, c.scale);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.width, c.w);
        EXPECT_EQ(b.height, c.h);
    }
}

TEST(LetterboxTest, windowPointsMapBackToPicturePoints) {
    Letterbox b = Letterbox::fit(1024, 768, 1280, 768);
    Point p = b.toPicture(128, 0);
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 0);
    p = b.toPicture(0, 10);  // on the bar: outside the picture
    EXPECT_LT(p.x, 0);
    // The scale is 2 and the picture 1536 high, so the bars are 100 each and its lower edge is at
    // 1636, which maps back to 768.
    b = Letterbox::fit(1024, 768, 2048, 1736);
    p = b.toPicture(2048, 1736 - 100);
    EXPECT_DOUBLE_EQ(p.x, 1024);
    EXPECT_DOUBLE_EQ(p.y, 768);
}

TEST(LetterboxTest, emptySizesGiveNothingToShow) {
    Letterbox b = Letterbox::fit(1024, 768, 0, 0);
    EXPECT_EQ(b.width, 0);
    EXPECT_EQ(b.height, 0);
}
