#pragma once
// The application root's announcements about the end of start-up, sent on the root itself
// without data.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class ContainerEvent : public EventTrans {
public:
    /// The preload phase's loader has completed.
    static constexpr const char* PRELOAD_COMPLETE = "preload_complete";
    /// The preload phase has completed and no splash logotype is on screen any more; sent once.
    static constexpr const char* LOGOTYPES_DISPLAY_END = "logotypes_display_end";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<ContainerEvent>(*this); }
};

}  // namespace sdk::events
