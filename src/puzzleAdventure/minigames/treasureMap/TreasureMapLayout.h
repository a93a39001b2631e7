#pragma once
// The treasure map's tables: the tracks' lengths, the jump tiles and the dice's faces.

#include <array>

namespace puzzleAdventure::minigames::treasureMap {

inline constexpr int TILES_GREEN_COUNT = 33;
inline constexpr int TILES_RED_COUNT = 10;
inline constexpr int TILES_YELLOW_COUNT = 10;
inline constexpr int TRACKS = 3;
inline constexpr int DICES = 5;
/// The tiles of each track, by track type (green, red, yellow).
inline constexpr std::array<int, TRACKS> TRACK_LENGTHS = {{TILES_GREEN_COUNT, TILES_RED_COUNT, TILES_YELLOW_COUNT}};

/// A jump tile (track, number from 1) and the tile it sends the token on to.
struct Jump {
    int type;
    int index;
    int targetType;
    int targetIndex;
};

// clang-format off
/// The jump table, in its order: green 0, red 1, yellow 2.
inline constexpr std::array<Jump, 15> NEXT_TILES = {{
    {0, 7, 1, 3},   {0, 12, 1, 7},  {0, 14, 2, 10}, {0, 18, 2, 2},  {0, 19, 1, 1},
    {0, 21, 2, 1},  {0, 25, 2, 2},  {0, 28, 2, 3},  {1, 2, 2, 6},   {1, 6, 0, 11},
    {1, 8, 0, 15},  {1, 10, 0, 17}, {2, 4, 0, 33},  {2, 8, 0, 29},  {2, 10, 0, 30},
}};
/// The two faces of each die, by die number: face 0 first.
inline constexpr std::array<std::array<int, 2>, DICES> DICES_START = {{{1, 6}, {4, 6}, {1, 5}, {3, 5}, {2, 4}}};
/// Where the token goes into each track's monster, from the monster animation's position.
inline constexpr std::array<std::array<double, 2>, TRACKS> MONSTER_OFFSETS = {{{86, 85}, {204, 45}, {170, 70}}};
// clang-format on

}  // namespace puzzleAdventure::minigames::treasureMap
