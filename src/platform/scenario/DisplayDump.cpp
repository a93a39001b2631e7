/*
 * Builds the text by a depth-first walk: a node writes its own line first, then its children
 * follow in container order, one level deeper. All the lines measure their node against the same
 * root, so boxes at different depths can be compared directly.
 */
#include "platform/scenario/DisplayDump.h"

#include <cmath>
#include <sstream>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace platform {

namespace {
void dumpNode(const DisplayObject& node, const DisplayObject& space, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << describeNode(node, space) << '\n';
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children())
        dumpNode(*child, space, depth + 1, out);
}
}  // namespace

std::string describeNode(const DisplayObject& node, const DisplayObject& space) {
    std::ostringstream out;
    std::string cls = node.className();
    out << (node.name().empty() ? cls : node.name()) << ' ' << cls << ' ' << (node.visible() ? "visible" : "hidden");
    if (auto* clip = dynamic_cast<const MovieClip*>(&node))
        out << " frame=" << clip->currentFrame() << '/' << clip->totalFrames() << " label=" << clip->currentLabel();
    Rectangle b = node.getBounds(&space);
    // The edges are rounded and the size is taken from them, so boxes that touch still touch in
    // the text. With x 0.4 and width 1.2 the edges become 0 and 2 and the width 2, where rounding
    // 1.2 alone would give 1.
    long left = std::lround(b.x), top = std::lround(b.y);
    long right = std::lround(b.x + b.width), bottom = std::lround(b.y + b.height);
    out << " bounds=" << left << ',' << top << ',' << (right - left) << ',' << (bottom - top);
    return out.str();
}

std::string dumpTree(const DisplayObject& root) {
    std::ostringstream out;
    dumpNode(root, root, 0, out);
    return out.str();
}

}  // namespace platform
