#pragma once
// Events of a sound type: any change of its mix, and its pause.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class SoundTypeEvent : public EventTrans {
public:
    /// After any change of volume, mute, pan, channel mix or transform.
    static constexpr const char* CHANGE = "data_changed";
    /// By Pause; data: the pause flag.
    static constexpr const char* PAUSE = "type_paused";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<SoundTypeEvent>(*this); }
};

}  // namespace sdk::events
