#pragma once
// Draws a display subtree into a bitmap with cairo.
//
// Implemented: transforms, visibility, opacity, full colour transforms (multipliers
// and offsets), vector shapes, bitmaps (smoothed or not), text (through drawContent),
// masks (any node, by its drawn alpha), filters (blur, glow, colour matrix,
// displacement map), blend modes normal and add.
// Missing: the other blend modes (drawn as normal).
//
// A node whose transform collapses (a scale of 0) or is not finite draws nothing, nor do
// its children. A node whose drawing still leaves cairo in its error state is logged once
// and its context replaced, so the nodes after it draw.
//
// A mask that is one opaque upright rectangle (perhaps outlined) and cuts on whole pixels,
// such as the content's alignment mask, is a clip rectangle: no layer, no mask drawn.
//
// Nodes without filters, mask, colour transform or add blend, and at full opacity,
// are drawn straight into the target; the others go through an offscreen layer, but for a
// node faded or added that shows one drawing only (a particle: a clip holding one shape),
// whose kept raster is painted with its opacity and blend: the pixels its layer would give. A layer
// is kept for the next frames by what it shows: the state of its subtree (drawings, and the
// place and opacity of each node below the layer's own), its colours and its pose, and for a
// masked one its mask's subtree and device place too; a masked layer without filters covers
// only what its mask's drawing can let through. Painted with the node's opacity,
// and, when it lies wholly on the target, wherever the node moves by whole pixels (a layer
// cut by the edge, or masked, is kept for its place). A node keeps the layers that come back (a looping
// clip's poses), made the second time each is seen; nothing in them may be drawn live.
//
// Rasters, layers and upright bitmaps at whole pixels, painted plainly or with an opacity
// (normal or add), where the clips cut on whole pixels and up to 256 × 256 pixels, are
// composited straight into the target's pixels, exactly as cairo would: its set-up per
// paint costs far more than a small picture's pixels.
//
// Bitmaps are painted: unsmoothed, their edges fall on whole pixels wherever they lie;
// smoothed and upright, their rectangle is filled with the edge pixels padded, so the
// edge is antialiased on the rectangle; smoothed and turned, the pixels around them count
// as transparent, so the edge fades over one bitmap pixel. A frame whose bottom is an
// opaque upright bitmap covering it is not cleared first.
//
// A node's own drawing that offers a RasterCache (shapes, text fields) is painted from a
// raster kept for the linear part of its device transform and its offset within a pixel
// (to 1/64): made the second time the same pose is drawn with the drawing unchanged, as
// many poses as come back within the budget, dropped when the drawing changes; shapes
// that draw the same commands (clips made from one timeline) share them. Drawings
// over 512 × 512 device pixels, and pixel hit tests, are drawn the plain way.
//
// A drawing whose node turns or scales at every draw (sparks) never comes back to a pose:
// from its third such draw on it is painted from a reference of it drawn upright at the half
// octave of scale at or above its pose, resampled bilinearly straight into the pixels (its
// outline a little softer than drawn anew). A drawing keeps at most a few references, within
// the same budget, dropped with its rasters. Poses that squeeze it to under half one way,
// and targets cairo must paint into, draw it the plain way; so does one that stops.

#include <functional>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

class Renderer {
public:
    /// Draws `root` into `target` over what is there, in the root's own coordinates
    /// mapped by `m`: the root's own transform, opacity, colour transform, blend mode
    /// and visibility do not apply (`ct` and `blend` take their place); its mask and
    /// filters do. Clipped to `clip` (target pixels) when given.
    static void draw(const DisplayObject& root, BitmapData& target, const Matrix& m = {},
                     const ColorTransform* ct = nullptr, BlendMode blend = BlendMode::Normal,
                     const Rectangle* clip = nullptr);
    /// A whole frame: clears `target` to `background` (RGB) and draws the stage with its transform.
    /// `underlay`, when given, draws into `target` after the clear and before the stage (the video planes).
    static void renderFrame(const DisplayObject& stage, BitmapData& target, std::uint32_t background = 0x000000,
                            const std::function<void(BitmapData&)>& underlay = {});
    /// Whether kept rasters and layers are painted straight into the pixels where they can be
    /// (the default) or always by cairo, and turning drawings drawn anew, for tests that
    /// compare the two.
    static void setDirectPaints(bool on);
};

}  // namespace platform
