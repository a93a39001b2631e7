/*
 * Plays pointer input against buttons built on labelled clips and compares the clip's label with
 * the button events heard. The shared support class supplies clips, parameters, the input source
 * and the event recorder. Input counts only while a button is created and enabled, and each state
 * shows as one of the labels "up", "over", "down" and "dis". A second fixture opens a silent audio
 * device first, so that the sounds tied to pointer events really start.
 */
#include "sdk/ui/controls/ButtonBase.h"

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundData.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using namespace sdk::ui::controls;
using platform::MovieClip;
using platform::Value;
using sdk::ui::WindowBase;

namespace {

class ButtonBaseTest : public ::testing::Test, protected test::ControlTest {
protected:
    std::shared_ptr<ButtonBase> make(const std::shared_ptr<MovieClip>& clip, Value p) {
        auto button = WindowBase::CreateWindow<ButtonBase>(Value(clip), p);
        // The recorder is attached after creation, so it holds nothing that was sent while the
        // button was being built.
        ear.listen(*button);
        return button;
    }
    static void playFrames(int n) {
        // Two steps per frame: move the clips on first, then run the actions of the frames just
        // entered, such as the one that stops a clip.
        for (int i = 0; i < n; ++i) MovieClip::runEnteredFrameActions(MovieClip::advanceAll());
    }
};

}  // namespace

// The point 50, 20 lies on the button and 500, 500 outside it. A release on the button leads back
// to "over", not "up", and it is the release that gives CLICK.
TEST_F(ButtonBaseTest, overPressReleaseOutGivesTheFourEventsAndLabels) {
    auto clip = clipAt(0);
    auto button = make(clip, params());
    EXPECT_EQ(clip->currentLabel(), "up");
    std::vector<std::string> labels;
    input.pointerMove(50, 20);
    labels.push_back(clip->currentLabel());
    input.pointerDown(50, 20);
    labels.push_back(clip->currentLabel());
    input.pointerUp(50, 20);
    labels.push_back(clip->currentLabel());
    input.pointerMove(500, 500);
    labels.push_back(clip->currentLabel());
    EXPECT_EQ(labels, (std::vector<std::string>{"over", "down", "over", "up"}));
    EXPECT_EQ(ear.heard, (std::vector<std::string>{ButtonEvent::ROLL_OVER, ButtonEvent::DOWN, ButtonEvent::CLICK,
                                                   ButtonEvent::ROLL_OUT}));
    // The button's own record of its label has to agree with the clip.
    EXPECT_EQ(button->currentLabelName(), "up");
}

// The full press and release runs in both cases, then the button is made usable; nothing of the
// earlier input may show up.
TEST_F(ButtonBaseTest, inputWhileDisabledOrBeforeTheFirstFrameChangesNothingAndIsNotReplayed) {
    struct Case {
        const char* name;
        bool createdImmediately;
        bool disable;
        const char* labelAfter;
    };
    for (const Case& c : {Case{"disabled", true, true, "dis"}, Case{"not yet created", false, false, "up"}}) {
        SCOPED_TRACE(c.name);
        ear.heard.clear();
        auto clip = clipAt(0);
        auto button = make(clip, params(c.createdImmediately));
        if (c.disable) button->setEnabled(false);
        input.pointerMove(50, 20);
        input.pointerDown(50, 20);
        input.pointerUp(50, 20);
        // The pointer leaves again before the button becomes usable, so "up" is the right label
        // afterwards.
        input.pointerMove(500, 500);
        EXPECT_EQ(clip->currentLabel(), c.labelAfter);
        EXPECT_TRUE(ear.heard.empty());
        button->setEnabled(true);
        // Needed for the second case, where this first frame makes the button created.
        frame();
        EXPECT_EQ(clip->currentLabel(), "up");
        EXPECT_TRUE(ear.heard.empty());
        button->Destroy();
    }
}

TEST_F(ButtonBaseTest, theEnabledSetterRedrawsOnlyOnALabelChange) {
    auto clip = clipAt(0);
    auto button = make(clip, params());
    button->setEnabled(false);
    playFrames(3);  // "dis" plays to its last frame and stops there
    EXPECT_EQ(clip->currentFrame(), 8);
    button->setEnabled(false);
    // Drawing again would have sent the clip back to where "dis" begins, below frame 8.
    EXPECT_EQ(clip->currentFrame(), 8);  // not drawn again from the label

    button->setEnabled(true);
    input.pointerMove(50, 20);
    EXPECT_EQ(clip->currentLabel(), "over");
    // The setter goes for "up" regardless of the pointer. The clip shows "over", so the label
    // differs and is drawn, although the enabled state did not change.
    button->setEnabled(true);  // already enabled, pointer still over it
    EXPECT_EQ(clip->currentLabel(), "up");
}

TEST_F(ButtonBaseTest, withoutAHitChildTheWholeClipTakesThePointer) {
    test::ButtonClipLayout clipLayout;
    clipLayout.withHit = false;
    auto clip = clipAt(0, clipLayout);
    // With no hit child the clip needs something drawn in it to be struck; 10, 10 falls inside
    // this 60 by 30 box.
    auto box = std::make_shared<platform::Sprite>();  // art inside the clip
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 60, 30);
    box->graphics().endFill();
    clip->addChild(box);
    auto button = make(clip, params());
    EXPECT_EQ(button->hitZone().get(), clip.get());
    input.pointerMove(10, 10);
    input.pointerDown(10, 10);
    input.pointerUp(10, 10);
    EXPECT_EQ(ear.count(ButtonEvent::CLICK), 1u);
}

