#include "platform/render/TreeDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/PixelFilters.h"
#include "platform/render/RasterCache.h"

namespace platform {

namespace {

// Trees deeper than this are cut off, as the renderer's own layers are.
constexpr int kMaxDepth = 64;
// Beyond this many damaged boxes in one frame, they make one area: joining them one by one
// would cost more than comparing a few more pixels.
constexpr size_t kMaxBoxes = 64;
// Antialiased edges, hairlines and smoothed bitmap borders reach a little past the bounds.
constexpr double kEdge = 2;

struct Hash {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void mix(std::uint64_t bits) { h = mixHash(h, bits); }
    void mix(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        mix(bits);
    }
    void mix(const Matrix& m) {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) mix(v);
    }
    void mix(const ColorTransform& ct) {
        for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                         ct.greenOffset, ct.blueOffset, ct.alphaOffset})
            mix(v);
    }
};

// Device box of everything a subtree draws, the filters' reach included.
Rectangle subtreeBox(const DisplayObject& node, const Matrix& toDevice, int depth) {
    Rectangle r = pixels::grown(toDevice.applyBounds(node.contentBounds()), {kEdge, kEdge});
    if (node.isContainer() && depth < kMaxDepth) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
            if (child->isMask() || !child->visible()) continue;
            Matrix m = child->matrix().then(toDevice);
            if (m.invertible()) r = r.united(subtreeBox(*child, m, depth + 1));
        }
    }
    return pixels::grown(r, pixels::filtersExtent(node.filters()));
}

// What a node's own drawing depends on, apart from where and how it is composited.
void mixOwn(const DisplayObject& node, Hash& s, std::uint64_t frame) {
    s.mix(node.serial());
    s.mix(node.innerRevision());
    s.mix(node.contentRevision());
    // A live drawing (a caret) may differ at every frame.
    if (node.contentLive()) s.mix(frame);
    // A drawing that stops turning is drawn anew where it was resampled.
    s.mix(std::uint64_t(node.drawnPoses().changes >= 2));
    for (const auto& f : node.filters())
        if (const auto* d = std::get_if<DisplacementMapFilter>(&f); d && d->mapBitmap) s.mix(d->mapBitmap->revision());
}

void mixSubtree(const DisplayObject& node, Hash& s, std::uint64_t frame, bool top, int depth);

// What a mask lets through: its subtree and where it lies.
void mixMask(const DisplayObject& node, Hash& s, std::uint64_t frame, int depth) {
    const DisplayObject* mask = node.mask().get();
    if (!mask) return;
    s.mix(mask->concatenatedMatrix());
    s.mix(mask->alpha());
    mixSubtree(*mask, s, frame, true, depth + 1);
}

void mixSubtree(const DisplayObject& node, Hash& s, std::uint64_t frame, bool top, int depth) {
    mixOwn(node, s, frame);
    if (!top) {
        s.mix(node.matrix());
        s.mix(node.alpha());
    }
    if (depth >= kMaxDepth) return;
    mixMask(node, s, frame, depth);
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
        if (child->isMask() || !child->visible()) {
            s.mix(child->serial());
            s.mix(std::uint64_t(child->isMask() ? 1 : 2));
            continue;
        }
        mixSubtree(*child, s, frame, false, depth + 1);
    }
}

