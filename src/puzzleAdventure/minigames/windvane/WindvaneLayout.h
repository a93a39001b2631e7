#pragma once
// The windvane ring's tables: the ring's links, the crossings that light each vane, the vanes'
// layout positions in "gameField0" and the numbers of the drag rules. scripts/make_sample_art.py
// reads this file to draw the vanes, so the picture and the rules cannot drift apart.

#include <array>

namespace puzzleAdventure::minigames::windvane {

inline constexpr int ITEMS_VALUE = 15;

// clang-format off
/// The ring: pairs of vane numbers, line k joining LINKS0[2k] to LINKS0[2k + 1].
inline constexpr std::array<int, 2 * ITEMS_VALUE> LINKS0 = {{
    0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 0}};
/// The crossings each vane's two ring lines must make with the others to light it.
inline constexpr std::array<int, ITEMS_VALUE> VALUE = {{5, 6, 8, 6, 5, 6, 3, 2, 5, 6, 2, 2, 4, 4, 4}};
/// The art's place of each vane in the game field: a ring without crossings, so none is lit.
inline constexpr std::array<std::array<double, 2>, ITEMS_VALUE> LAYOUT = {{
    {512, 75},
    {599, 94},
    {672, 146},
    {716, 224},
    {726, 312},
    {698, 397},
    {638, 464},
    {557, 500},
    {467, 500},
    {386, 464},
    {326, 398},
    {298, 312},
    {308, 224},
    {352, 146},
    {425, 94}
}};
// clang-format on

/// The rods' far end, below the field.
inline constexpr double ROD_X = 600;
inline constexpr double ROD_Y = 1712;
/// A vane's collision disc; two vanes closer than twice this overlap.
inline constexpr double BALL_RADIUS = 32;
/// A vane dropped this low or lower returns up to RETURN_Y.
inline constexpr double DROP_LIMIT = 650;
inline constexpr double RETURN_Y = 600;
inline constexpr int MAX_PASSES = 100;
/// The drop animation, in ms.
inline constexpr double DROP_TIME = 500;
/// The lit vane's glow.
inline constexpr unsigned GLOW_COLOUR = 0x00FF2A;

/// The scene is drawn for 1280 x 800 like a room's, its room clip at the layout's window.
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;

}  // namespace puzzleAdventure::minigames::windvane
