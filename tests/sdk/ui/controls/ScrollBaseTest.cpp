/*
 * Drives a vertical scroll bar by its two arrows and checks the value, the announced events and
 * which arrows are enabled. Pointer presses go through the router, while the click helper sends
 * the button's event straight to the arrow. The fixture places the bar in a layer on the stage,
 * without which the router would not find it. Held arrows repeat on the framework's simulated
 * time.
 */
#include <gtest/gtest.h>

#include "platform/input/InputRouter.h"
#include "sdk/events/SliderEvent.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ControlClips.h"
#include "sdk/ui/controls/ScrollBase.h"

using namespace sdk::ui::controls;
using namespace test::controls;
using platform::Value;
using sdk::events::SliderEvent;

namespace {

class ScrollBaseTest : public ::testing::Test {
protected:
    ScrollBaseTest() : layer(std::make_shared<platform::Sprite>()) { fw.stage->addChild(layer); }

    std::shared_ptr<ScrollBase> makeBar(Value params = Value::newRecord()) {
        params.set("parentContent", layer);
        auto bar = sdk::ui::WindowBase::CreateWindow<ScrollBase>(Value(sliderClip(100, false, true)), params);
        frame();
        // Listening starts after the bar is built and a frame has run, so the list holds what the
        // test itself causes.
        heard.listen(*bar, SliderEvent::RELEASE);
        return bar;
    }
    static void click(sdk::ui::WindowBase& arrow) { arrow.dispatchEvent(sdk::events::EventTrans("button_clicked")); }

    // The bar's arrows: decrease at y −30, increase at y 120 (10 × 10 each).
    void pressInc() { router.pointerDown(5, 125); }
    void releaseInc() { router.pointerUp(5, 125); }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer;
    // The router is built from the framework's stage, so fw must stay declared above it: members
    // are initialised in declaration order.
    platform::InputRouter router{*fw.stage};
    Heard heard;
};

}  // namespace

TEST_F(ScrollBaseTest, anArrowStepsByTheDeltaAndTheArrowTowardsAnEndIsDisabledThere) {
    auto bar = makeBar();
    EXPECT_EQ(bar->direction(), "vertical");
    EXPECT_DOUBLE_EQ(bar->delta(), ScrollBase::DEFAULT_DELTA);
    // The setter is silent, as the single event after the press shows. Any delta of 0.005 or more
    // now overshoots, and the step is clamped to 1.
    bar->setValue(0.995);
    EXPECT_TRUE(bar->incButton()->enabled());
    pressInc();
    releaseInc();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"slider_released:1"}));
    EXPECT_DOUBLE_EQ(bar->value(), 1);
    EXPECT_FALSE(bar->incButton()->enabled());
    EXPECT_TRUE(bar->decButton()->enabled());
    pressInc();  // a disabled arrow takes no click
    releaseInc();
    EXPECT_EQ(heard.events.size(), 1u);

    bar->setDelta(0.25);
    click(*bar->decButton());
    EXPECT_DOUBLE_EQ(bar->value(), 0.75);
    bar->setValue(-1);
    EXPECT_FALSE(bar->decButton()->enabled());
    EXPECT_TRUE(bar->incButton()->enabled());
    bar->Destroy();
}

TEST_F(ScrollBaseTest, disablingSwitchesTheArrowsAndHidesKnobAndOptionallyTheBar) {
    struct Case {
        bool hideDisabled;
        bool barShownWhileDisabled;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.hideDisabled);
        auto bar = makeBar(platform::record({{"hideDisabled", c.hideDisabled}}));
        // The knob is still at 0, where setting a value would switch the decrease arrow off.
        // Enabling the bar again does not apply that rule.
        bar->setEnabled(false);
        EXPECT_FALSE(bar->incButton()->enabled());
        EXPECT_FALSE(bar->decButton()->enabled());
        EXPECT_FALSE(bar->sliderButton()->visible());
        EXPECT_EQ(bar->content()->visible(), c.barShownWhileDisabled);
        bar->setEnabled(true);  // both arrows, whatever the knob's position
        EXPECT_TRUE(bar->incButton()->enabled());
        EXPECT_TRUE(bar->decButton()->enabled());
        EXPECT_TRUE(bar->sliderButton()->visible());
        EXPECT_TRUE(bar->content()->visible());
        bar->Destroy();
    }
}

TEST_F(ScrollBaseTest, aHeldArrowRepeatsUntilItsEndDisablesIt) {
    auto bar = makeBar(platform::record({{"delta", 0.25}}));
    pressInc();
    fw.time.advance(250);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"slider_released:0.25", "slider_released:0.5"}));
    // The wait is far longer than the two remaining steps need, so a repeat that went on past the
    // end would push the count above 4.
    fw.time.advance(1000);  // 0.75, then 1: the arrow is disabled and stops repeating
    EXPECT_EQ(heard.events.back(), "slider_released:1");
    EXPECT_EQ(heard.events.size(), 4u);
    EXPECT_FALSE(bar->incButton()->reiterating());
    releaseInc();
    EXPECT_EQ(heard.events.size(), 4u);
    bar->Destroy();
}
