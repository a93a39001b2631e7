#pragma once
// Fitting a picture into a window without distorting it: the largest scale at
// which it fits, centred, with bars on the two remaining sides.

#include <algorithm>
#include <cmath>

#include "platform/display/Geometry.h"

namespace platform {

struct Letterbox {
    double scale = 1;
    int x = 0, y = 0, width = 0, height = 0;  // the picture's place in the window

    static Letterbox fit(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
        Letterbox b;
        if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return b;
        b.scale = std::min(double(windowWidth) / pictureWidth, double(windowHeight) / pictureHeight);
        b.width = std::min(windowWidth, int(std::lround(pictureWidth * b.scale)));
        b.height = std::min(windowHeight, int(std::lround(pictureHeight * b.scale)));
        b.x = (windowWidth - b.width) / 2;
        b.y = (windowHeight - b.height) / 2;
        return b;
    }

    /// Whether a window point falls on the picture rather than on a bar.
    bool contains(double wx, double wy) const { return wx >= x && wy >= y && wx < x + width && wy < y + height; }
    /// A window point in picture coordinates (outside the picture when on a bar).
    Point toPicture(double wx, double wy) const { return {(wx - x) / scale, (wy - y) / scale}; }
};

}  // namespace platform
