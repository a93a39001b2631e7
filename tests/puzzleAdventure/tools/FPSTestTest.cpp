/*
 * Feeds an FPSTest sampler 25 ticks of 40 ms per simulated second and checks in which second it
 * reports and with what mean.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/display/Shape.h"
#include "puzzleAdventure/tools/FPSTest.h"
#include "sdk/support/Framework.h"

TEST(FPSTestTest, aSamplerReportsTheMeanOfItsSecondsAtTheEndOfTheNextOne) {
    struct Case {
        int timing;
        int reportingSecond;  // 1-based
        unsigned mean;
    } cases[] = {{0, 2, 26}, {1, 3, 25}};  // the first second also holds the starting tick
    for (const auto& c : cases) {
        test::Framework fw;
        auto clip = std::make_shared<platform::Sprite>();
        fw.stage->addChild(clip);
        std::optional<unsigned> reported;
        int second = 0;
        puzzleAdventure::tools::FPSTest sampler(
            clip, [&](unsigned mean) { reported = mean; }, c.timing);
        fw.time.advance(40);
        fw.stage->tickFrame();
        // Ends after the second that reported, or after four without a report. The increment still
        // runs after the last pass, so a report in second 2 leaves the variable at 3, hence the -
        // 1 below.
        for (second = 1; second <= 4 && !reported; ++second)
            for (int i = 0; i < 25; ++i) {
                fw.time.advance(40);
                fw.stage->tickFrame();
            }
        ASSERT_TRUE(reported) << c.timing;
        EXPECT_EQ(second - 1, c.reportingSecond) << c.timing;
        EXPECT_EQ(*reported, c.mean) << c.timing;
    }
}
