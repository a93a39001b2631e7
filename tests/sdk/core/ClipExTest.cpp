/*
 * Steps clips by hand through a small frame loop and checks where the playhead and the playback
 * state end up. Forward play, reverse play and pause are separate matters: a reversed clip reports
 * a stopped playhead yet moves back a frame per step, and pausing holds the frame without losing
 * the direction. Unloading the package that a clip came from ends its playback.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetPackage.h"
#include "sdk/core/ClipEx.h"
#include "sdk/support/Packages.h"

using sdk::core::ClipEx;

namespace {

std::shared_ptr<ClipEx> clipOf(int frames) {
    auto t = std::make_shared<platform::TimelineData>();
    t->totalFrames = frames;
    t->labels = {{"end", frames}};
    return std::make_shared<ClipEx>(t);
}

// Each step advances the clips, then broadcasts ENTER_FRAME, then runs the actions of the frames
// just entered, so the result of the advance is kept across the broadcast.
void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
        auto entered = platform::MovieClip::advanceAll();
        platform::DisplayObject::broadcastFrameEvent(platform::Event::ENTER_FRAME);
        platform::MovieClip::runEnteredFrameActions(entered);
    }
}

TEST(ClipExTest, ReversedClipPlaysBackwardsAndPauses) {
    auto clip = clipOf(10);
    clip->reverseFrom("end");
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(clip->playbackState(), ClipEx::PLAYBACK_BACKWARD);
    tick(3);
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_FALSE(clip->isPlaying()) << "the playhead itself stays stopped";

    clip->pause(true);
    tick(3);
    EXPECT_EQ(clip->currentFrame(), 7);
    EXPECT_TRUE(clip->paused());
    EXPECT_EQ(clip->playbackState(), ClipEx::PLAYBACK_BACKWARD);
    clip->pause(false);
    // Six steps lead from frame 7 to frame 1; the other four show that the clip neither wraps to
    // frame 10 nor leaves the playing state.
    tick(10);
    EXPECT_EQ(clip->currentFrame(), 1) << "stays on frame 1";
    EXPECT_TRUE(clip->playing());

    clip->play();
    tick(2);
    EXPECT_EQ(clip->currentFrame(), 3) << "forward again, no more backward steps";
}

TEST(ClipExTest, ForwardPauseAndStoppedClips) {
    auto clip = clipOf(10);
    EXPECT_EQ(clip->playbackState(), ClipEx::PLAYBACK_FORWARD);
    tick(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->pause(true);
    tick(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_TRUE(clip->playing()) << "pause keeps the state";
    clip->pause(false);
    tick();
    EXPECT_EQ(clip->currentFrame(), 4);

    clip->stopAt(2);
    EXPECT_EQ(clip->playbackState(), ClipEx::PLAYBACK_STOPPED);
    clip->pause(true);
    EXPECT_FALSE(clip->paused()) << "a stopped clip ignores pause";
    clip->reverse();
    // One step goes from frame 2 to 1, the other four change nothing.
    tick(5);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(ClipExTest, StopOnCreateIsReadAtEachConstruction) {
    auto before = clipOf(5);
    // The flag is shared by all clips, so it is put back right after the one construction that
    // needs it; otherwise clips made later would start stopped.
    ClipEx::stopOnCreate = true;
    auto after = clipOf(5);
    ClipEx::stopOnCreate = false;
    EXPECT_TRUE(before->playing());
    EXPECT_FALSE(after->playing());
    tick();
    EXPECT_EQ(after->currentFrame(), 1);
    EXPECT_EQ(before->currentFrame(), 2);
}

TEST(ClipExTest, MadeFromAPackageSymbolAndStoppedWhenThePackageUnloads) {
    test::TempDir dir;
    test::writePackage(dir, "logo", "Logo:6");
    auto package = platform::AssetPackage::load(dir / "logo");
    sdk::managers::data::SymbolClass symbol{"Logo", package, nullptr};
    auto clip = ClipEx::fromSymbol(symbol);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 6);
    EXPECT_FALSE(ClipEx::fromSymbol({"logo_Box", package, nullptr})) << "a shape is not a clip";
    clip->reverseFrom(6);
    package->unload();
    EXPECT_EQ(clip->playbackState(), ClipEx::PLAYBACK_STOPPED);
    tick(2);
    EXPECT_EQ(clip->currentFrame(), 6);
}

}  // namespace
