/*
 * Drives movie clips through jumps, stage ticks and holds, and checks the frame, label, children
 * and scripts that result. Most tests share one ten-frame timeline, and the stacking tests build
 * flat ones from a list of depths. The fixture's clip is not added to the stage, yet stage ticks
 * move it, so playing does not depend on being on show. A jump takes effect inside the call, while
 * playing needs a tick for each frame.
 */
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Stage.h"
#include "support/FakeTime.h"

using namespace platform;

namespace {
// A 10-frame clip: labels "up" 1, "over" 4, "down" 7; a stop on frame 6 (end of "over");
// a child "kept" on frames 1–10 and a child "blink" on frames 3–4 only.
std::shared_ptr<const TimelineData> buttonTimeline() {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = 10;
    // The labels are listed out of frame order on purpose: the clip must still report them as up,
    // over, down.
    t->labels = {{"down", 7}, {"up", 1}, {"over", 4}};
    TimelinePlacement kept;
    kept.name = "kept";
    kept.factory = [] { return std::make_shared<Sprite>(); };
    kept.firstFrame = 1, kept.lastFrame = 10;
    // The first number of a key is its frame and the second its x: x is 0 on frame 1 and 90 on
    // frame 10. With the tween flag set on the first key, that makes 10 for each frame passed.
    kept.keys = {{1, 0, 0}, {10, 90, 0, 1, 1, 0, 1, false}};
    kept.keys[0].tween = true;
    TimelinePlacement blink;
    blink.name = "blink";
    blink.factory = [] { return std::make_shared<Sprite>(); };
    blink.firstFrame = 3, blink.lastFrame = 4;
    // A depth below that of "kept" puts this child behind it, at index 0, although it is listed
    // second.
    blink.depth = -1;
    t->placements = {kept, blink};
    t->actions[6].push_back({FrameAction::Kind::Stop, ""});
    // Runs once the labels, placements and actions are all filled in, and before the timeline is
    // handed out as const.
    t->normalise();
    return t;
}
}  // namespace

class MovieClipTest : public ::testing::Test {
protected:
    // Declared first so that the fake time is in place before the stage and the clip are made, and
    // goes away after them.
    test::FakeTime time;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
    std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>(buttonTimeline());
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) stage->tickFrame();
    }
};

TEST_F(MovieClipTest, playheadOperationsTable) {
    struct Case {
        const char* what;
        std::function<void(MovieClip&)> act;
        int frame;
        const char* label;
        bool playing;
    } cases[] = {
        {"goto by label", [](MovieClip& c) { c.gotoAndStop("over"); }, 4, "over", false},
        {"label is latest at or before frame", [](MovieClip& c) { c.gotoAndStop(5); }, 5, "over", false},
        {"previous frame at frame 1 stays",
         [](MovieClip& c) {
             // Each end of the timeline is approached from the frame itself, because stepping must
             // stay put there, unlike playing, which wraps from frame 10 to 1.
             c.gotoAndStop(1);
             c.prevFrame();
         },
         1, "up", false},
        {"next frame at the end stays",
         [](MovieClip& c) {
             c.gotoAndStop(10);
             c.nextFrame();
         },
         10, "down", false},
        {"frame numbers are clamped", [](MovieClip& c) { c.gotoAndStop(99); }, 10, "down", false},
        {"goto and play by label text of a number", [](MovieClip& c) { c.gotoAndPlay(Value("8")); }, 8, "down", true},
    };
    for (const auto& c : cases) {
        // A new clip for each case keeps the frame and playing state of one case out of the next.
        auto fresh = std::make_shared<MovieClip>(buttonTimeline());
        c.act(*fresh);
        EXPECT_EQ(fresh->currentFrame(), c.frame) << c.what;
        EXPECT_EQ(fresh->currentLabel(), c.label) << c.what;
        EXPECT_EQ(fresh->isPlaying(), c.playing) << c.what;
    }
}

