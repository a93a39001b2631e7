#pragma once
// A button with a text label: the clip's direct child "text". The label's text
// is kept by the button and written again after every redraw, since a state's
// frames may hold another instance of the field; a text that a string table
// writes into the field becomes the kept text too. Some labels of the French
// and German texts get fixed size and position corrections.

#include <optional>

#include "platform/text/TextField.h"
#include "sdk/ui/controls/ButtonBase.h"

namespace sdk::ui::controls {

class ButtonInscribed : public ButtonBase {
public:
    static constexpr const char* TEXT_NAME = "text";

    ButtonInscribed(Content content, const platform::Value& params = {});

    void Destroy() override;
    using ButtonBase::Destroy;
    /// The kept text; "" until one is set or announced by the field.
    virtual std::string text() const { return inscriptionText_.value_or(std::string()); }
    /// Keeps the text and writes it into the label field when there is one.
    virtual void setText(const std::string& value);
    /// "text" besides the window's properties.
    std::optional<platform::Value> property(const std::string& name) const override;
    bool setProperty(const std::string& name, const platform::Value& value) override;
    /// The label field of the state shown, or none.
    const std::shared_ptr<platform::TextField>& textField() const { return textField_; }

protected:
    ButtonInscribed(Content content, const platform::Value& params, DeferDraw);

    void updateDisplay(platform::MovieClip& clip) override;
    /// Finds the label field again and writes the kept text into it (none kept: the art's text stays).
    virtual void updateInscription();
    /// A text change of the label field: its text becomes the kept one, then the language corrections.
    virtual void onChildTextChanged(platform::Event& event);

    std::shared_ptr<platform::TextField> textField_;
    std::optional<std::string> inscriptionText_;

private:
    void findTextField();
};

}  // namespace sdk::ui::controls
