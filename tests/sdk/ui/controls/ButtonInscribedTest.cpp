/*
 * Builds labelled buttons over clips made in code and checks which text, format and position their
 * label field shows. Pointer moves, presses and disabling switch the clip between states, and the
 * tests then read the field again through textField(), since a redraw can bring in a different
 * one. The two table tests also vary the clip's name and the localization prefix, which together
 * decide the corrections, and set both before the window is created. The prefix is kept by the XML
 * manager in the framework's registry, outside the button.
 */
#include "sdk/ui/controls/ButtonInscribed.h"

#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/ui/WindowUtils.h"

using namespace sdk::ui::controls;
using platform::Value;
using sdk::ui::WindowBase;

namespace {

class ButtonInscribedTest : public ::testing::Test, protected test::ControlTest {
protected:
    // By default the label field changes with the state, so a redraw has to fill a new field;
    // passing false is for tests that hold on to a single field. The clip is named before the
    // window is created because the label corrections are picked by that name.
    std::shared_ptr<ButtonInscribed> make(const std::string& name = "btn", bool fieldPerState = true) {
        test::ButtonClipLayout clipLayout;
        clipLayout.withText = true;
        clipLayout.fieldPerState = fieldPerState;
        auto clip = clipAt(0, clipLayout);
        clip->setName(name);
        return WindowBase::CreateWindow<ButtonInscribed>(Value(clip), params());
    }
    static void setLanguage(const std::string& prefix) {
        test::Framework::registry().GetXmlMgr()->setLocalizationPrefix(prefix);
    }
};

}  // namespace

TEST_F(ButtonInscribedTest, theKeptTextSurvivesStatesWhoseFramesHoldAnotherField) {
    auto button = make();
    EXPECT_EQ(button->textField()->text(), "art");  // nothing kept yet: the art's text stays
    button->setText("Play");
    auto upField = button->textField();
    input.pointerMove(50, 20);
    input.pointerDown(50, 20);
    EXPECT_NE(button->textField(), upField);  // the "down" frames hold their own field
    EXPECT_EQ(button->textField()->text(), "Play");
    // Disabling switches the frames once more, so the text has to be written again. The last check
    // reads the button's own copy, which does not depend on the field now shown.
    button->setEnabled(false);
    EXPECT_EQ(button->textField()->text(), "Play");
    EXPECT_EQ(button->text(), "Play");
}

TEST_F(ButtonInscribedTest, aTextWrittenIntoTheFieldFromOutsideBecomesTheKeptText) {
    auto button = make();
    // What a window's string table does to the field.
    sdk::ui::WindowUtils::setText(*button->textField(), "Spielen%0Ajetzt");
    // The escape %0A comes back as a line feed. The button's own setText is not called in this
    // test, so the text can only have come from the field.
    EXPECT_EQ(button->text(), "Spielen\njetzt");
    // The redraw for the disabled state would bring back "art" if the outside text had changed the
    // field alone.
    button->setEnabled(false);
    EXPECT_EQ(button->textField()->text(), "Spielen\njetzt");
}

TEST_F(ButtonInscribedTest, frenchAndGermanLabelsGetTheirCorrections) {
    struct Case {
        const char* clipName;
        const char* prefix;
        double fieldY;
        double size;  // expected
        // Empty when the row expects a field centred on 47, a place that depends on the height the
        // field ends up with.
        std::optional<double> y;
        bool multiline;
    };
    const Case cases[] = {
        {"btnHome", "FR/", 152.7, 20, 152.7, false},
        {"btnHome", "FR/", 150, 32, 150, false},  // only the known placements shrink
        {"btnPrivacy", "FR/", 0, 14, 17, true},
        {"btnPrivacy", "DE/", 0, 16, 22, false},
        {"btnExit", "DE/", 0, 19, 21, false},
        {"btnExit", "FR/", 5, 32, 5, false},  // not listed for French
        {"btnTerms", "", 5, 32, 5, false},    // English keeps the art
        {"btnRate", "DE/", 0, 18, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clipName) + " " + c.prefix);
        setLanguage(c.prefix);
        test::ButtonClipLayout clipLayout;
        clipLayout.withText = true;
        auto clip = clipAt(0, clipLayout);
        clip->setName(c.clipName);
        auto field = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("text"));
        // The art gets size 32 here, so a row that expects 32 says that no size correction took
        // place.
        platform::TextFormat big;
        big.size = 32;
        field->setTextFormat(big);
        field->setY(c.fieldY);
        auto button = WindowBase::CreateWindow<ButtonInscribed>(Value(clip), params());
        button->setText("Accueil");
        EXPECT_DOUBLE_EQ(*button->textField()->getTextFormat().size, c.size);
        // A row without a y is checked against the centre: a field 30 tall would belong at 47 − 15
        // = 32.
        if (c.y) EXPECT_NEAR(button->textField()->y(), *c.y, 1e-9);
        else EXPECT_NEAR(button->textField()->y(), 47 - button->textField()->height() / 2, 1e-9);
        EXPECT_EQ(button->textField()->multiline(), c.multiline);
        button->Destroy();
    }
}

