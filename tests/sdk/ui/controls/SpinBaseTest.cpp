/*
 * Tests a spinner that steps through a list of values with two buttons and passes the current one
 * to a content window. The list comes from an integer range, a list of values or XML elements, and
 * is read back as texts. A change made by button, setter or content window is announced to
 * listeners. The content is built from a named child clip and a window class; without either of
 * them the spinner logs the lack and keeps an empty list. A recording content class lets the tests
 * see what the spinner passes on.
 */
#include <gtest/gtest.h>

#include "platform/input/InputRouter.h"
#include "sdk/data/Xml.h"
#include "sdk/events/SpinEvent.h"
#include "sdk/events/WindowSpinningEvent.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ControlClips.h"
#include "sdk/ui/controls/SpinBase.h"
#include "sdk/ui/controls/WindowClass.h"

using namespace sdk::ui::controls;
using namespace test::controls;
using platform::Value;
using sdk::events::SpinEvent;
using sdk::ui::WindowBase;

namespace {

const std::vector<std::string> kPages{"a", "b", "c", "d", "e"};

// Shows what it hears, for the spinner's contract with its content.
class RecordingContent : public WindowSpinningBase {
public:
    using WindowSpinningBase::WindowSpinningBase;
    std::vector<std::string> shown;

protected:
    void onSpinValueChange(platform::Event& event) override {
        auto& data = event.as<sdk::events::EventTrans>()->data();
        // An empty list sends no value at all, which is written down as "none" to keep it apart
        // from a text.
        shown.push_back(data.isNone() ? "none" : data.asString());
    }
};

class SpinBaseTest : public ::testing::Test {
protected:
    SpinBaseTest() : layer(std::make_shared<platform::Sprite>()) { fw.stage->addChild(layer); }

    std::shared_ptr<platform::Sprite> spinClip(bool withContent = true) {
        auto clip = std::make_shared<platform::Sprite>();
        // The increase button stands at x 200 and the decrease button at 0, so a press at (205, 5)
        // hits the first.
        auto inc = buttonClip(10, 10, "btnInc");
        inc->setX(200);
        clip->addChild(inc);
        clip->addChild(buttonClip(10, 10, "btnDec"));
        if (withContent) {
            pages = framesClip(5, kPages);
            // The spinner looks its content up by this child name; without such a child it logs an
            // error and has no content.
            pages->setName("spinningContent");
            clip->addChild(pages);
        }
        return clip;
    }
    // The default content class records what it is shown. A contentClass of none leaves the
    // parameter out. Listening starts after the first frame, so the list holds the changes the
    // test makes.
    std::shared_ptr<SpinBase> makeSpin(Value params, const Value& contentClass = WindowClass::of<RecordingContent>()) {
        params.set("parentContent", layer);
        if (!contentClass.isNone()) params.set("spinningContent", platform::record({{"logicClass", contentClass}}));
        auto spin = WindowBase::CreateWindow<SpinBase>(Value(spinClip()), params);
        frame();
        heard.listen(*spin, SpinEvent::VALUE_CHANGE);
        return spin;
    }
    static std::vector<std::string> texts(const Value& list) {
        std::vector<std::string> out;
        for (const Value& v : list.list()->items()) out.push_back(v.asString());
        return out;
    }
    static void click(WindowBase& button) { button.dispatchEvent(sdk::events::EventTrans("button_clicked")); }
    // Works for a spinner whose content is a RecordingContent: the cast to a reference throws
    // std::bad_cast for another class, and the content must not be null.
    static RecordingContent& shown(SpinBase& spin) { return dynamic_cast<RecordingContent&>(*spin.spinningContent()); }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer;
    std::shared_ptr<platform::MovieClip> pages;
    Heard heard;
};

Value listOf(const std::vector<std::string>& values) {
    Value list = Value::newList();
    for (const auto& v : values) list.list()->push(v);
    return list;
}

}  // namespace

