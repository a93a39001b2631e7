/*
 * Checks when TimerContinuing and TimerPauseable tick, using a fake clock that moves only when a
 * test moves it. A Ticks object listens to the timer and stores the clock's reading at each tick,
 * so expectations are absolute times counted from zero. Stops, starts and delay changes are placed
 * between advances, and the expected times show how much of an interval was kept. The pauseable
 * tests drive the timer through events on the global bus instead of calling it directly.
 */
#include <gtest/gtest.h>

#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/timers/TimerContinuing.h"
#include "sdk/utils/timers/TimerPauseable.h"

using namespace sdk::utils::timers;
using platform::Handler;
using platform::TimerEvent;

namespace {

// Records the clock at every tick and completion of a timer.
struct Ticks : platform::Trackable {
    // Null until watch() is called, so watch() must come before the timer can tick.
    test::FakeTime* time = nullptr;
    std::vector<double> at;
    int completions = 0;
    void onTick(platform::Event&) { at.push_back(time->now()); }
    void onComplete(platform::Event&) { ++completions; }
    void watch(platform::Timer& timer, test::FakeTime& t) {
        time = &t;
        timer.addEventListener(TimerEvent::TIMER, Handler::of(this, &Ticks::onTick));
        timer.addEventListener(TimerEvent::TIMER_COMPLETE, Handler::of(this, &Ticks::onComplete));
    }
};

// The event's boolean decides the direction: true pauses, false resumes.
void pause(bool on) {
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", on));
}

}  // namespace

TEST(TimerContinuingTest, aStopKeepsTheRemainderForTheNextStart) {
    test::Framework fw;
    TimerContinuing timer(1000);
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    fw.time.advance(300);
    timer.stop();
    fw.time.advance(5000);
    // The stop came at 300 and left 700 ms, so the first tick falls at 5300 + 700 = 6000. Full
    // periods of 1000 follow.
    timer.start();  // at 5300
    fw.time.advance(2700);
    EXPECT_EQ(ticks.at, (std::vector<double>{6000, 7000, 8000}));
    // The shortened interval must not show up as the timer's delay.
    EXPECT_EQ(timer.delay(), 1000);
}

TEST(TimerContinuingTest, aStartWhileRunningKeepsTheIntervalsStart) {
    test::Framework fw;
    TimerContinuing timer(1000);
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    fw.time.advance(500);
    timer.start();  // already running
    fw.time.advance(300);
    timer.stop();  // 200 ms of the interval were left
    timer.start();
    fw.time.advance(1000);
    // The stop at 800 left 200 ms, giving a tick at 1000. Had the second start begun the interval
    // anew at 500, 700 ms would have been left and the tick would come at 1500.
    EXPECT_EQ(ticks.at, (std::vector<double>{1000}));
}

TEST(TimerContinuingTest, anOverdueStopRestartsWithAFullPeriod) {
    test::Framework fw;
    TimerContinuing timer(1000);
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    // A tick that the loop has not run yet: the clock is past it when stop comes.
    fw.time.clock.set(1200);
    // At 1200 the interval of 1000 is already used up, so no remainder exists to carry over. The
    // restart takes a full period and ticks at 1200 + 1000 = 2200.
    timer.stop();
    timer.start();
    fw.time.advance(999);
    EXPECT_TRUE(ticks.at.empty());
    fw.time.advance(1);
    EXPECT_EQ(ticks.at, (std::vector<double>{2200}));
}

TEST(TimerContinuingTest, aNewDelayRestartsTheRunningIntervalAndCountsForStops) {
    test::Framework fw;
    TimerContinuing timer(1000);
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    fw.time.advance(300);
    timer.setDelay(500);  // the running interval starts again, 500 ms long
    EXPECT_EQ(timer.delay(), 500);
    fw.time.advance(200);
    timer.stop();  // at 500: 300 ms of the new interval are left
    fw.time.advance(1000);
    timer.start();  // at 1500
    fw.time.advance(799);
    // The clock stands at 2299. The remainder ended at 1500 + 300 = 1800, and the next full
    // interval of 500 is one millisecond short.
    EXPECT_EQ(ticks.at, (std::vector<double>{1800}));
    fw.time.advance(1);
    EXPECT_EQ(ticks.at, (std::vector<double>{1800, 2300}));
    // Written while stopped with a remainder, the new delay replaces the remainder.
    timer.stop();
    timer.setDelay(200);
    timer.start();  // at 2300
    // A tick has just run at 2300, so the stop held back a whole 500 ms. The new delay of 200
    // takes its place and the tick comes at 2500.
    fw.time.advance(200);
    EXPECT_EQ(ticks.at, (std::vector<double>{1800, 2300, 2500}));
}

