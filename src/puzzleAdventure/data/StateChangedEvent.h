#pragma once
// Sent on the bus when the story state of a profile record changed; carries the record.

#include <memory>

#include "platform/events/Event.h"

namespace puzzleAdventure::data {

class FullSave;

class StateChangedEvent : public platform::Event {
public:
    explicit StateChangedEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable) {}
    void setSave(FullSave* record) { save_ = record; }
    /// Valid only while the event is delivered.
    FullSave* getSave() const { return save_; }
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<StateChangedEvent>(*this); }

private:
    FullSave* save_ = nullptr;
};

}  // namespace puzzleAdventure::data
