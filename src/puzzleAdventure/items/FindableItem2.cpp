#include "puzzleAdventure/items/FindableItem2.h"

#include <vector>

#include "puzzleAdventure/tools/MathEx.h"

namespace puzzleAdventure::items {

tools::TrajectoryData FindableItem2::buildParabolaPoints2(double startX, double startY, double endX, double endY) {
    tools::MathEx::ParabolaParams params;
    params.dx3 = 0;  // half the width, the default
    params.dy3 = FLIGHT_RISE;
    const auto points = tools::MathEx::getTrajectory({startX, startY}, {endX, endY}, FLIGHT_POINTS,
                                                     tools::MathEx::TRAJECTORY_TYPE_PARABOLYC, params);
    std::vector<double> xs, ys;
    for (const auto& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const std::vector<double> scales(points.size(), 1.0);
    return tools::TrajectoryData(xs, ys, scales, scales, FLIGHT_POINTS, false, false);
}

}  // namespace puzzleAdventure::items
