#pragma once
// A two-state inscribed button. Its clip carries each state label with a
// suffix, "_checked" or "_unchecked" ("up_checked", "over_unchecked", ...).
// A click toggles it before the click is announced, so a "button_clicked"
// listener reads the new state from `checked()`.

#include "sdk/ui/controls/ButtonInscribed.h"

namespace sdk::ui::controls {

class CheckboxBase : public ButtonInscribed {
public:
    static constexpr const char* SUFFIX_CHECKED = "_checked";
    static constexpr const char* SUFFIX_UNCHECKED = "_unchecked";

    /// Starts off: the first drawing is "up_unchecked".
    CheckboxBase(Content content, const platform::Value& params = {});

    virtual bool checked() const { return stateChecked_; }
    /// Stores the state and redraws, also when it is unchanged; sends nothing.
    virtual void setChecked(bool value);

    /// "checked" besides the inscribed button's properties.
    std::optional<platform::Value> property(const std::string& name) const override;
    bool setProperty(const std::string& name, const platform::Value& value) override;

protected:
    CheckboxBase(Content content, const platform::Value& params, DeferDraw);

    void onMouseClickEvent(platform::Event& event) override;
    /// Plays the clip from the state label with the current suffix, then writes the label text back.
    void updateDisplay(platform::MovieClip& clip) override;

    bool stateChecked_ = false;
};

}  // namespace sdk::ui::controls
