#pragma once
// Points of a flight path from a start toward an end in equal steps, on a
// straight line or on a parabola through a control point. A path starts at the
// start point and stops one step short of the end point.

#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace puzzleAdventure::tools {

class MathEx {
public:
    static constexpr int TRAJECTORY_TYPE_LINE = 0;
    static constexpr int TRAJECTORY_TYPE_PARABOLYC = 1;

    /// Control point of a parabola; a missing field or 0 takes its default:
    /// dx3 = half the width, dy3 = half the height, x = x1 + dx3, y = y1 − dy3.
    struct ParabolaParams {
        std::optional<double> x, y, dx3, dy3;
    };

    /// Exactly `steps` points; any kind but the parabola gives the line. A parabola
    /// whose start, control and end do not have three distinct x values flies the line.
    static std::vector<platform::Point> getTrajectory(platform::Point start, platform::Point end, unsigned steps,
                                                      int kind, const std::optional<ParabolaParams>& params = {});

private:
    static std::vector<platform::Point> line(platform::Point start, platform::Point end, unsigned steps);
};

}  // namespace puzzleAdventure::tools
