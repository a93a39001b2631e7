/*
 * A press starts the hold timer; a release before its tick turns the die, while the tick turns the
 * press into a drag and makes the die the host's selectedDice. The carried clip takes no mouse
 * events, so the release reaches either another die, whose onRelease swaps the two, or just the
 * room, whose onRoomRelease sends the carried die back to its slot. startX and startY hold the
 * slot throughout, apart from where the clip is drawn at the moment.
 */
#include "puzzleAdventure/minigames/treasureMap/Dice.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::treasureMap {

using platform::MouseEvent;

namespace {
// Pixels on each axis within which a carried die counts as not moved: at 0.4 and 0.3 from its slot
// a release turns it, at 0.6 on either axis it just goes back.
constexpr double STILL = 0.5;
}

// Takes the clip's present place as the die's slot. The timer is made before the early return
// because onPress, onRelease and swapWith use it without a check.
Dice::Dice(int faceOne, int faceTwo, std::shared_ptr<platform::MovieClip> clip, int index, DiceHost& host)
    : faceOne_(faceOne), faceTwo_(faceTwo), mc_(std::move(clip)), index_(index), host_(&host) {
    holdTimer_ = std::make_shared<platform::Timer>(HOLD_TIME);
    if (!mc_) return;
    startX = mc_->x();
    startY = mc_->y();
    setState(STATE_ONE);
    shining(false);
    addListeners();
}

// The minigame cleans its dice at its closing, while it still stands; here only what the die owns.
Dice::~Dice() {
    clip_.clear();
    tick_ = {};
    roomRelease_ = {};
    roomMove_ = {};
    if (holdTimer_) holdTimer_->stop();
}

// A value other than STATE_TWO falls back to STATE_ONE. Frames count from 1, so state 1 shows
// frame 2.
void Dice::setState(int state) {
    state_ = state == STATE_TWO ? STATE_TWO : STATE_ONE;
    if (mc_) mc_->gotoAndStop(state_ + 1);
}

void Dice::shining(bool on) {
    if (auto shine = mc_ ? mc_->getChildByName(SHINE) : nullptr) shine->setVisible(on);
}

void Dice::setVisible(bool on) {
    if (mc_) mc_->setVisible(on);
}

// Drops the old handles first, so repeated calls, as from replayGame and then startGame, never
// leave a click handled twice.
void Dice::addListeners() {
    removeListeners();
    if (!mc_) return;
    clip_.push_back(mc_->listen(MouseEvent::MOUSE_DOWN, *this, [this](platform::Event&) { onPress(); }));
    clip_.push_back(mc_->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { onRelease(); }));
    clip_.push_back(mc_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { onOver(); }));
    clip_.push_back(mc_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { onOut(); }));
}

// Ends just the clip's own listening; the hold timer and the room's listeners are ended by the
// drag's handlers or by clean().
void Dice::removeListeners() { clip_.clear(); }

void Dice::move(double x, double y) {
    if (mc_) mc_->setPosition(x, y);
}

// Changes the slot without moving the clip; swapWith needs this to give the carried die its new
// slot before it lands there.
void Dice::setStartXY(double x, double y) {
    startX = x;
    startY = y;
}

void Dice::setStartXYAndMove(double x, double y) {
    setStartXY(x, y);
    move(x, y);
}

// The reset makes the hold count from this press and not from what an earlier one left on the
// timer.
void Dice::onPress() {
    pressed_ = true;
    holdTimer_->reset();
    holdTimer_->start();
    tick_ = holdTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onHoldTick(); });
}

// Runs on the die under the pointer. With another die carried, this one is the drop target and was
// not pressed itself, so the second part is skipped; otherwise it is the end of a short click.
void Dice::onRelease() {
    if (host_->selectedDice && host_->selectedDice != this) swapWith(*host_->selectedDice);
    if (pressed_) {
        flip();
        holdTimer_->stop();
        tick_ = {};
        pressed_ = false;
        move(startX, startY);
    }
}

// Dropping the handle first keeps a further tick from picking the die up again.
void Dice::onHoldTick() {
    tick_ = {};
    if (host_->room) {
        roomRelease_ = host_->room->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { onRoomRelease(); });
    }
    isDragAndDrop = true;
    dragAndDrop(true);
    host_->selectedDice = this;
}

