#pragma once
// Painting one premultiplied ARGB32 picture onto another at whole pixels, without cairo:
// the same pixels cairo (pixman) gives for a paint with OVER or ADD and a plain opacity,
// for the many small rasters of a frame, where cairo's set-up per paint costs far more
// than the pixels.
//
// Implemented: OVER and ADD, no opacity or an opacity of 8 bits as cairo quantises it,
// pictures with alpha and opaque ones; and a picture turned and scaled, sampled bilinearly
// (near, not equal, to what cairo would draw from the drawing itself).
// Missing: other operators, masks other than a plain opacity (cairo draws those).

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

/// Where the centre of a painted pixel falls in the source picture, in its pixels (whole
/// numbers at the source's pixel centres), for the pixel at (x, y) of the painted box:
/// u = u0 + ux·x + uy·y, v = v0 + vx·x + vy·y.
struct SourceMap {
    double u0 = 0, ux = 1, uy = 0;
    double v0 = 0, vx = 0, vy = 1;
};

/// Paints `src` (with alpha) resampled through `at` onto the w × h pixels of `dst`, bilinearly,
/// the source transparent around its edges, with `coverage` (0–255), OVER or, with `add`, ADD.
void compositeResampled(std::uint32_t* dst, int dstStride, int w, int h, const Picture& src, const SourceMap& at,
                        unsigned coverage, bool add);

}  // namespace platform::pixels
