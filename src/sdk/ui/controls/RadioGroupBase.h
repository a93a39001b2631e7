#pragma once
// An ordered set of radio buttons of which at most one is on. A player's click
// on a member switches the others off and announces "radio_button_clicked"
// with the member's index; `setCurrent` does the same silently. The group
// keeps references to its members but never destroys them.

#include <memory>
#include <vector>

#include "sdk/core/BaseObject.h"
#include "sdk/ui/controls/RadioButtonBase.h"

namespace sdk::ui::controls {

class RadioGroupBase : public core::BaseObject {
public:
    using Button = std::shared_ptr<RadioButtonBase>;

    RadioGroupBase() = default;
    ~RadioGroupBase() override;

    /// Appends for a negative index or one at or beyond the end, else inserts there;
    /// neither the current index nor the button's state changes.
    Button AddRadioButton(Button button, int index = -1);
    /// `buttonOrIndex`: an index or a member; anything else, or a non-member, is logged and removes nothing.
    Button RemoveRadioButton(const platform::Value& buttonOrIndex);
    Button RemoveRadioButton(int index) { return RemoveRadioButton(platform::Value(index)); }
    Button RemoveRadioButton(const Button& button) { return RemoveRadioButton(platform::Value(button)); }
    /// The member at `index`, or none.
    Button GetRadioButton(int index) const;
    /// -1 when not a member.
    int GetRadioButtonIndex(const RadioButtonBase* button) const;
    int length() const { return int(radioButtons_.size()); }

    int current() const { return currentIndex_; }
    /// Switches the member at `index` on and every other off (−1 or beyond the end: all off); sends nothing.
    void setCurrent(int index);

    /// A member's "button_clicked": the sender becomes current, the others go off, then the announcement.
    void onRadioButtonClick(platform::Event& event);

    /// Forgets every member (current −1); the buttons stay as they are.
    void Destroy() override;

private:
    void listen(RadioButtonBase& button, bool on);

    std::vector<Button> radioButtons_;
    int currentIndex_ = -1;
};

}  // namespace sdk::ui::controls
