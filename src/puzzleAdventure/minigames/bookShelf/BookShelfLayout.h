#pragma once
// The book shelf's tables: the die's net at the start, the goal and the board's geometry.
// scripts/make_sample_art.py reads this file to draw the board, the die and the goal, so the
// picture and the rules cannot drift apart.

#include <array>

namespace puzzleAdventure::minigames::bookShelf {

using Net = std::array<std::array<int, 4>, 4>;

// clang-format off
/// The die seen from above: [1][1] top, [0][1] far, [2][1] near, [1][0] left, [1][2] right,
/// [3][1] and [1][3] the bottom.
inline constexpr Net START_COMBINATION = {{
    {0, 4, 0, 0},
    {2, 1, 5, 6},
    {0, 3, 0, 0},
    {0, 6, 0, 0},
}};
// clang-format on

/// The goal: the die on this cell (column, row) with this face on top.
inline constexpr int WIN_COLUMN = 0;
inline constexpr int WIN_ROW = 0;
inline constexpr int WIN_FACE = 5;

/// The art's geometry: the board clip "gameField" in the scene's room clip and the side of a
/// cell (the die and an arrow are exactly one cell). The scene is drawn for 1280 x 800 like a
/// room's, its room clip at the layout's window (`ROOM_X`, `ROOM_Y`).
inline constexpr double FIELD_X = 560;
inline constexpr double FIELD_Y = 200;
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;
inline constexpr double CELL = 100;

}  // namespace puzzleAdventure::minigames::bookShelf
