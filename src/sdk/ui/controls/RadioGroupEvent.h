#pragma once
// The radio group's announcement that the player switched a member on.

#include "sdk/events/EventTrans.h"

namespace sdk::ui::controls {

class RadioGroupEvent : public events::EventTrans {
public:
    /// data: the index of the member switched on.
    static constexpr const char* RADIO_BUTTON_CHECKED = "radio_button_clicked";

    RadioGroupEvent(std::string type, int index) : EventTrans(std::move(type), platform::Value(index)) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<RadioGroupEvent>(*this); }
};

}  // namespace sdk::ui::controls
