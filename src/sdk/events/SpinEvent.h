#pragma once
// A spinner's current value, sent on every setting of its index (none for an empty list).

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class SpinEvent : public EventTrans {
public:
    static constexpr const char* VALUE_CHANGE = "spin_value_changed";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<SpinEvent>(*this); }
};

}  // namespace sdk::events
