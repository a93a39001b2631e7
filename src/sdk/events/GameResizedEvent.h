/*
 * Carries four plain sizes that are zero until set, either directly or through eventWithParams,
 * which builds a non-bubbling GAME_RESIZED event by value.
 */
#pragma once
// The game area's new size and its initial size.

#include <memory>

#include "platform/events/Event.h"

namespace sdk::events {

class GameResizedEvent : public platform::Event {
public:
    static constexpr const char* GAME_RESIZED = "GAME_RESIZED";

    explicit GameResizedEvent(std::string type = GAME_RESIZED, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable) {}

    // The current size comes first, then the initial one; all four are unsigned, so the compiler
    // does not notice swapped arguments.
    static GameResizedEvent eventWithParams(unsigned width, unsigned height, unsigned initWidth, unsigned initHeight) {
        GameResizedEvent e;
        e.width = width, e.height = height, e.initWidth = initWidth, e.initHeight = initHeight;
        return e;
    }

    // Copies as this type, so the sizes survive in the clone.
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<GameResizedEvent>(*this); }

    unsigned width = 0, height = 0, initWidth = 0, initHeight = 0;
};

}  // namespace sdk::events
