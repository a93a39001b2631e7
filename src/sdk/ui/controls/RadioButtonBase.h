#pragma once
// A check box that a click only ever switches on; a click on one that is on
// just shows "over" again, silently.

#include "sdk/ui/controls/CheckboxBase.h"

namespace sdk::ui::controls {

class RadioButtonBase : public CheckboxBase {
public:
    RadioButtonBase(Content content, const platform::Value& params = {}) : CheckboxBase(std::move(content), params) {}

protected:
    RadioButtonBase(Content content, const platform::Value& params, DeferDraw)
        : CheckboxBase(std::move(content), params, DeferDraw{}) {}

    void onMouseClickEvent(platform::Event& event) override;
};

}  // namespace sdk::ui::controls
