#pragma once
// How one playing sound is mixed: its volume, its pan and how much of each
// input channel reaches each output channel.

namespace platform {

/// Gains of the two output channels, each 0 to 1.
struct StereoGains {
    double left = 1;
    double right = 1;
};

struct SoundTransform {
    double volume = 1;        ///< 0 to 1
    double pan = 0;           ///< -1 full left to 1 full right
    double leftToLeft = 1;    ///< share of the left input in the left output, 0 to 1
    double leftToRight = 0;   ///< share of the left input in the right output
    double rightToLeft = 0;   ///< share of the right input in the left output
    double rightToRight = 1;  ///< share of the right input in the right output

    /// The output gains the mixer can apply: the matrix is folded into one gain
    /// per output (both inputs taken as one signal), then the pan attenuates the
    /// far side. Volume is not included.
    StereoGains outputGains() const {
        auto unit = [](double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); };
        double p = pan < -1 ? -1 : (pan > 1 ? 1 : pan);
        StereoGains g;
        g.left = unit(unit(leftToLeft) + unit(rightToLeft)) * (p > 0 ? 1 - p : 1);
        g.right = unit(unit(leftToRight) + unit(rightToRight)) * (p < 0 ? 1 + p : 1);
        return g;
    }

    bool operator==(const SoundTransform&) const = default;
};

}  // namespace platform
