#pragma once
// The sound a button plays for one pointer event. A screen hands its buttons a
// record from pointer event type ("mouseOver", "mouseOut", "mouseDown",
// "click") to one of these as `params.eventSoundsList`; the record is shared,
// not copied:
//
//   auto sounds = platform::record({{platform::MouseEvent::MOUSE_DOWN,
//                                    std::make_shared<EventSoundData>("snd_button", 4)}});

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace sdk::ui::controls {

class EventSoundData : public platform::Object {
public:
    EventSoundData(std::string soundName, platform::Value soundTypeId)
        : soundName_(std::move(soundName)), soundTypeId_(std::move(soundTypeId)) {}
    std::string className() const override { return "EventSoundData"; }

    const std::string& soundName() const { return soundName_; }
    const platform::Value& soundTypeId() const { return soundTypeId_; }

private:
    std::string soundName_;
    platform::Value soundTypeId_;
};

}  // namespace sdk::ui::controls
