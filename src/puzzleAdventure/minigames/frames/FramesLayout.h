#pragma once
// The frames' tables: the start and the solved layouts and the art's geometry.
// scripts/make_sample_art.py reads this file to draw the frames, the board and its anchors, so
// the picture and the rules cannot drift apart.

#include <array>

namespace puzzleAdventure::minigames::frames {

/// A layout: 3 x 3 states [row][column]; state = 3 x letter + colour + 1 (colours red, green,
/// blue; letters Q, A, K).
using Layout = std::array<std::array<int, 3>, 3>;

// clang-format off
inline constexpr Layout START_STATES = {{
    {8, 9, 2},
    {7, 5, 6},
    {4, 3, 1},
}};
inline constexpr Layout WIN_STATES = {{
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},
}};
// clang-format on

/// The art's geometry: the container "gameContainer" in the scene's room clip, its 5 x 5
/// anchors one `CELL` apart from (0, 0) (board cell (r, c) on anchor (r + 1, c + 1)), the side of
/// a frame. The scene is drawn for 1280 x 800, its room clip at (`ROOM_X`, `ROOM_Y`).
inline constexpr double CONTAINER_X = 212;
inline constexpr double CONTAINER_Y = -10;
inline constexpr double CELL = 120;
inline constexpr double FRAME = 110;
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;

}  // namespace puzzleAdventure::minigames::frames
