/*
 * Runs an FLVPlaybackController over a MovieClip on a simulated stage, with the clock stepped by
 * hand so that frame numbers are exact. The fixture builds a 100-frame clip with one label and
 * puts it on the stage; the tests wrap a clip in a controller, and frames() moves time on while
 * counters captured by the callbacks record what ran. Pauses arrive through the global event
 * manager, not through a call on the controller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Timeline.h"
#include "puzzleAdventure/tools/FLVPlaybackController.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::FLVPlaybackController;

namespace {

class FLVPlaybackControllerTest : public ::testing::Test {
protected:
    // The clip has to be on the stage before a test begins, because the controller's constructor
    // throws for a clip without a parent.
    FLVPlaybackControllerTest() {
        auto t = std::make_shared<platform::TimelineData>();
        t->totalFrames = 100;
        t->labels = {{"middle", 50}};
        t->normalise();
        clip = std::make_shared<platform::MovieClip>(t);
        fw.stage->addChild(clip);
    }
    void frames(int n) { fw.run(n * 40.0, 40); }
    void pause(bool on) {
        sdk::events::EventTrans event("game_pause", platform::Value(on));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }

    test::Framework fw;
    std::shared_ptr<platform::MovieClip> clip;
};

}  // namespace

TEST_F(FLVPlaybackControllerTest, theEndRunsOnceOnTheLastButOneFrameWithTheClipStoppedThere) {
    int ends = 0;
    int frameAtEnd = 0;
    bool playingAtEnd = true;
    auto video = std::make_shared<FLVPlaybackController>(clip, [&] {
        ++ends;
        frameAtEnd = clip->currentFrame();
        playingAtEnd = clip->isPlaying();
    });
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    video->play();
    frames(120);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(frameAtEnd, 99);
    EXPECT_FALSE(playingAtEnd);
    EXPECT_EQ(clip->currentFrame(), 99) << "the last frame is never shown";
    // Starting at 90 leaves nine frames to 99, so 20 steps bring the end frame up a second time
    // and the count must stay at 1.
    video->playFromFrame(platform::Value(90.0));
    frames(20);
    EXPECT_EQ(ends, 1) << "once, also when the frame comes again";
}

TEST_F(FLVPlaybackControllerTest, frameCallbacksAreOneShotAndAMissingLabelSetsNothing) {
    auto video = std::make_shared<FLVPlaybackController>(clip);
    int middle = 0, missing = 0;
    video->setFrameCallback(platform::Value("middle"), [&] { ++middle; });
    video->setFrameCallback(platform::Value("nowhere"), [&] { ++missing; });
    video->play();
    // From frame 1, 150 steps go through all 100 frames and past frame 50 of the next round, so a
    // callback that stayed set would count 2.
    frames(150);
    EXPECT_EQ(middle, 1) << "the clip looped past it again";
    EXPECT_EQ(missing, 0);
    // Gone before its frame: nothing runs afterwards.
    int late = 0;
    // Going back to frame 1 keeps frame 30 ahead; the 40 steps after Destroy() pass it, so a
    // callback that survived would be counted in late.
    video->stopAtFrame(platform::Value(1.0));
    video->setFrameCallback(platform::Value(30.0), [&] { ++late; });
    video->Destroy();
    EXPECT_EQ(clip->parent(), nullptr) << "the clip leaves its parent";
    fw.stage->addChild(clip);
    clip->play();
    frames(40);
    EXPECT_EQ(late, 0);
}

TEST_F(FLVPlaybackControllerTest, thePauseStopsAndResumesOnlyAPlayingClip) {
    auto video = std::make_shared<FLVPlaybackController>(clip);
    video->play();
    frames(5);
    pause(true);
    EXPECT_FALSE(clip->isPlaying());
    pause(false);
    EXPECT_TRUE(clip->isPlaying());
    video->stop();
    pause(true);
    pause(false);
    EXPECT_FALSE(clip->isPlaying()) << "a stopped clip stays stopped";
}

TEST_F(FLVPlaybackControllerTest, aClipWithoutParentIsRefused) {
    fw.stage->removeChild(clip.get());
    EXPECT_THROW(FLVPlaybackController video(clip), sdk::core::ArgumentError);
}

// A clip too short to have a last-but-one frame still ends, once, without reading past its frames.
TEST_F(FLVPlaybackControllerTest, aClipOfFewerThanTwoFramesEndsOnceOnItsFirstFrame) {
    // Total minus one gives -1, 0 and 1 here, and all three must end on frame 1.
    for (int total : {0, 1, 2}) {
        SCOPED_TRACE(total);
        auto t = std::make_shared<platform::TimelineData>();
        t->totalFrames = total;
        t->normalise();
        auto shortClip = std::make_shared<platform::MovieClip>(t);
        fw.stage->addChild(shortClip);
        int ends = 0;
        auto video = std::make_shared<FLVPlaybackController>(shortClip, [&] { ++ends; });
        video->play();
        frames(10);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(video->currentFrame(), 1);
        video->playFromFrame(platform::Value(1.0));
        frames(10);
        EXPECT_EQ(ends, 1) << "once, though the frame shows again";
        video->Destroy();
    }
}
