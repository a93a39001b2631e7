/*
 * Plays labelled segments of a movie clip and checks the clip's frame together with the order of
 * the start and end events. A segment runs from its label to the frame before the next label, or
 * to the clip's last frame. A request made while nothing plays starts at once; one made during a
 * segment waits, and a newer one replaces it. The fixture's bind() sets up clip, player and event
 * record and has to come before the first request, and frames() then moves clock and stage
 * together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::AnimationLabel;
using puzzleAdventure::tools::LabeledMovieLogic;

namespace {

class LabeledMovieLogicTest : public ::testing::Test {
protected:
    // Builds a clip from a bare timeline, so a test states just the frame count and the labels.
    // Frames are counted from 1.
    void bind(int frames, std::vector<platform::FrameLabel> labels) {
        auto t = std::make_shared<platform::TimelineData>();
        t->totalFrames = frames;
        t->labels = std::move(labels);
        clip = std::make_shared<platform::MovieClip>(t);
        fw.stage->addChild(clip);
        logic.setContent(clip);
        logic.addEventListener(LabeledMovieLogic::LABEL_ACTIVATED,
                               platform::Handler::fn([this](platform::Event&) { events.push_back("activated"); }));
        // The ended segment is still the active label while this event is sent, so its name can be
        // read here; it becomes null afterwards. The hook runs after the event is recorded, so a
        // test may release the player from it without losing the entry.
        logic.addEventListener(LabeledMovieLogic::LABEL_CHANGED, platform::Handler::fn([this](platform::Event&) {
                                   events.push_back("changed " + logic.getActiveLabel()->name);
                                   if (onChanged) onChanged();
                               }));
    }
    // The clock moves before the tick, so each tick sees 40 ms gone by, which is 25 ticks a
    // second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            fw.time.advance(40);
            fw.stage->tickFrame();
        }
    }
    test::Framework fw;
    std::shared_ptr<platform::MovieClip> clip;
    LabeledMovieLogic logic;
    std::vector<std::string> events;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void()> onChanged;
};

}  // namespace

TEST_F(LabeledMovieLogicTest, aClipWithoutLabelsRefusesEveryRequest) {
    bind(10, {});
    EXPECT_FALSE(logic.activateLabel("initial"));
    frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(logic.isAnimPlayed());
}

TEST_F(LabeledMovieLogicTest, aTenFrameSegmentEndsNineStepsLater) {
    // "initial" covers frames 1 to 10 because "act_1" begins on 11. The start frame is shown
    // inside the call, so nine ticks reach the end.
    bind(25, {{"initial", 1}, {"act_1", 11}});
    EXPECT_TRUE(logic.activateLabel("initial"));
    EXPECT_EQ(events, std::vector<std::string>{"activated"});
    EXPECT_EQ(clip->currentFrame(), 1);
    frames(8);
    EXPECT_EQ(clip->currentFrame(), 9);
    EXPECT_TRUE(logic.isAnimPlayed());
    // The tick that reaches frame 10 also sends the end event and clears the active label; there
    // is no extra tick in between.
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "changed initial"}));
    EXPECT_FALSE(logic.isAnimPlayed());
    EXPECT_EQ(logic.getActiveLabel(), nullptr);
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 10) << "stays on its end frame";

    events.clear();
    logic.activateLabel("act_1", AnimationLabel::LABEL_START, 50);  // the last label runs to the last frame
    // Fourteen ticks lead from frame 11 to 25, so the rate of 50 skipped no frames.
    frames(14);
    EXPECT_EQ(clip->currentFrame(), 25) << "a rate above the stage's plays one frame per tick";
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "changed act_1"}));
}

TEST_F(LabeledMovieLogicTest, aOneFrameSegmentEndsOnTheNextTick) {
    // "disabled" is frame 2 alone and "final" is frame 3 alone. The clip has nowhere to move, but
    // the end event still waits for a tick, so the caller gets its return value first.
    bind(3, {{"enabled", 1}, {"disabled", 2}, {"final", 3}});
    for (const char* name : {"disabled", "final"}) {
        events.clear();
        ASSERT_TRUE(logic.activateLabel(name));
        EXPECT_EQ(events, std::vector<std::string>{"activated"}) << name << ": not inside the call";
        frames(1);
        EXPECT_EQ(events, (std::vector<std::string>{"activated", std::string("changed ") + name})) << name;
    }
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(LabeledMovieLogicTest, twoLabelsOnOneFrameFireBothEventsInsideTheCall) {
    // The segment of "first" would end on frame 2, before its own start on 3. It is empty and ends
    // within the call, unlike a segment of one frame.
    bind(10, {{"first", 3}, {"second", 3}, {"later", 7}});
    EXPECT_TRUE(logic.activateLabel("first"));
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "changed first"}));
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(logic.isAnimPlayed());
}

TEST_F(LabeledMovieLogicTest, aRepeatedNamePlaysItsLaterOccurrence) {
    // The name "a" stands on frames 1 and 6, and the later one wins.
    bind(8, {{"a", 1}, {"b", 3}, {"a", 6}});
    logic.activateLabel("a");
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(LabeledMovieLogicTest, onlyTheLatestPendingRequestStartsAndJoinsWithoutAPause) {
    // "a" covers frames 1 to 3, so the second tick ends it and starts "d" on frame 12. "b" and "c"
    // were each replaced while waiting and leave no event.
    bind(20, {{"a", 1}, {"b", 4}, {"c", 8}, {"d", 12}});
    logic.activateLabel("a");
    logic.activateLabel("b");
    logic.activateLabel("c");
    logic.activateLabel("d");
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 12) << "the next segment took over on the tick the previous one ended";
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "changed a", "activated"}));
    EXPECT_EQ(logic.getActiveLabel()->name, "d");
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 13);
    EXPECT_TRUE(logic.isAnimPlayed());
}

TEST_F(LabeledMovieLogicTest, requestingThePlayingSegmentDropsThePendingOne) {
    bind(20, {{"a", 1}, {"b", 4}});
    logic.activateLabel("a");
    logic.activateLabel("b");
    // Asking for the segment that is already playing does not restart it, but it clears the
    // waiting "b". After its end on frame 3 the clip therefore rests and no second start event
    // comes.
    logic.activateLabel("a");
    frames(4);
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "changed a"}));
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(LabeledMovieLogicTest, labelEndJumpsToTheEndInsideTheCall) {
    // "found" covers frames 1 to 30. Both events are sent before the call returns, with no tick
    // needed.
    bind(40, {{"found", 1}, {"rest", 31}});
    logic.activateLabel("found", AnimationLabel::LABEL_END);
    EXPECT_EQ(clip->currentFrame(), 30);
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "changed found"}));
    EXPECT_FALSE(logic.isAnimPlayed());
    EXPECT_EQ(logic.getActiveLabel(), nullptr);
}

TEST_F(LabeledMovieLogicTest, deleteFromTheEndEventStopsEverything) {
    bind(20, {{"a", 1}, {"b", 3}});
    // The player is released in the middle of sending its own end event, while "b" is waiting. It
    // must not go on to start "b" when the listener returns.
    onChanged = [this] { logic.deleteLogic(); };
    logic.activateLabel("a");
    logic.activateLabel("b");
    frames(4);
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "changed a"}));
    EXPECT_EQ(logic.getContent(), nullptr);
    EXPECT_EQ(clip->currentFrame(), 2) << "the clip keeps its frame";
}

TEST_F(LabeledMovieLogicTest, aPausedSegmentGoesOnFromItsFrame) {
    bind(20, {{"a", 1}, {"b", 11}});
    logic.activateLabel("a");
    frames(3);
    // The pause belongs to the active label, not to the player. The 125 ticks that follow are 5 s,
    // and none of that time is caught up: the first tick after the pause moves one frame, from 4
    // to 5.
    logic.getActiveLabel()->pause(true);
    frames(125);
    EXPECT_EQ(clip->currentFrame(), 4);
    logic.getActiveLabel()->pause(false);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(LabeledMovieLogicTest, aWrongKindRaisesAfterTheStartEvent) {
    bind(10, {{"a", 1}});
    // The start event goes out before the kind is checked. The label therefore stays active after
    // the exception, and the caller has to clear it with stopAnim().
    EXPECT_THROW(logic.activateLabel("a", 3), std::invalid_argument);
    EXPECT_EQ(events, std::vector<std::string>{"activated"});
    EXPECT_NE(logic.getActiveLabel(), nullptr);
    logic.stopAnim(false);
    EXPECT_EQ(logic.getActiveLabel(), nullptr);
}

// Releasing the logic of segments that have played out, as every item does when its location
// closes, has nothing left to stop and reports nothing.
TEST_F(LabeledMovieLogicTest, releasingAfterTheSegmentsEndedLogsNoError) {
    // "enabled" covers frames 1 and 2 and ends on the first tick; the other three ticks find
    // nothing playing.
    bind(6, {{"enabled", 1}, {"disabled", 3}});
    logic.activateLabel("enabled");
    frames(4);
    ASSERT_FALSE(logic.isAnimPlayed());
    logic.deleteLogic();
    EXPECT_FALSE(fw.log.contains("ERROR")) << fw.log.lines.size() << " lines";
}

// The owner may close on a segment's end or start and release its player from the listener (a
// cutscene that ends itself, or is skipped): the player touches nothing of itself afterwards,
// and the segment that waited never starts.
TEST_F(LabeledMovieLogicTest, aListenerMayReleaseThePlayerItHears) {
    struct Case {
        const char* how;
        // The event whose listener drops the last reference to the player.
        const char* releasedOn;
        std::function<void(LabeledMovieLogic&, test::Framework&)> run;
    };
    auto ticks = [](test::Framework& f, int n) {
        for (int i = 0; i < n; ++i) {
            f.time.advance(40);
            f.stage->tickFrame();
        }
    };
    const Case cases[] = {
        {"the segment's end frame", LabeledMovieLogic::LABEL_CHANGED,
         [&](LabeledMovieLogic& player, test::Framework& f) {
             player.activateLabel("a");
             player.activateLabel("b");
             // The first segment ends on the second tick; the two further ticks would show a
             // waiting segment that had started.
             ticks(f, 4);
         }},
        {"a jump to the end", LabeledMovieLogic::LABEL_CHANGED,
         [](LabeledMovieLogic& player, test::Framework&) { player.activateLabel("a", AnimationLabel::LABEL_END); }},
        {"a stop from outside", LabeledMovieLogic::LABEL_CHANGED,
         [](LabeledMovieLogic& player, test::Framework&) {
             player.activateLabel("a");
             player.activateLabel("b");
             player.stopAnim();
         }},
        {"the segment's start", LabeledMovieLogic::LABEL_ACTIVATED,
         [](LabeledMovieLogic& player, test::Framework&) { player.activateLabel("a"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto t = std::make_shared<platform::TimelineData>();
        t->totalFrames = 20;
        t->labels = {{"a", 1}, {"b", 4}};
        auto clip = std::make_shared<platform::MovieClip>(t);
        fw.stage->addChild(clip);
        auto player = std::make_shared<LabeledMovieLogic>();
        player->setContent(clip);
        // The weak pointer tells whether the player is really gone without keeping it alive.
        std::weak_ptr<LabeledMovieLogic> watch = player;
        LabeledMovieLogic* raw = player.get();
        // The listener resets the sole owning pointer while a method of that same object is still
        // running. After the run the raw pointer must not be used, so the checks below look at the
        // weak pointer and the clip.
        raw->addEventListener(c.releasedOn, platform::Handler::fn([&player](platform::Event&) { player.reset(); }));
        c.run(*raw, fw);
        EXPECT_TRUE(watch.expired());
        const int frame = clip->currentFrame();
        ticks(fw, 6);
        // "b" begins on frame 4, so a lower frame means it never started. The next check adds that
        // six more ticks do not move the clip at all.
        EXPECT_LT(clip->currentFrame(), 4) << "the waiting segment never started";
        EXPECT_EQ(clip->currentFrame(), frame);
        fw.stage->removeChild(clip.get());
    }
}
