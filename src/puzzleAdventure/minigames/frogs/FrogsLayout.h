#pragma once
// The frogs' tables: the board, its blocked bar, each frog's start and target cell, the arrows,
// and where the art lays the board's rows. scripts/make_sample_art.py reads this file to draw
// the board, the targets and the frogs, so the picture and the rules cannot drift apart.

#include <array>

namespace puzzleAdventure::minigames::frogs {

struct Cell {
    int column;
    int row;
    bool operator==(const Cell&) const = default;
};

inline constexpr int CELL_COUNT_X = 12;
inline constexpr int CELL_COUNT_Y = 12;
inline constexpr int FROG_COUNT = 4;
inline constexpr int ARROW_COUNT = 4;
/// The scale from one row to the row behind it.
inline constexpr double COEFFICIENT_OF_RESIZING = 0.955;

// clang-format off
/// The bar of blocked cells in the middle of the board (column, row).
inline constexpr std::array<Cell, 4> BUSY_CELLS = {{{4, 5}, {5, 5}, {6, 5}, {7, 5}}};
/// Each frog's start cell, in frog order (red, yellow, green, blue).
inline constexpr std::array<Cell, FROG_COUNT> FROGS_START = {{{4, 11}, {5, 11}, {6, 11}, {7, 11}}};
/// Each frog's target cell, in frog order.
inline constexpr std::array<Cell, FROG_COUNT> FROGS_WIN = {{{3, 7}, {3, 3}, {8, 3}, {8, 7}}};
// clang-format on

/// The art's geometry in the scene's room clip: the near row's left end, its length (column 0
/// to column 11), the gap to the row behind it; every row further back is scaled by
/// `COEFFICIENT_OF_RESIZING` about `BOARD_CENTER_X`. The room clip stands at the layout's
/// window (`ROOM_X`, `ROOM_Y`) of a scene drawn for 1280 x 800.
inline constexpr double BOARD_CENTER_X = 470;
inline constexpr double NEAR_ROW_Y = 505;
inline constexpr double NEAR_ROW_WIDTH = 600;
inline constexpr double NEAR_ROW_GAP = 36;
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;

}  // namespace puzzleAdventure::minigames::frogs
