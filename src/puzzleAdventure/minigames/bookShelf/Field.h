#pragma once
// The book shelf's board of 3 x 3 cells, indexed [column][row]: the cell under the die holds 0,
// every other -1. It wraps the board clip, which is never shown by it.

#include <array>
#include <memory>
#include <optional>

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::bookShelf {

class Field {
public:
    static constexpr int FIELD_WITH = 3;
    static constexpr int FIELD_HEIGHT = 3;
    using Matrix = std::array<std::array<int, FIELD_HEIGHT>, FIELD_WITH>;
    struct Cell {
        int column, row;
        bool operator==(const Cell&) const = default;
    };

    explicit Field(std::shared_ptr<platform::MovieClip> clip = nullptr);

    /// Every cell -1, the bottom-right one 0.
    void fillMatrix();
    void loadGame(const Matrix& saved) { matrix = saved; }
    /// The first cell holding 0, column by column and inside each column row by row.
    std::optional<Cell> dieCell() const;
    static bool inside(int column, int row) {
        return column >= 0 && column < FIELD_WITH && row >= 0 && row < FIELD_HEIGHT;
    }
    void clean();
    const std::shared_ptr<platform::MovieClip>& getContent() const { return content; }

    Matrix matrix{};

private:
    std::shared_ptr<platform::MovieClip> content;
};

}  // namespace puzzleAdventure::minigames::bookShelf
