#pragma once
// Filter records attached to display objects or applied to bitmaps.

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

class BitmapData;

struct BlurFilter {
    double blurX = 4, blurY = 4;
    int quality = 1;  // passes of the box blur; 3 approximates a gaussian
};

struct GlowFilter {
    std::uint32_t color = 0xFF0000;  // RGB
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

/// 4 × 5 matrix, row-major: each output channel is a weighted sum of R, G, B, A plus an offset (0–255).
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

struct DisplacementMapFilter {
    enum class Channel { Red = 1, Green = 2, Blue = 4, Alpha = 8 };
    enum class Mode { Wrap, Clamp, Ignore, Color };
    std::shared_ptr<BitmapData> mapBitmap;
    Point mapPoint;
    Channel componentX = Channel::Red, componentY = Channel::Red;
    double scaleX = 0, scaleY = 0;
    Mode mode = Mode::Wrap;
    std::uint32_t color = 0;
    double alpha = 0;
};

using Filter = std::variant<BlurFilter, GlowFilter, ColorMatrixFilter, DisplacementMapFilter>;
using FilterList = std::vector<Filter>;

enum class BlendMode { Normal, Add, Multiply, Screen, Layer, Erase, Alpha };

}  // namespace platform
