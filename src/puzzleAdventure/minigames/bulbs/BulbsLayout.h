#pragma once
// The bulbs' tables as the code and the art script read them: which bulbs a tap switches, which
// start lit, and where the art puts each bulb in the room clip.

#include <array>
#include <vector>

namespace puzzleAdventure::minigames::bulbs {

inline constexpr int NUM_BULBS = 12;

/// A tap on bulb n switches n and every bulb of its row; the relation is symmetric.
inline const std::array<std::vector<int>, NUM_BULBS> NEIGHBOR_ARRAY = {{
    {3, 4, 8},
    {2},
    {1, 6},
    {0, 5, 7},
    {0, 11},
    {3, 11},
    {2, 8, 11},
    {3, 9, 10},
    {0, 6},
    {7, 10},
    {7, 9},
    {4, 5, 6},
}};

inline constexpr std::array<bool, NUM_BULBS> START_BULBS_STATE = {true,  false, false, false, false, false,
                                                                  false, true,  true,  false, false, false};

// clang-format off
/// Each bulb's centre in the room clip (x, y).
inline constexpr std::array<std::array<int, 2>, NUM_BULBS> BULB_POSITIONS = {{
    {300, 150}, {560, 110}, {700, 200}, {250, 330}, {420, 250}, {360, 470},
    {640, 380}, {150, 470}, {470, 380}, {190, 600}, {340, 600}, {600, 480},
}};
// clang-format on

/// Frames of each switch segment; equal for on and off so that no neighbour ends later than the
/// tapped bulb.
inline constexpr int SWITCH_FRAMES = 6;

}  // namespace puzzleAdventure::minigames::bulbs
