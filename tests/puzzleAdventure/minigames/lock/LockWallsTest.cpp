#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LockRoad.h"
#include "puzzleAdventure/minigames/lock/LockWalls.h"
#include "puzzleAdventure/minigames/lock/PhysVal.h"
#include "puzzleAdventure/minigames/lock/WallPolygon.h"

namespace lock = puzzleAdventure::minigames::lock;
using lock::WallPolygon;
using Point = WallPolygon::Point;
using Quad = std::array<Point, 4>;

namespace {

constexpr double kHeadRadius = 0.23 * lock::PhysVal::RATIO;

std::vector<Quad> table(int t, Point offset = {0, 0}, int angle = 0) {
    std::vector<Quad> out;
    for (size_t row = 0; row < WallPolygon::rowCount(t); ++row) {
        Quad q = WallPolygon::corners(t, row);
        for (Point& p : q) p = WallPolygon::placed(p, offset, angle);
        out.push_back(q);
    }
    return out;
}

double cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

bool containsPoint(const Quad& q, Point p) {
    for (int i = 0; i < 4; ++i)
        if (cross(q[i], q[(i + 1) % 4], p) < 0) return false;
    return true;
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    const double t = len == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool touches(const Quad& q, Point p, double radius) {
    if (containsPoint(q, p)) return true;
    for (int i = 0; i < 4; ++i)
        if (distanceToSegment(p, q[i], q[(i + 1) % 4]) < radius) return true;
    return false;
}

}  // namespace

// Each table holds its count of rows, every row a convex quadrilateral whose corners run
// clockwise on the screen (each turn of its outline and its doubled area positive), as the
// world's polygon shape needs them.
TEST(LockWallsTest, everyTableHoldsItsCountOfConvexClockwiseQuads) {
    const std::array<size_t, 8> counts = {0, 71, 65, 113, 135, 14, 1, 7};
    size_t total = 0;
    for (int t = 1; t <= 7; ++t) {
        ASSERT_EQ(WallPolygon::rowCount(t), counts[t]) << "table " << t;
        for (size_t row = 0; row < counts[t]; ++row) {
            const Quad q = WallPolygon::corners(t, row);
            double area = 0;
            for (int i = 0; i < 4; ++i) {
                area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
                EXPECT_GT(cross(q[i], q[(i + 1) % 4], q[(i + 2) % 4]), 0) << "table " << t << " row " << row;
            }
            EXPECT_GT(area, 0) << "table " << t << " row " << row;
        }
        total += counts[t];
    }
    EXPECT_EQ(total, 406u);
    EXPECT_EQ(WallPolygon::rowCount(0), 0u);
    EXPECT_EQ(WallPolygon::rowCount(8), 0u);
}

// The rows the maze is known by stand where they must.
TEST(LockWallsTest, theTellingRowsAreTheMazes) {
    struct Case {
        int table;
        size_t row;
        std::array<int, 8> corners;
    } cases[] = {
        {1, 0, {287, 213, 367, 213, 367, 221, 287, 221}},   {4, 0, {-111, -61, -125, -61, -125, -70, -106, -69}},
        {5, 0, {699, 315, 716, 287, 736, 268, 756, 260}},   {6, 0, {730, 454, 733, 454, 723, 473, 719, 473}},
        {7, 0, {958, 259, 1028, 319, 1020, 323, 957, 269}},
    };
    for (const Case& c : cases) {
        const Quad q = WallPolygon::corners(c.table, c.row);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(q[i].x, c.corners[2 * i]) << "table " << c.table;
            EXPECT_EQ(q[i].y, c.corners[2 * i + 1]) << "table " << c.table;
        }
    }
}

// Every corner lies in its set's region; the ring's corners lie 9 to 145 px from its centre.
TEST(LockWallsTest, everySetStaysInItsRegion) {
    struct Region {
        int table;
        double x0, x1, y0, y1;
    } regions[] = {{1, 264, 606, 140, 440}, {2, 607, 954, 394, 674}, {3, 269, 646, 416, 672}, {4, -138, 132, -133, 132},
                   {5, 682, 968, 223, 315}, {6, 719, 733, 454, 473}, {7, 957, 1064, 187, 404}};
    for (const Region& r : regions)
        for (const Quad& q : table(r.table))
            for (const Point& p : q) {
                EXPECT_TRUE(p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1)
                    << "table " << r.table << " corner " << p.x << ", " << p.y;
                if (r.table == 4) {
                    EXPECT_GE(std::hypot(p.x, p.y), 9 - 0.5);
                    EXPECT_LE(std::hypot(p.x, p.y), 145 + 0.5);
                }
            }
}

