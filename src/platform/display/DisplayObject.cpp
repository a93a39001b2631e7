/*
 * Keeps a node's transform, mask, bounds, hit tests and place in the frame broadcast. A change of
 * transform stamps the node's revision and clears the known flag, so `matrix()` composes afresh on
 * its next call. Bounds and hit tests map through the matrices of the whole parent chain, then
 * descend into the children and pass over masks among them. Nodes that listen to frame events sit
 * in one program-wide map by serial: `listenersChanged` fills it, the destructor clears it and the
 * broadcast reads it.
 */
#include "platform/display/DisplayObject.h"
#include "platform/core/ReusedList.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PictureChanges.h"
#include "platform/display/Stage.h"
#include "platform/render/RasterCache.h"

namespace platform {

namespace {
// Only ever counts up, so a serial is not reused and the listener map, sorted by key, runs in
// creation order.
std::uint64_t g_nextSerial = 1;
// Nodes that listen to the frame events, by creation order. Never destroyed:
// nodes held by long-lived singletons die after ordinary statics at exit.
std::map<std::uint64_t, DisplayObject*>& frameListeners() {
    static auto* m = new std::map<std::uint64_t, DisplayObject*>;
    return *m;
}
bool isFrameEvent(const std::string& type) { return type == Event::ENTER_FRAME || type == Event::EXIT_FRAME; }
}  // namespace

DisplayObject::DisplayObject() : serial_(g_nextSerial++) {}

DisplayObject::~DisplayObject() {
    frameListeners().erase(serial_);
    // The mask may outlive this node through another owner; without this it would count as a mask
    // for good and never be drawn.
    if (mask_) mask_->maskedCount_--;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    // The cast gives none when the top-most ancestor is not a Stage, so this doubles as the test
    // for being on the stage.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(n));
}

DisplayObject* DisplayObject::root() const {
    DisplayObject* n = const_cast<DisplayObject*>(this);
    while (n->parent_) n = n->parent_;
    return n;
}

void DisplayObject::setRotation(double deg) {
    notePlace();
    // `fmod` keeps the sign and leaves less than one turn, so a single correction is enough: 270
    // becomes -90, and -540 becomes -180, then 180.
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
    matrixKnown_ = false;
    scripted_ = true;
}

// Through the node's own transform, so a node without a parent still counts its scale.
double DisplayObject::width() const { return matrix().applyBounds(getBounds(this)).width; }
double DisplayObject::height() const { return matrix().applyBounds(getBounds(this)).height; }

void DisplayObject::setWidth(double w) {
    noteChange();
    Rectangle local = getBounds(this);
    if (local.width <= 0) return;
    double cur = width();
    // A node scaled to zero has no current width to take a ratio from, so the scale comes from its
    // unscaled width. Otherwise the scale grows in proportion: 50 wide at scale 2 measures 100,
    // and asking for 150 gives 2 * 150 / 100 = 3.
    if (cur <= 0) {
        setScaleX(w / local.width);
    } else {
        setScaleX(scaleX_ * w / cur);
    }
}

void DisplayObject::setHeight(double h) {
    noteChange();
    Rectangle local = getBounds(this);
    if (local.height <= 0) return;
    double cur = height();
    if (cur <= 0) {
        setScaleY(h / local.height);
    } else {
        setScaleY(scaleY_ * h / cur);
    }
}

void DisplayObject::setMatrix(const Matrix& m) {
    notePlace();
    matrixKnown_ = false;
    x_ = m.tx;
    y_ = m.ty;
    // Both roots are non-negative, so a mirroring shows only in the determinant and is put on the
    // y scale. A matrix with a = -1, d = 1 becomes scales 1 and -1 with a rotation of 180, which
    // composes back to the same matrix.
    scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
    scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
    if (m.determinant() < 0) scaleY_ = -scaleY_;
    rotation_ = std::atan2(m.b, m.a) * 180.0 / M_PI;
    scripted_ = true;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // The node's own matrix applies first, then each ancestor's outwards, the top-most one
    // included.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->matrix());
    return m;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // Must come first: the old and the new mask both take over the count it stamps. Setting the
    // same mask again lowers its count and raises it back.
    noteChange();
    // A node that becomes a mask, or stops being one, leaves or joins its parent's picture.
    if (mask_) mask_->maskedCount_--, mask_->revision_ = mask_->innerRevision_ = revision_;
    mask_ = std::move(m);
    if (mask_) mask_->maskedCount_++, mask_->revision_ = mask_->innerRevision_ = revision_;
}

void DisplayObject::makeMask() {
    if (madeAsMask_) return;
    // Nothing clears this flag, so the node stays a mask even when no node uses it any more.
    madeAsMask_ = true;
    noteChange();
}

RasterCache& DisplayObject::layerCache() const {
    if (!layerCache_) layerCache_ = std::make_unique<RasterCache>();
    return *layerCache_;
}

namespace {
// Bounds of a subtree in its own root's coordinates, through `toTarget`.
Rectangle subtreeBounds(const DisplayObject& node, const Matrix& toTarget) {
    Rectangle r = toTarget.applyBounds(node.contentBounds());
    if (node.isContainer()) {
        const auto& c = static_cast<const DisplayObjectContainer&>(node);
        for (const auto& child : c.children()) {
            // A collapsed or non-finite child covers nothing; it must not spoil the others.
            if (child->isMask() || !child->matrix().invertible()) continue;
            // The matrices are joined on the way down and each drawing is boxed once, in the
            // target space. Boxing at every level would swell the result under rotated parents.
            r = r.united(subtreeBounds(*child, child->matrix().then(toTarget)));
        }
    }
    return r;
}
}  // namespace

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget;  // identity: own space
    if (targetSpace && targetSpace != this) {
        // Up to the top-most ancestor, then down into the target, so both nodes need the same one
        // for the result to mean anything.
        toTarget = concatenatedMatrix().then(targetSpace->concatenatedMatrix().inverted());
    }
    return subtreeBounds(*this, toTarget);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

namespace {
bool shapeHit(const DisplayObject& node, Point global) {
    // A hidden node without a parent is still tested, so a mask kept off the tree can shape hits
    // while invisible.
    if (!node.visible() && node.parent()) return false;
    // Collapsed: every stage point would map onto its origin. Its children collapse too.
    Matrix toStage = node.concatenatedMatrix();
    if (!toStage.invertible()) return false;
    if (node.hitTestContent(toStage.inverted().apply(global))) return true;
    if (node.isContainer()) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
            // Masks are passed over as children only; the starting node may be one, as
            // `hitTestPoint` starts from `mask_` itself.
            if (!child->visible() || child->isMask()) continue;
            if (shapeHit(*child, global)) return true;
        }
    }
    return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        Rectangle b = getBounds(root());
        return b.contains(stageX, stageY);
    }
    // Only the shape test asks the mask; the bounds test above ignores it.
    if (mask_ && !shapeHit(*mask_, {stageX, stageY})) return false;
    return shapeHit(*this, {stageX, stageY});
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(root()).intersects(other.getBounds(other.root()));
}

