/*
 * Drives repeated clicks from a timer that runs between a press and its end. A press restarts the
 * timer and puts a mouse-up listener on the stage, and each tick dispatches a CLICK of its own.
 * The click handler, the stage listener, disabling and teardown all end in stopReiteration, which
 * stops the timer and takes the listener off again.
 */
#include "sdk/ui/controls/ButtonReiterative.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;
using platform::MouseEvent;
using platform::TimerEvent;
using platform::Value;

namespace {
// A delay that is missing, not a number, zero or negative gives the default: 250 stays 250, while
// 0 and -5 become 100.
double periodOf(const Value& params) {
    Value delay = params.get("delay");
    return delay.isNumber() && delay.asNumber() > 0 ? delay.asNumber() : ButtonReiterative::REITERATION_DELAY;
}
}  // namespace

ButtonReiterative::ButtonReiterative(Content content, const Value& params)
    : ButtonReiterative(std::move(content), params, DeferDraw{}) {
    // Drawn only here, once the deferred constructor has finished; a subclass uses that
    // constructor to do its own first drawing.
    updateDisplay(*clip_);
}

ButtonReiterative::ButtonReiterative(Content content, const Value& params, DeferDraw)
    : ButtonInscribed(std::move(content), params, DeferDraw{}),
      reiterationTimer_(std::make_unique<platform::Timer>(periodOf(params))) {
    reiterationTimer_->addEventListener(TimerEvent::TIMER, Handler::of(this, &ButtonReiterative::onReiterationTimer));
}

// The stage listener is bound to this object, so it must be gone before the object is.
ButtonReiterative::~ButtonReiterative() { stopReiteration(); }

void ButtonReiterative::setEnabled(bool value) {
    ButtonInscribed::setEnabled(value);
    if (!value) stopReiteration();
}

void ButtonReiterative::Destroy() {
    stopReiteration();
    if (reiterationTimer_) {
        reiterationTimer_->removeEventListener(TimerEvent::TIMER,
                                               Handler::of(this, &ButtonReiterative::onReiterationTimer));
        reiterationTimer_.reset();
    }
    ButtonInscribed::Destroy();
}

void ButtonReiterative::onReiterationTimer(Event&) { dispatchEvent(ButtonEvent(ButtonEvent::CLICK)); }

void ButtonReiterative::onMouseDownEvent(Event& event) {
    ButtonInscribed::onMouseDownEvent(event);
    // The button may be destroyed by the time the base handler returns, and Destroy frees the
    // timer.
    if (!reiterationTimer_ || destroyed()) return;
    reiterationTimer_->reset();
    reiterationTimer_->start();
    // A release away from the button brings no click; the stage hears every release.
    platform::Stage* stage = hitZone_ ? hitZone_->stage() : nullptr;
    if (!stage) return;
    // An earlier watch is dropped first, since releaseWatch_ can name only one stage to remove the
    // listener from.
    stopWatchingRelease();
    releaseWatch_ = stage->weak_from_this();
    stage->addEventListener(MouseEvent::MOUSE_UP, Handler::of(this, &ButtonReiterative::onPointerReleased));
}

void ButtonReiterative::onMouseClickEvent(Event& event) {
    // stopReiteration tests for a missing timer and an empty watch, so it also works if the button
    // was destroyed during the base call.
    ButtonInscribed::onMouseClickEvent(event);
    stopReiteration();
}

void ButtonReiterative::onPointerReleased(Event&) { stopReiteration(); }

void ButtonReiterative::stopReiteration() {
    if (reiterationTimer_) reiterationTimer_->stop();
    stopWatchingRelease();
}

void ButtonReiterative::stopWatchingRelease() {
    auto watched = std::dynamic_pointer_cast<platform::EventDispatcher>(releaseWatch_.lock());
    releaseWatch_.reset();
    if (watched)
        watched->removeEventListener(MouseEvent::MOUSE_UP, Handler::of(this, &ButtonReiterative::onPointerReleased));
}

}  // namespace sdk::ui::controls
