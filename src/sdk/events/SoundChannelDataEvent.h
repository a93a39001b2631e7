#pragma once
// Events of one playing sound's record.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class SoundChannelDataEvent : public EventTrans {
public:
    /// At the end of every loop, the last included.
    static constexpr const char* LOOP_COMPLETE = "sound_loop_complete";
    /// After the end of the last loop; never for an endless sound.
    static constexpr const char* PLAYBACK_COMPLETE = "sound_playback_complete";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<SoundChannelDataEvent>(*this); }
};

}  // namespace sdk::events
