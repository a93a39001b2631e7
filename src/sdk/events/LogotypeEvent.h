#pragma once
// What a splash logotype announces on itself, without data.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class LogotypeEvent : public EventTrans {
public:
    /// Its skip button was pressed; "logotype_complete" follows at once.
    static constexpr const char* SKIP = "logotype_skipped";
    /// At every run of its finishing steps.
    static constexpr const char* COMPLETE = "logotype_complete";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<LogotypeEvent>(*this); }
};

}  // namespace sdk::events
