#pragma once
// A box blur for opaque pictures that are blurred once and then shown still (the
// backdrop behind pause screens and close-ups).
//
// Implemented: the box blur of BlurFilter (same whole radius, edges extended, 1 to 15
// passes) on opaque bitmaps, with 8-bit values between passes and 16-bit sums; every
// channel lies within two levels of BlurFilter's result, at a fraction of its cost.
// Missing: transparent bitmaps take BlurFilter itself (edges fading out, exact).

#include "platform/display/BitmapData.h"

namespace platform::pixels {

/// Blurs the whole bitmap in place as BlurFilter{blurX, blurY, quality} would.
void fastBoxBlur(BitmapData& bitmap, double blurX, double blurY, int quality);

}  // namespace platform::pixels
