/*
 * Computes flight paths as lists of points and checks them for straight lines and parabolas,
 * including input that has no parabola. A path of n steps has n points: it begins on the start
 * point and stops one step before the end point. The last test checks that the trajectory object
 * keeps its lists when the caller changes its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "puzzleAdventure/tools/MathEx.h"
#include "puzzleAdventure/tools/TrajectoryData.h"

using puzzleAdventure::tools::MathEx;
using puzzleAdventure::tools::TrajectoryData;

namespace {
// Curve points come out of rounded arithmetic, so they are compared with a small tolerance. The
// line tests can ask for equality.
void expectNear(platform::Point got, platform::Point want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}
}  // namespace

TEST(MathExTest, lineStartsAtTheStartAndStopsAStepShort) {
    // Each step is a quarter of the way, (25, 12.5), so the fourth point is (75, 37.5) and (100,
    // 50) is not in the list.
    auto points = MathEx::getTrajectory({0, 0}, {100, 50}, 4, MathEx::TRAJECTORY_TYPE_LINE);
    EXPECT_EQ(points, (std::vector<platform::Point>{{0, 0}, {25, 12.5}, {50, 25}, {75, 37.5}}));
    EXPECT_EQ(MathEx::getTrajectory({0, 0}, {100, 50}, 4, 7), points) << "unknown kinds fly the line";
    EXPECT_TRUE(MathEx::getTrajectory({0, 0}, {1, 1}, 0, MathEx::TRAJECTORY_TYPE_PARABOLYC).empty());
    EXPECT_EQ(MathEx::getTrajectory({3, 4}, {10, 10}, 1, MathEx::TRAJECTORY_TYPE_PARABOLYC),
              (std::vector<platform::Point>{{3, 4}}));
}

TEST(MathExTest, parabolaOfTheFlightsPassesItsControlPoint) {
    // The control point itself is left unset, and the two offsets put it at (50, 10). The curve is
    // then y = x * (100 - x) / 250, so the last point, at x = 95, has y = 95 * 5 / 250 = 1.9.
    MathEx::ParabolaParams flight{{}, {}, 0.0, -10.0};
    auto points = MathEx::getTrajectory({0, 0}, {100, 0}, 20, MathEx::TRAJECTORY_TYPE_PARABOLYC, flight);
    ASSERT_EQ(points.size(), 20u);
    expectNear(points[0], {0, 0}, "first");
    expectNear(points[10], {50, 10}, "eleventh: the control point");
    expectNear(points[19], {95, 1.9}, "last");
}

TEST(MathExTest, parabolaWithoutThreeDistinctXFliesTheLine) {
    struct Case {
        const char* what;
        platform::Point start, end;
        MathEx::ParabolaParams params;
    };
    // A parabola through three points needs three different x values; two equal ones would mean a
    // division by zero. Such input must give the same points as the line.
    const Case cases[] = {
        {"start and end share x", {40, 0}, {40, 100}, {}},
        {"control x on the start", {10, 0}, {100, 20}, {10.0, {}, {}, {}}},
        {"control x on the end", {0, 0}, {100, 20}, {100.0, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        auto points = MathEx::getTrajectory(c.start, c.end, 5, MathEx::TRAJECTORY_TYPE_PARABOLYC, c.params);
        auto line = MathEx::getTrajectory(c.start, c.end, 5, MathEx::TRAJECTORY_TYPE_LINE);
        ASSERT_EQ(points.size(), 5u) << c.what;
        for (const auto& p : points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
        EXPECT_EQ(points, line) << c.what;
    }
}

TEST(MathExTest, trajectoryKeepsItsOwnCopies) {
    std::vector<double> x{1, 2}, y{3, 4}, sx{1, 1}, sy{1, 1};
    TrajectoryData data(x, y, sx, sy, 2);
    x[0] = 99;
    y.clear();
    EXPECT_EQ(data.X(), (std::vector<double>{1, 2}));
    EXPECT_EQ(data.Y(), (std::vector<double>{3, 4}));
    EXPECT_EQ(data.steps(), 2u);
    EXPECT_FALSE(data.whenGlowNeed());
}
