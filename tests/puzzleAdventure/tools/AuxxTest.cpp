/*
 * Checks the Auxx helpers that need no running game, together with the timer behind its delayed
 * calls. The timer tests move the framework's clock by hand and send the pause as a global event,
 * so elapsed time is exact and nothing waits. The others build small display trees, clips or plain
 * values and compare results at their limits: missing labels, gaps in numbering, reversed ranges
 * and empty input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::Auxx;
using puzzleAdventure::tools::GameTimer;

namespace {

// Timers are paused through the global event and not by a call on them, so a test holds no timer
// to pause one.
void pause(bool on) {
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", on));
}

// Builds a clip from bare timeline data, enough for the label and playing checks. Label frames
// count from 1.
std::shared_ptr<platform::MovieClip> clipOf(int frames, std::vector<platform::FrameLabel> labels) {
    auto t = std::make_shared<platform::TimelineData>();
    t->totalFrames = frames;
    t->labels = std::move(labels);
    return std::make_shared<platform::MovieClip>(t);
}

}  // namespace

TEST(GameTimerTest, aOneSecondCallSpanningAFiveSecondPauseFiresAtSixSeconds) {
    test::Framework fw;
    double firedAt = -1;
    auto timer = Auxx::callFunctionAfterInterval([&] { firedAt = fw.time.now(); }, 1000);
    ASSERT_TRUE(timer);
    // Uses up 100 of the 1000 ms, leaving 900. The pause then lasts until 5100 on the clock, so
    // the call is due at 5100 + 900 = 6000.
    fw.time.advance(100);
    pause(true);
    fw.time.advance(5000);
    EXPECT_LT(firedAt, 0) << "stands still during the pause";
    pause(false);
    // Runs on to 7100, past the due time. The stored value is the clock at the call itself, so it
    // reads 6000 and not 7100.
    fw.time.advance(2000);
    EXPECT_DOUBLE_EQ(firedAt, 6000);
}

TEST(GameTimerTest, zeroDelayCallsAtOnceAndAStoppedCallNeverFires) {
    test::Framework fw;
    int calls = 0;
    // A zero delay makes no timer: the function has run before the call returns, and the result is
    // empty.
    EXPECT_FALSE(Auxx::callFunctionAfterInterval([&] { ++calls; }, 0));
    EXPECT_EQ(calls, 1);
    auto timer = Auxx::callFunctionAfterInterval([&] { ++calls; }, 500);
    timer->stop();
    fw.time.advance(1000);
    EXPECT_EQ(calls, 1);
}

TEST(GameTimerTest, carriesItsValueAndRepeatsUntilItsCount) {
    test::Framework fw;
    GameTimer timer(200, 3, "clock");
    int ticks = 0;
    timer.addEventListener(platform::TimerEvent::TIMER, platform::Handler::fn([&](platform::Event&) { ++ticks; }));
    timer.start();
    // Five intervals of 200 ms fit in here, but the count of 3 ends the timer after 600 ms.
    fw.time.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer.data().asString(), "clock");
}

TEST(AuxxTest, formatTimePadsEachPart) {
    sdk::data::TimeSimple t1(1, 5, 9), t2(0, 5, 9), t3(12, 40, 0);
    EXPECT_EQ(Auxx::formatTime(&t1), "01:05:09");
    EXPECT_EQ(Auxx::formatTime(&t2), "00:05:09");
    EXPECT_EQ(Auxx::formatTime(&t3), "12:40:00");
    try {
        Auxx::formatTime(nullptr);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "assertion error: time must be non-null");
    }
}

TEST(AuxxTest, labelFrames) {
    // The name "a" stands at frames 1 and 20. The index lookup takes the first, while the
    // last-frame lookup takes the second and ends just before "c" at 30, which gives 29.
    auto clip = clipOf(40, {{"a", 1}, {"b", 12}, {"a", 20}, {"c", 30}});
    EXPECT_EQ(Auxx::getIndexFrameByLabel(*clip, "a"), 1);
    EXPECT_EQ(Auxx::getIndexFrameByLabel(*clip, "none"), -1);
    EXPECT_EQ(Auxx::getLastFrameWithLabel(*clip, "c"), 40) << "the last label runs to the last frame";
    EXPECT_EQ(Auxx::getLastFrameWithLabel(*clip, "a"), 29) << "the last label of the name counts";
    EXPECT_EQ(Auxx::getLastFrameWithLabel(*clip, "none"), -1);
}

TEST(AuxxTest, displayTreeHelpers) {
    platform::Sprite parent;
    for (int n : {0, 1, 3}) {
        auto child = std::make_shared<platform::Sprite>();
        child->setName("piece" + std::to_string(n));
        parent.addChild(child);
    }
    // The search counts up from its start number and ends at the first missing name: from 0 it
    // finds piece0 and piece1 and stops at the gap, and from 3 it finds piece3.
    EXPECT_EQ(Auxx::findDisplayObjectsByName(parent, "piece").size(), 2u);
    EXPECT_EQ(Auxx::findDisplayObjectsByName(parent, "piece", 3).size(), 1u);

    auto outer = clipOf(5, {});
    auto inner = clipOf(5, {});
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(inner);
    outer->addChild(holder);
    Auxx::setAllChildrenStoped(outer.get());
    EXPECT_FALSE(outer->isPlaying());
    EXPECT_FALSE(inner->isPlaying()) << "reaches clips below plain containers";
    Auxx::setAllChildrenStoped(outer.get(), false);
    EXPECT_TRUE(inner->isPlaying());
    // A null clip must be accepted; the step passes by returning.
    Auxx::setAllChildrenStoped(nullptr);
}

TEST(AuxxTest, bitmapLimitsAndRandomRange) {
    struct Case {
        double w, h;
        bool ok;
    };
    // Both a side and the area are limited. 8191 x 2048 is 16,775,168 pixels and passes, 4096 x
    // 4097 is 16,781,312 and does not, and a side of 8192 fails even at height 1.
    const Case cases[] = {{0, 10, false}, {8191, 2048, true}, {8192, 1, false}, {4096, 4097, false}, {100, 100, true}};
    for (const auto& c : cases) EXPECT_EQ(Auxx::areProperBitmapParams(c.w, c.h), c.ok) << c.w << "x" << c.h;

    EXPECT_EQ(Auxx::GetRndNumberFromRange(3, 3), 3);
    std::set<double> seen;
    // The bounds come in reverse and both can be drawn. With 500 even draws over five values, the
    // chance of missing one is negligible.
    for (int i = 0; i < 500; ++i) seen.insert(Auxx::GetRndNumberFromRange(5, 1));
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3, 4, 5}));
}

TEST(AuxxTest, splitIntoBatches) {
    using puzzleAdventure::tools::splitArray;
    EXPECT_EQ(splitArray(std::vector<int>{1, 2, 3, 4, 5}, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    // Empty input still gives one batch, an empty one, so a loop over the batches runs once.
    EXPECT_EQ(splitArray(std::vector<int>{}, 70), (std::vector<std::vector<int>>{{}}));
}
