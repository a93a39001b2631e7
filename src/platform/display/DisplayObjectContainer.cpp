/*
 * Keeps the ordered child list and each child's parent pointer in step while event handlers may
 * edit the tree. Additions end in `attach`, which links the child before it announces it; removals
 * end in `removeChildAt`, which announces first and unlinks afterwards. Stage events go down the
 * whole subtree, and only when this container is on the stage. A program-wide count of containers
 * holding their playheads spares the parent walk when there are none.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/PictureChanges.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {
// The node hears the event before its descendants. The copied list shares ownership, so a child
// that a sibling's handler removes stays alive until its turn.
void sendStageEvent(DisplayObject& node, const char* type) {
    Event e(type);
    node.dispatchEvent(e);
    if (node.isContainer()) {
        auto children = static_cast<DisplayObjectContainer&>(node).children();  // copy: handlers may edit
        for (auto& c : children) sendStageEvent(*c, type);
    }
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may be owned elsewhere too and outlive this container; their plain parent pointer
    // would otherwise dangle.
    for (auto& c : children_) c->parent_ = nullptr;
    if (playheadsHeld_) --heldCount_;
}

void DisplayObjectContainer::setPlayheadsHeld(bool held) {
    // Each container counts at most once in `heldCount_`; counting a repeated hold twice would
    // keep the total above zero after release.
    if (held == playheadsHeld_) return;
    playheadsHeld_ = held;
    heldCount_ += held ? 1 : -1;
}

bool DisplayObjectContainer::underHeldPlayheads(const DisplayObject& node) {
    if (heldCount_ == 0) return false;
    for (const DisplayObject* at = &node; at; at = at->parent())
        if (at->isContainer() && static_cast<const DisplayObjectContainer*>(at)->playheadsHeld_) return true;
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) return child;
    // Adding an ancestor would close a loop, and walks up the parents such as `root()` would never
    // end. The child is answered though nothing was added.
    if (child->isContainer() && static_cast<DisplayObjectContainer*>(child.get())->contains(this)) return child;
    if (child->parent_ == this) {
        // A child already here only changes its place, without added or removed events. With three
        // children `addChild` passes 3, which becomes 2, the last slot.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only after the removal above, whose handlers may have changed the number of children
    // here.
    attach(child, std::clamp(index, 0, numChildren()));
    return child;
}

void DisplayObjectContainer::attach(const std::shared_ptr<DisplayObject>& child, int index) {
    noteChange();
    children_.insert(children_.begin() + index, child);
    // Set before the event goes out, so that it can travel up through the new ancestors.
    child->parent_ = this;
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // The handlers just run may have moved or removed the child, so its parent is checked again
    // before the stage is announced.
    if (child->parent_ == this && stage()) sendStageEvent(*child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    noteChange();
    if (index < 0 || index >= numChildren()) return nullptr;
    std::shared_ptr<DisplayObject> child = children_[index];
    Event removed(Event::REMOVED, true);
    // Sent while the child is still linked, so the event still reaches this container and its
    // ancestors.
    child->dispatchEvent(removed);
    if (stage()) sendStageEvent(*child, Event::REMOVED_FROM_STAGE);
    // Handlers may have moved it already.
    auto it = std::find(children_.begin(), children_.end(), child);
    // Searched afresh, as `index` may be stale by now. A child that has left this list keeps
    // whatever parent it has since been given.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    return child;
}

void DisplayObjectContainer::removeChildren() {
    noteChange();
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::findByPath(const std::string& path) const {
    const DisplayObjectContainer* at = this;
    std::shared_ptr<DisplayObject> found;
    size_t start = 0;
    // For "panel.ok" the first pass finds "panel" and moves `start` to 6, the second finds "ok"
    // and answers it. A found node that is no container leaves `at` null, so the next pass answers
    // none.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at) return nullptr;
        found = at->getChildByName(part);
        if (!found) return nullptr;
        if (dot == std::string::npos) return found;
        at = found->isContainer() ? static_cast<const DisplayObjectContainer*>(found.get()) : nullptr;
        start = dot + 1;
    }
    return found;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    noteChange();
    int from = getChildIndex(child);
    if (from < 0) return;
    // The index is the place after the move: in a, b, c, moving a to 2 gives b, c, a. The erase
    // leaves two entries, so inserting at 2 is still valid.
    index = std::clamp(index, 0, numChildren() - 1);
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    noteChange();
    std::swap(children_[ia], children_[ib]);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    noteChange();
    if (a >= 0 && b >= 0 && a < numChildren() && b < numChildren()) std::swap(children_[a], children_[b]);
}

void DisplayObjectContainer::bringToFront(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
    // Walks up from the node, so the cost is its depth, not the size of this subtree; a null node
    // gives false.
    for (const DisplayObject* n = node; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

}  // namespace platform
