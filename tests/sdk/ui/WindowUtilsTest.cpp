/*
 * Covers the text helpers for windows: percent escapes are decoded, a field gets new text without
 * losing its look, and a whole display tree is filled from XML elements matched by name.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/data/Xml.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/ui/WindowUtils.h"

using sdk::ui::WindowUtils;

TEST(WindowUtilsTest, decodesPercentEscapes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Incomplete or invalid escapes stay as written. %E9 is a code point, not a raw byte, so it
    // becomes the two UTF-8 bytes C3 A9; the pair D83D, DE00 joins into one four-byte character.
    for (Case c :
         {Case{"one%0Atwo", "one\ntwo"}, Case{"100%", "100%"}, Case{"%zz%4", "%zz%4"}, Case{"caf%E9", "caf\xC3\xA9"},
          Case{"%u20AC 5", "\xE2\x82\xAC 5"}, Case{"%uD83D%uDE00", "\xF0\x9F\x98\x80"}, Case{"%u00", "%u00"}}) {
        EXPECT_EQ(WindowUtils::decodeText(c.in), c.out) << c.in;
    }
}

TEST(WindowUtilsTest, setTextKeepsTheFirstCharactersFormatAndAnnouncesTheChange) {
    auto parent = std::make_shared<platform::Sprite>();
    auto field = std::make_shared<platform::TextField>();
    parent->addChild(field);
    field->setText("old");
    platform::TextFormat red;
    red.color = 0xFF0000;
    // Colours only the first of three characters.
    field->setTextFormat(red, 0, 1);
    int announced = 0;
    // Listens on the parent, so the event has to travel up from the field.
    parent->addEventListener(sdk::events::WindowEvent::CHILD_TEXT_CHANGE,
                             platform::Handler::fn([&](platform::Event& e) {
                                 auto* t = e.as<sdk::events::EventTrans>();
                                 if (t && t->data().objectAs<platform::TextField>() == field) ++announced;
                             }));
    WindowUtils::setText(*field, "new%0Atext");
    EXPECT_EQ(field->text(), "new\ntext");
    // Position 5 lies beyond the end of "old", so its red can only come from the first character's
    // format.
    EXPECT_EQ(field->getTextFormat(5, 6).color, 0xFF0000u);
    EXPECT_EQ(announced, 1);
    WindowUtils::setText(*field, "");
    // An empty text is stored as a single space.
    EXPECT_EQ(field->text(), " ");
}

TEST(WindowUtilsTest, fieldsTakeTheElementsNamedLikeThemAndJoinSeveral) {
    auto strings = sdk::data::Xml::parse("<s><Dlg><txtA>first</txtA><txtA>second</txtA><btnOK>OK</btnOK></Dlg></s>");
    auto dlg = std::make_shared<platform::Sprite>();
    auto a = std::make_shared<platform::TextField>();
    a->setName("txtA");
    auto untouched = std::make_shared<platform::TextField>();
    untouched->setName("txtB");
    untouched->setText("keep");
    auto btn = std::make_shared<platform::Sprite>();
    btn->setName("btnOK");
    auto label = std::make_shared<platform::TextField>();
    label->setName("text");
    btn->addChild(label);
    for (auto child : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{a, untouched, btn})
        dlg->addChild(child);
    platform::Value elements = platform::list({strings->wrap(strings->node().child("Dlg"))});
    WindowUtils::setChildrenTexts(dlg, elements);
    // Elements of the same name are joined in document order with nothing between them.
    EXPECT_EQ(a->text(), "firstsecond");
    EXPECT_EQ(untouched->text(), "keep");
    // btnOK is no text field, so its text goes to the child field named "text".
    EXPECT_EQ(label->text(), "OK");
    // No elements at all is accepted; a value of the wrong type throws.
    EXPECT_NO_THROW(WindowUtils::setChildrenTexts(dlg, {}));
    EXPECT_THROW(WindowUtils::setChildrenTexts(dlg, platform::Value("Dlg")), sdk::core::ArgumentError);
}
