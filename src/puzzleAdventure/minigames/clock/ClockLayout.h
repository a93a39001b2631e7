#pragma once
// The clock's tables: the rings' start angles and the art's geometry. scripts/make_sample_art.py
// reads this file to draw the rings and their grips, so the picture and the rules cannot drift
// apart.

#include <array>

namespace puzzleAdventure::minigames::clock {

inline constexpr int PARTS_VALUE = 5;

// clang-format off
/// The start angle in degrees (clockwise) of rings 0 to 4; only rings 3 and 4 turn.
inline constexpr std::array<int, PARTS_VALUE> START_POSITIONS = {{0, 0, 0, -60, 150}};
/// Each ring's radius in pixels, innermost first: the picture's circle and its grip stand on it.
inline constexpr std::array<int, PARTS_VALUE> RING_RADII = {{36, 66, 96, 126, 156}};
// clang-format on

/// The clock's centre in the room clip (the rings' origin), the grip's side and the room clip's
/// place in the 1280 x 800 scene.
inline constexpr double CLOCK_X = 616;
inline constexpr double CLOCK_Y = 395;
inline constexpr double GRIP = 34;
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;

}  // namespace puzzleAdventure::minigames::clock
