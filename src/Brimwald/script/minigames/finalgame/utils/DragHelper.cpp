/*
 * Turns presses, releases and frames into a drag of one clip at a time. A press notes the clip and
 * the grab point, and either the frame counter or the release then starts the drag. From there the
 * stage's mouse moves carry the clip until the next release. `dragging_` is set before the first
 * event goes out and cleared after the last, which is why `dragTarget` answers in the handlers of
 * all four. Handlers may call back into `destroy`, so the start and the stop both hold on to the
 * manager.
 */
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace Brimwald::script::minigames::finalgame {

using platform::MouseEvent;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::CursorType;

DragHelper::~DragHelper() = default;

void DragHelper::init(std::shared_ptr<platform::DisplayObjectContainer> room) {
    enable = false;
    dragging_ = counting_ = stopping_ = false;
    count_ = 0;
    target_.reset();
    registered_.clear();
    room_ = std::move(room);
    if (room_)
        frame_ = room_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onEnterFrame(); });
}

void DragHelper::addDragObj(const std::shared_ptr<platform::DisplayObject>& clip, platform::Point point) {
    if (!clip) return;
    // A clip registered twice would have two sets of handlers, so the second call does nothing.
    for (const auto& r : registered_)
        if (r.clip.lock() == clip) return;
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(clip.get());
    auto hit = container ? container->getChildByName(HIT_AREA) : nullptr;
    if (!hit) {
        LogError("A mirror of the final game has no \"" + std::string(HIT_AREA) + "\"; it cannot be moved.");
        return;
    }
    Registered record{clip, point, {}};
    // The handler sits on a child of the clip, so it holds the clip weakly; a strong hold would
    // keep the clip alive through its own child.
    std::weak_ptr<platform::DisplayObject> weak = clip;
    record.handlers.push_back(hit->listen(MouseEvent::MOUSE_DOWN, *this, [this, weak](platform::Event& e) {
        auto* mouse = dynamic_cast<MouseEvent*>(&e);
        // Without mouse data the clip's own origin stands in for the pointer, which makes the grab
        // offset zero.
        if (auto c = weak.lock())
            onMouseDown(c, mouse ? platform::Point{mouse->stageX, mouse->stageY} : c->localToGlobal({}));
    }));
    record.handlers.push_back(hit->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { onMouseUp(); }));
    record.handlers.push_back(hit->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { onOver(); }));
    record.handlers.push_back(hit->listen(MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { onOut(); }));
    registered_.push_back(std::move(record));
}

void DragHelper::removeDragObj(const std::shared_ptr<platform::DisplayObject>& clip) {
    for (auto it = registered_.begin(); it != registered_.end(); ++it)
        if (it->clip.lock() == clip) {
            registered_.erase(it);
            return;
        }
}

std::shared_ptr<platform::DisplayObject> DragHelper::dragTarget() const { return dragging_ ? target_.lock() : nullptr; }

void DragHelper::playSound(puzzleAdventure::minigames::HeldSound& slot, const char* id) {
    if (services_) slot.play(*services_, id);
}

void DragHelper::onMouseDown(const std::shared_ptr<platform::DisplayObject>& clip, platform::Point stagePoint) {
    if (dragging_ || locked || !clip) return;
    target_ = clip;
    const platform::Point local = clip->globalToLocal(stagePoint);
    // The grab point is turned from the clip's axes into its parent's, where `onPointerMove`
    // subtracts it. At rotation 90, local (10, 0) becomes (0, 10).
    const double r = clip->rotation() * M_PI / 180;
    grab_ = {local.x * std::cos(r) - local.y * std::sin(r), local.x * std::sin(r) + local.y * std::cos(r)};
    count_ = 0;
    counting_ = true;
    playSound(downSound_, SOUND_DOWN);
}

void DragHelper::onEnterFrame() {
    if (!counting_ || !enable) return;
    // The test is for equality, and `startDragging` ends the counting, so a hold starts one drag,
    // on its tenth frame.
    if (++count_ == SENSITIVITY_TRESHOLD) startDragging();
}

void DragHelper::onMouseUp() {
    if (locked) return;
    // The drop may destroy this manager's level, and with it the last other hold on it.
    auto keep = shared_from_this();
    // A release before the tenth frame is a tap and picks the clip up. A press while carrying is
    // ignored by `onMouseDown`, so the release after it lands in the second branch and puts the
    // clip down.
    if (count_ < SENSITIVITY_TRESHOLD && !dragging_) {
        if (target_.lock()) {
            startDragging();
            playSound(downSound_, SOUND_DOWN);
        }
    } else if (dragging_) {
        stopDragging();
        playSound(upSound_, SOUND_UP);
    }
}

void DragHelper::onPointerMove(platform::Point stagePoint) {
    auto clip = dragTarget();
    if (!clip || !clip->parent()) return;
    const platform::Point p = clip->parent()->globalToLocal(stagePoint);
    // With a grab offset of (0, 10) and the pointer at (200, 150) in the parent, the clip goes to
    // (200, 140).
    clip->setPosition(p.x - grab_.x, p.y - grab_.y);
}

void DragHelper::onOver() {
    if (enable) CursorController::setCursorByType(CursorType::HAND_TOUCH);
}

void DragHelper::onOut() {
    if (enable) CursorController::setCursorByType(CursorType::DEFAULT);
}

void DragHelper::send(const char* type) { dispatchEvent(platform::Event(type)); }

void DragHelper::startDragging() {
    auto keep = shared_from_this();
    counting_ = false;
    dragging_ = true;
    send(PRE_START_DRAG);
    // A handler of the first event may have ended the drag through `destroy`; the stage must then
    // not be listened to.
    if (!dragging_) return;
    // The moves come from the stage, so the clip keeps following when the pointer runs ahead of
    // it.
    if (auto* stage = room_ ? room_->stage() : nullptr)
        move_ = stage->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
            if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) onPointerMove({mouse->stageX, mouse->stageY});
        });
    send(POST_START_DRAG);
}

void DragHelper::stopDragging() {
    // The handlers may destroy this manager's level; it stays alive until the drop has unwound.
    auto keep = shared_from_this();
    stopping_ = true;
    send(PRE_STOP_DRAG);
    // Pointer moves end before the last event, so they cannot shift a clip that its mirror has
    // just snapped into place.
    move_.reset();
    send(POST_STOP_DRAG);
    dragging_ = false;
    stopping_ = false;
}

void DragHelper::destroy() {
    // A running drag is finished first, so that the piece is put down while the handlers are still
    // in place.
    if (dragging_ && !stopping_) stopDragging();
    registered_.clear();
    frame_.reset();
    move_.reset();
    room_.reset();
}

}  // namespace Brimwald::script::minigames::finalgame