TEST_F(SpinBaseTest, integerRangesCountEitherWayAndTheButtonsFollowTheEnds) {
    struct Case {
        int start, end;
        std::vector<std::string> values;
        bool incEnabled;
    };
    // A start above the end counts down, so 3 to 0 gives four values. The spinner starts at index
    // 0, so decrease is off in each case, and with 2 to 2 increase is off as well.
    for (const Case& c :
         {Case{3, 0, {"3", "2", "1", "0"}, true}, Case{2, 2, {"2"}, false}, Case{-1, 1, {"-1", "0", "1"}, true}}) {
        SCOPED_TRACE(c.start);
        auto spin = makeSpin(platform::record({{"rangeStart", c.start}, {"rangeEnd", c.end}}));
        EXPECT_EQ(texts(spin->range()), c.values);
        EXPECT_EQ(spin->currentValue().asString(), c.values.front());
        EXPECT_EQ(spin->incButton()->enabled(), c.incEnabled);
        EXPECT_FALSE(spin->decButton()->enabled());
        EXPECT_EQ(shown(*spin).shown, (std::vector<std::string>{c.values.front()}));  // the content hears the first
        spin->Destroy();
    }
}

TEST_F(SpinBaseTest, theButtonsStepThroughTheListBothWaysWithoutWrapping) {
    auto spin = makeSpin(platform::record({{"range", listOf(kPages)}}), WindowClass::of<WindowSpinningSequenced>());
    std::vector<std::string> labels;
    // The label is read before the click, so five rounds see all five pages while four clicks step
    // and the fifth finds the end.
    for (int i = 0; i < 5; ++i) {
        labels.push_back(pages->currentLabel());
        click(*spin->incButton());
    }
    EXPECT_EQ(labels, kPages);
    EXPECT_EQ(spin->currentIndex(), 4);
    EXPECT_FALSE(spin->incButton()->enabled());
    EXPECT_EQ(heard.events.size(), 4u);  // the step at the end announced nothing
    for (int i = 0; i < 6; ++i) click(*spin->decButton());
    EXPECT_EQ(spin->currentIndex(), 0);
    EXPECT_EQ(pages->currentLabel(), "a");
    EXPECT_EQ(heard.events.back(), "spin_value_changed:a");
    // Of the six clicks back, four step and two find the start: 4 + 4 = 8 announcements in all.
    EXPECT_EQ(heard.events.size(), 8u);
    spin->Destroy();
}

TEST_F(SpinBaseTest, indexAndValueSettersClampLookUpAndAlwaysAnnounce) {
    auto spin = makeSpin(platform::record({{"range", listOf(kPages)}}));
    spin->setCurrentIndex(99);
    EXPECT_EQ(spin->currentIndex(), 4);
    spin->setCurrentIndex(-5);
    EXPECT_EQ(spin->currentIndex(), 0);
    // The index is 0 already, yet the setter announces it again, which gives the second "a" in the
    // list.
    spin->setCurrentIndex(0);
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"spin_value_changed:e", "spin_value_changed:a", "spin_value_changed:a"}));

    // The new range holds the texts "0" to "10", eleven entries, so the number 7 is found at index
    // 7.
    spin->SetRange(0, 10);
    spin->setCurrentValue(7);  // a number finds its text
    EXPECT_EQ(spin->currentIndex(), 7);
    spin->setCurrentValue("eleven");
    EXPECT_EQ(spin->currentIndex(), 7);
    EXPECT_TRUE(fw.log.contains("Wrong \"currentValue\" supplied - the one was not found in the list."));

    // A boolean is no range: it is logged and the eleven entries stay.
    spin->SetRange(Value(true));
    EXPECT_TRUE(fw.log.contains("Wrong range value supplied"));
    EXPECT_EQ(spin->range().list()->size(), 11u);

    // A content window's own change: a known value is selected, an unknown one re-announces the current.
    heard.events.clear();
    spin->spinningContent()->dispatchEvent(
        sdk::events::WindowSpinningEvent(sdk::events::WindowSpinningEvent::STATE_CHANGED, "3"));
    spin->spinningContent()->dispatchEvent(
        sdk::events::WindowSpinningEvent(sdk::events::WindowSpinningEvent::STATE_CHANGED, 3));
    // Both events end in an announcement of 3: the first selects it, and after that it is the
    // current value.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"spin_value_changed:3", "spin_value_changed:3"}));
    spin->Destroy();
}

