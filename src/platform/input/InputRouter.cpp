/*
 * Finds the node under the pointer by walking the display tree from the top down, then sends
 * events to it. The pointer calls store the position first, because hit testing and dispatchMouse
 * read it, and moves, presses and releases bring the over state up to date before their own event.
 * Listeners may change the tree during a dispatch, so targets are held by a shared pointer, while
 * the nodes remembered between calls are held weakly. Keys and text skip hit testing and go to the
 * focus target.
 */
#include "platform/input/InputRouter.h"

#include <vector>

#include "platform/events/InputEvents.h"

namespace platform {

namespace {
struct Hit {
    bool raw = false;  // something drawn was hit, no target claimed yet
    InteractiveObject* target = nullptr;
};

// A collapsed node (a scale of 0) would map every stage point onto its origin.
bool contentHit(const DisplayObject& node, Point global) {
    Matrix toStage = node.concatenatedMatrix();
    return toStage.invertible() && node.hitTestContent(toStage.inverted().apply(global));
}

bool maskAllows(const DisplayObject& node, Point global) {
    return !node.mask() || node.mask()->hitTestPoint(global.x, global.y, true);
}

// A hit on drawn geometry goes to the nearest interactive node; a container
// with mouseChildren off takes its descendants' hits. A node that is not
// mouse-enabled lets its hits through to whatever lies beneath.
Hit hitNode(const DisplayObject& node, Point global) {
    // Returning here skips the children too, so a hidden node or a point outside the mask rules
    // out the whole subtree. A node serving as a mask is never hit itself.
    if (!node.visible() || node.isMask() || !maskAllows(node, global)) return {};
    Hit found;
    if (node.isContainer()) {
        const auto& c = static_cast<const DisplayObjectContainer&>(node);
        const auto& kids = c.children();
        // Last child first, since later children lie on top. A raw hit also ends the search: a
        // non-interactive drawing still covers the siblings beneath it and leaves its hit for an
        // ancestor to claim.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Hit h = hitNode(**it, global);
            if (h.target || h.raw) {
                found = h;
                break;
            }
        }
        // Turns the child's claim back into a raw hit, so that this container can claim it below.
        // With a button inside such a container, the container becomes the target.
        if (found.target && !c.mouseChildren()) found = Hit{true, nullptr};
    }
    // The node's own content is tested only when no child was hit.
    if (!found.target && !found.raw && contentHit(node, global)) found.raw = true;
    if (found.raw && !found.target && node.isInteractive()) {
        auto* io = const_cast<InteractiveObject*>(static_cast<const InteractiveObject*>(&node));
        // The empty Hit also clears raw, which lets the parent's loop go on to lower siblings. A
        // target already claimed by a child never gets here, so a container that is not
        // mouse-enabled does not block its children.
        found = io->mouseEnabled() ? Hit{false, io} : Hit{};
    }
    return found;
}

std::vector<DisplayObject*> chain(DisplayObject* n) {
    std::vector<DisplayObject*> out;
    for (; n; n = n->parent()) out.push_back(n);
    return out;
}

bool inChain(const std::vector<DisplayObject*>& c, DisplayObject* n) {
    for (auto* x : c)
        if (x == n) return true;
    return false;
}
}  // namespace

InteractiveObject* InputRouter::targetAt(double stageX, double stageY) const {
    Hit h = hitNode(stage_, {stageX, stageY});
    // Falls back to the stage, so callers can use the result without a null check.
    return h.target ? h.target : &stage_;
}

// Position, button and modifiers come from the router's state, so callers must update that before
// calling. For example, down_ is already true during mouseDown and already false during mouseUp.
void InputRouter::dispatchMouse(InteractiveObject* target, const char* type, bool bubbles, int delta,
                                DisplayObject* related) {
    if (!target) return;
    MouseEvent e(type, bubbles);
    e.stageX = x_, e.stageY = y_;
    Point local = target->globalToLocal({x_, y_});
    e.localX = local.x, e.localY = local.y;
    e.buttonDown = down_;
    e.altKey = modifiers_.alt, e.ctrlKey = modifiers_.ctrl, e.shiftKey = modifiers_.shift;
    e.delta = delta;
    e.relatedObject = related;
    target->dispatchEvent(e);
}

// Compares the two ancestor chains and sends roll events only to the nodes that differ. Moving
// from A to B, both inside P, gives mouseOut and rollOut on A, then rollOver and mouseOver on B; P
// hears no roll event because it is in both chains. A null target means the pointer is over
// nothing.
void InputRouter::updateOver(InteractiveObject* target) {
    auto oldShared = over_.lock();
    DisplayObject* old = oldShared.get();
    if (old && old->stage() != &stage_) old = nullptr;  // left the stage meanwhile
    if (old == target) return;
    // Keeps the new target alive while the out listeners run, as they may drop it from the tree.
    std::shared_ptr<DisplayObject> keepNew = target ? target->self() : nullptr;
    auto oldChain = chain(old);
    auto newChain = chain(target);
    if (old) {
        dispatchMouse(static_cast<InteractiveObject*>(old), MouseEvent::MOUSE_OUT, true, 0, target);
        for (auto* n : oldChain) {
            if (inChain(newChain, n)) break;
            if (n->isInteractive())
                dispatchMouse(static_cast<InteractiveObject*>(n), MouseEvent::ROLL_OUT, false, 0, target);
        }
    }
    // Stored before the over events, so a listener that feeds input back into the router finds the
    // new node as the current one.
    over_ = keepNew;
    if (target) {
        std::vector<DisplayObject*> entering;
        for (auto* n : newChain) {
            if (inChain(oldChain, n)) break;
            entering.push_back(n);
        }
        // Roll overs run from the outermost entered node inwards, the reverse of the roll outs.
        for (auto it = entering.rbegin(); it != entering.rend(); ++it)
            if ((*it)->isInteractive())
                dispatchMouse(static_cast<InteractiveObject*>(*it), MouseEvent::ROLL_OVER, false, 0, old);
        dispatchMouse(target, MouseEvent::MOUSE_OVER, true, 0, old);
    }
}

