/*
 * Drags and presses a slider through the input router and checks knob position, value and events.
 * A press on the track jumps and announces a release at once, while a press on the knob starts a
 * drag that announces moves and ends with a release. During a drag the slider listens on the
 * stage, so the pointer may leave it, and destroying it must take those listeners away. Setting
 * the value from code moves the knob silently.
 */
#include <gtest/gtest.h>

#include "platform/input/InputRouter.h"
#include "sdk/events/SliderEvent.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ControlClips.h"
#include "sdk/ui/controls/ScrollBase.h"
#include "sdk/ui/controls/SliderBase.h"

using namespace sdk::ui::controls;
using namespace test::controls;
using platform::Value;
using sdk::events::SliderEvent;

namespace {

class SliderBaseTest : public ::testing::Test {
protected:
    SliderBaseTest() : layer(std::make_shared<platform::Sprite>()) { fw.stage->addChild(layer); }

    std::shared_ptr<SliderBase> makeSlider(double length, bool horizontal, double x = 100, double y = 100) {
        auto clip = sliderClip(length, horizontal);
        clip->setPosition(x, y);
        auto slider = sdk::ui::WindowBase::CreateWindow<SliderBase>(
            Value(clip),
            platform::record({{"parentContent", layer}, {"direction", horizontal ? "horizontal" : "vertical"}}));
        frame();
        // Moves and releases go into one list, so the tests check their order as well as their
        // values.
        heard.listen(*slider, SliderEvent::MOVE);
        heard.listen(*slider, SliderEvent::RELEASE);
        return slider;
    }
    double knobX(const SliderBase& s) const { return s.sliderButton()->content()->x(); }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer;
    platform::InputRouter router{*fw.stage};
    Heard heard;
};

}  // namespace

TEST_F(SliderBaseTest, aTrackPressJumpsWithoutDraggingAndADragClampsToTheTrack) {
    auto slider = makeSlider(200, true);
    EXPECT_EQ(slider->direction(), "horizontal");
    router.pointerDown(150, 105);  // x 50 of the track
    // The track starts at stage x 100, so the press lies at 50 of 200, which is 0.25.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"slider_released:0.25"}));
    EXPECT_DOUBLE_EQ(slider->value(), 0.25);
    EXPECT_FALSE(slider->dragging());
    router.pointerMove(180, 105);
    router.pointerUp(180, 105);
    EXPECT_EQ(heard.events.size(), 1u);

    heard.events.clear();
    // The press is 5 inside the knob, but this offset is not kept: moving to 220 puts the knob at
    // 220 − 100 = 120, and 120 / 200 = 0.6. At 900 the position 800 is clamped to 200.
    router.pointerDown(155, 105);  // on the knob, now at 50
    EXPECT_TRUE(slider->dragging());
    router.pointerMove(220, 400);  // the vertical coordinate does not matter
    router.pointerMove(900, 105);  // far past the right end
    router.pointerUp(900, 105);    // released away from the slider
    EXPECT_EQ(heard.events, (std::vector<std::string>{"slider_moved:0.6", "slider_moved:1", "slider_released:1"}));
    EXPECT_EQ(knobX(*slider), 200);
    EXPECT_FALSE(slider->dragging());
    slider->Destroy();
}

TEST_F(SliderBaseTest, theDragReadsThePointerInLayoutUnits) {
    fw.stage->setSize(2048, 768);
    layer->setScaleX(2);
    auto slider = makeSlider(200, true);  // track origin at stage x 200
    router.pointerDown(205, 105);
    router.pointerMove(300, 105);
    // The layer doubles the scale, so 100 stage units from the origin are 50 of the track: (300 −
    // 200) / 2.
    EXPECT_EQ(knobX(*slider), 50);
    router.pointerUp(300, 105);
    slider->Destroy();
}

TEST_F(SliderBaseTest, valueFollowsTheDirectionAndClamps) {
    auto slider = makeSlider(80, false);
    slider->setValue(0.5);
    // Half of the 80 long track is 40, on y because the slider is vertical.
    EXPECT_EQ(slider->sliderButton()->content()->y(), 40);
    EXPECT_EQ(knobX(*slider), 0);
    for (double v : {1.7, -0.3}) {
        slider->setValue(v);
        EXPECT_DOUBLE_EQ(slider->value(), v > 0 ? 1 : 0);
    }
    EXPECT_TRUE(heard.events.empty());  // the setter announces nothing
    slider->Destroy();
}

TEST_F(SliderBaseTest, destroyingTheSliderMidDragEndsTheDrag) {
    // A stage of its own, so that no other part of the framework listens to it.
    auto stage = std::make_shared<platform::Stage>(1024, 768);
    // The layer moves to this stage before the slider is made, and the pointer needs a router of
    // its own for it.
    stage->addChild(layer);
    platform::InputRouter own{*stage};
    auto slider = makeSlider(200, true);
    own.pointerDown(105, 105);
    ASSERT_TRUE(slider->dragging());
    ASSERT_TRUE(stage->hasEventListener(platform::MouseEvent::MOUSE_MOVE));
    slider->Destroy();
    EXPECT_FALSE(slider->dragging());
    EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::MOUSE_UP));
    own.pointerMove(200, 105);
    own.pointerUp(200, 105);
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(SliderBaseTest, aZeroLengthTrackKeepsTheKnobAtZeroForAnyValue) {
    auto slider = makeSlider(0, true);
    for (double v : {0.5, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        slider->setValue(v);
        // Infinity × 0 and 0 / 0 are both NaN, which equals nothing, so these checks fail if
        // either gets into the knob's position or the value.
        EXPECT_EQ(knobX(*slider), 0) << v;
        EXPECT_EQ(slider->value(), 0) << v;
    }
    slider->Destroy();
}
