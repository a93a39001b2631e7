#pragma once
// What a button tells its screen: roll over and out, press, click. Carries no
// data and does not bubble.

#include "sdk/events/EventTrans.h"

namespace sdk::ui::controls {

class ButtonEvent : public events::EventTrans {
public:
    /// A click on the hit zone, and each repeat tick of a held repeat button.
    static constexpr const char* CLICK = "button_clicked";
    static constexpr const char* DOWN = "button_down";
    static constexpr const char* ROLL_OVER = "button_roll_over";
    static constexpr const char* ROLL_OUT = "button_roll_out";

    explicit ButtonEvent(std::string type) : EventTrans(std::move(type)) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<ButtonEvent>(*this); }
};

}  // namespace sdk::ui::controls