// The first maze is upright bars: 70 of its 71 rows are rectangles 8 px thick, the top border
// 10 px; its left and top borders close it.
TEST(LockWallsTest, theFirstMazeIsUprightBars) {
    int upright = 0;
    bool left = false, top = false;
    for (const Quad& q : table(1)) {
        const bool isRect = q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
        if (!isRect) continue;
        ++upright;
        const double w = q[1].x - q[0].x, h = q[2].y - q[1].y;
        const bool topBorder = q[0].x == 266 && q[1].x == 606 && q[0].y == 140 && q[2].y == 150;
        EXPECT_TRUE(std::min(w, h) == 8 || topBorder) << q[0].x << ", " << q[0].y;
        left |= q[0].x == 264 && q[1].x == 272 && q[0].y == 140 && q[2].y == 440;
        top |= topBorder;
    }
    EXPECT_EQ(upright, 70);
    EXPECT_TRUE(left);
    EXPECT_TRUE(top);
}

// A ring corner at 110 degrees lies where turning it clockwise about (604, 399) puts it; at
// both angles the ring keeps clear of the start and of the exit.
TEST(LockWallsTest, theRingTurnsAboutItsCentre) {
    const Point corner{-111, -61};
    const Point at0 = WallPolygon::placed(corner, WallPolygon::RING_CENTRE, 0);
    EXPECT_DOUBLE_EQ(at0.x, 493);
    EXPECT_DOUBLE_EQ(at0.y, 338);
    const Point at110 = WallPolygon::placed(corner, WallPolygon::RING_CENTRE, 110);
    const double a = 110 / lock::PhysVal::RADIAN;
    EXPECT_NEAR(at110.x, 604 + -111 * std::cos(a) - -61 * std::sin(a), 1e-9);
    EXPECT_NEAR(at110.y, 399 + -111 * std::sin(a) + -61 * std::cos(a), 1e-9);
    for (int angle : {0, 110})
        for (const Quad& q : table(4, WallPolygon::RING_CENTRE, angle))
            for (const Point& p : q) {
                EXPECT_TRUE(p.x > 264 && p.x < 970 && p.y > 150 && p.y < 674) << angle;
                EXPECT_FALSE(touches(q, {279, 204}, kHeadRadius));
            }
}

// Along the road, the head (its circle) touches no wall of the sets the position rules keep
// built over each leg: the ring at 0 degrees is built in lane C before the head meets it, the
// ring at 110 in the left passage, set 5 beyond the ring.
TEST(LockWallsTest, theRoadPassesEveryLiveSetClear) {
    struct Leg {
        size_t from, to;                        // road segments, both included
        std::vector<std::pair<int, int>> live;  // set, angle
    } legs[] = {
        {0, 6, {{1, 0}}},
        {7, 11, {{1, 0}, {4, 0}}},
        {12, 15, {{4, 0}}},
        {16, 17, {{4, 0}, {2, 0}}},
        {18, 22, {{2, 0}}},
        {23, 23, {{2, 0}, {3, 0}, {6, 0}}},
        {24, 26, {{3, 0}, {6, 0}}},
        {27, 30, {{3, 0}, {6, 0}, {4, 110}}},
        {31, 38, {{6, 0}, {4, 110}}},
        {39, 44, {{6, 0}, {4, 110}, {5, 0}}},
    };
    size_t covered = 0;
    for (const Leg& leg : legs)
        for (size_t i = leg.from; i <= leg.to; ++i, ++covered) {
            const auto a = test::lock::ROAD[i], b = test::lock::ROAD[i + 1];
            const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 2));
            for (int k = 0; k <= steps; ++k) {
                const Point p{a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps};
                for (const auto& [set, angle] : leg.live)
                    for (const Quad& q : table(set, set == 4 ? WallPolygon::RING_CENTRE : Point{0, 0}, angle))
                        EXPECT_FALSE(touches(q, p, kHeadRadius))
                            << "set " << set << " at " << p.x << ", " << p.y << " (segment " << i << ")";
            }
        }
    EXPECT_EQ(covered, test::lock::ROAD.size() - 1);
}
