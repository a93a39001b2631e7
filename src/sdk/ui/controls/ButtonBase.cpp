/*
 * Turns pointer events on the hit zone into button states, sounds and ButtonEvents. The four mouse
 * handlers all go through react, which changes the label by updateState, plays the sound and then
 * dispatches. updateState stores the label in currentLabelName_, and the virtual updateDisplay
 * draws from that field, so a subclass can change the drawing without touching the input handling.
 */
#include "sdk/ui/controls/ButtonBase.h"

#include "platform/events/InputEvents.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;
using platform::MouseEvent;
using platform::Value;

namespace {
std::shared_ptr<platform::MovieClip> asClip(const WindowBase::Content& content) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(content);
    if (!clip) throw core::ArgumentError("Wrong \"clip\" value - a button needs a timeline clip");
    return clip;
}
}  // namespace

ButtonBase::ButtonBase(Content content, const Value& params) : ButtonBase(std::move(content), params, DeferDraw{}) {
    // Draws directly, because the label already starts as "up" and updateState would return
    // without drawing.
    updateDisplay(*clip_);
}

// The content is handed to the base as a copy: asClip reads it afterwards, and a moved-from
// pointer would make it throw.
ButtonBase::ButtonBase(Content content, const Value& params, DeferDraw)
    : WindowBase(content, params), clip_(asClip(content)) {
    if (auto* registry = mgrContainer()) soundMgr_ = registry->GetSoundMgr();
    Value sounds = params.get("eventSoundsList");
    eventSoundsList_ = sounds.isRecord() ? sounds : Value();
    auto hit = std::dynamic_pointer_cast<platform::InteractiveObject>(clip_->getChildByName(HIT_NAME));
    hitZone_ = hit ? hit : std::static_pointer_cast<platform::InteractiveObject>(clip_);
    // Destroy has to name the same source, type, handler and default flags as these calls, or the
    // registrations would not match.
    AddWindowEventListener(*hitZone_, MouseEvent::MOUSE_OVER, Handler::of(this, &ButtonBase::onMouseOverEvent));
    AddWindowEventListener(*hitZone_, MouseEvent::MOUSE_OUT, Handler::of(this, &ButtonBase::onMouseOutEvent));
    AddWindowEventListener(*hitZone_, MouseEvent::MOUSE_DOWN, Handler::of(this, &ButtonBase::onMouseDownEvent));
    AddWindowEventListener(*hitZone_, MouseEvent::CLICK, Handler::of(this, &ButtonBase::onMouseClickEvent));
}

void ButtonBase::Destroy() {
    // The hit zone is reset once its listeners are removed, so a repeated Destroy skips this
    // block.
    if (hitZone_) {
        RemoveWindowEventListener(*hitZone_, MouseEvent::MOUSE_OVER, Handler::of(this, &ButtonBase::onMouseOverEvent));
        RemoveWindowEventListener(*hitZone_, MouseEvent::MOUSE_OUT, Handler::of(this, &ButtonBase::onMouseOutEvent));
        RemoveWindowEventListener(*hitZone_, MouseEvent::MOUSE_DOWN, Handler::of(this, &ButtonBase::onMouseDownEvent));
        RemoveWindowEventListener(*hitZone_, MouseEvent::CLICK, Handler::of(this, &ButtonBase::onMouseClickEvent));
        hitZone_.reset();
    }
    WindowBase::Destroy();
}

void ButtonBase::setEnabled(bool value) {
    WindowBase::setEnabled(value);
    // Enabling goes to "up" even from "over" or "down"; where the pointer is at that moment is not
    // considered.
    updateState(value ? LABEL_UP : LABEL_DIS);
}

std::shared_ptr<EventSoundData> ButtonBase::GetEventSoundData(const std::string& kind) const {
    return eventSoundsList_.get(kind).objectAs<EventSoundData>();
}

void ButtonBase::updateState(const std::string& label) {
    // Repeating the current label must not restart its animation from the first frame.
    if (label == currentLabelName_) return;
    currentLabelName_ = label;
    if (clip_) updateDisplay(*clip_);
}

void ButtonBase::updateDisplay(platform::MovieClip& clip) { playFromLabel(clip, currentLabelName_); }

void ButtonBase::playFromLabel(platform::MovieClip& clip, const std::string& label) {
    // Frame 0 stands for a label that is not there. By then updateState has stored that label, so
    // asking for the same state again neither draws nor logs.
    if (clip.timeline().frameOfLabel(label) == 0) {
        LogError("The clip \"" + clip.name() + "\" has no frame label \"" + label + "\"");
        return;
    }
    clip.gotoAndPlay(label);
}

void ButtonBase::playEventSound(const std::string& kind) {
    auto sound = GetEventSoundData(kind);
    if (!sound || !soundMgr_) return;
    soundMgr_->PlaySound(sound->soundName(), 0, 1, sound->soundTypeId(), 0);
}

void ButtonBase::react(const std::string& label, const std::string& kind, const char* type) {
    updateState(label);
    playEventSound(kind);
    // Sent last, so listeners already see the new label, and react touches no member after they
    // have run.
    dispatchEvent(ButtonEvent(type));
}

void ButtonBase::onMouseOverEvent(Event&) { react(LABEL_OVER, MouseEvent::MOUSE_OVER, ButtonEvent::ROLL_OVER); }
void ButtonBase::onMouseOutEvent(Event&) { react(LABEL_UP, MouseEvent::MOUSE_OUT, ButtonEvent::ROLL_OUT); }
void ButtonBase::onMouseDownEvent(Event&) { react(LABEL_DOWN, MouseEvent::MOUSE_DOWN, ButtonEvent::DOWN); }
// A click ends in "over" because the pointer is still on the button: the labels run "over",
// "down", "over", then "up" once it leaves.
void ButtonBase::onMouseClickEvent(Event&) { react(LABEL_OVER, MouseEvent::CLICK, ButtonEvent::CLICK); }

}  // namespace sdk::ui::controls
