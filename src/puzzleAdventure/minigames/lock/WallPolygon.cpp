/*
 * Turns rows of the wall tables into four-cornered bodies in the lock's current world. A row's
 * corners are read in pixels, scaled to metres and handed over with an offset and an angle, so the
 * wall turns about its offset. The world owns the body and the wall only points to it, so
 * clearBody has to run while that world is still the current one.
 */
#include "puzzleAdventure/minigames/lock/WallPolygon.h"

#include <cmath>
#include <span>

#include "platform/physics/PhysicsWorld.h"
#include "puzzleAdventure/minigames/lock/LockWalls.h"
#include "puzzleAdventure/minigames/lock/PhysVal.h"

namespace puzzleAdventure::minigames::lock {

namespace {
// An unknown table number gives an empty span, so its row count is 0 and no wall can come of it.
std::span<const WallRow> rows(int table) {
    switch (table) {
        case 1: return POLYGONS1;
        case 2: return POLYGONS2;
        case 3: return POLYGONS3;
        case 4: return POLYGONS4;
        case 5: return POLYGONS5;
        case 6: return POLYGONS6;
        case 7: return POLYGONS7;
        default: return {};
    }
}
}  // namespace

struct WallPolygon::Body {
    platform::physics::World* world = nullptr;
    platform::physics::Body* body = nullptr;
};

std::size_t WallPolygon::rowCount(int table) { return rows(table).size(); }

std::array<WallPolygon::Point, 4> WallPolygon::corners(int table, std::size_t row) {
    const auto table_ = rows(table);
    std::array<Point, 4> out{};
    if (row >= table_.size()) return out;
    // A row is flat, x before y: corner 2 is read from entries 4 and 5. A row out of range yields
    // four zero points.
    for (int i = 0; i < 4; ++i) out[i] = {double(table_[row][2 * i]), double(table_[row][2 * i + 1])};
    return out;
}

// The same turn and shift the body gets, but in pixels. Corner (30, 0) at 90 degrees lands about
// 30 px below the offset, as y runs down.
WallPolygon::Point WallPolygon::placed(Point corner, Point offset, int angle) {
    const double a = angle / PhysVal::RADIAN;
    return {offset.x + corner.x * std::cos(a) - corner.y * std::sin(a),
            offset.y + corner.x * std::sin(a) + corner.y * std::cos(a)};
}

WallPolygon::WallPolygon(Point offset, int table, std::size_t row, int angle) {
    platform::physics::World* world = PhysVal::m_world();
    // With no world or no such row the wall stays without a body, and hasBody tells.
    if (!world || row >= rowCount(table)) return;
    platform::physics::Material material;
    material.density = WALL_DENSITY;
    material.friction = WALL_FRICTION;
    material.restitution = WALL_RESTITUTION;
    material.filter.category = WALL_CATEGORY;
    material.filter.mask = WALL_MASK;
    std::vector<platform::physics::Vec2> shape;
    for (const Point& corner : corners(table, row))
        shape.push_back({corner.x / PhysVal::RATIO, corner.y / PhysVal::RATIO});
    platform::physics::BodyDef def;
    def.position = {offset.x / PhysVal::RATIO, offset.y / PhysVal::RATIO};
    def.angle = angle / PhysVal::RADIAN;
    def.shapes.push_back(platform::physics::Shape::polygon(std::move(shape), material));
    wallBody = std::make_unique<Body>();
    wallBody->world = world;
    wallBody->body = world->createBody(def);
}

// Does not take the body out of the world; clearBody must come first for that.
WallPolygon::~WallPolygon() = default;

void WallPolygon::clearBody() {
    if (!wallBody) return;
    // A wall outliving its world has nothing left to destroy.
    if (wallBody->body && wallBody->world == PhysVal::m_world()) wallBody->world->destroyBody(wallBody->body);
    wallBody.reset();
}

bool WallPolygon::hasBody() const { return wallBody && wallBody->body; }

}  // namespace puzzleAdventure::minigames::lock
