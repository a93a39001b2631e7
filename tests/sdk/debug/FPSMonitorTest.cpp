/*
 * Feeds the monitor a steady 25 frames a second from the framework's clock and reads back its
 * text. It counts only while it is on the stage, so adding and removing it bracket the
 * measurement.
 */
#include <gtest/gtest.h>

#include "sdk/debug/FPSMonitor.h"
#include "sdk/support/Framework.h"

TEST(FPSMonitorTest, countsSteadyFramesWithTheFirstTickInTheFirstSecond) {
    test::Framework fw;
    auto monitor = std::make_shared<sdk::debug::FPSMonitor>(0xFFFFFF);
    // Off the stage it counts nothing.
    for (int i = 0; i < 30; ++i) {
        fw.time.advance(40);
        fw.stage->tickFrame();
    }
    EXPECT_EQ(monitor->text(), "");
    fw.stage->addChild(monitor);
    struct Step {
        const char* current;
        const char* average;
    } steps[] = {{"Current FPS: 26", "Average FPS: 26.0"},
                 {"Current FPS: 25", "Average FPS: 25.5"},
                 {"Current FPS: 25", "Average FPS: 25.2"}};
    fw.time.advance(40);
    fw.stage->tickFrame();  // the first tick only starts the clock
    // 25 ticks of 40 ms make one second, and the first second also counts the tick that started
    // the clock, hence 26. The average takes the middle of its old value and the new reading: (26
    // + 25) / 2 = 25.5, then (25.5 + 25) / 2 = 25.25. A plain mean, 76 / 3, would read 25.3.
    for (const auto& step : steps) {
        for (int i = 0; i < 25; ++i) {
            fw.time.advance(40);
            fw.stage->tickFrame();
        }
        std::string text = monitor->text();
        EXPECT_EQ(text.substr(0, text.find('\n')), step.current) << text;
        EXPECT_NE(text.find(step.average), std::string::npos) << text;
        EXPECT_NE(text.find(" MB"), std::string::npos);
    }
    EXPECT_EQ(monitor->fps(), 25u);
    fw.stage->removeChild(monitor.get());
    std::string before = monitor->text();
    for (int i = 0; i < 30; ++i) {
        fw.time.advance(40);
        fw.stage->tickFrame();
    }
    EXPECT_EQ(monitor->text(), before) << "stops counting off the stage";
}