PixelRect pixelsOf(const Rectangle& r) {
    const double x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {int(x0), int(y0), int(std::ceil(r.right()) - x0), int(std::ceil(r.bottom()) - y0)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

long long area(const PixelRect& r) { return static_cast<long long>(r.width) * r.height; }

}  // namespace

void TreeDamage::forget() {
    notes_.clear();
    noted_ = false;
}

void TreeDamage::note(const DisplayObject& root, const Matrix& m, int width, int height, std::uint32_t background,
                      bool whole) {
    // A raster made since the last note may paint what was drawn anew before.
    const std::uint64_t kept = RasterCache::keptCount();
    whole_ = whole || !noted_ || width != width_ || height != height_ || background != background_ || kept != kept_;
    width_ = width, height_ = height, background_ = background, kept_ = kept;
    noted_ = true;
    ++frame_;
    damaged_.clear();
    if (m.invertible()) visit(root, m, 0, 0);
    for (auto it = notes_.begin(); it != notes_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        damage(it->second.box);  // no longer drawn
        it = notes_.erase(it);
    }
    areas_.clear();
    if (width <= 0 || height <= 0) return;
    if (whole_) {
        areas_.push_back({0, 0, width, height});
        return;
    }
    join();
}

void TreeDamage::visit(const DisplayObject& node, const Matrix& toDevice, std::uint64_t look, std::uint64_t under) {
    Hash s;
    s.mix(toDevice);
    s.mix(look);
    mixOwn(node, s, frame_);
    // Within a filter or a mask a change shows anywhere over the node's box.
    const bool single = !node.filters().empty() || node.mask();
    Rectangle box;
    if (single) {
        mixSubtree(node, s, frame_, true, 0);
        mixMask(node, s, frame_, 0);
        box = subtreeBox(node, toDevice, 0);
    } else {
        box = pixels::grown(toDevice.applyBounds(node.contentBounds()), {kEdge, kEdge});
    }
    auto [it, added] = notes_.try_emplace(node.serial());
    Note& n = it->second;
    if (added) {
        damage(box);  // and each new node below does the same
    } else {
        if (n.state != s.h) damage(n.box), damage(box);
        // Drawn over another sibling, or in another parent: what overlaps it changed order.
        if (n.under != under) damage(subtreeBox(node, toDevice, 0));
    }
    n.state = s.h, n.under = under, n.box = box, n.frame = frame_;
    if (single || !node.isContainer()) return;
    std::uint64_t below = 0;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
        if (child->isMask() || !child->visible()) continue;
        const Matrix m = child->matrix().then(toDevice);
        if (!m.invertible()) continue;  // collapsed: draws nothing
        Hash childLook;
        childLook.mix(look);
        childLook.mix(child->colorTransform());
        childLook.mix(child->alpha());
        childLook.mix(std::uint64_t(child->blendMode()));
        visit(*child, m, childLook.h, mixHash(node.serial(), below));
        below = child->serial();
    }
}

void TreeDamage::damage(const Rectangle& r) {
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
        !std::isfinite(r.height))
        return;
    const Rectangle cut = r.intersection({0, 0, double(width_), double(height_)});
    if (!cut.isEmpty()) damaged_.push_back(cut);
}

void TreeDamage::join() {
    if (damaged_.empty()) return;
    if (damaged_.size() > kMaxBoxes) {
        Rectangle all = damaged_.front();
        for (const Rectangle& r : damaged_) all = all.united(r);
        areas_.push_back(pixelsOf(all));
        return;
    }
    for (const Rectangle& r : damaged_) areas_.push_back(pixelsOf(r));
    // Overlapping areas become one, until none overlap.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas_.size(); ++i)
            for (size_t j = i + 1; j < areas_.size(); ++j)
                if (overlap(areas_[i], areas_[j])) {
                    areas_[i] = unite(areas_[i], areas_[j]);
                    areas_.erase(areas_.begin() + std::ptrdiff_t(j));
                    joined = true;
                    j = i;
                }
    }
    // Too many: the two whose joining adds the least, until few enough (and none overlap).
    while (areas_.size() > size_t(kMaxAreas)) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < areas_.size(); ++i)
            for (size_t j = i + 1; j < areas_.size(); ++j) {
                long long added = area(unite(areas_[i], areas_[j])) - area(areas_[i]) - area(areas_[j]);
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        areas_[bi] = unite(areas_[bi], areas_[bj]);
        areas_.erase(areas_.begin() + std::ptrdiff_t(bj));
        for (size_t j = 0; j < areas_.size(); ++j)
            if (j != bi && overlap(areas_[bi], areas_[j])) {
                areas_[bi] = unite(areas_[bi], areas_[j]);
                areas_.erase(areas_.begin() + std::ptrdiff_t(j));
                if (j < bi) --bi;
                j = size_t(-1);
            }
    }
}

}  // namespace platform
