#pragma once
// The laser field of the final game: 81 x 81 cells, each the ordered list of the objects that
// stand on it (first come, first listed), and the objects on it. A cell is (row, column), rows
// growing downwards.

#include <array>
#include <memory>
#include <vector>

#include "sdk/core/BaseObject.h"

namespace Brimwald::script::minigames::finalgame {

/// A cell, a direction or a position; only whole values occur.
struct Vector2D {
    double x = 0, y = 0;
    Vector2D& operator+=(const Vector2D& o) {
        x += o.x, y += o.y;
        return *this;
    }
    Vector2D& operator-=(const Vector2D& o) {
        x -= o.x, y -= o.y;
        return *this;
    }
    bool operator==(const Vector2D&) const = default;
};

class GameField;

class FieldObject : public sdk::core::BaseObject {
public:
    static constexpr const char* ABSTRACT = "Abstract method!!!";

    virtual void insertYourself();
    virtual void deleteYourself();
    virtual void destroy() {}

    Vector2D center;
    GameField* field = nullptr;
};

class Laser;

class Barrier : public FieldObject {
public:
    static constexpr unsigned PASSABLE_OUTSIDE = 0;
    static constexpr unsigned UNPASSABLE = 1;
    static constexpr unsigned REFLECTION_FULL = 2;
    static constexpr unsigned PASSABLE_INSIDE = 3;
    static constexpr unsigned REFLECTION_HALF = 4;
    static constexpr unsigned LAMP = 5;

    /// Acts on the beam at the laser's cell; false ends the branch there.
    virtual bool reflectRay(Laser& laser);
    virtual unsigned getLocalPointValue(const Vector2D& cell, const std::string& name = "") const;
};

class GameField : public sdk::core::BaseObject {
public:
    static constexpr int MATR_SIZE = 81;
    using Cell = std::vector<FieldObject*>;

    void init();
    void addObject(const std::shared_ptr<FieldObject>& object);
    bool removeObject(FieldObject* object);
    bool containObject(const FieldObject*) const { return true; }
    void destroy();

    static bool inside(int row, int column) { return row >= 0 && row < MATR_SIZE && column >= 0 && column < MATR_SIZE; }
    /// The cell's list; none outside the field or before `init`.
    Cell* cell(int row, int column);
    const std::vector<std::shared_ptr<FieldObject>>& objects() const { return objects_; }

private:
    std::vector<Cell> fieldMatr_;
    std::vector<std::shared_ptr<FieldObject>> objects_;
};

}  // namespace Brimwald::script::minigames::finalgame
