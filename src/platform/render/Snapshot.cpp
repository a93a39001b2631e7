/*
 * Measures what a subtree paints by walking it recursively, then draws only that part into a new
 * transparent bitmap. The same left and top corner shifts the drawing and is returned as the
 * origin, so the two must stay equal.
 */
#include "platform/render/Snapshot.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/PixelFilters.h"

namespace platform {

namespace {
constexpr int kMaxDepth = 256;  // deeper trees are not drawn either

// `toTarget` already includes the node's own matrix where it should count; the root gets the
// identity, so its own transform is left out.
Rectangle painted(const DisplayObject& node, const Matrix& toTarget, int depth) {
    Rectangle r = toTarget.applyBounds(node.contentBounds());
    if (node.isContainer() && depth < kMaxDepth) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
            if (!child->visible() || child->isMask() || !child->matrix().invertible()) continue;
            r = r.united(painted(*child, child->matrix().then(toTarget), depth + 1));
        }
    }
    // Grown after the children are joined, so the reach of nested filters adds up.
    return pixels::grown(r, pixels::filtersExtent(node.filters()));
}
}  // namespace

Rectangle paintedBounds(const DisplayObject& node) { return painted(node, {}, 0); }

Snapshot takeSnapshot(const DisplayObject& node, const Rectangle& within, bool smoothing) {
    const Rectangle area = paintedBounds(node).intersection(within);
    // Infinite or NaN sizes must stop here, as converting them to int below is undefined.
    if (area.isEmpty() || !std::isfinite(area.width) || !std::isfinite(area.height))
        return {std::make_shared<BitmapData>(1, 1, true, 0), {within.x, within.y}};
    // Whole pixels outward, and one more for the smoothing of edges that fall between them.
    const double left = std::max(within.x, std::floor(area.x) - 1), top = std::max(within.y, std::floor(area.y) - 1);
    // An area from x 10.3 to 20.6 well inside `within` gives left 9 and right 22: 13 pixels.
    const double right = std::min(within.right(), std::ceil(area.right()) + 1);
    const double bottom = std::min(within.bottom(), std::ceil(area.bottom()) + 1);
    // At least one pixel either way, however narrow the area given.
    auto bitmap = std::make_shared<BitmapData>(std::max(1, int(right - left)), std::max(1, int(bottom - top)), true, 0);
    const Rectangle clip{0, 0, right - left, bottom - top};
    bitmap->draw(node, Matrix::translation(-left, -top), nullptr, BlendMode::Normal, &clip, smoothing);
    return {bitmap, {left, top}};
}

}  // namespace platform
