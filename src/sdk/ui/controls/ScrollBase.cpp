/*
 * Adds two arrow buttons and a step size to the slider. An arrow click reads the current value,
 * adds or subtracts the step and hands the result to setValue. Arrow clicks, track presses and
 * drags all end in setSliderButtonPosition, so the arrows are switched on and off in one place.
 * Destroy releases the arrows, which is why the other methods check them for null.
 */
#include "sdk/ui/controls/ScrollBase.h"

#include "sdk/events/SliderEvent.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonReiterative.h"
#include "sdk/ui/controls/ControlParts.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;
using platform::Point;
using platform::Value;
using utils::CommonUtils;

ScrollBase::ScrollBase(Content content, const Value& params) : SliderBase(std::move(content), params) {
    Value buttonParams = CommonUtils::getFieldSafe(params, "buttonParams");
    btnInc = CreateChildWindow<ButtonReiterative>(Value(requireContainer(*this->content(), BUTTON_INC_NAME)),
                                                  CommonUtils::copyObject(buttonParams, Value::newRecord()));
    btnDec = CreateChildWindow<ButtonReiterative>(Value(requireContainer(*this->content(), BUTTON_DEC_NAME)),
                                                  CommonUtils::copyObject(buttonParams, Value::newRecord()));
    currentDelta = CommonUtils::getFieldSafe(params, "delta", DEFAULT_DELTA).asNumber(DEFAULT_DELTA);
    hideDisabled = CommonUtils::getFieldSafe(params, "hideDisabled", false).asBool();
    AddWindowEventListener(*btnInc, ButtonEvent::CLICK, Handler::of(this, &ScrollBase::onIncBtnClick));
    AddWindowEventListener(*btnDec, ButtonEvent::CLICK, Handler::of(this, &ScrollBase::onDecBtnClick));
}

void ScrollBase::Destroy() {
    if (destroyed()) return;
    for (auto* arrow : {&btnInc, &btnDec}) {
        if (!*arrow) continue;
        auto handler = arrow == &btnInc ? Handler::of(this, &ScrollBase::onIncBtnClick)
                                        : Handler::of(this, &ScrollBase::onDecBtnClick);
        // Unsubscribing needs the button object and the same handler that the constructor
        // registered, so it comes before the button is destroyed and released.
        RemoveWindowEventListener(**arrow, ButtonEvent::CLICK, handler);
        (*arrow)->Destroy(false);
        arrow->reset();
    }
    SliderBase::Destroy();
}

void ScrollBase::setEnabled(bool value) {
    SliderBase::setEnabled(value);
    if (btnInc) btnInc->setEnabled(value);
    if (btnDec) btnDec->setEnabled(value);
    if (sliderBtn) sliderBtn->setVisible(value);
    // Without hideDisabled the bar is shown either way; with it, visibility follows the enabled
    // state.
    if (content()) content()->setVisible(!hideDisabled || value);
}

void ScrollBase::onIncBtnClick(Event&) {
    // No clamping is needed here: at 0.995 a step of 0.01 asks for 1.005, and the placement puts
    // the knob at the end of the track.
    setValue(value() + currentDelta);
    sendValue(events::SliderEvent::RELEASE);
}

void ScrollBase::onDecBtnClick(Event&) {
    setValue(value() - currentDelta);
    sendValue(events::SliderEvent::RELEASE);
}

void ScrollBase::setSliderButtonPosition(Point point) {
    SliderBase::setSliderButtonPosition(point);
    // The requested point is tested, not the clamped knob. On a track of 200, a request for 200 or
    // 250 disables btnInc, 0 or -5 disables btnDec, and 199 leaves both on.
    double requested = along(point);
    if (btnDec) btnDec->setEnabled(requested > 0);
    if (btnInc) btnInc->setEnabled(requested < trackLength());
}

}  // namespace sdk::ui::controls
