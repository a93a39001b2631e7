/*
 * Keeps which cells are taken and turns a plate's position into a cell. BombMG chains the calls:
 * checkInPlace gives the cell, inside rejects the {-1, -1} of a failed reading, and
 * checkEmptyPlace finds where the plate may go.
 */
#include "puzzleAdventure/minigames/bomb/GameFieldBomb.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

namespace puzzleAdventure::minigames::bomb {

namespace {
// To the nearest whole number, halves upward.
double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

GameFieldBomb::GameFieldBomb(std::shared_ptr<platform::DisplayObject> field) : field_(std::move(field)) {
    filldMatrix();
}

void GameFieldBomb::filldMatrix() {
    matrix.assign(FIELD_HEIGHT, std::vector<int>(FIELD_WITH, 1));
    matrix[2][0] = 0;
}

GameFieldBomb::Cell GameFieldBomb::checkInPlace(const platform::DisplayObject& plate) const {
    if (!field_) return {-1, -1};
    const double cellWidth = roundHalfUp(field_->width() / FIELD_WITH);
    const double cellHeight = roundHalfUp(field_->height() / FIELD_HEIGHT);
    const double width = plate.width(), height = plate.height();
    // The sizes are divisors below, so a clip without extent gets no cell.
    if (cellWidth <= 0 || cellHeight <= 0 || width <= 0 || height <= 0) return {-1, -1};
    const double cornerX = plate.x() - width / 2, cornerY = plate.y() - height / 2;
    const double fieldX = field_->x(), fieldY = field_->y();
    // With the field at 340, 190 and cells of 100, a plate centred at 150, 250 has its corner at
    // 100, 200. Across, -2.4 rounds to -2 and the offset 3 gives column 1; down, 0.1 rounds to 0
    // and the offset 2 gives row 2.
    const double snappedX = fieldX + roundHalfUp((cornerX - fieldX) / cellWidth) * cellWidth;
    const double snappedY = fieldY + roundHalfUp((cornerY - fieldY) / cellHeight) * cellHeight;
    return {static_cast<int>(std::trunc((snappedX - fieldX) / width)) + COLUMN_OFFSET,
            static_cast<int>(std::trunc((snappedY - fieldY) / height)) + ROW_OFFSET};
}

bool GameFieldBomb::inside(const Cell& cell) const {
    return cell[1] >= 0 && cell[1] < static_cast<int>(matrix.size()) && cell[0] >= 0 &&
           cell[0] < static_cast<int>(matrix[cell[1]].size());
}

int GameFieldBomb::at(const Cell& cell) const { return inside(cell) ? matrix[cell[1]][cell[0]] : -1; }

void GameFieldBomb::set(const Cell& cell, int value) {
    if (inside(cell)) matrix[cell[1]][cell[0]] = value;
}

std::optional<GameFieldBomb::Cell> GameFieldBomb::checkEmptyPlace(const Cell& cell) const {
    const Cell tries[] = {
        {cell[0] - 1, cell[1]}, {cell[0] + 1, cell[1]}, {cell[0], cell[1] - 1}, {cell[0], cell[1] + 1}};
    // at gives -1 beyond the border, so an outside neighbour never passes for empty.
    for (const Cell& next : tries)
        if (at(next) == 0) return next;
    return std::nullopt;
}

}  // namespace puzzleAdventure::minigames::bomb
