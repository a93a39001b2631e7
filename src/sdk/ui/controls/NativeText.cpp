/*
 * Wraps a native text input in a sprite that draws the border and can stand in for the input with
 * a still picture. Input events are routed to the native object and the others stay with the
 * sprite. Setters store their value and call render, which does nothing off the stage, so entering
 * the stage applies what was set before. Leaving the stage disposes the native input for good.
 */
#include "sdk/ui/controls/NativeText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/LogSink.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;

NativeText::NativeText(unsigned numberOfLines)
    : native_(std::make_unique<platform::NativeTextInput>(numberOfLines > 1)), numberOfLines_(numberOfLines) {
    Sprite::addEventListener(Event::ADDED_TO_STAGE, Handler::of(this, &NativeText::onAddedToStage));
    Sprite::addEventListener(Event::REMOVED_FROM_STAGE, Handler::of(this, &NativeText::onRemovedFromStage));
}

NativeText::~NativeText() { native_->dispose(); }

// Adding and removing a listener must both decide by this list; otherwise a listener added to one
// dispatcher would be sought on the other.
bool NativeText::isInputEvent(const std::string& type) {
    using namespace platform;
    for (const char* t : {Event::CHANGE, FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN,
                          KeyboardEvent::KEY_UP, SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATING,
                          SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE})
        if (type == t) return true;
    return false;
}

void NativeText::addEventListener(const std::string& type, Handler handler, bool useCapture, int priority) {
    if (isInputEvent(type)) native_->events().addEventListener(type, std::move(handler), useCapture, priority);
    else Sprite::addEventListener(type, std::move(handler), useCapture, priority);
}

void NativeText::removeEventListener(const std::string& type, const Handler& handler, bool useCapture) {
    if (isInputEvent(type)) native_->events().removeEventListener(type, handler, useCapture);
    else Sprite::removeEventListener(type, handler, useCapture);
}

void NativeText::setFontSize(unsigned size) {
    native_->setFontSize(size);
    render();
}

void NativeText::setBorderThickness(unsigned v) {
    borderThickness_ = v;
    render();
}

void NativeText::setBorderColor(std::uint32_t v) {
    borderColor_ = v;
    render();
}

void NativeText::setBorderCornerSize(unsigned v) {
    borderCornerSize_ = v;
    render();
}

// Zero, negative and NaN widths become 0, and a fraction is cut off: 120.7 is kept as 120.
void NativeText::setWidth(double w) {
    width_ = w > 0 ? unsigned(w) : 0;
    render();
}

void NativeText::setX(double v) {
    Sprite::setX(v);
    render();
}

void NativeText::setY(double v) {
    Sprite::setY(v);
    render();
}

void NativeText::setPosition(double x, double y) {
    Sprite::setPosition(x, y);
    render();
}

// Measures a sample line in a separate text field with the input's font, size and style. The
// result, ascent plus descent without leading, is kept until render clears it.
double NativeText::fontHeight() const {
    if (!fontHeight_) {
        const platform::TextFormat& input = native_->format();
        platform::TextFormat f;
        f.font = input.font;
        f.size = input.size;
        f.bold = input.bold.value_or(false);
        f.italic = input.italic.value_or(false);
        platform::TextField probe;
        probe.setDefaultTextFormat(f);
        probe.setText("QQQ");
        auto m = probe.getLineMetrics(0);
        fontHeight_ = m.ascent + m.descent;
    }
    return *fontHeight_;
}

// In the parent's coordinates. At x 10, y 20 with border 2, width 100, size 12, font height 14 and
// one line it gives x 12, y 22, width 100 - 5 = 95 and height 28 - 12 = 16. A border too thick for
// the width gives width 0, not a negative one.
platform::Rectangle NativeText::viewPort() const {
    double b = borderThickness_, h = fontHeight(), size = native_->format().size.value_or(12);
    return {x() + b, y() + b, std::max(0.0, std::round(width_ - 2.5 * b)),
            std::max(0.0, std::round((2 * h - size) * numberOfLines_))};
}

void NativeText::render() {
    if (!stage()) return;
    // The font may have changed since the last measurement, and both the height and the view port
    // depend on it.
    fontHeight_.reset();
    double h = fontHeight();
    // Font height 14, one line and border 2 give 14 + 4 + 4 = 22.
    height_ = unsigned(h * numberOfLines_ + 2.0 * borderThickness_ + 4);
    platform::Rectangle r = viewPort();
    // The sprite's position is subtracted again, which leaves an offset of one border thickness on
    // each axis.
    native_->setViewPort({r.x - x(), r.y - y(), r.width, r.height});
    drawBorder(graphics());
}

// Draws in local coordinates into whichever graphics it is given: the sprite's own in render, a
// loose shape's in freeze.
void NativeText::drawBorder(platform::Graphics& g) const {
    // Cleared also when the border went to 0, so a thinner setting never leaves the old one drawn.
    g.clear();
    if (borderThickness_ == 0) return;
    double t = borderThickness_;
    g.lineStyle(t, borderColor_);
    g.drawRoundRect(0, 0, width_ - t, height_, borderCornerSize_, borderCornerSize_);
}

void NativeText::freeze() {
    if (!stage() || !native_->attached()) {
        platform::LogSink::write("NativeText > ERROR: freeze needs the field on the stage");
        return;
    }
    if (snapshot_) return;  // the still picture already shows
    platform::Rectangle r = viewPort();
    platform::Shape border;
    drawBorder(border.graphics());
    const platform::Rectangle& vp = native_->viewPort();
    // The ground the live input shows: its background, or nothing, so the art beneath stays seen.
    std::uint32_t ground = native_->background() ? 0xFF000000 | native_->backgroundColor() : 0;
    // At least one pixel each way, as a bitmap cannot have a zero side.
    auto picture =
        std::make_shared<platform::BitmapData>(std::max(1, int(vp.width)), std::max(1, int(vp.height)), true, ground);
    native_->drawViewPortToBitmapData(*picture);
    // The picture begins at the view port's corner, not the sprite's, so with border 2 the outline
    // is shifted by -2 on both axes.
    picture->draw(border, platform::Matrix::translation(x() - r.x, y() - r.y));
    snapshot_ = platform::DisplayObject::create<platform::Bitmap>(picture, true);
    snapshot_->setName("snapshot");
    snapshot_->setPosition(r.x - x(), r.y - y());
    addChild(snapshot_);
    // Hidden last, after its contents have been copied into the picture.
    native_->setVisible(false);
}

void NativeText::unfreeze() {
    // Does nothing unless the snapshot is still a child of this sprite, so calling it without a
    // freeze is harmless.
    if (!snapshot_ || snapshot_->parent() != this) return;
    removeChild(snapshot_.get());
    snapshot_.reset();
    native_->setVisible(true);
}

void NativeText::onAddedToStage(Event& e) {
    if (e.target() != this) return;
    if (native_->disposed()) {
        platform::LogSink::write(
            "NativeText > ERROR: a field that has left the stage cannot come back; build a new one");
        return;
    }
    native_->attach(*this);
    // Setters called before this point returned from render without effect, so the layout and
    // border are made now.
    render();
}

// Disposal is final: onAddedToStage refuses a disposed input. The destructor calls dispose as
// well, which covers a field that was never on the stage.
void NativeText::onRemovedFromStage(Event& e) {
    if (e.target() != this) return;
    native_->setVisible(false);
    native_->dispose();
}

}  // namespace sdk::ui::controls
