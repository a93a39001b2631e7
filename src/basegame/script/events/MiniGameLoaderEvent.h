#pragma once
// Progress, arrival and failure of a minigame's package and document.

#include "sdk/events/EventTrans.h"

namespace basegame::script::events {

class MiniGameLoaderEvent : public sdk::events::EventTrans {
public:
    /// data: the mean fraction loaded, 0 to 1.
    static constexpr const char* PROGRESS = "progress";
    /// data: the package's content root.
    static constexpr const char* COMPLETE = "complete";
    /// data: the names of the files that failed, joined with "|". Sent instead of "complete".
    static constexpr const char* ERROR = "error";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<MiniGameLoaderEvent>(*this); }
};

}  // namespace basegame::script::events