Value DisplayObject::prop(const std::string& key) const { return props_ ? props_->get(key) : Value(); }
void DisplayObject::setProp(const std::string& key, Value v) {
    // Made on the first write, so nodes without free properties carry just an empty pointer.
    if (!props_) props_ = std::make_shared<Value::Record>();
    props_->set(key, std::move(v));
}
bool DisplayObject::hasProp(const std::string& key) const { return props_ && props_->has(key); }
void DisplayObject::removeProp(const std::string& key) {
    if (props_) props_->remove(key);
}

void DisplayObject::applyTimelineTransform(double x, double y, double sx, double sy, double rot, double alpha) {
    // Avoids the public transform setters, which would set `scripted_`. Values equal to the
    // current ones note no change.
    changePlace(x_, x), changePlace(y_, y), changePlace(scaleX_, sx), changePlace(scaleY_, sy);
    changePlace(rotation_, rot), setAlpha(alpha);
}

EventDispatcher* DisplayObject::propagationParent() const { return parent_; }

void DisplayObject::listenersChanged(const std::string& type, bool) {
    if (!isFrameEvent(type)) return;
    // Asks for both types, not just the one that changed: a node dropping ENTER_FRAME must stay
    // listed while it still listens to EXIT_FRAME.
    if (hasEventListener(Event::ENTER_FRAME) || hasEventListener(Event::EXIT_FRAME)) frameListeners()[serial_] = this;
    else frameListeners().erase(serial_);
}

void DisplayObject::broadcastFrameEvent(const std::string& type) {
    // The listeners, taken first: handlers may add and remove them. The list keeps its
    // storage between frames; a broadcast from within a handler gets its own.
    static ReusedList<std::uint64_t>::Store store;
    ReusedList<std::uint64_t> reused(store);
    std::vector<std::uint64_t>& serials = reused.list();
    for (const auto& [serial, node] : frameListeners()) serials.push_back(serial);
    for (auto serial : serials) {
        // Looked up again by serial because an earlier handler may have destroyed the node; its
        // destructor took it out of the map, so no stale pointer is followed. Nodes that start
        // listening during the broadcast wait for the next one.
        auto it = frameListeners().find(serial);
        if (it == frameListeners().end()) continue;  // gone meanwhile
        DisplayObject* node = it->second;
        // The map mixes both frame events, so a node listening only to the other one is passed by.
        if (!node->hasEventListener(type)) continue;
        Event e(type);
        node->dispatchEvent(e);
    }
}

}  // namespace platform