// The panel's buttons are locked for as long as a die is carried. Mouse input on the clip is
// switched off because the clip lies under the pointer and would otherwise catch the release and
// hover meant for the die below.
void Dice::dragAndDrop(bool on) {
    host_->updatePanel(!on);
    if (!mc_) return;
    if (on) {
        if (host_->room) {
            host_->room->addChild(mc_);  // to the top
            roomMove_ = host_->room->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
                if (auto* m = dynamic_cast<MouseEvent*>(&e)) follow(m->stageX, m->stageY);
            });
        }
        mc_->setMouseEnabled(false);
        mc_->setMouseChildren(false);
        tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    } else {
        roomMove_ = {};
        mc_->setMouseEnabled(true);
        mc_->setMouseChildren(true);
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    }
}

// The clip's position is in the room's coordinates, the pointer's in the stage's, so the point is
// converted before use.
void Dice::follow(double stageX, double stageY) {
    if (!mc_ || !host_->room) return;
    const platform::Point p = host_->room->globalToLocal({stageX, stageY});
    mc_->setPosition(p.x, p.y);
}

void Dice::stopDragAndDrop() {
    isDragAndDrop = false;
    dragAndDrop(false);
    host_->selectedDice = nullptr;
}

// Called on the die below with the carried one. Exchanges their places in the host's row, which is
// the walking order, while each keeps its own index. Example: with this die at 120 and the held
// one's slot at 300.7, this one slides to 300 and the held one's slot becomes 120.
void Dice::swapWith(Dice& held) {
    stopDragAndDrop();
    held.stopDragAndDrop();
    host_->selectedDice = nullptr;
    auto& row = host_->dices;
    auto mine = std::find(row.begin(), row.end(), this), theirs = std::find(row.begin(), row.end(), &held);
    if (mine != row.end() && theirs != row.end()) std::iter_swap(mine, theirs);
    // The die below takes the carried die's slot, in whole pixels.
    const double toX = std::trunc(held.startX), toY = std::trunc(held.startY);
    // Only the slot is set here; the carried die lands when its onRoomRelease, finding
    // isDragAndDrop already cleared, skips the turn and moves it to startX and startY.
    held.setStartXY(startX, startY);
    setStartXY(toX, toY);
    held.holdTimer_->stop();
    held.holdTimer_->reset();
    shining(false);
    // The dice and the start button stay deaf during the slide, so neither a new drag nor a run
    // can begin on a half-finished row.
    host_->removeListeners();
    if (mc_ && host_->room) host_->room->addChild(mc_);
    const unsigned slide = ++slide_;
    std::weak_ptr<const void> alive = lifetime().watch();
    if (mc_) {
        host_->diceServices().tweens().startAnimation(mc_, {"x", "y"}, {toX, toY}, MOVE_TIME, 0, [this, alive, slide] {
            // The lifetime must be tested first, since reading slide_ on a destroyed die would be
            // invalid.
            if (alive.expired() || slide != slide_) return;
            host_->addDiceListeners();
            host_->addListeners();
        });
    }
    dropSound_.play(host_->diceServices(), SOUND_DROP);
}

void Dice::onRoomRelease() {
    roomRelease_ = {};
    if (pressed_) {
        holdTimer_->stop();
        tick_ = {};
        pressed_ = false;
        if (isDragAndDrop) {
            // Must be tested before the move below, which puts the clip back on its slot and would
            // make each drop look unmoved.
            if (mc_ && std::fabs(mc_->x() - startX) < STILL && std::fabs(mc_->y() - startY) < STILL) flip();
            stopDragAndDrop();
        }
    }
    move(startX, startY);
}

// With nothing carried the die offers itself for a click; with a die carried it lights up as the
// place to drop it.
void Dice::onOver() {
    if (!host_->selectedDice) {
        tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    } else {
        shining(true);
    }
}

void Dice::onOut() {
    if (!host_->selectedDice) {
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    } else {
        shining(false);
    }
}

void Dice::flip() {
    setState(state_ == STATE_ONE ? STATE_TWO : STATE_ONE);
    flipSound_.play(host_->diceServices(), SOUND_FLIP);
}

// Called by the host while it still stands, as stopping the slide needs its services. The count
// goes up first so that a slide's end arriving later cannot put listeners back on a closing board.
void Dice::clean() {
    ++slide_;
    removeListeners();
    tick_ = {};
    roomRelease_ = {};
    roomMove_ = {};
    if (holdTimer_) holdTimer_->stop();
    if (mc_ && host_) host_->diceServices().tweens().stopAnimation(mc_);
    flipSound_.release();
    dropSound_.release();
}

}  // namespace puzzleAdventure::minigames::treasureMap
