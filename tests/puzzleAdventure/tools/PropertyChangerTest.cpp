/*
 * Runs two tween singletons on one simulated stage and checks the values they set, when callbacks
 * come, and what pausing and cancelling do. One moves properties in proportion to the time that
 * has passed; the other steps through lists of ready values. The fixture registers both, and each
 * call of frame() moves the clock by a chosen time and then ticks once. Tweens carry a mask that
 * is compared with the changer's flags to decide whether they run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::PropertyChanger;
using puzzleAdventure::tools::PropertyChangerByArray;

namespace {

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        linear().registerEvents(*fw.stage);
        array().registerEvents(*fw.stage);
    }
    static PropertyChanger& linear() { return PropertyChanger::getInstance(); }
    static PropertyChangerByArray& array() { return PropertyChangerByArray::getInstance(); }
    // The time must move before the tick, because tweens advance by the time since the last one. A
    // single long frame therefore stands for a slow one.
    void frame(double ms = 40) {
        fw.time.advance(ms);
        fw.stage->tickFrame();
    }
    /// The flag words as the running game sets them when it pauses and resumes.
    static void pause(bool on) {
        // Each changer has its own flags, so both are set. The casts give the list's two elements
        // one common pointer type.
        for (puzzleAdventure::tools::TweenerBase* tweens :
             {static_cast<puzzleAdventure::tools::TweenerBase*>(&linear()),
              static_cast<puzzleAdventure::tools::TweenerBase*>(&array())}) {
            tweens->setFlag(PropertyChanger::FLAG_PAUSE, on);
            tweens->setFlag(PropertyChanger::FLAG_IN_GAME, !on);
        }
    }
    test::Framework fw;
    std::shared_ptr<platform::Sprite> node = std::make_shared<platform::Sprite>();
};

}  // namespace

TEST_F(TweenTest, movesByElapsedTimeAndEndsOnTheTickThatPassesTheEnd) {
    int done = 0;
    // 250 of 1000 ms is a quarter: x is 25 and alpha falls from 1 to 0.75. The three ticks add up
    // to 1150 ms, and the values stop at their ends instead of overshooting to 115.
    linear().startAnimation(node, {"x", "alpha"}, {100, 0}, 1000, 0, [&] { ++done; });
    frame(250);
    EXPECT_DOUBLE_EQ(node->x(), 25);
    EXPECT_DOUBLE_EQ(node->alpha(), 0.75);
    frame(500);
    frame(400);
    EXPECT_DOUBLE_EQ(node->x(), 100);
    EXPECT_DOUBLE_EQ(node->alpha(), 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(linear().count(), 0u);
}

TEST_F(TweenTest, tweensThatMoveNothingOrTakeNoTimeStillFinish) {
    struct Case {
        const char* what;
        double start, end, time;
    };
    // A tween without distance still takes its 300 ms, so it works as a timer: not done after 40
    // ms, done within 11 frames, or 440 ms. A duration of zero ends on the first tick and sets the
    // end value without dividing by the time.
    const Case cases[] = {
        {"no distance", 0.4, 0.4, 300},
        {"zero duration", 1, 0, 0},
        {"zero duration, no distance", 0, 0, 0},
    };
    for (const auto& c : cases) {
        node->setAlpha(c.start);
        int done = 0;
        linear().startAnimation(node, {"alpha"}, {c.end}, c.time, 0, [&] { ++done; });
        frame();
        if (c.time > 0) {
            EXPECT_EQ(done, 0) << c.what;
            for (int i = 0; i < 10; ++i) frame();
        }
        EXPECT_EQ(done, 1) << c.what;
        EXPECT_DOUBLE_EQ(node->alpha(), c.end) << c.what;
        EXPECT_EQ(linear().count(), 0u) << c.what;
    }
}

TEST_F(TweenTest, aDelayedTweenReadsItsStartWhenTheDelayEnds) {
    linear().startAnimation(node, {"x"}, {200}, 1000, 500);
    frame(400);
    // After 600 ms, 100 of the 1000 ms are used, so x is 100 + (200 - 100) * 0.1 = 110. A start
    // value read at the call would have given 20.
    node->setX(100);  // changed during the wait
    frame(200);       // 100 ms into the tween
    EXPECT_DOUBLE_EQ(node->x(), 110);
}

TEST_F(TweenTest, stopRemovesOnlyTheFirstStartedTweenOfTheObject) {
    int callbacks = 0;
    linear().startAnimation(node, {"x"}, {100}, 1000, 0, [&] { ++callbacks; });
    linear().startAnimation(node, {"y"}, {100}, 1000, 0, [&] { ++callbacks; });
    // Both tweens belong to the same node. The x tween started first and goes, while y moves on to
    // 10. Stopping does not run the callback, unlike unregistering.
    linear().stopAnimation(node);
    frame(100);
    EXPECT_DOUBLE_EQ(node->x(), 0);
    EXPECT_DOUBLE_EQ(node->y(), 10);
    linear().stopAnimation(node);
    EXPECT_EQ(linear().count(), 0u);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, unregisteringCancelsEveryTweenWithItsCallbackAndNoEndValue) {
    std::vector<std::string> order;
    auto other = std::make_shared<platform::Sprite>();
    linear().startAnimation(node, {"x"}, {100}, 1000, 0, [&] { order.push_back("location fade"); });
    linear().startAnimation(other, {"alpha"}, {0}, 1000, 0, [&] { order.push_back("panel fade"); });
    frame(100);
    // Callers waiting for a fade still hear of its end, in starting order, but x stays at the 10
    // it had reached.
    linear().unregisterEvents(*fw.stage);
    EXPECT_EQ(order, (std::vector<std::string>{"location fade", "panel fade"}));
    EXPECT_DOUBLE_EQ(node->x(), 10);
    EXPECT_EQ(linear().count(), 0u);
}

TEST_F(TweenTest, defaultMaskHidesAndFreezesDuringGamePauseWhileFlagEightRuns) {
    auto blur = std::make_shared<platform::Sprite>();
    linear().startAnimation(node, {"x"}, {100}, 1000);
    linear().startAnimation(blur, {"x"}, {100}, 1000, 0, nullptr, PropertyChanger::FLAG_UNPAUSED);
    frame(200);
    pause(true);
    // The in-game flag is now off, so the default mask matches nothing, while the second tween's
    // mask still does.
    EXPECT_EQ(linear().flags(), 10u);
    for (int i = 0; i < 125; ++i) frame();  // 5 s of pause
    EXPECT_FALSE(node->visible());
    EXPECT_DOUBLE_EQ(node->x(), 20) << "frozen";
    EXPECT_TRUE(blur->visible());
    EXPECT_DOUBLE_EQ(blur->x(), 100) << "the pause-ignoring tween kept going";
    pause(false);
    // The pause does not count as elapsed time: 200 ms before it and 100 ms after it make x = 30.
    frame(100);
    EXPECT_TRUE(node->visible());
    EXPECT_DOUBLE_EQ(node->x(), 30) << "resumes where it stopped";
}

TEST_F(TweenTest, bookFlagLetsTheJournalMaskRunDuringPause) {
    // One matching flag is enough. In the pause neither is set and the first 100 ms are lost; the
    // book flag then adds 4, which turns 10 into 14, and the tween starts to move.
    linear().startAnimation(node, {"x"}, {100}, 1000, 0, nullptr,
                            PropertyChanger::FLAG_IN_GAME | PropertyChanger::FLAG_BOOK);
    pause(true);
    frame(100);
    EXPECT_DOUBLE_EQ(node->x(), 0);
    linear().setFlag(PropertyChanger::FLAG_BOOK, true);
    EXPECT_EQ(linear().flags(), 14u);
    frame(100);
    EXPECT_DOUBLE_EQ(node->x(), 10);
}

TEST_F(TweenTest, aTweenStartedByACallbackIsVisitedInTheSamePass) {
    // The tick of 150 ms ends the first tween at 10 and its callback adds the second. That one is
    // reached in the same pass with the full 150 ms: 10 - 10 * 0.15 = 8.5.
    linear().startAnimation(node, {"x"}, {10}, 100, 0, [&] { linear().startAnimation(node, {"x"}, {0}, 1000); });
    frame(150);
    EXPECT_EQ(linear().count(), 1u);
    EXPECT_DOUBLE_EQ(node->x(), 8.5) << "starts from 10 and moves by the whole tick";
    frame(100);
    EXPECT_DOUBLE_EQ(node->x(), 7.5);
}

TEST_F(TweenTest, secondConstructionIsRefused) {
    // Makes sure the instance exists, so the construction below is the second one.
    linear();
    try {
        PropertyChanger second;
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "puzzleAdventure.tools.PropertyChanger::PropertyChanger, Singleton constructor can't be called "
                     "more than once");
    }
}

TEST_F(TweenTest, arrayTweenCatchesUpByElapsedTime) {
    struct Case {
        double tickMs;
        double expectedX;
    };
    // One list entry is due for each full 40 ms: 119 ms gives the second, 120 ms the third. A
    // single tick takes at most four entries, so 400 ms also stops at the fourth.
    const Case cases[] = {{50, 1}, {80, 2}, {119, 2}, {120, 3}, {170, 4}, {400, 4}};
    for (const auto& c : cases) {
        array().startAnimation(node, {"x", "y"}, {{1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 50, 60}});
        frame(c.tickMs);
        EXPECT_DOUBLE_EQ(node->x(), c.expectedX) << c.tickMs;
        EXPECT_DOUBLE_EQ(node->y(), c.expectedX * 10) << c.tickMs;
        // The six entries are not used up in any case, so the tween has to be removed before the
        // next case starts its own.
        array().stopAnimation(node);
    }
}

TEST_F(TweenTest, arrayTweenEndsWithTheShortestListAndFiresInterimPairs) {
    int done = 0;
    std::vector<int> fired;
    // Three lists have three entries, so the tween ends after three steps and the 4 for y is never
    // set. Step numbers and interim callbacks are paired by position: 1 with the first, 3 with the
    // second.
    array().startAnimation(node, {"x", "y", "scaleX", "scaleY"}, {{1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3}, {1, 2, 3}}, 0, 0,
                           [&] { ++done; }, {1, 3}, {[&] { fired.push_back(1); }, [&] { fired.push_back(3); }});
    frame();
    EXPECT_EQ(fired, std::vector<int>{1});
    frame();
    frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fired, (std::vector<int>{1, 3})) << "the last pair fires on the final step, after the callback";
    EXPECT_DOUBLE_EQ(node->y(), 3) << "the other properties keep the last values";
    EXPECT_EQ(array().count(), 0u);
}

TEST_F(TweenTest, cancellingATweenThatRestartsItselfEnds) {
    // The callback starts the same tween again while the cancelling is under way. Cancelling must
    // therefore cover just the tweens present when it began; taking in new ones would never end.
    std::function<void()> restart = [&] { linear().startAnimation(node, {"x"}, {100}, 1000, 0, restart); };
    restart();
    linear().unregisterEvents(*fw.stage);
    EXPECT_EQ(linear().count(), 1u) << "the restarted tween waits for the next registration";
}