TEST_F(ButtonInscribedTest, eachListedLabelGetsItsSizeLeadingLinesAndPlace) {
    // The art's field: size 32, leading 2, letter spacing 1.5, single line, at y 5
    // (or the placement under test); "keep" below means the art's value stays.
    constexpr double keep = -1000, rate = -2000;  // rate: centred on 47
    struct Case {
        const char* clipName;
        const char* prefix;
        double fieldY;
        double size, leading, letterSpacing, y;
        bool multiline;
        bool corrected;  // the height then fits the text
    };
    const Case cases[] = {
        {"btnRate", "", 5, 32, -3, 1.5, rate, true, true},
        {"btnRate", "FR/", 5, 18.5, -3, 1.5, rate, true, true},
        {"btnRate", "DE/", 5, 18, -3, 1.5, rate, true, true},
        {"btnPrivacy", "FR/", 5, 14, -3, 1.5, 17, true, true},
        {"btnSupport", "FR/", 5, 17, -3, 1.5, 21, true, true},
        {"btnTerms", "FR/", 5, 17, -3, 1.5, 21, false, true},
        {"btnCollectableItems", "FR/", 5, 19, 2, 1.5, keep, false, true},
        {"btnHome", "FR/", 152.7, 20, 2, 0, keep, false, true},
        {"btnHome", "FR/", 153.7, 20, 2, 0, keep, false, true},
        {"btnHome", "FR/", 150, 32, 2, 1.5, keep, false, false},
        {"btnPrivacy", "DE/", 5, 16, -3, 1.5, 22, false, true},
        {"btnTerms", "DE/", 5, 16, -3, 1.5, 22, false, true},
        {"btnExit", "DE/", 5, 19, 2, 1.5, 21, false, true},
        // Not listed for that language.
        {"btnSupport", "DE/", 5, 32, 2, 1.5, keep, false, false},
        {"btnCollectableItems", "DE/", 5, 32, 2, 1.5, keep, false, false},
        {"btnHome", "DE/", 152.7, 32, 2, 1.5, keep, false, false},
        {"btnExit", "FR/", 5, 32, 2, 1.5, keep, false, false},
        {"btnPrivacy", "", 5, 32, 2, 1.5, keep, false, false},
        {"btnOther", "FR/", 5, 32, 2, 1.5, keep, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clipName) + " " + c.prefix);
        setLanguage(c.prefix);
        test::ButtonClipLayout clipLayout;
        clipLayout.withText = true;
        auto clip = clipAt(0, clipLayout);
        clip->setName(c.clipName);
        auto art = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("text"));
        platform::TextFormat format;
        format.size = 32;
        format.leading = 2;
        format.letterSpacing = 1.5;
        art->setTextFormat(format);
        art->setY(c.fieldY);
        // Taken before the button exists and sets its text, so uncorrected rows are compared with
        // the height the art itself had.
        const double artHeight = art->height();
        auto button = WindowBase::CreateWindow<ButtonInscribed>(Value(clip), params());
        button->setText("Confidentialit\u00e9");
        auto field = button->textField();
        const platform::TextFormat shown = field->getTextFormat();
        // A property missing from the format counts as 0. That can satisfy the letter spacing of
        // the corrected btnHome rows, but never a size, since no row expects size 0.
        EXPECT_DOUBLE_EQ(shown.size.value_or(0), c.size);
        EXPECT_DOUBLE_EQ(shown.leading.value_or(0), c.leading);
        EXPECT_DOUBLE_EQ(shown.letterSpacing.value_or(0), c.letterSpacing);
        EXPECT_EQ(field->multiline(), c.multiline);
        if (c.corrected) EXPECT_NEAR(field->height(), field->textHeight() + 4, 1e-9);
        else EXPECT_NEAR(field->height(), artHeight, 1e-9);
        // The two markers are compared exactly, which works because the table stores the same
        // constants. For `rate` the centre is 20 + 27 = 47, so a field 40 tall is expected at y
        // 27.
        const double y = c.y == keep ? c.fieldY : c.y == rate ? 20 + 54 / 2.0 - field->height() / 2 : c.y;
        EXPECT_NEAR(field->y(), y, 1e-9);
        button->Destroy();
    }
    setLanguage("");
}

TEST_F(ButtonInscribedTest, aTextSetWithoutAFieldIsWrittenWhenARedrawFindsOne) {
    auto clip = clipAt(0);  // art without a label field
    auto button = WindowBase::CreateWindow<ButtonInscribed>(Value(clip), params());
    // There is no field to write to yet, so the button can only remember the text.
    button->setText("Play");
    EXPECT_EQ(button->textField(), nullptr);
    EXPECT_EQ(button->text(), "Play");
    // The lookup goes by the child name "text", so the new field needs that name to be found.
    auto late = platform::DisplayObject::create<platform::TextField>();
    late->setName("text");
    late->setText("art");
    clip->addChildAt(late, 0);  // under the hit zone, as art is
    input.pointerMove(50, 20);  // the "over" redraw looks the field up again
    EXPECT_EQ(button->currentLabelName(), "over");
    EXPECT_EQ(button->textField(), late);
    // The field arrives with "art" and loses it because a text was already kept; without one the
    // art's text would stay, as the first test shows.
    EXPECT_EQ(late->text(), "Play");
}

TEST_F(ButtonInscribedTest, correctionsHoldAcrossRedraws) {
    setLanguage("DE/");
    auto button = make("btnExit");
    button->setText("Beenden");
    input.pointerMove(50, 20);  // "over" holds a fresh field from the art
    // The new field starts with the art's format and place, so size 19 and y 21, the German
    // btnExit values, show that the correction is applied again on a redraw.
    EXPECT_DOUBLE_EQ(*button->textField()->getTextFormat().size, 19);
    EXPECT_DOUBLE_EQ(button->textField()->y(), 21);
}

TEST_F(ButtonInscribedTest, destroyStopsFollowingTheField) {
    auto button = make("btn", false);
    // This pointer keeps the field alive past the button's end, so it can still be written to
    // below.
    auto field = button->textField();
    button->Destroy(false);
    sdk::ui::WindowUtils::setText(*field, "later");
    // No text was set on this button beforehand, so an empty result shows that the late write did
    // not reach it.
    EXPECT_EQ(button->text(), "");
}
