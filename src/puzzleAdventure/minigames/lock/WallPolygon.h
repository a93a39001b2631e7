#pragma once
// One wall of the lock maze: a static body in the lock's world made from one row of one of the
// seven wall tables (LockWalls.h), a convex quadrilateral. It collides with the chain's head
// alone. Set 4, the ring, is placed at its centre and turned.

#include <array>
#include <cstddef>
#include <memory>

namespace puzzleAdventure::minigames::lock {

class WallPolygon {
public:
    struct Point {
        double x;
        double y;
    };
    static constexpr double WALL_DENSITY = 0;
    static constexpr double WALL_FRICTION = 10;
    static constexpr double WALL_RESTITUTION = 0;
    static constexpr unsigned WALL_CATEGORY = 2;
    static constexpr unsigned WALL_MASK = 4;
    static constexpr Point RING_CENTRE{604, 399};

    /// Rows of a table (1 to 7); 0 for any other.
    static std::size_t rowCount(int table);
    /// The row's corners in pixels, as the table has them.
    static std::array<Point, 4> corners(int table, std::size_t row);
    /// Where a corner of a row lies in the room clip once placed at `offset` and turned by
    /// `angle` whole degrees (clockwise on the screen).
    static Point placed(Point corner, Point offset, int angle);

    /// Makes the wall's body in `PhysVal::m_world`; none without a world or for a row out of range.
    WallPolygon(Point offset, int table, std::size_t row, int angle);
    ~WallPolygon();
    WallPolygon(const WallPolygon&) = delete;
    WallPolygon& operator=(const WallPolygon&) = delete;

    /// Destroys the wall's body when it has one.
    void clearBody();
    bool hasBody() const;

private:
    struct Body;
    std::unique_ptr<Body> wallBody;
};

}  // namespace puzzleAdventure::minigames::lock