TEST(TimerContinuingTest, aOneShotTicksAndCompletesOnceUntilReset) {
    test::Framework fw;
    // The second argument limits the timer to one tick per run.
    TimerContinuing timer(100, 1);
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    fw.time.advance(1000);
    EXPECT_EQ(ticks.at.size(), 1u);
    EXPECT_EQ(ticks.completions, 1);
    EXPECT_FALSE(timer.running());
    timer.reset();
    timer.start();
    fw.time.advance(1000);
    EXPECT_EQ(ticks.at, (std::vector<double>{100, 1100}));
    EXPECT_EQ(ticks.completions, 2);
    // Started again without a reset, it runs one more interval and completes again.
    timer.start();
    fw.time.advance(1000);
    EXPECT_EQ(ticks.at, (std::vector<double>{100, 1100, 2100}));
    EXPECT_EQ(ticks.completions, 3);
    // Only the reset cleared the count. The two runs since then add up to 2, beyond the limit of
    // 1, so a spent timer can still be started.
    EXPECT_EQ(timer.currentCount(), 2u);
}

TEST(TimerContinuingTest, destroyStopsTheTimerSoNoTickFollows) {
    test::Framework fw;
    TimerContinuing timer(100);
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    fw.time.advance(150);
    // The next tick was due at 200.
    timer.Destroy();
    fw.time.advance(1000);
    EXPECT_EQ(ticks.at, (std::vector<double>{100}));
    EXPECT_FALSE(timer.running());
}

TEST(TimerPauseableTest, standsStillDuringAPauseAndKeepsItsRemainder) {
    test::Framework fw;
    TimerPauseable timer(1000, "game_pause");
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    fw.time.advance(400);
    pause(true);
    // A pause shows as paused and not running, so code that asks only running() cannot tell it
    // from an ordinary stop.
    EXPECT_TRUE(timer.paused());
    EXPECT_FALSE(timer.running());
    fw.time.advance(5000);
    EXPECT_TRUE(ticks.at.empty());
    pause(false);  // at 5400
    fw.time.advance(600);
    // The pause at 400 left 600 ms, which run from 5400 to 6000.
    EXPECT_EQ(ticks.at, (std::vector<double>{6000}));
    fw.time.advance(1000);
    EXPECT_EQ(ticks.at, (std::vector<double>{6000, 7000}));
}

TEST(TimerPauseableTest, onlyATimerThePauseStoppedIsResumed) {
    struct Case {
        const char* name;
        bool startFirst;
        bool ownerStopsDuringPause;
        bool runningAfterResume;
    } cases[] = {
        {"stopped before the pause stays stopped", false, false, false},
        {"owner's stop during the pause cancels the resume", true, true, false},
        {"paused and resumed", true, false, true},
    };
    for (const auto& c : cases) {
        // Each case gets its own framework and timer, so no state carries over from the previous
        // one.
        test::Framework fw;
        TimerPauseable timer(1000, "game_pause");
        if (c.startFirst) timer.start();
        pause(true);
        // The pause has already halted the timer, yet this stop still has an effect: it cancels
        // the pending resume.
        if (c.ownerStopsDuringPause) timer.stop();
        pause(false);
        EXPECT_EQ(timer.running(), c.runningAfterResume) << c.name;
        EXPECT_FALSE(timer.paused()) << c.name;
    }
}

TEST(TimerPauseableTest, aResumeWithoutAPauseDoesNothingAndOtherTypesAreIgnored) {
    test::Framework fw;
    TimerPauseable timer(1000, "book_opened");
    timer.start();
    pause(true);  // not this timer's pause type
    EXPECT_TRUE(timer.running());
    // A resume for the timer's own type, with no pause before it, must leave the running timer as
    // it is.
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("book_opened", false));
    EXPECT_TRUE(timer.running());
    EXPECT_FALSE(timer.paused());
}

TEST(TimerPauseableTest, destroyLeavesTheBusAndStops) {
    test::Framework fw;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    TimerPauseable timer(100, "game_pause");
    Ticks ticks;
    ticks.watch(timer, fw.time);
    timer.start();
    timer.Destroy();
    // This timer was the type's only listener here, so the bus must hold none once it has left.
    EXPECT_FALSE(bus.hasEventListener("game_pause"));
    pause(true);
    // A resume is sent as well as a pause, because a timer still listening could be started again
    // by it.
    pause(false);
    fw.time.advance(1000);
    EXPECT_TRUE(ticks.at.empty());
}
