/*
 * Carries one flag from the press on its "hit" to the drop, and keeps flag and hole pointing at
 * each other. A press leads to startDrag, which makes the flag the map's moved flag and listens on
 * the room for moves and the release; the release leads to stopDrag, which seats the flag, swaps
 * it with the one in the hole or sends it home. MapMG holds the state all flags share: the moved
 * flag and the last pointer place in room coordinates.
 */
#include "Brimwald/script/minigames/map/Flag.h"

#include <algorithm>

#include "Brimwald/script/minigames/map/MapMG.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/InputEvents.h"
#include "platform/native/Capabilities.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace Brimwald::script::minigames::map {

using platform::MouseEvent;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

Hole::Hole(std::shared_ptr<platform::DisplayObjectContainer> clip, int number)
    : mc(std::move(clip)), id(number), hit(mc ? mc->getChildByName("hit") : nullptr) {}

// Sets the hole's side of the link and moves the clip; the caller must set or clear flag->hole
// itself, or the two disagree.
void Hole::setFlag(Flag* flag) {
    flag_ = flag;
    if (flag && flag->mc && mc) flag->mc->setPosition(mc->x(), mc->y());
}

Flag::Flag(std::shared_ptr<platform::DisplayObjectContainer> clip, int number, MapMG& minigame)
    : mc(std::move(clip)), id(number), mg_(minigame) {
    hit_ = mc->getChildByName("hit");
    hitFlags_ = mc->getChildByName("hitFlags");
    light_ = mc->getChildByName("light");
    // The clip itself takes no mouse input; the press comes in through its "hit" child.
    mc->setMouseEnabled(false);
    if (light_) light_->setVisible(false);
    // Home is read here, before a stored placement can move the clip, so goHome leads back to the
    // place in the scene.
    startX_ = mc->x(), startY_ = mc->y();
    const std::string& maker = platform::Capabilities::manufacturer();
    if (maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos)
        mobileOffset = DEVICE_OFFSET;
}

int Flag::drawIndex() const {
    auto* container = mc->parent();
    return container ? container->getChildIndex(mc.get()) : -1;
}

void Flag::addEventListeners() {
    if (!hit_) return;
    const auto stagePoint = [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) mg_.notePointer(mouse->stageX, mouse->stageY);
    };
    down_ = hit_->listen(MouseEvent::MOUSE_DOWN, *this, [this, stagePoint](platform::Event& e) {
        // The pointer is noted before the press, because startDrag puts the flag where
        // mg_.pointer() says.
        stagePoint(e);
        press(mg_.pointer().x, mg_.pointer().y);
    });
    over_ = hit_->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) {
        if (!mg_.movedFlag()) CursorController::setCursorByType(CursorType::HAND_TOUCH);
    });
    out_ = hit_->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) {
        if (!mg_.movedFlag()) CursorController::setCursorByType(CursorType::DEFAULT);
    });
}

void Flag::addMouseMoveEventListeners() {
    const auto& room = mg_.room();
    if (!room) return;
    // Moves and the release are heard on the room, not on "hit", since the drawn flag may lie away
    // from the pointer.
    move_ = room->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) mg_.notePointer(mouse->stageX, mouse->stageY);
        pointerMove(mg_.pointer().x, mg_.pointer().y);
    });
    up_ = room->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) mg_.notePointer(mouse->stageX, mouse->stageY);
        pointerUp(mg_.pointer().x, mg_.pointer().y);
    });
}

void Flag::removeEventListeners() { down_.reset(), over_.reset(), out_.reset(), move_.reset(), up_.reset(); }

void Flag::press(double roomX, double roomY) {
    // One flag is carried at a time; a press while another is held is ignored.
    if (mg_.movedFlag()) return;
    (void)roomX, (void)roomY;
    startDrag();
    pickSound_.play(mg_.sounds(), PICK_SOUND);
}

