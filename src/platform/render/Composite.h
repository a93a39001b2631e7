#pragma once
// Painting one premultiplied ARGB32 picture onto another at whole pixels, without cairo:
// the same pixels cairo (pixman) gives for a paint with OVER or ADD and a plain opacity,
// for the many small rasters of a frame, where cairo's set-up per paint costs far more
// than the pixels.
//
// Implemented: OVER and ADD, no opacity or an opacity of 8 bits as cairo quantises it,
// pictures with alpha and opaque ones.
// Missing: other operators, transforms, masks other than a plain opacity (cairo draws those).

#include <cstdint>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::pixels {

/// The coverage cairo paints a picture with at `alpha`: 0 paints nothing, 255 paints it plainly.
unsigned paintCoverage(double alpha);

/// Premultiplied ARGB32 pixels, rows `stride` bytes apart; `opaque`: the alpha bytes do not
/// count, every pixel is opaque (cairo's RGB24).
struct Picture {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
    bool opaque = false;
};

/// The pixels of a cairo image surface (ARGB32 or RGB24); none (null pixels) for another kind.
Picture pictureOf(cairo_surface_t* surface);

/// Paints the top-left w × h pixels of `src` onto `dst` (rows `dstStride` bytes apart) with
/// `coverage` (0–255), OVER or, with `add`, ADD.
void composite(std::uint32_t* dst, int dstStride, const Picture& src, int w, int h, unsigned coverage, bool add);

}  // namespace platform::pixels