TEST_F(SpinBaseTest, anEmptyListHasNoValueAndBothButtonsOff) {
    auto made = makeSpin(Value::newRecord());
    EXPECT_EQ(made->currentIndex(), 0);
    EXPECT_TRUE(made->currentValue().isNone());
    EXPECT_FALSE(made->incButton()->enabled());
    EXPECT_FALSE(made->decButton()->enabled());
    EXPECT_EQ(shown(*made).shown, (std::vector<std::string>{"none"}));
    made->Destroy();
}

TEST_F(SpinBaseTest, destroyLeavesTheCallersListAlone) {
    Value mine = listOf(kPages);
    auto spin = makeSpin(platform::record({{"range", mine}}));
    spin->Destroy();
    // The range was handed over as a list the caller still holds, so destroying the spinner must
    // not empty it.
    EXPECT_EQ(texts(mine), kPages);
}

TEST_F(SpinBaseTest, elementListsGiveTheirTexts) {
    auto doc = sdk::data::Xml::parse("<pages><page>intro</page><page>end</page></pages>");
    Value elements = Value::newList();
    for (pugi::xml_node n : doc->node().children("page")) elements.list()->push(Value(doc->wrap(n)));
    auto spin = makeSpin(platform::record({{"range", elements}}));
    EXPECT_EQ(texts(spin->range()), (std::vector<std::string>{"intro", "end"}));
    // Given one element instead of a list, the spinner takes its child elements, with the same
    // result.
    spin->SetRange(Value(doc));
    EXPECT_EQ(texts(spin->range()), (std::vector<std::string>{"intro", "end"}));
    spin->Destroy();
}

TEST_F(SpinBaseTest, aSpinnerWithoutContentIsLoggedStepsNothingAndCanBeDestroyed) {
    struct Case {
        bool childPresent;
        bool classGiven;
        const char* line;
    };
    for (const Case& c : {Case{false, true, "Child \"spinningContent\" was not found."},
                          Case{true, false, "Spinning content's window class is undefined."}}) {
        SCOPED_TRACE(c.line);
        Value params = platform::record({{"parentContent", layer}, {"rangeStart", 1}, {"rangeEnd", 3}});
        if (c.classGiven)
            params.set("spinningContent", platform::record({{"logicClass", WindowClass::of<RecordingContent>()}}));
        auto spin = WindowBase::CreateWindow<SpinBase>(Value(spinClip(c.childPresent)), params);
        frame();
        EXPECT_TRUE(fw.log.contains(c.line));
        EXPECT_EQ(spin->spinningContent(), nullptr);
        // The range 1 to 3 would give three values, but without content the list stays empty and
        // the click has nothing to step to.
        EXPECT_EQ(spin->range().list()->size(), 0u);
        click(*spin->incButton());
        EXPECT_EQ(spin->currentIndex(), 0);
        spin->Destroy();
        EXPECT_TRUE(spin->destroyed());
        // Destroying must not attempt to remove a content window that was never made, which would
        // show up as this line in the log.
        EXPECT_FALSE(fw.log.contains("Remove failed"));
    }
}

TEST_F(SpinBaseTest, aHeldIncreaseButtonStepsEveryPeriodAndStopsAtTheLastValue) {
    auto spin = makeSpin(platform::record({{"rangeStart", 1}, {"rangeEnd", 4}}));
    platform::InputRouter router{*fw.stage};
    router.pointerDown(205, 5);
    // One step falls within 150 ms, from 1 to 2, and the release adds another, to 3.
    fw.time.advance(150);
    EXPECT_EQ(spin->currentValue().asString(), "2");
    router.pointerUp(205, 5);  // the release on the button steps once more
    EXPECT_EQ(spin->currentValue().asString(), "3");
    router.pointerDown(205, 5);
    // The hold could repeat many times, but one step is left before 4. There the button is
    // disabled, so the release that follows adds no step and three announcements remain.
    fw.time.advance(1000);
    EXPECT_EQ(spin->currentValue().asString(), "4");
    EXPECT_FALSE(spin->incButton()->enabled());
    router.pointerUp(205, 5);
    EXPECT_EQ(spin->currentValue().asString(), "4");
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"spin_value_changed:2", "spin_value_changed:3", "spin_value_changed:4"}));
    spin->Destroy();
}