TEST_F(MovieClipTest, currentLabelsAreInFrameOrder) {
    const auto& labels = clip->currentLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].name, "up");
    EXPECT_EQ(labels[1].name, "over");
    EXPECT_EQ(labels[2].name, "down");
    EXPECT_EQ(labels[2].frame, 7);
}

TEST_F(MovieClipTest, theCurrentLabelIsTheLastOneAtOrBeforeThePlayhead) {
    // A clip's stretches run from one label to the next: a frame between labels belongs to the
    // earlier one, while the label of the frame itself is only there on the labelled frame.
    struct Case {
        int frame;
        const char* current;
        const char* onFrame;
    };
    // Frame 3 shows the difference: the current label is still "up" from frame 1, while the
    // frame's own label is empty.
    for (const Case& c : {Case{1, "up", "up"}, Case{3, "up", ""}, Case{4, "over", "over"}, Case{6, "over", ""},
                          Case{7, "down", "down"}, Case{10, "down", ""}}) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.current) << c.frame;
        EXPECT_EQ(clip->currentFrameLabel(), c.onFrame) << c.frame;
    }
}

TEST_F(MovieClipTest, unknownLabelIsAnArgumentError) {
    // A wrong label has to fail loudly, whereas a frame number out of range is quietly clamped.
    EXPECT_THROW(clip->gotoAndStop("nowhere"), std::invalid_argument);
}

