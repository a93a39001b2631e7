#pragma once
// How far two pictures are apart: the largest difference of one channel (0-255).

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/display/BitmapData.h"

namespace test {

/// The largest difference of one channel of two pixels.
inline unsigned pixelDifference(std::uint32_t p, std::uint32_t q) {
    unsigned m = 0;
    for (int s = 0; s < 32; s += 8) m = std::max(m, unsigned(std::abs(int(p >> s & 0xFF) - int(q >> s & 0xFF))));
    return m;
}

/// The largest difference of one channel over two pictures of the same size.
inline unsigned maxDifference(const platform::BitmapData& a, const platform::BitmapData& b) {
    unsigned m = 0;
    for (int i = 0, n = a.width() * a.height(); i < n; ++i) m = std::max(m, pixelDifference(a.data()[i], b.data()[i]));
    return m;
}

}  // namespace test
