/*
 * Checks timers, delayed calls, the runtime loop and the random source, mostly against a clock
 * that moves only when a test advances it. Advancing runs what falls due on the way at its own
 * time, so handlers that read the clock see the due time and not the end of the advance. The
 * runtime tests add stage frames to the same line of time and check how they interleave with
 * timers, how errors are contained and how the frame rate changes. One test also runs on the real
 * clock, where only loose bounds can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/app/Runtime.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "support/FakeTime.h"

using namespace platform;

TEST(TimerTest, firesAtItsDelayAndCountsRepeats) {
    test::FakeTime time;
    Timer timer(300, 3);
    std::vector<double> fired;
    bool completed = false;
    timer.addEventListener(TimerEvent::TIMER, Handler::fn([&](Event&) { fired.push_back(time.now()); }));
    timer.addEventListener(TimerEvent::TIMER_COMPLETE, Handler::fn([&](Event&) { completed = true; }));
    timer.start();
    // Stopping one millisecond short of the delay shows that the timer is not early; the next
    // millisecond must fire it.
    time.advance(299);
    EXPECT_TRUE(fired.empty());
    time.advance(1);
    EXPECT_EQ(fired, (std::vector<double>{300}));
    time.advance(1000);
    // The clock goes to 1300 in one step, yet the handler sees 600 and 900. There is no call at
    // 1200 because the third repeat was the last.
    EXPECT_EQ(fired, (std::vector<double>{300, 600, 900}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3u);
}

TEST(TimerTest, stopAndStartWaitsAFullDelay) {
    test::FakeTime time;
    Timer timer(100);
    int ticks = 0;
    timer.addEventListener(TimerEvent::TIMER, Handler::fn([&](Event&) { ++ticks; }));
    timer.start();
    time.advance(50);
    timer.stop();
    // Starting again drops the 50 ms already waited: after 99 more the clock is at 149 with
    // nothing fired, and the tick comes at 150.
    timer.start();
    time.advance(99);
    EXPECT_EQ(ticks, 0);
    time.advance(1);
    EXPECT_EQ(ticks, 1);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0u);
}

TEST(TimerTest, destroyedTimerNeverCallsBack) {
    test::FakeTime time;
    int ticks = 0;
    {
        // The inner scope destroys the timer while its first call is still due, so the advance
        // below finds nothing to run.
        Timer timer(10);
        timer.addEventListener(TimerEvent::TIMER, Handler::fn([&](Event&) { ++ticks; }));
        timer.start();
    }
    time.advance(100);
    EXPECT_EQ(ticks, 0);
}

TEST(CallLaterTest, cancelledAndGuardedCallsDoNotRun) {
    test::FakeTime time;
    std::vector<int> ran;
    auto id = callLater(1, [&] { ran.push_back(1); });
    callLater(1, [&] { ran.push_back(2); });
    auto guard = std::make_unique<Lifetime>();
    callLater(
        1, [&] { ran.push_back(3); }, *guard);
    // The third call is tied to this object and is dropped with it, although nobody cancels it by
    // id.
    guard.reset();
    // The result is true because the call was still waiting when it was cancelled.
    EXPECT_TRUE(cancelCall(id));
    time.advance(1);
    EXPECT_EQ(ran, (std::vector<int>{2}));
}

TEST(RuntimeTest, fakeClockTicksTwentyFiveFramesASecondInterleavedWithTimers) {
    RuntimeOptions options;
    options.fakeClock = true;
    Runtime runtime(options, nullptr);
    std::vector<std::string> log;
    auto probe = std::make_shared<Sprite>();
    runtime.stage().addChild(probe);
    probe->addEventListener(Event::ENTER_FRAME,
                            Handler::fn([&](Event&) { log.push_back("f" + std::to_string(int(nowMs()))); }));
    Timer timer(300, 1);
    timer.addEventListener(TimerEvent::TIMER,
                           Handler::fn([&](Event&) { log.push_back("t" + std::to_string(int(nowMs()))); }));
    timer.start();
    runtime.advance(1000);
    // At 25 frames a second a frame comes every 40 ms, so 1000 ms hold exactly 25.
    EXPECT_EQ(runtime.frameCount(), 25u);
    auto t = std::find(log.begin(), log.end(), "t300");
    ASSERT_NE(t, log.end());
    // 300 is no multiple of 40, so the timer must land between the frames at 280 and 320, which
    // pins down the order without a tie.
    EXPECT_EQ(*(t - 1), "f280");
    EXPECT_EQ(*(t + 1), "f320");
    EXPECT_DOUBLE_EQ(runtime.clock().nowMs(), 1000);
}

// Real time: calls that are all due at once but each take long wait for a frame tick once
// they have had their share of the frame, so the picture is not kept from the screen; the
// fake clock keeps the exact order (all due calls before the frame).
TEST(RuntimeTest, aLongRunOfDueCallsLetsAFrameTickBetweenThemInRealTimeOnly) {
    for (bool fake : {false, true}) {
        SCOPED_TRACE(fake ? "fake clock" : "real clock");
        RuntimeOptions options;
        options.fakeClock = fake;
        Runtime runtime(options, nullptr);
        std::vector<std::string> log;
        auto probe = std::make_shared<Sprite>();
        runtime.stage().addChild(probe);
        probe->addEventListener(Event::ENTER_FRAME, Handler::fn([&](Event&) { log.push_back("frame"); }));
        for (int i = 0; i < 4; ++i)
            callLater(1, [&log, i] {
                // The wait spins on the steady clock in both runs, so a call costs 12 ms of real
                // time even when the fake clock stands still.
                auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(12);
                while (std::chrono::steady_clock::now() < until) {}
                log.push_back("call" + std::to_string(i));
            });
        // On the fake clock 41 ms cover the calls due at 1 and the frame at 40. In real time the
        // four calls alone take 48 ms, so 200 leaves room for them and for frames.
        runtime.advance(fake ? 41 : 200);
        auto firstFrame = std::find(log.begin(), log.end(), "frame");
        ASSERT_NE(firstFrame, log.end());
        auto callsBefore = std::count_if(log.begin(), firstFrame, [](const std::string& e) { return e != "frame"; });
        if (fake) EXPECT_EQ(callsBefore, 4);
        else EXPECT_LT(callsBefore, 4);
        // Giving way to a frame must only delay the last call, not lose or repeat it.
        EXPECT_EQ(std::count(log.begin(), log.end(), "call3"), 1);
    }
}

// Each dispatch boundary catches on its own: the timer, the event listener and the frame
// script after a throwing one still run, and so does the loop.
TEST(RuntimeTest, errorsEndAtTheDispatchThatRanThemAndEverythingElseGoesOn) {
    RuntimeOptions options;
    options.fakeClock = true;
    Runtime runtime(options, nullptr);
    std::vector<std::string> errors;
    // The handler is shared by the whole process and refers to the local errors list, so it has to
    // be cleared before this test returns.
    UncaughtErrors::setHandler([&](const std::string& text, bool isError) {
        errors.push_back(text + (isError ? "" : " (not an error object)"));
    });
    std::vector<std::string> ran;
    callLater(1, [] { throw std::runtime_error("timer"); });
    callLater(1, [&] { ran.push_back("second timer"); });
    auto node = std::make_shared<Sprite>();
    // A thrown string is not an exception object, so the handler receives its text with isError
    // false.
    node->addEventListener("poke", Handler::fn([](Event&) { throw std::string("listener"); }));
    node->addEventListener("poke", Handler::fn([&](Event&) { ran.push_back("second listener"); }));
    auto timeline = std::make_shared<TimelineData>();
    timeline->totalFrames = 2;
    timeline->actions[2].push_back({FrameAction::Kind::Call, "boom"});
    timeline->normalise();
    auto clip = std::make_shared<MovieClip>(timeline);
    clip->setFrameCall("boom", [] { throw std::logic_error("frame script"); });
    runtime.stage().addChild(clip);
    // Frames come at 40 and 80. The first takes the clip to frame 2, where the call throws, and
    // the second wraps it to frame 1, so the error is reported once.
    runtime.advance(100);
    node->dispatchEvent(Event("poke"));
    UncaughtErrors::setHandler(nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"second timer", "second listener"}));
    // The order follows time: the delayed call at 1 ms, the frame script at 40, and the listener
    // when the event is dispatched after the advance.
    EXPECT_EQ(errors, (std::vector<std::string>{"timer", "frame script", "listener (not an error object)"}));
    EXPECT_EQ(runtime.frameCount(), 2u);
}

TEST(RuntimeTest, frameRateSetWhileRunningTakesEffectWithinItsRange) {
    RuntimeOptions options;
    options.fakeClock = true;
    Runtime runtime(options, nullptr);
    runtime.advance(1000);
    ASSERT_EQ(runtime.frameCount(), 25u);
    struct Case {
        double asked, kept;
        unsigned framesPerSecond;
    };
    // The asked rate is kept between 1 and 200, so 500 becomes 200 and 0 becomes 1. The cases
    // share one runtime, so each change starts from the rate before it.
    for (const Case& c : {Case{50, 50, 50}, Case{500, 200, 200}, Case{0, 1, 1}, Case{25, 25, 25}}) {
        runtime.stage().setFrameRate(c.asked);
        EXPECT_DOUBLE_EQ(runtime.stage().frameRate(), c.kept) << c.asked;
        runtime.advance(1000);  // the first frame at the new rate may still come at the old spacing
        auto before = runtime.frameCount();
        runtime.advance(1000);
        // A tolerance of one frame allows for where the counted second begins within the frame
        // spacing.
        EXPECT_NEAR(double(runtime.frameCount() - before), double(c.framesPerSecond), 1.0) << c.asked;
    }
}

TEST(RandomTest, aSeedRepeatsTheSequence) {
    // Draws both kinds of number, so a repeated seed has to repeat the fractions and the whole
    // number after them.
    auto draw = [] {
        std::vector<double> v;
        for (int i = 0; i < 5; ++i) v.push_back(Random::next());
        v.push_back(Random::between(1, 6));
        return v;
    };
    Random::seed(42);
    auto first = draw();
    Random::seed(42);
    EXPECT_EQ(draw(), first);
    Random::seed(43);
    EXPECT_NE(draw(), first);
    for (int i = 0; i < 200; ++i) {
        double x = Random::next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        int d = Random::between(1, 6);
        // Both ends of the whole number range may come up, while the fractions above stop short of
        // 1.
        EXPECT_TRUE(d >= 1 && d <= 6);
    }
}