void Flag::pointerMove(double roomX, double roomY) {
    if (mg_.movedFlag() != this) {
        move_.reset();
        return;
    }
    follow(roomX, roomY);
}

void Flag::pointerUp(double roomX, double roomY) {
    (void)roomX, (void)roomY;
    if (mg_.movedFlag() != this) return;
    // The drop may win and close the map: this flag stays alive to its end.
    const auto keep = shared_from_this();
    stopDrag();
    dropSound_.play(mg_.sounds(), DROP_SOUND);
}

// With the device offset of -60, a pointer at (400, 300) draws the flag at (340, 240). The drop is
// tested with the flag's own "hitFlags", so it goes by the drawn place.
void Flag::follow(double roomX, double roomY) { mc->setPosition(roomX + mobileOffset, roomY + mobileOffset); }

void Flag::startDrag() {
    mg_.setMovedFlag(this);
    // A place already saved is kept, as after a right click, when the flag still lies on top and
    // its present index is no longer its own.
    if (indexSwap == -1) indexSwap = drawIndex();
    if (auto* container = mc->parent()) container->setChildIndex(mc.get(), container->numChildren() - 1);
    mg_.changeControls(false);
    // The flag jumps to the pointer at once; one pushed out of its hole is picked up without a
    // press and would otherwise wait there for the next move.
    follow(mg_.pointer().x, mg_.pointer().y);
    addMouseMoveEventListeners();
    // The hole is freed at pick-up, so a flag dropped beside the holes goes home, not back to its
    // last hole.
    if (hole) {
        hole->setFlag(nullptr);
        hole = nullptr;
    }
    updateLight();
    CursorController::hideCursor();
}

void Flag::restoreIndex() {
    if (indexSwap == -1) return;
    if (auto* container = mc->parent())
        container->setChildIndex(mc.get(), std::min(indexSwap, container->numChildren() - 1));
    indexSwap = -1;
}

void Flag::goHome() { mc->setPosition(startX_, startY_); }

void Flag::endDrop() {
    updateLight();
    CursorController::showHiddenCursor();
}

void Flag::stopDrag() {
    // The hole must be looked up first: the search needs this flag to be the moved one and its
    // clip to be still where it was dropped.
    Hole* target = mg_.getHoleOverWhichFlagIs();
    if (!target) {
        goHome();
        move_.reset(), up_.reset();
        mg_.setMovedFlag(nullptr);
        mg_.changeControls(true);
        restoreIndex();
        CursorController::showHiddenCursor();
        return;
    }
    Flag* other = target->flag();
    // The order is put back before another flag is raised, so that flag's own index is saved from
    // the restored order.
    restoreIndex();
    mg_.changeControls(true);
    move_.reset(), up_.reset();
    mg_.setMovedFlag(nullptr);
    hole = target;
    target->setFlag(this);
    // The number is copied now because a win in checkWin clears the holes, and target with them.
    const int number = target->id;
    if (other) {
        // Its link is cut before startDrag, which would otherwise empty the hole that this flag
        // has just taken.
        other->hole = nullptr;
        other->startDrag();
    } else {
        mg_.checkWin();
    }
    endDrop();
    // Order matters just for holes in a pair. Hole 12 is in two of them, but checkHoles goes
    // through the whole table itself, so one call is enough.
    for (const auto& pair : holesArr)
        if (pair[0] == number || pair[1] == number) {
            mg_.checkHoles();
            break;
        }
}

void Flag::stopDragByRightClick() {
    // No hole needs clearing here, as startDrag has already freed it.
    goHome();
    move_.reset(), up_.reset();
    mg_.setMovedFlag(nullptr);
    endDrop();
    mg_.changeControls(true);
}

void Flag::reset() {
    goHome();
    if (hole) {
        hole->setFlag(nullptr);
        hole = nullptr;
    }
    updateLight();
}

void Flag::updateLight() {
    if (light_) light_->setVisible(hole && hole->id == id);
}

}  // namespace Brimwald::script::minigames::map
