#pragma once
// The right mouse button went down at a stage point.

#include "platform/events/Event.h"

namespace sdk::events {

class RightMouseButtonEvent : public platform::Event {
public:
    static constexpr const char* RIGHT_MOUSE_DOWN = "right_mouse_down";

    RightMouseButtonEvent(std::string type, double stageX, double stageY, bool bubbles = true, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), stageX(stageX), stageY(stageY) {}

    double stageX = 0, stageY = 0;
};

}  // namespace sdk::events
