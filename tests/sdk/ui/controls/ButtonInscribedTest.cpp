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
    std::shared_ptr<ButtonInscribed> make(const std::string& name = "btn", bool fieldPerState = true) {
        test::ButtonClipSpec spec;
        spec.withText = true;
        spec.fieldPerState = fieldPerState;
        auto clip = clipAt(0, spec);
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
    button->setEnabled(false);
    EXPECT_EQ(button->textField()->text(), "Play");
    EXPECT_EQ(button->text(), "Play");
}

TEST_F(ButtonInscribedTest, aTextWrittenIntoTheFieldFromOutsideBecomesTheKeptText) {
    auto button = make();
    // What a window's string table does to the field.
    sdk::ui::WindowUtils::setText(*button->textField(), "Spielen%0Ajetzt");
    EXPECT_EQ(button->text(), "Spielen\njetzt");
    button->setEnabled(false);
    EXPECT_EQ(button->textField()->text(), "Spielen\njetzt");
}

TEST_F(ButtonInscribedTest, frenchAndGermanLabelsGetTheirCorrections) {
    struct Case {
        const char* clipName;
        const char* prefix;
        double fieldY;
        double size;  // expected
        std::optional<double> y;
        bool multiline;
    };
    const Case cases[] = {
        {"btnHome", "FR/", 152.7, 20, 152.7, false},
        {"btnHome", "FR/", 150, 32, 150, false},  // only the known placements shrink
        {"btnPrivacy", "FR/", 0, 14, 17, true},
        {"btnPrivacy", "DE/", 0, 16, 22, false},
        {"btnExit", "DE/", 0, 19, 21, false},
        {"btnExit", "FR/", 5, 32, 5, false},      // not listed for French
        {"btnTerms", "", 5, 32, 5, false},        // English keeps the art
        {"btnRate", "DE/", 0, 18, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clipName) + " " + c.prefix);
        setLanguage(c.prefix);
        test::ButtonClipSpec spec;
        spec.withText = true;
        auto clip = clipAt(0, spec);
        clip->setName(c.clipName);
        auto field = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("text"));
        platform::TextFormat big;
        big.size = 32;
        field->setTextFormat(big);
        field->setY(c.fieldY);
        auto button = WindowBase::CreateWindow<ButtonInscribed>(Value(clip), params());
        button->setText("Accueil");
        EXPECT_DOUBLE_EQ(*button->textField()->getTextFormat().size, c.size);
        if (c.y) EXPECT_NEAR(button->textField()->y(), *c.y, 1e-9);
        else EXPECT_NEAR(button->textField()->y(), 47 - button->textField()->height() / 2, 1e-9);
        EXPECT_EQ(button->textField()->multiline(), c.multiline);
        button->Destroy();
    }
}

TEST_F(ButtonInscribedTest, correctionsHoldAcrossRedraws) {
    setLanguage("DE/");
    auto button = make("btnExit");
    button->setText("Beenden");
    input.pointerMove(50, 20);  // "over" holds a fresh field from the art
    EXPECT_DOUBLE_EQ(*button->textField()->getTextFormat().size, 19);
    EXPECT_DOUBLE_EQ(button->textField()->y(), 21);
}

TEST_F(ButtonInscribedTest, destroyStopsFollowingTheField) {
    auto button = make("btn", false);
    auto field = button->textField();
    button->Destroy(false);
    sdk::ui::WindowUtils::setText(*field, "later");
    EXPECT_EQ(button->text(), "");
}
