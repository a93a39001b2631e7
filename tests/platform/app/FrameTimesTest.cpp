/*
 * Checks the tally of work per frame, first with given durations, then from clock times with sleep
 * taken out, and last through a runtime that fills it.
 */
#include <gtest/gtest.h>

#include "platform/app/FrameTimes.h"
#include "platform/app/Runtime.h"

using namespace platform;

TEST(FrameTimesTest, theLongestFrameAndThoseOverTheBudgetAreCounted) {
    FrameTimes t(40);
    for (double ms : {12.0, 40.0, 55.5, 3.0, 41.0}) t.addFrame(ms);
    EXPECT_EQ(t.frames(), 5u);
    EXPECT_DOUBLE_EQ(t.longestMs(), 55.5);
    // Frames are numbered from 1, so the 55.5 ms entry, third in the list, is frame 3.
    EXPECT_EQ(t.longestFrame(), 3u);
    EXPECT_EQ(t.framesOverBudget(), 2u) << "exactly the budget is on time";
    EXPECT_EQ(t.summary(), "frames 5, longest 55.5 ms (frame 3), 2 over 40 ms");
}

TEST(FrameTimesTest, sleepIsNoWorkAndEachFrameStartsWhereTheLastEnded) {
    using std::chrono::milliseconds;
    // A made-up starting time keeps the real clock out, so the durations are exact.
    auto start = FrameTimes::Clock::time_point{} + milliseconds(1000);
    FrameTimes t(40, start);
    // The sleep counts against the frame in progress only: 50 less 30 gives 20 ms, and the next
    // frame runs from 50 to 95 in full.
    t.slept(milliseconds(30));
    t.frameEnded(start + milliseconds(50));
    t.frameEnded(start + milliseconds(95));
    EXPECT_EQ(t.frames(), 2u);
    EXPECT_DOUBLE_EQ(t.longestMs(), 45.0) << "the second frame is 45 ms of work, the first 20 ms";
    EXPECT_EQ(t.longestFrame(), 2u);
    EXPECT_EQ(t.framesOverBudget(), 1u);
}

TEST(FrameTimesTest, aRuntimeCountsTheFramesItTicks) {
    RuntimeOptions o;
    o.fakeClock = true;
    Runtime runtime(o, nullptr);
    runtime.runFrames(3);
    runtime.advance(1000);
    // Three frames run by count and 25 more from one second at 40 ms each.
    EXPECT_EQ(runtime.frameTimes().frames(), 28u);
    runtime.endFrameTimes();
    EXPECT_EQ(runtime.frameTimes().frames(), 29u) << "the work after the last frame is one more";
}
