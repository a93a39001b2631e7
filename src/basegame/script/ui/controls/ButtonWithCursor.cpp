/*
 * Passes roll-over and roll-out on to a cursor holder after the base button has handled them. The
 * holder is requested once, in the constructor, so a button built before a factory is installed
 * stays without one.
 */
#include "basegame/script/ui/controls/ButtonWithCursor.h"

namespace basegame::script::ui::controls {

namespace {
ButtonWithCursor::CursorHolderFactory& holderFactory() {
    // A function-local static is built on first use, so installing a factory doesn't depend on the
    // initialization order of other files.
    static ButtonWithCursor::CursorHolderFactory factory;
    return factory;
}
}  // namespace

void ButtonWithCursor::setCursorHolderFactory(CursorHolderFactory factory) { holderFactory() = std::move(factory); }

ButtonWithCursor::ButtonWithCursor(Content content, const platform::Value& params)
    : ButtonBase(std::move(content), params) {
    if (holderFactory()) cursor_ = holderFactory()();
    if (!cursor_) return;
    platform::Value type = params.get("overCursor");
    cursor_->setCustomCursorType(type.isNone() ? std::string("0") : type.asString());
}

void ButtonWithCursor::onMouseOverEvent(platform::Event& event) {
    ButtonBase::onMouseOverEvent(event);
    if (cursor_) cursor_->listenerRollOver();
}

void ButtonWithCursor::onMouseOutEvent(platform::Event& event) {
    ButtonBase::onMouseOutEvent(event);
    if (cursor_) cursor_->resetGameDefaultCursor();
}

}  // namespace basegame::script::ui::controls
