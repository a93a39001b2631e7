#pragma once
// Events of a file loader: opening, progress (bytes loaded of bytes total),
// completion, input/output error, security error and status.

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace sdk::events {

class LoadEvent : public platform::Event {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* HTTP_STATUS = "httpStatus";

    explicit LoadEvent(std::string type, double bytesLoaded = 0, double bytesTotal = 0, std::string text = {})
        : platform::Event(std::move(type)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal), text(std::move(text)) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<LoadEvent>(*this); }

    double bytesLoaded;
    double bytesTotal;
    /// For errors, what went wrong.
    std::string text;
};

}  // namespace sdk::events
