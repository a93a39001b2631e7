/*
 * Turns mouse clicks on a key's clip into a sound and a "click" event of the key's own, and looks
 * up the form and colour printed on it. The owner must listen to the Button, not to the clip, and
 * its clip listeners can be switched off while the machine works.
 */
#include "puzzleAdventure/minigames/typewriter/Button.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::typewriter {

namespace {
struct Symbol {
    const char* form;
    const char* color;
};
// clang-format off
constexpr Symbol SYMBOLS[] = {
    {"left", "blue"}, {"left", "red"}, {"left", "white"},
    {"right", "blue"}, {"right", "red"}, {"right", "white"},
    {"stand", "blue"}, {"stand", "red"}, {"stand", "white"},
    {"a", "white"}, {"B(big)", "blue"}, {"e", "red"}, {"R(big)", "red"}, {"r", "red"}};
// clang-format on
}  // namespace

Button::Button(std::shared_ptr<platform::MovieClip> clip, int number, int indexButton, MinigameServices& services)
    : content(std::move(clip)), value(number), services_(&services) {
    // The index counts from 1: key 14 has index 10, which reads SYMBOLS[9] and gives form "a" and
    // colour "white".
    if (indexButton >= 1 && indexButton <= static_cast<int>(std::size(SYMBOLS))) {
        form = SYMBOLS[indexButton - 1].form;
        color = SYMBOLS[indexButton - 1].color;
    }
}

Button::~Button() = default;

void Button::addListeners() {
    // A second call while listening changes nothing, so one click is never reported twice.
    if (!content || !listeners_.empty()) return;
    using platform::MouseEvent;
    using tools::CursorController;
    using tools::CursorType;
    listeners_.push_back(content->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onClick(); }));
    listeners_.push_back(content->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
        CursorController::setCursorByType(CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(content->listen(
        MouseEvent::ROLL_OUT, *this, [](platform::Event&) { CursorController::setCursorByType(CursorType::DEFAULT); }));
}

void Button::removeListeners() { listeners_.clear(); }

void Button::onClick() {
    // Every click sounds, whether or not the one before still does.
    services_->playSound(CLICK_SOUND);
    platform::Event click(CLICK_BUTTON);
    // The event goes out within the mouse handler, so the owner's reaction has run before this
    // returns.
    dispatchEvent(click);
}

}  // namespace puzzleAdventure::minigames::typewriter
