/*
 * Exercises checkboxes, radio buttons and radio groups on clips whose labels join a pointer state
 * to a checked suffix. Real pointer input goes through the router, while button events collect in
 * the shared ear and group events in groupHeard. The tests compare three things after each step:
 * the checked state, the label drawn and the events sent. A player's click is announced, whereas a
 * state set from code is expected to stay silent.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "sdk/ui/controls/CheckboxBase.h"
#include "sdk/ui/controls/RadioButtonBase.h"
#include "sdk/ui/controls/RadioGroupBase.h"
#include "sdk/ui/controls/RadioGroupEvent.h"

using namespace sdk::ui::controls;
using platform::Value;
using sdk::ui::WindowBase;

namespace {

test::ButtonClipLayout checkboxSpec() {
    test::ButtonClipLayout clipLayout;
    clipLayout.labels = {"up_checked",   "up_unchecked",   "over_checked", "over_unchecked",
                         "down_checked", "down_unchecked", "dis_checked",  "dis_unchecked"};
    return clipLayout;
}

class CheckboxTest : public ::testing::Test, protected test::ControlTest {
protected:
    // The tag is put in front of each recorded event type, which tells several buttons apart in
    // the one shared ear.
    template <class B>
    std::shared_ptr<B> make(double x, const std::string& tag = {}) {
        auto button = WindowBase::CreateWindow<B>(Value(clipAt(x, checkboxSpec())), params());
        ear.listen(*button, tag);
        return button;
    }
    /// Press and release at the middle of the box placed at `x`.
    void click(double x) {
        // Buttons are placed by x alone, so `x` must be the value given to make; the pointer stays
        // on the button afterwards, which is why labels then read "over".
        input.pointerMove(x + 50, 20);
        input.pointerDown(x + 50, 20);
        input.pointerUp(x + 50, 20);
    }
    std::vector<std::string> groupHeard;
    void listenGroup(RadioGroupBase& group) {
        group.addEventListener(RadioGroupEvent::RADIO_BUTTON_CHECKED,
                               platform::Handler::owned(ear, [this](platform::Event& e) {
                                   // The data is the index of the picked member, so picking the
                                   // third one records "radio_button_clicked:2".
                                   groupHeard.push_back(e.type() + ":" + e.as<RadioGroupEvent>()->data().asString());
                               }));
    }
};

}  // namespace

TEST_F(CheckboxTest, eachClickTogglesBeforeItIsAnnounced) {
    auto box = make<CheckboxBase>(0);
    EXPECT_EQ(box->clip()->currentLabel(), "up_unchecked");
    // Holds the state as a listener finds it during the click event; a toggle made after the event
    // would record the opposite values.
    std::vector<bool> seenInListener;
    box->addEventListener(ButtonEvent::CLICK, platform::Handler::owned(ear, [&](platform::Event&) {
                              seenInListener.push_back(box->checked());
                          }));
    std::vector<std::string> pressed, released;
    // Starting from off, three clicks give on, off, on. The press still draws the old state, and
    // the suffix changes only at the release.
    for (int i = 0; i < 3; ++i) {
        input.pointerMove(50, 20);
        input.pointerDown(50, 20);
        pressed.push_back(box->clip()->currentLabel());
        input.pointerUp(50, 20);
        released.push_back(box->clip()->currentLabel());
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"down_unchecked", "down_checked", "down_unchecked"}));
    EXPECT_EQ(released, (std::vector<std::string>{"over_checked", "over_unchecked", "over_checked"}));
    EXPECT_EQ(seenInListener, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ear.count(ButtonEvent::CLICK), 3u);
    EXPECT_TRUE(box->checked());
}

TEST_F(CheckboxTest, settingTheStateRedrawsSilentlyAndDisablingKeepsTheSuffix) {
    auto box = make<CheckboxBase>(0);
    box->setChecked(true);
    EXPECT_EQ(box->clip()->currentLabel(), "up_checked");
    // Lets the clip play on from the label's first frame; without this the redraw checked below
    // could not be told from no redraw at all.
    for (int i = 0; i < 3; ++i) platform::MovieClip::runEnteredFrameActions(platform::MovieClip::advanceAll());
    EXPECT_EQ(box->clip()->currentFrame(), 2);  // stopped at the end of "up_checked"
    box->setChecked(true);                      // unchanged, drawn again from its label
    EXPECT_EQ(box->clip()->currentFrame(), 1);
    box->setEnabled(false);
    EXPECT_EQ(box->clip()->currentLabel(), "dis_checked");
    box->setEnabled(true);
    EXPECT_EQ(box->clip()->currentLabel(), "up_checked");
    EXPECT_TRUE(ear.heard.empty());
}

TEST_F(CheckboxTest, aRadioButtonThatIsOnStaysOnSilently) {
    auto radio = make<RadioButtonBase>(0);
    click(0);
    EXPECT_TRUE(radio->checked());
    EXPECT_EQ(ear.count(ButtonEvent::CLICK), 1u);
    // A checkbox would turn off here. The radio button stays on and sends no second click, so the
    // count remains 1.
    click(0);
    EXPECT_TRUE(radio->checked());
    EXPECT_EQ(radio->clip()->currentLabel(), "over_checked");
    EXPECT_EQ(ear.count(ButtonEvent::CLICK), 1u);
}

TEST_F(CheckboxTest, aGroupKeepsExactlyOneMemberOnAndAnnouncesThePlayersPick) {
    RadioGroupBase group;
    listenGroup(group);
    std::vector<std::shared_ptr<RadioButtonBase>> radios;
    // Members stand 120 apart, so clicking at 240 reaches the one with index 2, tagged "2".
    for (int i = 0; i < 3; ++i)
        radios.push_back(group.AddRadioButton(make<RadioButtonBase>(i * 120, std::to_string(i))));
    group.setCurrent(0);
    EXPECT_TRUE(ear.heard.empty());
    EXPECT_TRUE(groupHeard.empty());

    click(240);
    EXPECT_EQ(ear.heard.back(), std::string("2") + ButtonEvent::CLICK);
    EXPECT_EQ(groupHeard, (std::vector<std::string>{"radio_button_clicked:2"}));
    EXPECT_EQ(group.current(), 2);
    EXPECT_EQ((std::vector<bool>{radios[0]->checked(), radios[1]->checked(), radios[2]->checked()}),
              (std::vector<bool>{false, false, true}));
    // The pointer is on another member, so this one returns to the "up" state as well as losing
    // its check.
    EXPECT_EQ(radios[0]->clip()->currentLabel(), "up_unchecked");

    click(240);  // already on: redrawn, nothing announced
    EXPECT_EQ(radios[2]->clip()->currentLabel(), "over_checked");
    EXPECT_EQ(groupHeard.size(), 1u);

    group.setCurrent(1);
    EXPECT_EQ((std::vector<bool>{radios[0]->checked(), radios[1]->checked(), radios[2]->checked()}),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(groupHeard.size(), 1u);
    group.setCurrent(7);  // beyond the members: all off, and kept
    EXPECT_EQ(group.current(), 7);
    EXPECT_FALSE(radios[1]->checked());
}

TEST_F(CheckboxTest, insertingAndRemovingMembersLeavesTheCurrentIndexAlone) {
    RadioGroupBase group;
    auto a = group.AddRadioButton(make<RadioButtonBase>(0));
    auto b = group.AddRadioButton(make<RadioButtonBase>(120));
    group.setCurrent(0);
    // The insertion moves `a` to index 1 and `b` to 2. The current index stays 0 and so names the
    // new member, although `a` is the one still checked.
    auto inserted = group.AddRadioButton(make<RadioButtonBase>(240), 0);
    EXPECT_EQ(group.current(), 0);
    EXPECT_EQ(group.GetRadioButton(0), inserted);
    EXPECT_TRUE(a->checked());  // still drawn on
    EXPECT_EQ(group.GetRadioButtonIndex(b.get()), 2);
    auto last = group.AddRadioButton(make<RadioButtonBase>(360), 9);  // beyond the end: appended
    EXPECT_EQ(group.GetRadioButton(3), last);

    // Removal takes either the button itself or an index and returns what it removed. Here four
    // members become three: `inserted`, `b` and `last`.
    EXPECT_EQ(group.RemoveRadioButton(a), a);
    EXPECT_EQ(group.length(), 3);
    EXPECT_EQ(group.RemoveRadioButton(0), inserted);
    EXPECT_EQ(group.GetRadioButton(0), b);
    // Two members are left, so index 5 matches none and the answer is null.
    EXPECT_EQ(group.RemoveRadioButton(5), nullptr);
    // A removed button no longer reaches the group.
    listenGroup(group);
    click(0);
    EXPECT_TRUE(groupHeard.empty());
}

TEST_F(CheckboxTest, wrongRemovalsAreLoggedAndIgnored) {
    RadioGroupBase group;
    group.AddRadioButton(make<RadioButtonBase>(0));
    auto stranger = make<RadioButtonBase>(120);
    // A string is neither an index nor a button, so this takes the wrong-type path; the stranger
    // below has the right type but is not a member, which logs a different message.
    EXPECT_EQ(group.RemoveRadioButton(Value("first")), nullptr);
    EXPECT_TRUE(fw.log.contains("Wrong \"radioBtnId\" param type (Number or RadioButtonBase expected)."));
    EXPECT_EQ(group.RemoveRadioButton(stranger), nullptr);
    EXPECT_TRUE(fw.log.contains("Can't remove radio button "));
    EXPECT_TRUE(fw.log.contains(" - item was not found."));
    EXPECT_EQ(group.length(), 1);
}

TEST_F(CheckboxTest, destroyingTheGroupLeavesTheButtonsAsTheyAre) {
    RadioGroupBase group;
    listenGroup(group);
    auto a = group.AddRadioButton(make<RadioButtonBase>(0));
    group.setCurrent(0);
    // The group drops its members and its index goes to -1, but the buttons are not redrawn or
    // switched off.
    group.Destroy();
    EXPECT_EQ(group.current(), -1);
    EXPECT_EQ(group.length(), 0);
    EXPECT_TRUE(a->checked());
    auto b = make<RadioButtonBase>(120);
    click(120);
    EXPECT_TRUE(groupHeard.empty());
}

TEST_F(CheckboxTest, windowPropertiesSetTheTextAndTheState) {
    // The lambda is called on the spot, only to add a label field to the usual checkbox layout.
    auto clip = clipAt(0, [] {
        auto clipLayout = checkboxSpec();
        clipLayout.withText = true;
        return clipLayout;
    }());
    // The third argument carries window properties, which have taken effect by the time
    // CreateWindow returns, with no setter call needed.
    auto box = WindowBase::CreateWindow<CheckboxBase>(Value(clip), params(),
                                                      platform::record({{"text", "Music"}, {"checked", true}}));
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(box->clip()->currentLabel(), "up_checked");
    EXPECT_EQ(box->textField()->text(), "Music");
    EXPECT_EQ(box->property("text")->asString(), "Music");
}
