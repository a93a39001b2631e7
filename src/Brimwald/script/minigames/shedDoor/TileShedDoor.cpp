/*
 * Shows one picture tile of the board and turns the pointer events of a centre tile into a click
 * event that carries its centre index. The constructor decides from the clip's name whether the
 * tile is a centre one, and listens to the pointer just in that case. Without a clip the tile
 * still takes calls: frame and position read as 0 and it counts as not visible.
 */
#include "Brimwald/script/minigames/shedDoor/TileShedDoor.h"

#include <string>

#include "Brimwald/script/minigames/shedDoor/ShedDoorBoard.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/events/EventTrans.h"

namespace Brimwald::script::minigames::shedDoor {

using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

TileShedDoor::TileShedDoor(std::shared_ptr<platform::MovieClip> clip, int frame) : clip_(std::move(clip)) {
    if (!clip_) return;
    setFrame(frame);
    // The index kept is the place in ACTIVE_TILES, not the number in the name: the clip named
    // after the third entry gets 2.
    for (size_t i = 0; i < ACTIVE_TILES.size(); ++i)
        if (clip_->name() == "tile" + std::to_string(ACTIVE_TILES[i])) centre_ = static_cast<int>(i);
    if (centre_ < 0) return;
    activated_ = true;
    using platform::MouseEvent;
    // The flag is read when the event arrives, so setActivated() pauses and resumes the tile
    // without new listeners.
    listeners_.push_back(clip_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) {
        if (activated_) CursorController::setCursorByType(CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(clip_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
        if (activated_) CursorController::setCursorByType(CursorType::DEFAULT);
    }));
    listeners_.push_back(clip_->listen(MouseEvent::CLICK, *this, [this](platform::Event&) {
        if (!activated_) return;
        sdk::events::EventTrans click(CLICK_SHED_DOOR, platform::Value(static_cast<double>(centre_)));
        dispatchEvent(click);
    }));
}

TileShedDoor::~TileShedDoor() = default;

void TileShedDoor::setFrame(int n) {
    if (clip_) clip_->gotoAndStop(n);
}
int TileShedDoor::getFrame() const { return clip_ ? clip_->currentFrame() : 0; }
double TileShedDoor::x() const { return clip_ ? clip_->x() : 0; }
double TileShedDoor::y() const { return clip_ ? clip_->y() : 0; }
void TileShedDoor::changeVisible(bool shown) {
    if (clip_) clip_->setVisible(shown);
}
bool TileShedDoor::visible() const { return clip_ && clip_->visible(); }

void TileShedDoor::clean() {
    listeners_.clear();
    clip_.reset();
}

}  // namespace Brimwald::script::minigames::shedDoor
