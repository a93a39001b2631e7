/*
 * Sends pointer, key and text input through the router to an input field on a stage and checks the
 * text, the selection, the events and the drawn pixels. A press gives the field the keyboard, and
 * typed text and keys reach it only from then on. Counters record the field's change events and
 * the key events that arrive at the stage. The caret blinks on a fake clock, so its state is
 * tested by moving time and comparing whole pictures.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/InputRouter.h"
#include "platform/input/KeyCodes.h"
#include "platform/support/FakeTime.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// A stage with one input field at (10, 10), 200 × 30, and the router that feeds it.
struct Fixture {
    Fixture() : stage(std::make_shared<Stage>(300, 100)), input(*stage) {
        field = DisplayObject::create<TextField>();
        field->setType(TextFieldType::Input);
        field->setPosition(10, 10);
        field->setWidth(200);
        field->setHeight(30);
        stage->addChild(field);
        // The handlers hold the address of this fixture, so it has to stay where it was built;
        // each test keeps it as a local variable.
        field->addEventListener(Event::CHANGE, Handler::fn([this](Event&) { ++changes; }));
        stage->addEventListener(KeyboardEvent::KEY_DOWN, Handler::fn([this](Event&) { ++stageKeys; }));
        stage->addEventListener(KeyboardEvent::KEY_UP, Handler::fn([this](Event&) { ++stageKeys; }));
    }
    // Takes stage coordinates. The field covers x 10 to 210 and y 10 to 40, so (50, 20) hits it
    // and (280, 90) misses.
    void press(double x, double y) {
        input.pointerDown(x, y);
        input.pointerUp(x, y);
    }
    // The modifiers hold for both the down and the up and are cleared afterwards, so they don't
    // leak into the next key. One call that reaches the stage adds 2 to stageKeys.
    void key(unsigned code, bool shift = false, bool ctrl = false) {
        input.setModifiers({false, ctrl, shift});
        input.keyDown(code, KeyCodes::charCode(code, shift));
        input.keyUp(code, KeyCodes::charCode(code, shift));
        input.setModifiers({});
    }
    // Draws the stage onto opaque white, large enough for the whole field, and copies the pixels
    // out because the bitmap ends with this call.
    std::vector<std::uint32_t> pixels() const {
        BitmapData b(220, 50, false, 0xFFFFFFFF);
        b.draw(*stage);
        return {b.data(), b.data() + 220 * 50};
    }

    // Members are built in this order and destroyed in reverse. The fake clock is in place before
    // the stage and the field exist and outlives them, and the stage exists before the router that
    // refers to it.
    test::FakeTime time;
    std::shared_ptr<Stage> stage;
    InputRouter input;
    std::shared_ptr<TextField> field;
    int changes = 0, stageKeys = 0;
};

}  // namespace

TEST(TextFieldEditing, APressGivesTheKeyboardAndTypingEditsWithChangeEvents) {
    Fixture f;
    f.input.textInput("x");
    EXPECT_EQ(f.field->text(), "");  // not focused yet

    f.press(50, 20);
    EXPECT_TRUE(f.field->hasTextFocus());
    EXPECT_EQ(f.stage->textFocus(), f.field.get());
    f.input.textInput("Grüße");
    EXPECT_EQ(f.field->text(), "Grüße");
    EXPECT_EQ(f.field->caretIndex(), 5);
    // The five characters arrive as one input, so they send one change event.
    EXPECT_EQ(f.changes, 1);

    f.key(KeyCodes::BACKSPACE);
    EXPECT_EQ(f.field->text(), "Grüß");
    EXPECT_EQ(f.changes, 2);
    f.key(KeyCodes::HOME);
    f.key(KeyCodes::BACKSPACE);  // nothing before the caret: no change
    EXPECT_EQ(f.changes, 2);
    f.key(KeyCodes::DELETE);
    EXPECT_EQ(f.field->text(), "rüß");
    // Editing and typing keys stay with the field; other keys still reach the stage.
    EXPECT_EQ(f.stageKeys, 0);
    f.key(KeyCodes::TAB);
    EXPECT_EQ(f.stageKeys, 2);

    // A press elsewhere takes the keyboard away again.
    f.press(280, 90);
    EXPECT_FALSE(f.field->hasTextFocus());
    f.input.textInput("z");
    EXPECT_EQ(f.field->text(), "rüß");
    // A text set by code sends no change.
    f.field->setText("new");
    // The three are the typed word, the backspace and the delete. Neither the "z" typed without
    // the keyboard nor the text set by code adds one.
    EXPECT_EQ(f.changes, 3);
}

TEST(TextFieldEditing, ShiftArrowsAndCtrlASelectWhatTypingReplaces) {
    Fixture f;
    f.field->setMaxChars(6);
    f.press(50, 20);
    f.input.textInput("abcdef");
    f.key(KeyCodes::LEFT, true);
    f.key(KeyCodes::LEFT, true);
    EXPECT_EQ(f.field->selectionBeginIndex(), 4);
    EXPECT_EQ(f.field->selectionEndIndex(), 6);
    f.input.textInput("XYZ");  // two characters selected: room for two
    EXPECT_EQ(f.field->text(), "abcdXY");
    f.key(KeyCodes::A, false, true);
    f.input.textInput("q");
    EXPECT_EQ(f.field->text(), "q");
    // Home and then Shift+End select the whole text again, so one backspace empties the field.
    f.key(KeyCodes::HOME);
    f.key(KeyCodes::END, true);
    f.key(KeyCodes::BACKSPACE);
    EXPECT_EQ(f.field->text(), "");
}

TEST(TextFieldEditing, APressPlacesTheCaretAtTheNearestBoundary) {
    Fixture f;
    f.field->setText("abcdefgh");
    f.press(11, 20);  // left of the first character
    EXPECT_EQ(f.field->caretIndex(), 0);
    f.press(205, 20);  // right of the text
    EXPECT_EQ(f.field->caretIndex(), 8);
    int last = 0;
    // These points are relative to the field, unlike those of press(). The exact boundaries depend
    // on the font, so the sweep only asks that the index never goes back and ends at 8.
    for (double x = 0; x < 200; x += 2) {
        int at = f.field->caretIndexAtPoint(x, 10);
        EXPECT_GE(at, last) << x;
        last = at;
    }
    EXPECT_EQ(last, 8);
    // Shift extends from the caret a press placed earlier.
    f.press(11, 20);
    // Set directly because press() leaves the modifiers as they are. The caret stands at 0 from
    // the press before, and the second press extends to 8.
    f.input.setModifiers({false, false, true});
    f.press(205, 20);
    EXPECT_EQ(f.field->selectionEndIndex() - f.field->selectionBeginIndex(), 8);
}

TEST(TextFieldEditing, PasswordFieldsShowBulletsAndKeepTheText) {
    Fixture f;
    f.field->setText("abc");
    auto plain = f.pixels();
    f.field->setDisplayAsPassword(true);
    auto hidden = f.pixels();
    EXPECT_EQ(f.field->text(), "abc");
    EXPECT_NE(plain, hidden);
    f.field->setDisplayAsPassword(false);
    // Three real bullets must draw the same picture as the hidden "abc". The field never gets the
    // keyboard here, so no caret disturbs the comparison.
    f.field->setText("\u2022\u2022\u2022");
    EXPECT_EQ(f.pixels(), hidden);
}

TEST(TextFieldEditing, TheCaretBlinksOnTheClockWhileTheFieldHasTheKeyboard) {
    Fixture f;
    // The field is empty, so the caret is all that can differ between the pictures. This one shows
    // the field without it.
    auto unfocused = f.pixels();
    f.press(50, 20);
    f.time.advance(100);
    auto on = f.pixels();
    f.time.advance(530);
    auto off = f.pixels();
    f.time.advance(530);
    // The pictures are taken 100, 630, 1160 and 1660 ms after the press and must show the caret
    // on, off, on and off. This first check matters: without it a caret that is never drawn would
    // pass the equalities.
    EXPECT_NE(on, off);
    EXPECT_EQ(off, unfocused);
    EXPECT_EQ(f.pixels(), on);
    f.time.advance(500);
    EXPECT_EQ(f.pixels(), unfocused);
    f.key(KeyCodes::BACKSPACE);  // any key shows the caret at once
    EXPECT_EQ(f.pixels(), on);
}

TEST(TextFieldEditing, ALongLineScrollsToKeepTheCaretInTheBox) {
    // Centring must not hold once the line is wider than the box, so both alignments have to give
    // the same scrolling.
    for (TextFormatAlign align : {TextFormatAlign::Left, TextFormatAlign::Center}) {
        SCOPED_TRACE(int(align));
        Fixture f;
        TextFormat t;
        t.align = align;
        f.field->setDefaultTextFormat(t);
        f.field->setWidth(60);
        f.press(30, 20);
        f.input.textInput("abcdefghijklmnopqrstuvwxyz");
        // The caret at the end sits at the box's right edge.
        EXPECT_EQ(f.field->caretIndexAtPoint(57, 10), 26);
        // The start of the line has scrolled out on the left. Home brings it back, and the end
        // then lies outside on the right.
        EXPECT_GT(f.field->caretIndexAtPoint(3, 10), 10);
        f.key(KeyCodes::HOME);
        EXPECT_EQ(f.field->caretIndexAtPoint(3, 10), 0);
        EXPECT_LT(f.field->caretIndexAtPoint(57, 10), 16);
    }
}
