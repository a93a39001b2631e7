/*
 * Tests two kinds of button with real pointer input: one that reverses its roll-over animation
 * from the frame on show, and one that changes the mouse cursor. The smoothed button runs on a
 * clip built here with known frame numbers, moved on by playFrames, so each jump can be worked out
 * exactly. The cursor button talks to a fake holder that logs its calls in order.
 */
#include <gtest/gtest.h>

#include "basegame/script/ui/controls/ButtonSmoothed.h"
#include "basegame/script/ui/controls/ButtonWithCursor.h"
#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "sdk/support/ButtonClips.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ButtonEvent.h"

using namespace basegame::script::ui::controls;
using platform::MovieClip;
using platform::Value;
using sdk::ui::WindowBase;

namespace {

// "up" on frames 1–10 and "over" on 11–20 (each stops at its end), then "down" and "dis".
std::shared_ptr<MovieClip> smoothClip() {
    using namespace platform;
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = 24;
    t->labels = {{"up", 1}, {"over", 11}, {"down", 21}, {"dis", 23}};
    // Each stop sits on the last frame of its state, so that "up" does not run on into "over", nor
    // "down" into "dis".
    for (int end : {10, 20, 22, 24}) t->actions[end].push_back({FrameAction::Kind::Stop, ""});
    TimelinePlacement hit;
    hit.name = "hit";
    hit.factory = [] {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(0);
        // Pointer moves to (50, 20) fall inside this area and those to (500, 500) outside it.
        s->graphics().drawRect(0, 0, 100, 40);
        s->graphics().endFill();
        return s;
    };
    // Present on all 24 frames, so a jump between states does not take the target from under the
    // pointer.
    hit.firstFrame = 1, hit.lastFrame = 24;
    t->placements.push_back(hit);
    t->normalise();
    return std::make_shared<MovieClip>(t);
}

class GameButtonsTest : public ::testing::Test {
protected:
    GameButtonsTest() { fw.stage->addChild(layer); }
    Value params() const { return platform::record({{"parentContent", layer}, {"createdImmediately", true}}); }
    static void playFrames(int n) {
        // All clips advance first, and only then do the actions of the frames they entered run,
        // which is what makes the stops take effect.
        for (int i = 0; i < n; ++i) MovieClip::runEnteredFrameActions(MovieClip::advanceAll());
    }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    platform::InputRouter input{*fw.stage};
};

}  // namespace

TEST_F(GameButtonsTest, aSmoothedButtonTurnsItsAnimationsBackFromTheFrameShown) {
    auto clip = smoothClip();
    layer->addChild(clip);
    auto button = WindowBase::CreateWindow<ButtonSmoothed>(Value(clip), params());
    EXPECT_EQ(button->upLastFrame(), 10);
    EXPECT_EQ(button->overLastFrame(), 20);
    EXPECT_EQ(clip->currentFrame(), 10);  // the resting look at once
    EXPECT_FALSE(clip->isPlaying());

    input.pointerMove(50, 20);  // c = 10 is not below 10: from the label
    EXPECT_EQ(clip->currentFrame(), 11);
    EXPECT_TRUE(clip->isPlaying());
    playFrames(3);
    ASSERT_EQ(clip->currentFrame(), 14);
    input.pointerMove(500, 500);  // 10 − (14 − 11)
    // Three frames into "over" becomes three frames before the end of "up", so the animation turns
    // back without a visible jump.
    EXPECT_EQ(clip->currentFrame(), 7);
    playFrames(1);
    ASSERT_EQ(clip->currentFrame(), 8);
    input.pointerMove(50, 20);  // 20 − (8 − 1)
    // The same mirror the other way: frame 8 is seven past the start of "up", and 13 is seven
    // before the end of "over".
    EXPECT_EQ(clip->currentFrame(), 13);
}

TEST_F(GameButtonsTest, aSmoothedButtonRestsWithoutPointerEventsAndPlaysOtherStatesFromTheirLabels) {
    auto clip = smoothClip();
    layer->addChild(clip);
    auto button = WindowBase::CreateWindow<ButtonSmoothed>(Value(clip), params());
    button->setEnabled(false);
    EXPECT_EQ(clip->currentFrame(), 23);
    button->setEnabled(true);
    // Enabling goes to the last frame of "up", not to its label at frame 1, so the button rests at
    // once instead of playing an animation nobody caused.
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());

    input.pointerMove(50, 20);
    // From frame 11 this reaches the stop at 20, so the press starts from the finished "over"
    // look.
    playFrames(10);
    input.pointerDown(50, 20);
    EXPECT_EQ(clip->currentFrame(), 21);
    input.pointerUp(50, 20);  // c = 21 lies past "up": "over" from its label
    EXPECT_EQ(clip->currentFrame(), 11);
}

namespace {
struct FakeHolder : ButtonWithCursor::CursorHolder {
    // Points to the test's own list, so whichever holder the factory makes writes to the same log.
    // The list must outlive them all.
    std::vector<std::string>* calls;
    explicit FakeHolder(std::vector<std::string>& c) : calls(&c) {}
    void setCustomCursorType(const std::string& type) override { calls->push_back("type " + type); }
    void listenerRollOver() override { calls->push_back("over"); }
    void resetGameDefaultCursor() override { calls->push_back("default"); }
};
}  // namespace

TEST_F(GameButtonsTest, aCursorButtonShowsItsCursorOverItAndTheDefaultAfter) {
    std::vector<std::string> calls;
    ButtonWithCursor::setCursorHolderFactory([&calls] { return std::make_unique<FakeHolder>(calls); });
    struct Case {
        Value overCursor;
        std::string type;
    };
    for (const Case& c : {Case{Value(), "type 0"}, Case{Value("hand"), "type hand"}}) {
        calls.clear();
        auto clip = test::makeButtonClip();
        layer->addChild(clip);
        Value p = params();
        // Left out altogether in the first row, to check that a button without the parameter asks
        // for type "0".
        if (!c.overCursor.isNone()) p.set("overCursor", c.overCursor);
        auto button = WindowBase::CreateWindow<ButtonWithCursor>(Value(clip), p);
        int rollOvers = 0;
        button->addEventListener(sdk::ui::controls::ButtonEvent::ROLL_OVER,
                                 platform::Handler::fn([&](platform::Event&) { ++rollOvers; }));
        input.pointerMove(50, 20);
        input.pointerMove(500, 500);
        // The order matters: the type is chosen before the holder hears of the roll-over, and the
        // default returns only on leaving.
        EXPECT_EQ(calls, (std::vector<std::string>{c.type, "over", "default"}));
        // Handling the cursor must not swallow the event that other listeners wait for.
        EXPECT_EQ(rollOvers, 1);
        button->Destroy();
    }
    // The factory is static and its lambda refers to the local list, so it must be cleared before
    // the list goes out of scope.
    ButtonWithCursor::setCursorHolderFactory(nullptr);
}
