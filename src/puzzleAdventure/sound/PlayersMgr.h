#pragma once
// The music player's owner, one at a time: front-end screens and the running
// game reach it through `instance`, which makes it on first use; the end of a
// game destroys it, and the next use makes a fresh player (the last-played
// track is kept, see PrevMusicData). Also the game-wide way to play one sound.
//
//   PlayersMgr::instance().playSound(SoundConstants::SND20);
//   PlayersMgr::instance().musicPlayer().stopCurrentSound(1500);

#include <memory>
#include <string>

#include "puzzleAdventure/sound/Player.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::sound {

class PlayersMgr : public sdk::managers::BaseMgr {
public:
    /// The id of the one playlist the player holds.
    static constexpr const char* BACKGROUND_MUSIC = "backgroundMusic";
    /// Sound type of `playSound` by default: the game's sounds, paused with the game.
    static constexpr int GAME_SOUND_TYPE = tools::SoundConstants::GAME_SOUND_TYPE;
    static constexpr int GLOBAL_MUSIC_TYPE = 1;
    static constexpr int GAME_MUSIC_TYPE = 3;

    static PlayersMgr& instance();
    /// Whether one exists now (no access makes one).
    static bool exists();

    Player& musicPlayer() { return *musicPlayer_; }
    /// One sound, without fade-in; loops 0 repeats until stopped. None when nothing plays.
    sdk::managers::SoundMgr::SoundRecord playSound(const std::string& name, double startMs = 0, unsigned loops = 1,
                                                   int soundTypeId = GAME_SOUND_TYPE);
    /// Both music types at `factor` times the player's own levels (cutscenes); 1 ends it. The
    /// levels themselves, which the settings store, never change.
    static void duckMusic(double factor);
    /// Destroys the player and this manager; the next `instance` builds new ones.
    void destroy();

    PlayersMgr();  // only for `instance`
    ~PlayersMgr() override;

private:
    std::unique_ptr<Player> musicPlayer_;
};

}  // namespace puzzleAdventure::sound
