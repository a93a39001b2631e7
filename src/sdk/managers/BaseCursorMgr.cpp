/*
 * Tracks the pointer in stage coordinates and moves up to two followers with it: an object being
 * dragged and an object standing in for the cursor. A pointer move updates pointer_ and then runs
 * placeFollowers, which converts that point to the coordinates the follower is placed in. Mouse
 * event kinds are blocked through capture listeners on cursorContainerParent_, so a block has to
 * be lifted while that parent is still the one it was added to. Init sets the parent, the move
 * source and the phone settings the other methods read, so it comes first.
 */
#include "sdk/managers/BaseCursorMgr.h"

#include <algorithm>
#include <climits>

#include "platform/app/CursorBackend.h"
#include "platform/app/Runtime.h"

namespace sdk::managers {

using platform::Point;
using platform::Value;

BaseCursorMgr::~BaseCursorMgr() = default;

void BaseCursorMgr::Init(const Value& params) {
    BaseMgr::Init(params);
    // Blocks left from an earlier Init go first, while cursorContainerParent_ still names the root
    // holding their listeners; after the reassignment below, the removal would address the wrong
    // object. The loop runs over a copy because unblockOne erases from blockedEvents_.
    for (const auto& kind : std::vector<std::string>(blockedEvents_)) unblockOne(kind);
    auto stage = params.get("stage").objectAs<platform::Stage>();
    cursorContainerParent_ = params.get("cursorContainerParent").objectAs<platform::DisplayObjectContainer>();
    if (!cursorContainerParent_) cursorContainerParent_ = stage;
    resetCursors();
    cursorIdToAdd_ = 0;
    draggedObjectData_.reset();
    draggedCursorSpr_.reset();
    isCursorHidden_ = true;
    // Every pointer move reaches the stage, also over parts of the root that take no input.
    listenTo(stage ? std::shared_ptr<platform::DisplayObject>(stage) : cursorContainerParent_);
    // Seeds the position, so an object placed before the first pointer move already lands under
    // the pointer. With no current runtime the last stored point is kept.
    if (auto* runtime = platform::Runtime::current()) pointer_ = {runtime->input().mouseX(), runtime->input().mouseY()};

    std::string maker = params.get("deviceManufacturer").asString();
    isMobile_ = maker.find("iOS") != std::string::npos || maker.find("Android") != std::string::npos;
    // Shifts the cursor object up and to the left of the finger: a touch at (200, 300) puts it at
    // (140, 240) when the parent's coordinates match the stage's. Dragged objects are not shifted.
    touchOffset_ = isMobile_ ? Point{-60, -60} : Point{0, 0};
    if (isMobile_) platform::cursorBackend().setPointerVisible(false);
}

// Leaves the old source before taking the new one, so moves come from one source at a time. A null
// source just ends the listening, which is how Destroy uses it.
void BaseCursorMgr::listenTo(std::shared_ptr<platform::DisplayObject> source) {
    auto handler = platform::Handler::of(this, &BaseCursorMgr::onMouseMove);
    if (moveSource_) moveSource_->removeEventListener(platform::MouseEvent::MOUSE_MOVE, handler);
    moveSource_ = std::move(source);
    if (moveSource_) moveSource_->addEventListener(platform::MouseEvent::MOUSE_MOVE, handler);
}

void BaseCursorMgr::Destroy() {
    draggedObjectData_.reset();
    draggedCursorSpr_.reset();
    for (const auto& kind : std::vector<std::string>(blockedEvents_)) unblockOne(kind);
    listenTo(nullptr);
    resetCursors();
    BaseMgr::Destroy();
}

bool BaseCursorMgr::nativeCursorsSupported() { return platform::cursorBackend().supported(); }

Point BaseCursorMgr::pointerPosition() const { return pointer_; }

Point BaseCursorMgr::pointerIn(const platform::DisplayObject& space) const { return space.globalToLocal(pointer_); }

void BaseCursorMgr::onMouseMove(platform::MouseEvent& event) {
    pointer_ = {event.stageX, event.stageY};
    placeFollowers();
}

void BaseCursorMgr::placeFollowers() {
    if (draggedObjectData_) {
        auto parent = draggedObjectData_->parentObject.lock();
        auto& object = draggedObjectData_->object;
        if (object) {
            // The parent is held weakly; once it is gone, the stage point is used unconverted.
            // Subtracting the grab point keeps the same spot of the object under the pointer:
            // pointer (50, 40) in the parent and grab point (10, 5) give position (40, 35).
            Point p = parent ? pointerIn(*parent) : pointer_;
            object->setPosition(p.x - draggedObjectData_->dragPoint.x, p.y - draggedObjectData_->dragPoint.y);
        }
    }
    if (draggedCursorSpr_ && cursorContainerParent_) {
        Point p = pointerIn(*cursorContainerParent_);
        draggedCursorSpr_->setPosition(p.x + touchOffset_.x, p.y + touchOffset_.y);
    }
}

// --- hidden state --------------------------------------------------------------

void BaseCursorMgr::setHidden(bool hidden) {
    // On a phone the request is overruled, so cursorHidden() stays true even after ShowCursor.
    if (isMobile_) {
        // Phones and tablets never show a system pointer.
        isCursorHidden_ = true;
        platform::cursorBackend().setPointerVisible(false);
        return;
    }
    isCursorHidden_ = hidden;
    platform::cursorBackend().setPointerVisible(!hidden);
}

void BaseCursorMgr::HideCursor(bool hideDragged) {
    setHidden(true);
    // Only visibility changes: the drag goes on, and ShowCursor brings the object back.
    if (hideDragged && draggedObjectData_ && draggedObjectData_->object) draggedObjectData_->object->setVisible(false);
}

void BaseCursorMgr::ShowCursor() {
    setHidden(false);
    if (draggedObjectData_ && draggedObjectData_->object) draggedObjectData_->object->setVisible(true);
}

// --- following and dragging ------------------------------------------------------

void BaseCursorMgr::SetDraggedCursor(std::shared_ptr<platform::DisplayObject> object) {
    draggedCursorSpr_ = std::move(object);
    placeFollowers();
}

void BaseCursorMgr::StartDrag(std::shared_ptr<platform::DisplayObject> object, bool lockCenter,
                              std::optional<Point> dragPoint) {
    if (!object) return;
    if (hasCurrentCursor()) {
        auto* parent = object->parent();
        // With a current cursor an object without a parent is refused, and a drag already under
        // way stays as it was.
        if (!parent) return;
        data::DraggedObjectData d;
        d.object = object;
        d.parentObject = parent->self();
        // lockCenter wins over a given dragPoint: an 80 by 40 object is held at (40, 20). With
        // neither, the grab point is where the pointer is inside the object, so an unscaled object
        // at x 100 under a pointer at x 120 is held at 20 and stays at 100 instead of jumping.
        d.dragPoint =
            lockCenter ? Point{object->width() / 2, object->height() / 2} : dragPoint.value_or(pointerIn(*object));
        draggedObjectData_ = d;
        placeFollowers();
        return;
    }
    data::DraggedObjectData d;
    d.object = object;
    if (auto* parent = object->parent()) d.parentObject = parent->self();
    d.dragPoint = dragPoint.value_or(pointerIn(*object));
    // The object is not placed here; it keeps its position until placeFollowers next runs,
    // normally on the next pointer move.
    draggedObjectData_ = d;
}

std::shared_ptr<platform::DisplayObject> BaseCursorMgr::draggedObject() const {
    return draggedObjectData_ ? draggedObjectData_->object : nullptr;
}

// --- blocking --------------------------------------------------------------------

void BaseCursorMgr::BlockMouseEvents(const Value& typeList) {
    if (typeList.isNone()) {
        LogError("Wrong \"typeList\" - mouse event type can't be null.");
        return;
    }
    if (typeList.isString()) {
        blockOne(typeList.stringRef());
        return;
    }
    if (!typeList.isList()) {
        LogError("Wrong \"typeList\" param type - instance of String or Array expected.");
        return;
    }
    // Elements pass through the same checks, so lists may nest, and a bad element is logged while
    // the rest are still blocked.
    for (const Value& kind : typeList.list()->items()) BlockMouseEvents(kind);
}

void BaseCursorMgr::UnblockMouseEvents(const Value& typeList) {
    if (typeList.isNone()) {
        LogError("Wrong \"typeList\" - value can't be null.");
        return;
    }
    if (typeList.isString()) {
        if (!IsMouseEventBlocked(typeList.stringRef())) {
            LogError("Wrong \"typeList\" value - type is not blocked.");
            return;
        }
        unblockOne(typeList.stringRef());
        return;
    }
    if (!typeList.isList()) {
        LogError("Wrong \"typeList\" param type - instance of String or Array expected.");
        return;
    }
    // A repeated kind is reported here, unlike in blocking: a list with "click" twice lifts the
    // block at the first and logs an error at the second.
    for (const Value& kind : typeList.list()->items()) UnblockMouseEvents(kind);
}

bool BaseCursorMgr::IsMouseEventBlocked(const std::string& kind) const {
    return std::find(blockedEvents_.begin(), blockedEvents_.end(), kind) != blockedEvents_.end();
}

void BaseCursorMgr::blockOne(const std::string& kind) {
    // Without a parent nothing is recorded, so the kind still counts as not blocked. Skipping a
    // kind already blocked keeps one listener per kind, which a single unblock lifts.
    if (!cursorContainerParent_ || IsMouseEventBlocked(kind)) return;
    auto handler = platform::Handler::fn([](platform::Event& e) { e.stopImmediatePropagation(); });
    handler.track(lifetime());
    // Capture phase at the highest priority: nothing at or below the root hears it.
    cursorContainerParent_->addEventListener(kind, handler, true, INT_MAX);
    // Kept so that unblockOne can hand back the same handler that was added.
    blockers_[kind] = handler;
    blockedEvents_.push_back(kind);
}

void BaseCursorMgr::unblockOne(const std::string& kind) {
    auto it = blockers_.find(kind);
    if (it != blockers_.end()) {
        if (cursorContainerParent_) cursorContainerParent_->removeEventListener(kind, it->second, true);
        blockers_.erase(it);
    }
    // std::remove compares with kind while it shifts elements, so kind must not refer into
    // blockedEvents_ itself.
    blockedEvents_.erase(std::remove(blockedEvents_.begin(), blockedEvents_.end(), kind), blockedEvents_.end());
}

}  // namespace sdk::managers