TEST_F(ButtonBaseTest, eventSoundsAreLookedUpByPointerEventAndMissingOnesAreSilent) {
    auto press = std::make_shared<EventSoundData>("snd_press", 4);
    // The keys are pointer event types, not the names of the button's own events.
    Value sounds = platform::record({{platform::MouseEvent::MOUSE_DOWN, press}});
    Value p = params();
    p.set("eventSoundsList", sounds);
    auto clip = clipAt(0);
    auto button = make(clip, p);
    EXPECT_EQ(button->GetEventSoundData(platform::MouseEvent::MOUSE_DOWN), press);
    EXPECT_EQ(button->GetEventSoundData(platform::MouseEvent::CLICK), nullptr);
    // The map is shared with the screen, not copied.
    auto click = std::make_shared<EventSoundData>("snd_click", 4);
    // Added after the button was built, yet found by the next lookup.
    sounds.set(platform::MouseEvent::CLICK, click);
    EXPECT_EQ(button->GetEventSoundData(platform::MouseEvent::CLICK), click);
    // A sound that cannot play (no device here) still lets the press through.
    input.pointerMove(50, 20);
    input.pointerDown(50, 20);
    EXPECT_EQ(ear.count(ButtonEvent::DOWN), 1u);
    EXPECT_EQ(clip->currentLabel(), "down");
}

TEST_F(ButtonBaseTest, aClipWithoutAStateLabelIsLoggedAndTheButtonGoesOn) {
    test::ButtonClipLayout clipLayout;
    // Leaves out "dis", the label that disabling asks for.
    clipLayout.labels = {"up", "over", "down"};
    auto clip = clipAt(0, clipLayout);
    auto button = make(clip, params());
    button->setEnabled(false);
    EXPECT_TRUE(fw.log.contains("has no frame label \"dis\""));
    button->setEnabled(true);
    EXPECT_EQ(clip->currentLabel(), "up");
}

TEST_F(ButtonBaseTest, destroyDropsThePointerListeners) {
    auto clip = clipAt(0);
    auto button = make(clip, params());
    // The button object is still held here, so the silence comes from Destroy and not from the
    // object being gone.
    button->Destroy(false);
    input.pointerMove(50, 20);
    input.pointerDown(50, 20);
    EXPECT_TRUE(ear.heard.empty());
    EXPECT_EQ(button->hitZone(), nullptr);
}

TEST_F(ButtonBaseTest, aContentThatIsNoClipIsRefused) {
    auto sprite = std::make_shared<platform::Sprite>();
    // Gives the sprite a parent, so the refusal is about its type and not about a missing place
    // for the window.
    layer->addChild(sprite);
    EXPECT_THROW(WindowBase::CreateWindow<ButtonBase>(Value(sprite), params()), sdk::core::ArgumentError);
}

namespace {

// The mixer on the silent driver, reporting a device so that it plays.
struct HeardOutput {
    // Opens the driver before the simulated output is switched on; the destructor undoes both in
    // reverse.
    HeardOutput() {
        platform::AudioOptions o;
        o.driver = "dummy";
        platform::AudioDevice::open(o);
        platform::AudioDevice::simulateOutput(true);
    }
    ~HeardOutput() {
        platform::AudioDevice::simulateOutput(false);
        platform::AudioDevice::close();
    }
};

class ButtonSoundTest : public ::testing::Test {
protected:
    HeardOutput output;  // before the framework, whose mixer probes the device
    // Held as a member because base classes are built before members: as a base, its framework
    // would come up before output.
    struct Controls : test::ControlTest {
        using ControlTest::clipAt;
        using ControlTest::input;
        using ControlTest::params;
    } controls;
};

}  // namespace

TEST_F(ButtonSoundTest, eachPointerEventPlaysItsOwnSoundUnderItsType) {
    auto& mixer = sdk::managers::SoundMgr::GetInstance();
    // Fatal on failure, as without a device no sound would be asked for.
    ASSERT_TRUE(mixer.soundCardAvailable());
    std::vector<std::string> asked;
    // Records the requested name and returns 8000 silent samples at a rate of 8000, one second, so
    // a sound does not end at once.
    mixer.setLibrarySoundSource([&asked](const std::string& name) -> std::shared_ptr<const platform::SoundData> {
        asked.push_back(name);
        return platform::SoundData::fromSamples(std::vector<float>(8000, 0.0f), 1, 8000);
    });
    // Sets up type 4, under which both sounds are filed.
    mixer.SetSoundType(4, std::make_shared<sdk::managers::data::SoundType>());
    Value sounds = platform::record({{platform::MouseEvent::MOUSE_DOWN, std::make_shared<EventSoundData>("press", 4)},
                                     {platform::MouseEvent::CLICK, std::make_shared<EventSoundData>("click", 4)}});
    Value p = controls.params();
    p.set("eventSoundsList", sounds);
    auto button = WindowBase::CreateWindow<ButtonBase>(Value(controls.clipAt(0)), p);
    controls.input.pointerMove(50, 20);  // no sound for the roll-over
    EXPECT_TRUE(asked.empty());
    controls.input.pointerDown(50, 20);
    controls.input.pointerUp(50, 20);
    EXPECT_EQ(asked, (std::vector<std::string>{"press", "click"}));
    // Press and click hold separate channels, and both are still listed under their type.
    EXPECT_EQ(mixer.GetSoundTypeChannelsList(4).size(), 2u);
    button->Destroy();
}
