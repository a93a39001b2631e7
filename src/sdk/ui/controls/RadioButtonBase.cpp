/*
 * Lets a click through to the check box logic only while the button is off.
 */
#include "sdk/ui/controls/RadioButtonBase.h"

namespace sdk::ui::controls {

void RadioButtonBase::onMouseClickEvent(platform::Event& event) {
    if (checked()) {
        updateState(LABEL_OVER);
        return;
    }
    CheckboxBase::onMouseClickEvent(event);
}

}  // namespace sdk::ui::controls
