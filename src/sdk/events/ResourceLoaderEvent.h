#pragma once
// Progress and completion of one loading phase.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class ResourceLoaderEvent : public EventTrans {
public:
    /// data: the progress value, 0 to 1.
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<ResourceLoaderEvent>(*this); }
};

}  // namespace sdk::events