TEST_F(MovieClipTest, stopActionHoldsAtSegmentEnd) {
    clip->gotoAndPlay("over");
    // "over" starts on frame 4, so two ticks reach the stop on frame 6 and the other three must
    // leave the playhead there.
    tick(5);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(MovieClipTest, playheadWrapsAfterLastFrame) {
    clip->gotoAndPlay(9);
    // The first tick goes from 9 to 10 and the second wraps to 1, with the clip still playing.
    tick(2);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(MovieClipTest, keptInstanceKeepsItsStateAndTimelineMovesIt) {
    auto kept = clip->getChildByName("kept");
    ASSERT_TRUE(kept);
    // The property marks this very instance: a child rebuilt on the way to frame 2 would have lost
    // it.
    kept->setProp("score", 42);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("kept"), kept);
    EXPECT_EQ(kept->prop("score").asInt(), 42);
    // One of nine steps from 0 to 90 has passed at frame 2, which gives 10.
    EXPECT_DOUBLE_EQ(kept->x(), 10);  // tweened 0 → 90 over frames 1–10
    clip->gotoAndStop(10);
    EXPECT_DOUBLE_EQ(kept->x(), 90);
}

TEST_F(MovieClipTest, childrenAppearAndDisappearWithTheirFrames) {
    EXPECT_FALSE(clip->getChildByName("blink"));
    clip->gotoAndStop(3);
    auto blink = clip->getChildByName("blink");
    ASSERT_TRUE(blink);
    EXPECT_EQ(clip->getChildIndex(blink.get()), 0);  // lower depth, further back
    clip->gotoAndStop(4);
    // Frames 3 and 4 belong to one stay of the child, so moving between them must not rebuild it.
    EXPECT_EQ(clip->getChildByName("blink"), blink);
    clip->gotoAndStop(5);
    EXPECT_FALSE(clip->getChildByName("blink"));
    clip->gotoAndStop(3);
    // The local pointer still holds the first instance, so the new one cannot reuse its address
    // and make this comparison fail by chance.
    EXPECT_NE(clip->getChildByName("blink"), blink);  // a new visit gives a new instance
}

TEST_F(MovieClipTest, codeMovedChildIsLeftAloneByTheTimeline) {
    auto kept = clip->getChildByName("kept");
    // Setting x from code takes the child over from the timeline. Without that, the tween would
    // put it at 40 on frame 5.
    kept->setX(500);
    clip->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(kept->x(), 500);
}

TEST_F(MovieClipTest, frameScriptsAndNamedCallsRunOnEntry) {
    int scripted = 0, finalized = 0;
    clip->addFrameScript(3, [&] { ++scripted; });
    // The shared timeline is const, so the extra action goes into a copy and the other clips keep
    // theirs unchanged.
    auto t = std::make_shared<TimelineData>(*buttonTimeline());
    t->actions[10].push_back({FrameAction::Kind::Call, "finalize"});
    auto withCall = std::make_shared<MovieClip>(t);
    withCall->setFrameCall("finalize", [&] { ++finalized; });
    withCall->gotoAndPlay(9);
    clip->gotoAndPlay(2);
    // This one tick takes the first clip from 2 to 3, where its script is bound, and the second
    // from 9 to 10, where the named call sits.
    tick(1);
    EXPECT_EQ(scripted, 1);
    EXPECT_EQ(finalized, 1);
}

// A script bound to the frame on show runs at the next tick, once, and never inside the binding call.
TEST_F(MovieClipTest, scriptBoundToShownFrameRunsAtNextTick) {
    struct Case {
        const char* what;
        std::function<void(MovieClip&)> beforeTick;
        int expected;
    };
    const Case cases[] = {
        {"left alone", [](MovieClip&) {}, 1},
        {"rebound replaces", [](MovieClip& c) { c.addFrameScript(6, [] {}); }, 0},
        {"cleared", [](MovieClip& c) { c.addFrameScript(6, {}); }, 0},
        {"jumped away", [](MovieClip& c) { c.gotoAndStop(2); }, 0},
        {"jumped to the same frame", [](MovieClip& c) { c.gotoAndStop(6); }, 1},
    };
    for (const auto& c : cases) {
        auto held = std::make_shared<MovieClip>(buttonTimeline());
        // The clip has to be stopped on frame 6 before the script is bound, or the script would
        // not be bound to the frame on show.
        held->gotoAndStop(6);
        int runs = 0;
        held->addFrameScript(6, [&] { ++runs; });
        EXPECT_EQ(runs, 0) << c.what;
        c.beforeTick(*held);
        tick(1);
        EXPECT_EQ(runs, c.expected) << c.what;
        // Three more ticks on the same frame show that the pending run is used up and not repeated
        // while the clip stands still.
        tick(3);
        EXPECT_EQ(runs, c.expected) << c.what << ": once only";
    }
}

TEST_F(MovieClipTest, scriptBoundToShownFrameOfAPlayingClipWaitsForTheNextEntry) {
    clip->gotoAndPlay(1);
    int runs = 0;
    clip->addFrameScript(1, [&] { ++runs; });
    // The playing clip moves on to frame 2 in this tick, so the script bound on frame 1 has missed
    // its frame and is not run late.
    tick(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(runs, 0);
    clip->gotoAndPlay(1);
    // No tick lies between the jump and this check: entering the frame by a jump runs its script
    // inside the call.
    EXPECT_EQ(runs, 1);
}

// A held subtree stands still, however deep and however new its clips, and goes on from
// the same frames once released; clips elsewhere play on, and code still moves held ones.
TEST_F(MovieClipTest, heldPlayheadsStandStillUnderTheHoldingContainerAndGoOnWhenReleased) {
    auto game = std::make_shared<Sprite>();
    auto room = std::make_shared<Sprite>();
    game->addChild(room);
    room->addChild(clip);
    auto outside = std::make_shared<MovieClip>(buttonTimeline());
    clip->gotoAndPlay(1);
    outside->gotoAndPlay(1);
    auto bound = std::make_shared<MovieClip>(buttonTimeline());
    room->addChild(bound);
    bound->gotoAndStop(6);
    int scripted = 0;
    bound->addFrameScript(6, [&] { ++scripted; });  // bound while shown: due at the next tick
    // The hold is set two levels above the clips, so it has to reach them through the room,
    // including the clip that is added afterwards.
    game->setPlayheadsHeld(true);
    auto madeWhileHeld = std::make_shared<MovieClip>(buttonTimeline());
    madeWhileHeld->gotoAndPlay(1);
    room->addChild(madeWhileHeld);
    tick(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(madeWhileHeld->currentFrame(), 1);
    EXPECT_EQ(scripted, 0) << "a held clip's frame script waits too";
    // Three ticks take the clip outside the tree from 1 to 4, which proves that the ticks
    // themselves did arrive.
    EXPECT_EQ(outside->currentFrame(), 4);
    EXPECT_TRUE(DisplayObjectContainer::underHeldPlayheads(*madeWhileHeld));
    madeWhileHeld->gotoAndStop(3);
    EXPECT_EQ(madeWhileHeld->currentFrame(), 3) << "code moves a held clip";
    // Playing again under the hold only marks the clip as playing; it stays on 3 until the
    // release, and the next tick takes it to 4.
    madeWhileHeld->play();

    game->setPlayheadsHeld(false);
    tick(1);
    EXPECT_EQ(scripted, 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(madeWhileHeld->currentFrame(), 4);
    EXPECT_FALSE(DisplayObjectContainer::underHeldPlayheads(*clip));

    // A held clip that leaves the holding tree plays again.
    room->setPlayheadsHeld(true);
    // The hold now sits on the room, so taking the room out of the game must not free its clips:
    // the clip stays on 2. It moves to 3 only after it leaves the room itself.
    game->removeChild(room.get());
    tick(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    room->removeChild(clip.get());
    tick(1);
    EXPECT_EQ(clip->currentFrame(), 3);
    room->setPlayheadsHeld(false);
    // The count is kept by the class and not by one container, so a hold left set here would carry
    // over into other tests.
    EXPECT_EQ(DisplayObjectContainer::heldCount(), 0);
}

namespace {
std::shared_ptr<const TimelineData> flatTimeline(const std::vector<int>& depths) {
    auto t = std::make_shared<TimelineData>();
    for (size_t i = 0; i < depths.size(); ++i) {
        TimelinePlacement p;
        // The name is the placement's index, so the order of the finished children can be read
        // back from their names.
        p.name = std::to_string(i);
        p.factory = [] { return std::make_shared<Sprite>(); };
        p.depth = depths[i];
        t->placements.push_back(std::move(p));
    }
    t->normalise();
    return t;
}

std::vector<std::string> childNames(const MovieClip& clip) {
    std::vector<std::string> out;
    for (const auto& c : clip.children()) out.push_back(c->name());
    return out;
}
}  // namespace

// In the second case the depth 0 child "5" comes first, then "1" and "3", which share depth 1 and
// keep their listed order, then "2", "0" and "4". Index 0 is furthest back.
TEST(MovieClipStackingTest, timelineChildrenStackByDepthThenByPlacementOrder) {
    test::FakeTime time;
    struct Case {
        std::vector<int> depths;
        std::vector<std::string> order;
    } cases[] = {
        {{0, 0, 0}, {"0", "1", "2"}},
        {{3, 1, 2, 1, 5, 0}, {"5", "1", "3", "2", "0", "4"}},
        {{2, 1, 0}, {"2", "1", "0"}},
        {{0, 1, 0, 1}, {"0", "2", "1", "3"}},
    };
    for (const auto& c : cases) {
        MovieClip clip(flatTimeline(c.depths));
        EXPECT_EQ(childNames(clip), c.order);
    }
}

TEST(MovieClipStackingTest, aFrameOfThousandsOfChildrenBuildsInEitherDepthOrder) {
    test::FakeTime time;
    const int n = 20000;
    // Depths rise with the index for sign 1 and fall for -1, so the children arrive already sorted
    // or fully reversed. In the reversed run the last placement, "19999", has the lowest depth and
    // ends up at index 0.
    for (int sign : {1, -1}) {
        std::vector<int> depths;
        for (int i = 0; i < n; ++i) depths.push_back(sign * i);
        MovieClip clip(flatTimeline(depths));
        ASSERT_EQ(clip.numChildren(), n);
        EXPECT_EQ(clip.getChildAt(0)->name(), sign > 0 ? "0" : std::to_string(n - 1));
        EXPECT_EQ(clip.getChildAt(n - 1)->name(), sign > 0 ? std::to_string(n - 1) : "0");
    }
}
