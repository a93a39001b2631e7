#pragma once
// The one cutscene player of the run, tied to the running game: the game window whose content
// it covers (set by the window while it lives), its packages, strings, music and locations.
//
//   basegame::script::setCutsceneWindow(this);            // the game window, at its making
//   basegame::script::cutscenePlayer().attachVideo(...);  // the intro, the outro
//   flow.setGameParts({..., &basegame::script::cutsceneVideos()});

#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/tools/video/CutscenePlayer.h"

namespace puzzleAdventure::sound {
class Player;
}

namespace basegame::script {

class GameWindow;

/// The window whose content the videos cover; none while no window lives.
void setCutsceneWindow(GameWindow* window);
puzzleAdventure::tools::video::CutscenePlayer& cutscenePlayer();
/// The player as the locations and the panel see it.
puzzleAdventure::locations::SplashVideoPlayer& cutsceneVideos();
/// The music's restart after a video: the first track of the current playlist, faded in over
/// 1000 ms. True when a track started; otherwise the music player no longer counts as playing, so
/// that the next scene starts its own music.
bool restartMusicAfterVideo(puzzleAdventure::sound::Player& music);

}  // namespace basegame::script
