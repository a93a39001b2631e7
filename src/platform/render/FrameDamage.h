#pragma once
// What changed between two frames of the same size, as a few rectangles: the window is sent
// only those pixels. Found by comparing the pixels, so whatever changed them (a node's move,
// a caret's blink, a filter's reach) is covered, and a frame drawn the same as the last
// sends nothing.

#include <cstdint>
#include <vector>

namespace platform {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

/// The pixels of `after` that differ from `before` (both `width` × `height`, rows packed) lie
/// in the rectangles answered: disjoint, within the frame, none where nothing changed. One per
/// band of rows at most (bands one above the other whose changes line up are joined), so a
/// few small changes stay small and a change over the whole frame is one rectangle.
std::vector<PixelRect> frameDamage(const std::uint32_t* before, const std::uint32_t* after, int width, int height);

}  // namespace platform
