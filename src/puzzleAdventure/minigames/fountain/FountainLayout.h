#pragma once
// The fountain's tables as the code and the art script read them: every mosaic piece's colour,
// its shape (rows from the top, 1 a filled cell) and the spot of the solution (board, column,
// row of the shape's top-left cell), and the table and board places of the art.

#include <array>
#include <string_view>

namespace puzzleAdventure::minigames::fountain {

inline constexpr int MOSAIC_PARTS_COUNT = 12;
inline constexpr int BOARDS_COUNT = 2;
inline constexpr int BOARDS_CELL_COUNT = 5;
inline constexpr int CELL_SIZE = 47;
/// Half a cell, rounded half up.
inline constexpr int CELL_HALF_SIZE = 24;

inline constexpr int TYPE_BLUE = 0;
inline constexpr int TYPE_GREEN = 1;
inline constexpr int TYPE_RED = 2;
inline constexpr int TYPE_YELLOW = 3;

/// The piece whose board picks the final animation: the green cross.
inline constexpr int CROSS_PIECE = 7;

struct PieceRow {
    int colour;
    /// Rows from the top, split by '/'; '1' a filled cell.
    std::string_view shape;
    int board, column, row;
    /// Its place on the table, in the room clip.
    int tableX, tableY;
};

inline constexpr std::array<PieceRow, MOSAIC_PARTS_COUNT> PIECES = {{
    {TYPE_BLUE, "01/11/10", 0, 1, 0, 620, 175},
    {TYPE_RED, "1/1/1", 1, 4, 0, 920, 340},
    {TYPE_YELLOW, "10/11", 0, 0, 3, 740, 175},
    {TYPE_BLUE, "1111/0001", 1, 0, 0, 620, 60},
    {TYPE_GREEN, "11", 1, 3, 4, 840, 60},
    {TYPE_RED, "11/10/10/10", 1, 0, 1, 140, 340},
    {TYPE_GREEN, "010/111/010", 0, 1, 2, 270, 340},
    {TYPE_YELLOW, "0010/0111/1100", 1, 1, 2, 440, 340},
    {TYPE_BLUE, "11/01/11", 0, 3, 2, 660, 340},
    {TYPE_RED, "11/10/10", 0, 0, 0, 790, 340},
    {TYPE_GREEN, "01/11/10", 1, 1, 1, 270, 495},
    {TYPE_YELLOW, "11/11", 0, 3, 0, 860, 175},
}};

/// The boards' top-left corners (cell (0, 0)) in the room clip.
inline constexpr std::array<std::array<int, 2>, BOARDS_COUNT> BOARD_PLACES = {{{60, 75}, {340, 75}}};

}  // namespace puzzleAdventure::minigames::fountain
