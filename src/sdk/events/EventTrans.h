#pragma once
// An event that carries one free value; base of most of the program's events.

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/events/Event.h"

namespace sdk::events {

class EventTrans : public platform::Event {
public:
    explicit EventTrans(std::string type, platform::Value data = {}, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

    const platform::Value& data() const { return data_; }
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<EventTrans>(*this); }

private:
    platform::Value data_;
};

}  // namespace sdk::events
