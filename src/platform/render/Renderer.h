#pragma once
// Draws a display subtree into a bitmap with cairo.
//
// Implemented: transforms, visibility, opacity, colour transforms (multipliers),
// vector shapes, bitmaps, text, masks, filters, blend modes normal and add.

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Renderer {
public:
    /// Draws `root` (with its own transform ignored, mapped by `m`) into `target`,
    /// over what is there, clipped to `clip` when given.
    static void draw(const DisplayObject& root, BitmapData& target, const Matrix& m = {},
                     const ColorTransform* ct = nullptr, BlendMode blend = BlendMode::Normal,
                     const Rectangle* clip = nullptr, bool smoothing = false);
    /// A whole frame: clears `target` to `background` (RGB) and draws the stage with its transform.
    static void renderFrame(const DisplayObject& stage, BitmapData& target, std::uint32_t background = 0x000000);
};

}  // namespace platform
