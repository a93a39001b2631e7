#pragma once
// The brain picture's tables: where each strip stands across the window and where the art lays
// its first copy at the start. scripts/make_sample_art.py reads this file to draw the strips, so
// the picture and the rules cannot drift apart.

#include <array>
#include <string>
#include <vector>

namespace puzzleAdventure::minigames::tycoonBrain {

inline constexpr int STRIPS = 10;
/// A strip's width in the art; the ten side by side make the picture.
inline constexpr double STRIP_WIDTH = 80;
/// The x of strip 1 in the room clip; strip n stands STRIP_WIDTH further right than strip n - 1.
inline constexpr double STRIPS_X = 112;

// clang-format off
/// The art's y of each strip's first copy, strip 1 first. Fixed strips stand at the window's top.
inline constexpr std::array<int, STRIPS> START_Y = {{300, 160, 40, 520, -120, 160, 160, 430, -260, 230}};

/// The strips that do not move, by minigame.
inline constexpr std::array<const char*, 2> TYCOON_FIXED = {{"img2", "img7"}};
inline constexpr std::array<const char*, 1> ACTRESS_FIXED = {{"img6"}};
// clang-format on

template <size_t N>
std::vector<std::string> fixedList(const std::array<const char*, N>& names) {
    return {names.begin(), names.end()};
}

/// The scene is drawn for 1280 x 800 like a room's, its room clip at the layout's window.
inline constexpr double ROOM_X = 128;
inline constexpr double ROOM_Y = 32;

}  // namespace puzzleAdventure::minigames::tycoonBrain
