/*
 * Computes the points of a flight path: zero steps give an empty list, a parabola is fitted
 * through start, control and end, and every other case falls back to evenly spaced points on a
 * straight line.
 */
#include "puzzleAdventure/tools/MathEx.h"

namespace puzzleAdventure::tools {

namespace {
double orDefault(const std::optional<double>& given, double fallback) {
    return given && *given != 0 ? *given : fallback;
}
}  // namespace

std::vector<platform::Point> MathEx::line(platform::Point start, platform::Point end, unsigned steps) {
    std::vector<platform::Point> points;
    points.reserve(steps);
    // `getTrajectory` turns away zero steps before this division is reached. From x = 0 to 10 in 5
    // steps the points lie at 0, 2, 4, 6 and 8.
    double dx = (end.x - start.x) / steps, dy = (end.y - start.y) / steps;
    for (unsigned i = 0; i < steps; ++i) points.push_back({start.x + i * dx, start.y + i * dy});
    return points;
}

std::vector<platform::Point> MathEx::getTrajectory(platform::Point start, platform::Point end, unsigned steps, int kind,
                                                   const std::optional<ParabolaParams>& params) {
    if (steps == 0) return {};
    if (kind != TRAJECTORY_TYPE_PARABOLYC) return line(start, end, steps);
    ParabolaParams p = params.value_or(ParabolaParams{});
    double x1 = start.x, y1 = start.y, x3 = end.x, y3 = end.y;
    double w = x3 - x1, h = y3 - y1;
    double dx3 = orDefault(p.dx3, w / 2), dy3 = orDefault(p.dy3, h / 2);
    double x2 = orDefault(p.x, x1 + dx3), y2 = orDefault(p.y, y1 - dy3);
    // The curve through three points needs three distinct x values.
    if (x1 == x2 || x1 == x3 || x2 == x3) return line(start, end, steps);
    // The denominator equals (x3 - x1) * (x3 - x2), so the distinct x values checked above keep it
    // from being zero. From (0, 0) to (100, 40) the default control point is (50, -20), which
    // gives a = 0.016, b = -1.2 and c = 0.
    double a = (y3 - (x3 * (y2 - y1) + x2 * y1 - x1 * y2) / (x2 - x1)) / (x3 * (x3 - x1 - x2) + x1 * x2);
    double b = (y2 - y1) / (x2 - x1) - a * (x1 + x2);
    double c = (x2 * y1 - x1 * y2) / (x2 - x1) + a * x1 * x2;
    double s = w / steps;
    std::vector<platform::Point> points;
    points.reserve(steps);
    for (unsigned i = 0; i < steps; ++i) {
        double px = x1 + i * s;
        points.push_back({px, a * px * px + b * px + c});
    }
    return points;
}

}  // namespace puzzleAdventure::tools
