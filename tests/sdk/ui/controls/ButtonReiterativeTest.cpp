/*
 * Holds a button down in simulated time and counts the clicks it sends. The fixture's make
 * connects each new button to the shared ear, and pressFor then presses it and advances the clock.
 * Repeats are counted from the moment of the press, and a release over the button adds one more
 * click.
 */
#include "sdk/ui/controls/ButtonReiterative.h"

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"

using namespace sdk::ui::controls;
using platform::Value;
using sdk::ui::WindowBase;

namespace {

class ButtonReiterativeTest : public ::testing::Test, protected test::ControlTest {
protected:
    std::shared_ptr<ButtonReiterative> make(Value p) {
        auto button = WindowBase::CreateWindow<ButtonReiterative>(Value(clipAt(0)), p);
        ear.listen(*button);
        return button;
    }
    // Leaves the pointer down on purpose; the caller decides how the press ends.
    void pressFor(double ms) {
        input.pointerMove(50, 20);
        input.pointerDown(50, 20);
        fw.time.advance(ms);
    }
};

}  // namespace

TEST_F(ButtonReiterativeTest, aHeldPressRepeatsOncePerPeriodThenClicksAtTheRelease) {
    struct Case {
        double holdMs;
        double delay;  // 0: the default period
        size_t clicks;
    };
    // The default period is 100: a hold of 350 ticks at 100, 200 and 300, and the release makes 4
    // clicks. A hold of 60 has only the release. With a period of 50 there are 7 ticks and the
    // release, so 8.
    for (const Case& c : {Case{350, 0, 4}, Case{60, 0, 1}, Case{350, 50, 8}}) {
        SCOPED_TRACE(c.holdMs);
        ear.heard.clear();
        Value p = params();
        if (c.delay > 0) p.set("delay", c.delay);
        auto button = make(p);
        pressFor(c.holdMs);
        input.pointerUp(50, 20);
        EXPECT_EQ(ear.count(ButtonEvent::DOWN), 1u);
        EXPECT_EQ(ear.count(ButtonEvent::CLICK), c.clicks);
        fw.time.advance(500);
        EXPECT_EQ(ear.count(ButtonEvent::CLICK), c.clicks);  // nothing after the release
        button->Destroy();
        // Takes the pointer off the spot where the next button will stand, so each pass starts
        // from outside.
        input.pointerMove(500, 500);
    }
}

TEST_F(ButtonReiterativeTest, aReleaseAwayFromTheButtonStopsTheRepetition) {
    auto button = make(params());
    pressFor(250);
    EXPECT_EQ(ear.count(ButtonEvent::CLICK), 2u);
    input.pointerMove(500, 500);  // dragged off, still held: it keeps repeating
    // The hold now totals 350, so the tick at 300 is the third click.
    fw.time.advance(100);
    EXPECT_EQ(ear.count(ButtonEvent::CLICK), 3u);
    input.pointerUp(500, 500);  // no click comes for this release
    fw.time.advance(1000);
    EXPECT_EQ(ear.count(ButtonEvent::CLICK), 3u);
    EXPECT_FALSE(button->reiterating());
}

TEST_F(ButtonReiterativeTest, disablingOrDestroyingWhileHeldStopsAtOnce) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        ear.heard.clear();
        auto button = make(params());
        // Long enough for the tick at 100 but not the one at 200, hence the single click expected
        // below.
        pressFor(150);
        if (destroy) button->Destroy();
        else button->setEnabled(false);
        fw.time.advance(1000);
        EXPECT_EQ(ear.count(ButtonEvent::CLICK), 1u);
        if (!destroy) {
            button->setEnabled(true);  // enabling does not start it again
            fw.time.advance(1000);
            EXPECT_EQ(ear.count(ButtonEvent::CLICK), 1u);
            button->Destroy();
        }
        input.pointerUp(500, 500);
        input.pointerMove(500, 500);
    }
}

TEST_F(ButtonReiterativeTest, repeatTicksChangeNeitherTheLabelNorSendAnythingButClicks) {
    auto button = make(params());
    // The tick due at exactly 300 is included, which gives three clicks with no release.
    pressFor(300);
    EXPECT_EQ(button->currentLabelName(), "down");
    EXPECT_EQ(ear.heard, (std::vector<std::string>{ButtonEvent::ROLL_OVER, ButtonEvent::DOWN, ButtonEvent::CLICK,
                                                   ButtonEvent::CLICK, ButtonEvent::CLICK}));
}
