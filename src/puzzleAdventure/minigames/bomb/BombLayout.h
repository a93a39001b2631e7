#pragma once
// The bomb's tables: where each plate ends and how it must stand, and where the art lays it at
// the start. scripts/make_sample_art.py reads this file to draw the plates and the goal, so the
// picture and the rules cannot drift apart.

#include <array>

namespace puzzleAdventure::minigames::bomb {

struct PlatePlace {
    int column;
    int row;
    int orientation;  // 0 (0 or 180 count) or 90 (90 or -90 count)
};

inline constexpr int ITEMS_VALUE = 8;

// clang-format off
/// For each plate, in plate order: its final column, row and orientation.
inline constexpr std::array<PlatePlace, ITEMS_VALUE> FIN_POSITIONS = {{
    {2, 0, 0},   // plate 0
    {0, 1, 0},   // plate 1
    {1, 1, 0},   // plate 2
    {0, 0, 90},  // plate 3
    {1, 2, 90},  // plate 4
    {1, 0, 0},   // plate 5
    {0, 2, 90},  // plate 6
    {2, 1, 90},  // plate 7
}};

/// The art's start cell of each plate (column, row), every plate at 180 degrees; the bottom
/// left cell is empty.
inline constexpr std::array<std::array<int, 2>, ITEMS_VALUE> START_CELLS = {{
    {0, 0},  // plate 0
    {0, 1},  // plate 1
    {2, 2},  // plate 2
    {2, 1},  // plate 3
    {2, 0},  // plate 4
    {1, 0},  // plate 5
    {1, 2},  // plate 6
    {1, 1},  // plate 7
}};
// clang-format on

/// The art's geometry: the field clip "gameContainer" in the scene's room clip and the side of a
/// cell (a plate is exactly one cell). The field's place fits the cell offsets of
/// `GameFieldBomb`. The scene is drawn for 1280 x 800 like a room's, its room clip at the
/// layout's window (`ROOM_X`, `ROOM_Y`).
inline constexpr double FIELD_X = 340;
inline constexpr double FIELD_Y = 190;
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;
inline constexpr double CELL = 100;

}  // namespace puzzleAdventure::minigames::bomb
