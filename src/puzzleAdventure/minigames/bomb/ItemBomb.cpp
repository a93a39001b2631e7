/*
 * Turns pointer events on a plate's clip into highlight, sound and one click event, which BombMG
 * answers by moving the plate. BombMG switches enable off during a move, and clean ends the
 * plate's use by dropping its listeners and clip.
 */
#include "puzzleAdventure/minigames/bomb/ItemBomb.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::bomb {

ItemBomb::ItemBomb(std::shared_ptr<platform::MovieClip> clip, MinigameServices& services)
    : content(std::move(clip)), services_(&services) {
    if (!content) return;
    content->gotoAndStop(1);
    // The start place is read from the clip, so a plate must be built before a stored position
    // moves it.
    startX = content->x();
    startY = content->y();
    angle_ = content->rotation();
    using platform::MouseEvent;
    listeners_.push_back(content->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { onOver(); }));
    listeners_.push_back(content->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { onOut(); }));
    listeners_.push_back(content->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { onClick(); }));
}

ItemBomb::~ItemBomb() = default;

double ItemBomb::quarterTurn(double degrees) {
    double next = degrees + 90;
    while (next > 180) next -= 360;
    return next;
}

void ItemBomb::setAngle(double degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    angle_ = degrees;
    if (content) content->setRotation(degrees);
}

void ItemBomb::replay() {
    if (!content) return;
    content->setPosition(startX, startY);
    setAngle(START_ANGLE);
}

void ItemBomb::clean() {
    listeners_.clear();
    soundMouseOver.release();
    soundMouseOut.release();
    content.reset();
}

void ItemBomb::onOver() {
    // A disabled plate neither lights nor sounds, yet the cursor still changes.
    if (enable && content) {
        content->gotoAndStop(2);
        soundMouseOver.play(*services_, "SND384");
    }
    tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
}

void ItemBomb::onOut() {
    // Done even when disabled, so a plate switched off under the pointer does not stay lit.
    if (content) content->gotoAndStop(1);
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    if (enable) soundMouseOut.play(*services_, "SND385");
}

void ItemBomb::onClick() {
    if (!enable || !content) return;
    content->gotoAndStop(1);
    platform::Event click(CLICK_ITEM_BOMB);
    dispatchEvent(click);
}

}  // namespace puzzleAdventure::minigames::bomb
