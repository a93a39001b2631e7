/*
 * Turns a click on an arrow's clip into an event that names the arrow's way, so a listener need
 * not know which clip was hit. The constructor selects the frame and attaches the pointer
 * listeners, and clean() lets go of both listeners and clip. Without a clip the object stays
 * silent.
 */
#include "puzzleAdventure/minigames/bookShelf/Direction.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/events/EventTrans.h"

namespace puzzleAdventure::minigames::bookShelf {

Direction::Direction(std::shared_ptr<platform::MovieClip> clip, std::string direction)
    : content(std::move(clip)), direction_(std::move(direction)) {
    if (!content) return;
    content->gotoAndStop(direction_);
    using platform::MouseEvent;
    listeners_.push_back(content->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(content->listen(MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    }));
    listeners_.push_back(content->listen(MouseEvent::CLICK, *this, [this](platform::Event&) {
        sdk::events::EventTrans click(CLICK_DIRECTION, platform::Value(direction_));
        dispatchEvent(click);
    }));
}

Direction::~Direction() = default;

void Direction::clean() {
    // Once the listeners are gone no click is sent, though direction() still answers.
    listeners_.clear();
    content.reset();
}

}  // namespace puzzleAdventure::minigames::bookShelf
