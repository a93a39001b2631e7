/*
 * Wraps an input TextField, shared through field_, and adds what a native input has beyond it: a
 * viewport, a keyboard that is taken and given back, and a final dispose. Focus events of the
 * field come back through the private handlers and go out again as soft keyboard events on the
 * same field. The keyboard is represented by the stage's text focus, which assignFocus sets and
 * giveBackKeyboard clears. Attaching and focusing are refused once the input is disposed.
 */
#include "platform/text/NativeTextInput.h"

#include <limits>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/KeyCodes.h"

namespace platform {

NativeTextInput::NativeTextInput(bool multiline) : field_(DisplayObject::create<TextField>()) {
    field_->setName(NODE_NAME);
    field_->setType(TextFieldType::Input);
    field_->setMultiline(multiline);
    field_->setWordWrap(multiline);
    // The field has no area until setViewPort gives it one.
    field_->setWidth(0);
    field_->setHeight(0);
    // After the user's own listeners, so they hear the key before the keyboard closes.
    constexpr int LAST = std::numeric_limits<int>::min();
    field_->addEventListener(FocusEvent::FOCUS_IN, Handler::of(this, &NativeTextInput::onFocusIn), false, LAST);
    field_->addEventListener(FocusEvent::FOCUS_OUT, Handler::of(this, &NativeTextInput::onFocusOut), false, LAST);
    field_->addEventListener(KeyboardEvent::KEY_UP, Handler::of(this, &NativeTextInput::onKeyUp), false, LAST);
}

NativeTextInput::~NativeTextInput() {
    dispose();
    // The field is shared and may outlive this object, so handlers pointing here have to go. They
    // go after dispose, so a focus change made there can still reach them.
    field_->removeListenersOf(this);
}

void NativeTextInput::attach(DisplayObjectContainer& host) {
    // An input that already has a parent stays there; it is not moved to the new host.
    if (disposed_ || attached()) return;
    host.addChild(field_);
}

void NativeTextInput::setViewPort(const Rectangle& r) {
    viewPort_ = r;
    field_->setPosition(r.x, r.y);
    field_->setWidth(r.width);
    field_->setHeight(r.height);
}

void NativeTextInput::setVisible(bool v) {
    field_->setVisible(v);
    if (!v) giveBackKeyboard();
}

void NativeTextInput::dispose() {
    if (disposed_) return;
    // Set first, so a listener that calls dispose again while the focus changes returns at once.
    disposed_ = true;
    giveBackKeyboard();
    field_->setVisible(false);
    // Comes after the keyboard is given back, because giveBackKeyboard finds the stage through the
    // field. field_ still owns the field afterwards, so the accessors keep working.
    if (auto* p = field_->parent()) p->removeChild(field_.get());
}

void NativeTextInput::assignFocus() {
    Stage* s = field_->stage();
    if (disposed_ || !s || !field_->visible() || !field_->editable()) return;
    s->setTextFocus(field_.get());
}

void NativeTextInput::giveBackKeyboard() {
    // Clears the focus only if this field holds it; another input's focus is left alone.
    if (Stage* s = field_->stage(); s && s->textFocus() == field_.get()) s->setTextFocus(nullptr);
}

void NativeTextInput::drawViewPortToBitmapData(BitmapData& target) const {
    // The clip starts at 0,0 because it is meant in the field's own coordinates, not at the
    // viewport's place in the host.
    Rectangle clip{0, 0, viewPort_.width, viewPort_.height};
    target.draw(*field_, Matrix{}, nullptr, BlendMode::Normal, &clip, true);
}

void NativeTextInput::setEditable(bool v) {
    field_->setType(v ? TextFieldType::Input : TextFieldType::Dynamic);
    if (!v) giveBackKeyboard();
}

// Sets the format both for text still to come and for the text already there. The setters below
// fill in a single member each and leave the others unset.
void NativeTextInput::applyFormat(const TextFormat& f) {
    field_->setDefaultTextFormat(f);
    field_->setTextFormat(f);
}

void NativeTextInput::setColor(std::uint32_t rgb) { field_->setTextColor(rgb); }

void NativeTextInput::setBackground(bool on, std::uint32_t rgb) {
    field_->setBackgroundColor(rgb);
    field_->setBackground(on);
}

void NativeTextInput::setFontFamily(const std::string& family) {
    TextFormat f;
    f.font = family;
    applyFormat(f);
}

void NativeTextInput::setFontSize(double size) {
    TextFormat f;
    f.size = size;
    applyFormat(f);
}

void NativeTextInput::setFontWeight(const std::string& weight) {
    TextFormat f;
    // Any word but "bold" sets an explicit false, which turns bold off instead of leaving it
    // unset.
    f.bold = weight == "bold";
    applyFormat(f);
}

void NativeTextInput::setFontPosture(const std::string& posture) {
    TextFormat f;
    f.italic = posture == "italic";
    applyFormat(f);
}

void NativeTextInput::setTextAlign(const std::string& align) {
    TextFormat f;
    // "start" and words not listed here fall through to left.
    f.align = align == "center"                    ? TextFormatAlign::Center
              : align == "right" || align == "end" ? TextFormatAlign::Right
              : align == "justify"                 ? TextFormatAlign::Justify
                                                   : TextFormatAlign::Left;
    applyFormat(f);
}

// Sends the activating event before the activate event; nothing a listener does to either is read
// back.
void NativeTextInput::onFocusIn(FocusEvent& e) {
    if (e.target() != field_.get()) return;
    SoftKeyboardEvent activating(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING);
    field_->dispatchEvent(activating);
    SoftKeyboardEvent activate(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    field_->dispatchEvent(activate);
}

void NativeTextInput::onFocusOut(FocusEvent& e) {
    if (e.target() != field_.get()) return;
    SoftKeyboardEvent deactivate(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
    field_->dispatchEvent(deactivate);
}

void NativeTextInput::onKeyUp(KeyboardEvent& e) {
    // The return key of a one-line input and the back key close the keyboard.
    bool closes = e.keyCode == KeyCodes::ESCAPE || (e.keyCode == KeyCodes::ENTER && !multiline());
    // The user's listeners have run by now and may have moved the focus, so it is checked again
    // here.
    if (closes && hasFocus()) giveBackKeyboard();
}

}  // namespace platform
