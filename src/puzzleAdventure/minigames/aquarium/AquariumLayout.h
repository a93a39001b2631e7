#pragma once
// The aquarium's numbers that the code and the sample's art share (scripts/make_sample_art.py
// reads them from here): the coin, the camera's reach and the screen place of the way back.
// The terrain, the ground, the magnet, the geysers and the win zone come from the scene's clips.

namespace puzzleAdventure::minigames::aquarium {

/// Pixels of the scene per metre.
inline constexpr double METERS = 30;
/// The coin's radius and where its body is first made, in pixels.
inline constexpr double COIN_RADIUS = 30;
inline constexpr double COIN_MADE_X = 143;
inline constexpr double COIN_MADE_Y = 300;
/// Where the rope lowers the coin, in metres: about (641.6, 369.0) px.
inline constexpr double COIN_START_X = 21.38725006940602;
inline constexpr double COIN_START_Y = 12.30045987811336;
/// The camera keeps the coin at this x of the screen, scrolling the scene from 0 to MAX_SCROLL.
inline constexpr double CAMERA_X = 640;
inline constexpr double MAX_SCROLL = 2558;
/// The way back stands at this x of the screen.
inline constexpr double BACK_X = 150;

}  // namespace puzzleAdventure::minigames::aquarium
