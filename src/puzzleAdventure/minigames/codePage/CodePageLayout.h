#pragma once
// The code page's board as the code and the art script read it: 5 x 5 symbols, their start
// colours by row and column, 1 red, 2 yellow, 3 green.

#include <array>

namespace puzzleAdventure::minigames::codePage {

inline constexpr int NUM_SYMBOLS = 25;
inline constexpr int SIDE = 5;

// clang-format off
inline constexpr std::array<std::array<int, SIDE>, SIDE> START_SYMBOLS_STATE = {{
    {3, 2, 1, 3, 1},
    {1, 1, 2, 1, 3},
    {1, 3, 3, 1, 1},
    {1, 2, 3, 2, 1},
    {1, 3, 2, 1, 1},
}};
// clang-format on

/// Where the art puts symbol (row, column) inside "gameContainer": its top-left corner.
inline constexpr double SYMBOL_STEP = 84;
inline constexpr double SYMBOL_SIZE = 76;

}  // namespace puzzleAdventure::minigames::codePage
