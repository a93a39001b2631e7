/*
 * Keeps an ordered list of buttons and one current index, and listens to each member's click. A
 * click arrives in onRadioButtonClick, which moves the index, switches the other members off and
 * sends the group's event; setCurrent changes the same state without an event. Adding and removing
 * leave the index alone, so afterwards it may stand for a different member.
 */
#include "sdk/ui/controls/RadioGroupBase.h"

#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/RadioGroupEvent.h"

namespace sdk::ui::controls {

using platform::Handler;
using platform::Value;

RadioGroupBase::~RadioGroupBase() {
    // The handlers point at this group, and shared buttons may outlive it.
    for (auto& button : radioButtons_) listen(*button, false);
}

void RadioGroupBase::listen(RadioButtonBase& button, bool on) {
    // Removal also builds its handler afresh, so it relies on two handlers of the same object and
    // method being equal.
    auto handler = Handler::of(this, &RadioGroupBase::onRadioButtonClick);
    if (on) button.addEventListener(ButtonEvent::CLICK, handler);
    else button.removeEventListener(ButtonEvent::CLICK, handler);
}

RadioGroupBase::Button RadioGroupBase::AddRadioButton(Button button, int index) {
    if (!button) return button;
    // With three members, index 1 inserts before the second, while -1, 3 or 7 append.
    if (index < 0 || index >= length()) radioButtons_.push_back(button);
    else radioButtons_.insert(radioButtons_.begin() + index, button);
    listen(*button, true);
    return button;
}

RadioGroupBase::Button RadioGroupBase::RemoveRadioButton(const Value& buttonOrIndex) {
    int index = -1;
    if (buttonOrIndex.isNumber()) {
        // The fraction is cut off toward zero: 1.9 removes member 1 and -0.5 removes member 0.
        index = int(buttonOrIndex.asNumber());
        if (index < 0 || index >= length()) return nullptr;
    } else if (auto button = buttonOrIndex.objectAs<RadioButtonBase>()) {
        index = GetRadioButtonIndex(button.get());
        if (index < 0) {
            const auto& content = button->content();
            LogError("Can't remove radio button " + button->className() + " \"" + (content ? content->name() : "") +
                     "\" - item was not found.");
            return nullptr;
        }
    } else {
        LogError("Wrong \"radioBtnId\" param type (Number or RadioButtonBase expected).");
        return nullptr;
    }
    Button removed = radioButtons_[index];
    radioButtons_.erase(radioButtons_.begin() + index);
    // The same button may still be a member at another place.
    if (GetRadioButtonIndex(removed.get()) < 0) listen(*removed, false);
    return removed;
}

RadioGroupBase::Button RadioGroupBase::GetRadioButton(int index) const {
    return index >= 0 && index < length() ? radioButtons_[index] : nullptr;
}

int RadioGroupBase::GetRadioButtonIndex(const RadioButtonBase* button) const {
    for (int i = 0; i < length(); ++i)
        if (radioButtons_[i].get() == button) return i;
    return -1;
}

void RadioGroupBase::setCurrent(int index) {
    currentIndex_ = index;
    auto members = radioButtons_;  // a redraw may run screen code
    for (int i = 0; i < int(members.size()); ++i) members[i]->setChecked(i == index);
}

void RadioGroupBase::onRadioButtonClick(platform::Event& event) {
    auto members = radioButtons_;
    for (int i = 0; i < int(members.size()); ++i) {
        // The sender's own checked state is not touched here. If it is in the list twice, its last
        // place becomes current.
        if (members[i].get() == event.currentTarget()) currentIndex_ = i;
        else members[i]->setChecked(false);
    }
    dispatchEvent(RadioGroupEvent(RadioGroupEvent::RADIO_BUTTON_CHECKED, currentIndex_));
}

void RadioGroupBase::Destroy() {
    currentIndex_ = -1;
    // Listeners go first, because the list is the group's only way to reach its buttons.
    for (auto& button : radioButtons_) listen(*button, false);
    radioButtons_.clear();
    core::BaseObject::Destroy();
}

}  // namespace sdk::ui::controls
