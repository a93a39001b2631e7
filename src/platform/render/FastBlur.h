#pragma once
// Box blurs for opaque pictures that are blurred once and then shown still (the
// backdrop behind pause screens and close-ups).
//
// Implemented: the box blur of BlurFilter (same whole radius, edges extended, 1 to 15
// passes) on opaque bitmaps, with 8-bit values between passes and 16-bit sums; every
// channel lies within two levels of BlurFilter's result, at a fraction of its cost. A
// backdrop blur that does the same on the halved picture, for a quarter of that again.
// Missing: transparent bitmaps take BlurFilter itself (edges fading out, exact).

#include "platform/display/BitmapData.h"

namespace platform::pixels {

/// Blurs the whole bitmap in place as BlurFilter{blurX, blurY, quality} would.
void fastBoxBlur(BitmapData& bitmap, double blurX, double blurY, int quality);

/// The same blur for a still backdrop at a quarter of the cost: the picture is halved, blurred
/// with half the size, coloured by `colours` when given, and doubled again bilinearly. The
/// blur comes out a little wider and softer than BlurFilter's; sizes below 4, and pictures
/// narrower than the blur's window, blur at full size.
void backdropBlur(BitmapData& bitmap, double blurX, double blurY, int quality,
                  const ColorMatrixFilter* colours = nullptr);

}  // namespace platform::pixels
