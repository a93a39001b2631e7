#pragma once
// A status event of the native service library: its type is the status code,
// `param` its level.

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace native {

class PellacordEvent : public platform::Event {
public:
    static constexpr const char* PELLACORD_COLD_START = "onColdStart";
    static constexpr const char* PELLACORD_SIDELOADER_COMPLETED = "onSideloaderCompleted";
    static constexpr const char* PELLACORD_SIDELOADER_QUIT = "onSideloaderQuit";

    explicit PellacordEvent(std::string type, std::string param = {}, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), param(std::move(param)) {}

    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<PellacordEvent>(*this); }

    std::string param;
};

}  // namespace native
