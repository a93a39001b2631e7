/*
 * Checks the manager that plays lists of frames on movie clips, from parsing the list to the loop
 * and end callbacks. Play shows the first frame itself; after that each stage tick moves a clip on
 * if its frame time has passed. A clip stays registered until its animation ends, is stopped, or
 * the clip itself is gone. Time comes from the framework's clock, so the expected frames and
 * moments are exact.
 */
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/support/Framework.h"

using platform::MovieClip;
using platform::Value;
using sdk::managers::AnimationMgr;

namespace {

std::shared_ptr<MovieClip> clipOf(int frames, std::vector<platform::FrameLabel> labels = {}) {
    auto t = std::make_shared<platform::TimelineData>();
    t->totalFrames = frames;
    t->labels = std::move(labels);
    return std::make_shared<MovieClip>(t);
}

class AnimationMgrTest : public ::testing::Test {
protected:
    // The manager is a single shared instance, while the framework below is built anew for each
    // test.
    AnimationMgr& anims() { return AnimationMgr::GetInstance(); }
    /// One stage frame at 25 fps.
    void frame() {
        fw.time.advance(40);
        fw.stage->tickFrame();
    }
    test::Framework fw;
};

TEST_F(AnimationMgrTest, FrameListSyntax) {
    struct Case {
        Value frames;
        std::vector<int> expected;
    };
    // A run of dots between two numbers, whatever its length, makes a range that may go down as
    // well as up. Other characters separate: in "1..2 x 5" nothing is filled in between 2 and 5.
    // List elements may be numbers or strings in this same syntax.
    const Case cases[] = {
        {"1..10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"5..1", {5, 4, 3, 2, 1}},
        {"1..3,7,9..8", {1, 2, 3, 7, 9, 8}},
        {"2.4", {2, 3, 4}},
        {"3...6", {3, 4, 5, 6}},
        {"4..4", {4}},
        {"1..2 x 5;.6", {1, 2, 5, 6}},
        {3, {3}},
        {platform::list({"1..2", 7, "9"}), {1, 2, 7, 9}},
    };
    for (const auto& c : cases) EXPECT_EQ(anims().ParseFramesList(c.frames), c.expected) << c.frames.asString();
}

TEST_F(AnimationMgrTest, BadFrameListsRaiseOrAreSkipped) {
    try {
        anims().ParseFramesList("abc");
        FAIL() << "no error";
    } catch (const sdk::core::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Wrong \"framesList\" value - list is empty.");
    }
    try {
        anims().ParseFramesList(platform::record());
        FAIL() << "no error";
    } catch (const sdk::core::ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Wrong \"framesList\" param type", 0), 0u);
    }
    // Unusable elements of a list are dropped and the rest kept, here just the 4. An error is
    // raised when no frame is left at all, as with "abc" above.
    EXPECT_EQ(anims().ParseFramesList(platform::list({1.5, -2, true, 4})), std::vector<int>{4});
    EXPECT_TRUE(fw.log.contains("Can't add \"1.5\" to frames list."));

    auto clip = clipOf(5);
    // The list must be parsed before the clip is registered, or the throw would leave a
    // half-started animation behind.
    EXPECT_THROW(anims().Play(clip, platform::record({{"frames", "abc"}})), sdk::core::ArgumentError);
    EXPECT_FALSE(AnimationMgr::IsAnimation(*clip)) << "nothing registered after a bad list";
}

TEST_F(AnimationMgrTest, TwentyFramesEndOneFrameTimeAfterTheLast) {
    auto clip = clipOf(20);
    int ends = 0;
    double endedAt = -1;
    anims().Play(clip, {}, [&](const AnimationMgr::Clip& c) {
        ++ends;
        endedAt = fw.time.now();
        EXPECT_EQ(c, clip);
    });
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(AnimationMgr::IsAnimation(*clip));
    for (int f = 2; f <= 20; ++f) {
        frame();
        EXPECT_EQ(clip->currentFrame(), f);
    }
    double shownLast = fw.time.now();
    EXPECT_EQ(ends, 0);
    // Play showed frame 1 at once, so 19 ticks reach frame 20. This 20th tick gives the last frame
    // its full 40 ms before the end is reported.
    frame();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endedAt - shownLast, 40);
    EXPECT_EQ(clip->currentFrame(), 20);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(AnimationMgr::IsAnimation(*clip));
    EXPECT_TRUE(anims().GetAnimationsList().empty());
}

TEST_F(AnimationMgrTest, LoopCallbacksCountLoopsAndComeBeforeTheEnd) {
    auto clip = clipOf(5);
    std::vector<std::string> calls;
    // Ticks 1 and 2 show frames 2 and 3, tick 3 reports loop 1 and goes back to frame 1, ticks 4
    // and 5 show 2 and 3 again, and tick 6 reports loop 2 and the end. The last two ticks prove
    // that nothing more is called.
    anims().Play(
        clip, platform::record({{"frames", "1..3"}, {"loops", 2}}),
        [&](const AnimationMgr::Clip& c) { calls.push_back("end"); },
        [&](const AnimationMgr::Clip& c, unsigned n) {
            calls.push_back("loop " + std::to_string(n) + " frame " + std::to_string(c->currentFrame()));
        });
    for (int i = 0; i < 8; ++i) frame();
    // The first loop ends together with the second showing of frame 1 (the frame is set after the call).
    EXPECT_EQ(calls, (std::vector<std::string>{"loop 1 frame 3", "loop 2 frame 3", "end"}));

    auto endless = clipOf(2);
    std::vector<unsigned> loops;
    // Zero loops means endless play. With two frames a loop closes on every second tick, so six
    // ticks report three loops and the clip stays registered.
    anims().Play(endless, platform::record({{"loops", 0}}), nullptr,
                 [&](const AnimationMgr::Clip&, unsigned n) { loops.push_back(n); });
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(loops, (std::vector<unsigned>{1, 2, 3}));
    EXPECT_TRUE(AnimationMgr::IsAnimation(*endless));
}

