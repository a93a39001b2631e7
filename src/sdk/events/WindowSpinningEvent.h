#pragma once
// Sent by a spinner's content window whose own state changed; data: the value it now shows.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class WindowSpinningEvent : public EventTrans {
public:
    static constexpr const char* STATE_CHANGED = "spinning_window_state_changed";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<WindowSpinningEvent>(*this); }
};

}  // namespace sdk::events
