#pragma once
// Filters as pixel operations on premultiplied ARGB32 buffers (cairo has no blur).
//
// Implemented: box blur (separable, `quality` passes), glow (outer and inner,
// strength, knockout), colour matrix (on straight values; opaque pixels through
// per-channel tables when the colours do not mix), displacement map (wrap, clamp,
// ignore and colour modes), colour transforms. A fast approximate blur for opaque
// pictures is in FastBlur.h.
// Missing: fractional blur sizes (rounded down to a whole radius), bevel, drop shadow.

#include <cstdint>

#include "platform/display/Filters.h"
#include "platform/display/Geometry.h"

namespace platform::pixels {

/// How far a filter can move colour beyond the drawing, in pixels on each side.
Point filterExtent(const Filter& filter);
/// The reach of a list of filters applied one after another: their extents added.
Point filtersExtent(const FilterList& filters);
/// `r` grown by `by` on each side; an empty rectangle stays empty.
Rectangle grown(const Rectangle& r, Point by);

/// Filters a w × h premultiplied buffer in place. `opaque`: the buffer belongs to an
/// opaque bitmap (edges are extended instead of fading to transparent; alpha stays 255).
void applyFilter(std::uint32_t* pixels, int w, int h, const Filter& filter, bool opaque);

/// Applies multipliers and offsets to every pixel of a w × h buffer rows `stride` pixels apart.
void applyColorTransform(std::uint32_t* pixels, int w, int h, int stride, const ColorTransform& ct, bool opaque);

}  // namespace platform::pixels
