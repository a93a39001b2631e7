#pragma once
// A still picture of a subtree, for fades that show a scene without drawing it every frame.

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

struct Snapshot {
    std::shared_ptr<BitmapData> pixels;  // never null; 1 × 1 and clear when nothing is drawn
    Point origin;                        // where the picture's top left lies in the node's own space
};

/// The area `node` paints in its own space: its subtree's bounds, hidden children and masks left
/// out, each node grown by the reach of its filters.
Rectangle paintedBounds(const DisplayObject& node);

/// `node` drawn in its own space, cut to `within` (own space) and to what it paints, so that a
/// small scene does not pay for clearing a whole screen of pixels.
Snapshot takeSnapshot(const DisplayObject& node, const Rectangle& within, bool smoothing);

}  // namespace platform
