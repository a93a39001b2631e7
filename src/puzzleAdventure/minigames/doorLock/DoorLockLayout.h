#pragma once
// The door lock's tables: the grid, each piece's squares, its start and its winning anchor cell.
// scripts/make_sample_art.py reads this file to draw the grid, the pieces and the goal, so the
// picture and the rules cannot drift apart.

#include <array>

namespace puzzleAdventure::minigames::doorLock {

inline constexpr int FIGURES = 7;
inline constexpr int ROWS = 5;
inline constexpr int COLUMNS = 7;
inline constexpr int MAX_SQUARES = 4;

/// The side of one square and the grid's top left corner, in the minigame picture's pixels.
inline constexpr int SIZE_SQUARE = 102;
inline constexpr int FIELD_X = 250;
inline constexpr int FIELD_Y = 115;
inline constexpr int FIELD_WIDTH = COLUMNS * SIZE_SQUARE;
inline constexpr int FIELD_HEIGHT = ROWS * SIZE_SQUARE;

struct FigureShape {
    int count;                                            // squares used of `squares`
    std::array<std::array<int, 2>, MAX_SQUARES> squares;  // [row, column] from the anchor cell
};

struct StartPlace {
    int row, column, width, height;  // start anchor cell; width and height in squares
};

// clang-format off
/// Each piece's squares, in piece order "figure1".."figure7".
inline constexpr std::array<FigureShape, FIGURES> SHAPES = {{
    {4, {{{0, 0}, {1, 0}, {2, 0}, {2, 1}}}},  // figure1
    {4, {{{0, 0}, {0, 1}, {0, 2}, {1, 2}}}},  // figure2
    {1, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},  // figure3
    {3, {{{0, 0}, {1, 0}, {2, 0}, {0, 0}}}},  // figure4
    {4, {{{1, 0}, {1, 1}, {1, 2}, {0, 1}}}},  // figure5
    {2, {{{0, 0}, {0, 1}, {0, 0}, {0, 0}}}},  // figure6
    {3, {{{0, 0}, {0, 1}, {1, 1}, {0, 0}}}},  // figure7
}};

/// Each piece's start anchor cell and its size in squares.
inline constexpr std::array<StartPlace, FIGURES> START_POSITION = {{
    {1, 4, 2, 3},  // figure1
    {0, 4, 3, 2},  // figure2
    {0, 0, 1, 1},  // figure3
    {0, 3, 1, 3},  // figure4
    {1, 0, 3, 2},  // figure5
    {4, 0, 2, 1},  // figure6
    {2, 5, 2, 2},  // figure7
}};

/// The winning anchor cell [row, column] of each piece: together they fill rows 2 to 4.
inline constexpr std::array<std::array<int, 2>, FIGURES> WIN_POSITION = {{
    {2, 0}, {2, 1}, {3, 5}, {2, 6}, {3, 3}, {2, 4}, {3, 1},
}};
// clang-format on

}  // namespace puzzleAdventure::minigames::doorLock
