#pragma once
// Sent on an editable text field when the bus takes it as, or drops it from
// being, the active input field.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class InputTextFieldEvent : public EventTrans {
public:
    static constexpr const char* ACTIVATE = "input_activated";
    static constexpr const char* DEACTIVATE = "input_deactivated";

    using EventTrans::EventTrans;
};

}  // namespace sdk::events
