/*
 * Shows one card as a clip with a back, a numbered face and a selection mark, and reports clicks
 * on it. A click does not turn the card: onClick sends CHANGE_STATE and leaves the answer, such as
 * invertCard, to whoever listens. A disabled card keeps its listeners, but changes no cursor and
 * sends no event.
 */
#include "Brimwald/script/minigames/cards/Card.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace Brimwald::script::minigames::cards {

using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

Card::~Card() = default;

void Card::init(std::shared_ptr<platform::MovieClip> clip, puzzleAdventure::minigames::MinigameServices& services,
                unsigned number) {
    removeListeners();
    clip_ = std::move(clip);
    services_ = &services;
    if (!clip_) return;
    back_ = clip_->getChildByName(NAME_BACK);
    faces_ = std::dynamic_pointer_cast<platform::MovieClip>(clip_->getChildByName(NAME_CARDS));
    select_ = clip_->getChildByName(NAME_SELECTION);
    // Pointer events then come from the card's clip as a whole, not from its parts.
    clip_->setMouseChildren(false);
    // Forgets the old number, since setNumber ignores an equal one: a card reused with 5 after 5
    // would never move the new clip's faces to frame 5.
    number_ = 0;
    setNumber(number);
    setBackSide(true);
    setSelection(false);
    addListeners();
}

void Card::destroy() {
    removeListeners();
    clickSound_.release();
    clip_.reset();
    back_.reset();
    select_.reset();
    faces_.reset();
}

void Card::setNumber(unsigned value) {
    if (value < MIN_NUMBER || value > MAX_NUMBER || value == number_) return;
    number_ = value;
    if (faces_) faces_->gotoAndStop(static_cast<int>(value));
}

void Card::setBackSide(bool flag) {
    backSide_ = flag;
    if (back_) back_->setVisible(flag);
}

void Card::setSelection(bool flag) {
    selection_ = flag;
    if (select_) select_->setVisible(flag);
}

void Card::invertCard() {
    setBackSide(!backSide_);
    setSelection(!selection_);
}

void Card::addListeners() {
    // Handles already held mean the card is connected; a second set would report each click twice.
    // removeListeners empties the list, so a later init can connect again.
    if (!clip_ || !pointer_.empty()) return;
    using platform::MouseEvent;
    pointer_.push_back(clip_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) {
        if (enabled_) CursorController::setCursorByType(CursorType::HAND_TOUCH);
    }));
    pointer_.push_back(clip_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
        if (enabled_) CursorController::setCursorByType(CursorType::DEFAULT);
    }));
    pointer_.push_back(clip_->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onClick(); }));
}

void Card::removeListeners() { pointer_.clear(); }

void Card::onClick() {
    if (enabled_) {
        platform::Event change(CHANGE_STATE);
        dispatchEvent(change);
    }
    // The sound still plays for a disabled card: the player hears the tap was taken.
    if (services_) clickSound_.play(*services_, CLICK_SOUND);
}

}  // namespace Brimwald::script::minigames::cards
