#pragma once
// The bird feeding's tables: each bird's kind (its weight), the nine seats of a feeder, and
// where the art lays the branch, the beam and the feeders. scripts/make_sample_art.py reads this
// file to draw them, so the picture and the rules cannot drift apart.

#include <array>

namespace puzzleAdventure::minigames::birdFeeding {

struct Offset {
    double x;
    double y;
};

inline constexpr int BIRD_COUNT = 11;
inline constexpr int FEEDER_POS_COUNT = 9;

// clang-format off
/// The kind of bird i, the clip "bird<i + 1>": two of 4 and three each of 3, 2 and 1 (26 in all).
inline constexpr std::array<int, BIRD_COUNT> BIRDS_START = {4, 3, 2, 2, 1, 3, 1, 4, 3, 1, 2};
/// The seats of a feeder, from the feeder clip's position.
inline constexpr std::array<Offset, FEEDER_POS_COUNT> FEEDERS_LOCAL_POINTS = {{
    {-165, -11}, {-60, -4}, {57, -4}, {158, -11},
    {-214, 153}, {-103, 164}, {0, 164}, {102, 164}, {195, 153},
}};
/// The skip's arrangement: the kinds on the left feeder and on the right one (13 each).
inline constexpr std::array<int, 6> FINAL_LEFT = {4, 3, 2, 2, 1, 1};
inline constexpr std::array<int, 5> FINAL_RIGHT = {4, 3, 3, 2, 1};
// clang-format on

/// The art's geometry in the scene's room clip: the beam's pivot ("scales"), the feeders
/// ("feeder1", "feeder2") hung under its ends, the branch's first bird and the step between
/// birds. The room clip stands at the layout's window (`ROOM_X`, `ROOM_Y`) of a scene drawn for
/// 1280 x 800 (`SCREEN_WIDTH` wide).
inline constexpr double SCALES_X = 512;
inline constexpr double SCALES_Y = 190;
inline constexpr double FEEDER1_X = 262;
inline constexpr double FEEDER2_X = 762;
inline constexpr double FEEDER_Y = 290;
inline constexpr double BRANCH_X = 150;
inline constexpr double BRANCH_Y = 70;
inline constexpr double BRANCH_STEP = 72;
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;
inline constexpr double SCREEN_WIDTH = 1280;

}  // namespace puzzleAdventure::minigames::birdFeeding