TEST_F(AnimationMgrTest, OwnRateIsIndependentOfTheStage) {
    auto clip = clipOf(12);
    anims().Play(clip, platform::record({{"frames", "12..1"}, {"fps", 10}}));
    std::vector<int> shown{clip->currentFrame()};
    for (int i = 0; i < 6; ++i) {
        frame();
        shown.push_back(clip->currentFrame());
    }
    // 100 ms a frame on 40 ms ticks: each step comes at the first tick a full frame time on.
    EXPECT_EQ(shown, (std::vector<int>{12, 12, 12, 11, 11, 11, 10}));
}

TEST_F(AnimationMgrTest, ARateAboveTheStagesPlaysAtTheStagesRate) {
    auto clip = clipOf(10);
    anims().Play(clip, platform::record({{"frames", "1..6"}, {"fps", 100}}));
    std::vector<int> shown{clip->currentFrame()};
    for (int i = 0; i < 5; ++i) {
        frame();
        shown.push_back(clip->currentFrame());
    }
    // 10 ms a frame on 40 ms ticks: one frame a tick, none skipped, none caught up.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(AnimationMgrTest, TheFirstFrameShowsAtOnceAlsoWhenTheClockIsNearZero) {
    // At start-up less than one frame time has passed since the clock began.
    ASSERT_LT(fw.time.now(), 40);
    fw.time.advance(5);
    auto clip = clipOf(4);
    // Frame 4 is not in the list played below, so seeing frame 2 proves that Play itself set it,
    // without waiting for a tick or for a full frame time on the clock.
    clip->gotoAndStop(4);
    anims().Play(clip, platform::record({{"frames", "2..3"}}));
    EXPECT_EQ(clip->currentFrame(), 2);
    frame();
    EXPECT_EQ(clip->currentFrame(), 3) << "the next frame one frame time later";
}

TEST_F(AnimationMgrTest, LoopCallbackComesOneFrameTimeAfterTheLoopsLastFrame) {
    auto clip = clipOf(3);
    std::vector<std::pair<unsigned, double>> loops;
    double endedAt = -1;
    // The clock need not start at zero, so the times are taken relative to this moment.
    const double start = fw.time.now();
    anims().Play(
        clip, platform::record({{"frames", "1..2"}, {"loops", 2}}),
        [&](const AnimationMgr::Clip&) { endedAt = fw.time.now() - start; },
        [&](const AnimationMgr::Clip&, unsigned n) { loops.emplace_back(n, fw.time.now() - start); });
    for (int i = 0; i < 6; ++i) frame();
    // Frames at 0, 40 | 80, 120; loop 1 with the second showing of frame 1 at 80,
    // loop 2 and the end together at 160, one frame time after frame 2 at 120.
    EXPECT_EQ(loops, (std::vector<std::pair<unsigned, double>>{{1, 80}, {2, 160}}));
    EXPECT_EQ(endedAt, 160);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(AnimationMgrTest, EndCallbackMayStartANewAnimationOnTheSameClip) {
    auto clip = clipOf(6);
    // The finished animation must be off the list before this callback runs, or clearing it
    // afterwards would remove the new one too. The new animation shows its frame 5 within the same
    // tick.
    anims().Play(clip, platform::record({{"frames", "3"}}), [&](const AnimationMgr::Clip& c) {
        anims().Play(c, platform::record({{"frames", "5..6"}}));
    });
    EXPECT_EQ(clip->currentFrame(), 3);
    frame();
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_TRUE(AnimationMgr::IsAnimation(*clip));
    frame();
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(AnimationMgrTest, PauseFreezesAndResumeShowsTheNextFrameAtOnce) {
    auto clip = clipOf(8);
    anims().Play(clip);
    frame();
    anims().Pause(clip, true);
    EXPECT_TRUE(anims().GetPaused(clip));
    // 50 ticks are 2000 ms, far more than the whole clip lasts. On resume the next frame is
    // already due, but the pause is not caught up: one tick gives frame 3 and no jump.
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_EQ(clip->currentFrame(), 2);
    anims().Pause(clip, false);
    frame();
    EXPECT_EQ(clip->currentFrame(), 3);
    anims().Stop(clip);
    frame();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(AnimationMgr::IsAnimation(*clip));

    // Asking about or stopping a clip that is no longer registered is harmless: it ends in a log
    // line, not an exception.
    anims().Stop(clip);
    EXPECT_FALSE(anims().GetPaused(clip));
    EXPECT_TRUE(fw.log.contains("The animation was not found in the list."));
}

TEST_F(AnimationMgrTest, AClipThatDisappearsDropsOutWithoutCallbacks) {
    auto clip = clipOf(4);
    int ends = 0;
    anims().Play(clip, {}, [&](const AnimationMgr::Clip&) { ++ends; });
    // This drops the test's only reference. The manager must not keep the clip alive itself; the
    // next tick then finds it gone and removes its entry.
    clip.reset();
    frame();
    EXPECT_TRUE(anims().GetAnimationsList().empty());
    EXPECT_EQ(ends, 0);
}

TEST_F(AnimationMgrTest, FrameByLabel) {
    auto clip = clipOf(10, {{"show", 1}, {"hide", 7}});
    EXPECT_EQ(AnimationMgr::GetAnimationFrameByLabel(*clip, "hide"), 7);
    // Frames count from 1, so 0 can stand for a label that does not exist.
    EXPECT_EQ(AnimationMgr::GetAnimationFrameByLabel(*clip, "none"), 0);
}

}  // namespace
