#pragma once
// A slider's value: during a drag, and where a drag, a track press or an arrow click left it.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class SliderEvent : public EventTrans {
public:
    static constexpr const char* MOVE = "slider_moved";
    static constexpr const char* RELEASE = "slider_released";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<SliderEvent>(*this); }
};

}  // namespace sdk::events
