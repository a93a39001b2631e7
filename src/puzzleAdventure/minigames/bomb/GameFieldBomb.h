#pragma once
// The bomb's field: which of its 3 x 3 cells hold a plate, and the cell a plate stands on,
// worked out from its position each time it is asked (no plate keeps its cell).

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace puzzleAdventure::minigames::bomb {

class GameFieldBomb {
public:
    static constexpr int FIELD_WITH = 3;
    static constexpr int FIELD_HEIGHT = 3;
    /// The plates' positions are inside the field clip while the field's own lies in the scene:
    /// these bring the art's cells to columns and rows 0 to 2.
    static constexpr int COLUMN_OFFSET = 3;
    static constexpr int ROW_OFFSET = 2;

    using Cell = std::array<int, 2>;  // column, row

    explicit GameFieldBomb(std::shared_ptr<platform::DisplayObject> field);

    /// [row][column], row 0 at the top: 1 a plate stands there, 0 empty.
    std::vector<std::vector<int>> matrix;

    /// Every cell taken but the bottom left one.
    void filldMatrix();
    void restart() { filldMatrix(); }
    /// No rows at all.
    void clean() { matrix.clear(); }
    /// The plate clip's [column, row].
    Cell checkInPlace(const platform::DisplayObject& plate) const;
    /// The first empty neighbour inside the field: left, right, up, down.
    std::optional<Cell> checkEmptyPlace(const Cell& cell) const;
    bool inside(const Cell& cell) const;
    int at(const Cell& cell) const;
    void set(const Cell& cell, int value);
    const std::shared_ptr<platform::DisplayObject>& field() const { return field_; }

private:
    std::shared_ptr<platform::DisplayObject> field_;
};

}  // namespace puzzleAdventure::minigames::bomb
