/*
 * Tracks the die's place on the board as a single marked cell, which starts at [2][2].
 */
#include "puzzleAdventure/minigames/bookShelf/Field.h"

#include "platform/display/MovieClip.h"

namespace puzzleAdventure::minigames::bookShelf {

Field::Field(std::shared_ptr<platform::MovieClip> clip) : content(std::move(clip)) { fillMatrix(); }

void Field::fillMatrix() {
    for (auto& column : matrix) column.fill(-1);
    matrix[FIELD_WITH - 1][FIELD_HEIGHT - 1] = 0;
}

std::optional<Field::Cell> Field::dieCell() const {
    for (int column = 0; column < FIELD_WITH; ++column)
        for (int row = 0; row < FIELD_HEIGHT; ++row)
            if (matrix[column][row] == 0) return Cell{column, row};
    // No cell holds 0, as after clean(), so callers must be ready for an empty answer.
    return std::nullopt;
}

void Field::clean() {
    for (auto& column : matrix) column.fill(-1);
    content.reset();
}

}  // namespace puzzleAdventure::minigames::bookShelf