void InputRouter::pointerMove(double stageX, double stageY) {
    x_ = stageX, y_ = stageY;
    InteractiveObject* target = targetAt(x_, y_);
    auto keep = target->self();
    updateOver(target);
    dispatchMouse(target, MouseEvent::MOUSE_MOVE);
}

void InputRouter::pointerDown(double stageX, double stageY, int button) {
    x_ = stageX, y_ = stageY;
    InteractiveObject* target = targetAt(x_, y_);
    auto keep = target->self();
    // A press may arrive without a move before it, so the over events are sent here first.
    updateOver(target);
    if (button == 3) {
        // The right button has its own pressed node and leaves down_ alone, so the two buttons do
        // not disturb each other's clicks.
        rightPressed_ = keep;
        dispatchMouse(target, MouseEvent::RIGHT_MOUSE_DOWN);
        return;
    }
    down_ = true;
    pressed_ = keep;
    // A press elsewhere takes the keyboard from the input field, as a tap outside it would.
    if (InteractiveObject* typing = stage_.textFocus(); typing && typing != target) stage_.setTextFocus(nullptr);
    dispatchMouse(target, MouseEvent::MOUSE_DOWN);
}

void InputRouter::pointerUp(double stageX, double stageY, int button) {
    x_ = stageX, y_ = stageY;
    InteractiveObject* target = targetAt(x_, y_);
    auto keep = target->self();
    updateOver(target);
    if (button == 3) {
        dispatchMouse(target, MouseEvent::RIGHT_MOUSE_UP);
        if (rightPressed_.lock() == keep) dispatchMouse(target, MouseEvent::RIGHT_CLICK);
        rightPressed_.reset();
        return;
    }
    down_ = false;
    dispatchMouse(target, MouseEvent::MOUSE_UP);
    // Read and cleared before the click is sent, so one press gives at most one click. If the
    // pressed node is gone, the lock is null and cannot equal keep. The stage check drops the
    // click when a mouseUp listener has removed the node.
    auto pressed = pressed_.lock();
    pressed_.reset();
    // Only a press and release on the same node is a click.
    if (pressed == keep && target->stage() == &stage_) dispatchMouse(target, MouseEvent::CLICK);
}

void InputRouter::wheel(double stageX, double stageY, int delta) {
    x_ = stageX, y_ = stageY;
    InteractiveObject* target = targetAt(x_, y_);
    auto keep = target->self();
    dispatchMouse(target, MouseEvent::MOUSE_WHEEL, true, delta);
}

void InputRouter::pointerLeave() {
    // The new chain is empty, so the roll outs go all the way up from the old node before the
    // stage hears mouseLeave.
    updateOver(nullptr);
    MouseEvent e(MouseEvent::MOUSE_LEAVE, false);
    stage_.dispatchEvent(e);
}

void InputRouter::zoom(double stageX, double stageY, double scaleX, double scaleY) {
    x_ = stageX, y_ = stageY;
    InteractiveObject* target = targetAt(x_, y_);
    auto keep = target->self();
    GestureEvent e(GestureEvent::GESTURE_ZOOM);
    e.stageX = stageX, e.stageY = stageY, e.scaleX = scaleX, e.scaleY = scaleY;
    target->dispatchEvent(e);
}

InteractiveObject* InputRouter::keyTarget() const {
    if (InteractiveObject* typing = stage_.textFocus()) return typing;
    if (InteractiveObject* focus = stage_.focus()) return focus;
    return &stage_;
}

void InputRouter::dispatchKey(const char* type, unsigned keyCode, unsigned charCode) {
    InteractiveObject* target = keyTarget();
    // Holds the target through the dispatch, since a key listener may close the very node that has
    // the focus.
    auto keep = target->self();
    KeyboardEvent e(type, keyCode);
    e.charCode = charCode;
    e.altKey = modifiers_.alt, e.ctrlKey = modifiers_.ctrl, e.shiftKey = modifiers_.shift;
    target->dispatchEvent(e);
}

void InputRouter::keyDown(unsigned keyCode, unsigned charCode) {
    dispatchKey(KeyboardEvent::KEY_DOWN, keyCode, charCode);
}
void InputRouter::keyUp(unsigned keyCode, unsigned charCode) { dispatchKey(KeyboardEvent::KEY_UP, keyCode, charCode); }

void InputRouter::textInput(const std::string& utf8) {
    InteractiveObject* target = keyTarget();
    auto keep = target->self();
    TextEvent e(TextEvent::TEXT_INPUT, utf8);
    target->dispatchEvent(e);
}

}  // namespace platform
