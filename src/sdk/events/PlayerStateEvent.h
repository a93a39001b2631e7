#pragma once
// The application's state: focus gained or lost, and the request to exit.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class PlayerStateEvent : public EventTrans {
public:
    static constexpr const char* EXIT = "exit";
    /// data: true when the application became active, false when it lost focus.
    static constexpr const char* FOCUS_CHANGE = "focus_change";

    using EventTrans::EventTrans;
};

}  // namespace sdk::events
