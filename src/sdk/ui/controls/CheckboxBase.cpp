/*
 * Picks the clip's frames from two parts, the pointer state's label and a suffix for the checked
 * state. A click or setChecked changes the flag, and updateDisplay turns the flag and the current
 * label into a frame label.
 */
#include "sdk/ui/controls/CheckboxBase.h"

namespace sdk::ui::controls {

CheckboxBase::CheckboxBase(Content content, const platform::Value& params)
    : CheckboxBase(std::move(content), params, DeferDraw{}) {
    updateDisplay(*clip_);
}

CheckboxBase::CheckboxBase(Content content, const platform::Value& params, DeferDraw)
    : ButtonInscribed(std::move(content), params, DeferDraw{}) {}

std::optional<platform::Value> CheckboxBase::property(const std::string& name) const {
    if (name == "checked") return platform::Value(checked());
    return ButtonInscribed::property(name);
}

bool CheckboxBase::setProperty(const std::string& name, const platform::Value& value) {
    if (name != "checked") return ButtonInscribed::setProperty(name, value);
    setChecked(value.truthy());
    return true;
}

// Without a clip only the flag is stored.
void CheckboxBase::setChecked(bool value) {
    stateChecked_ = value;
    if (clip_) updateDisplay(*clip_);
}

void CheckboxBase::onMouseClickEvent(platform::Event& event) {
    // Toggled without drawing: the click's own change from "down" to "over" draws the new state.
    stateChecked_ = !stateChecked_;
    ButtonInscribed::onMouseClickEvent(event);
}

// With the label "over" and the flag on, the clip plays from "over_checked". The inscription comes
// second because the new frames may hold another text field.
void CheckboxBase::updateDisplay(platform::MovieClip& clip) {
    playFromLabel(clip, currentLabelName_ + (stateChecked_ ? SUFFIX_CHECKED : SUFFIX_UNCHECKED));
    updateInscription();
}

}  // namespace sdk::ui::controls
