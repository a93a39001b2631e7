#include "basegame/script/CutsceneVideos.h"

#include <gtest/gtest.h>

#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/sound/PrevMusicData.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::sound::Player;
using puzzleAdventure::sound::PlayersMgr;

// The music restarted after a video: a start that fails must not leave the player counting as
// playing, or the next scene would not start its own music.
TEST(CutsceneVideosTest, aFailedMusicRestartLeavesThePlayerFree) {
    test::Framework fw;
    puzzleAdventure::sound::PrevMusicData::prevMusicName.clear();
    sdk::managers::SoundMgr::GetInstance().SetSoundType(Player::MUSIC_SOUND_TYPE,
                                                        std::make_shared<sdk::managers::data::SoundType>());
    sdk::managers::SoundMgr::GetInstance().setLibrarySoundSource(
        [](const std::string&) -> std::shared_ptr<const platform::SoundData> { return nullptr; });
    Player& music = PlayersMgr::instance().musicPlayer();
    struct Case {
        const char* what;
        std::vector<std::string> tracks;
        bool plays;
    };
    for (const Case& c : {Case{"only unknown tracks", {"Gone"}, false}, Case{"an empty playlist", {}, false},
                          Case{"an index past the end", {""}, false}}) {
        SCOPED_TRACE(c.what);
        music.clearPlaylist();
        music.addTracks(c.tracks);
        music.setPlaying(true);  // the scene's music before the video
        EXPECT_EQ(basegame::script::restartMusicAfterVideo(music), c.plays);
        EXPECT_EQ(music.isPlaying(), c.plays);
        music.stopCurrentSound();
        puzzleAdventure::sound::PrevMusicData::prevMusicName.clear();
    }
    PlayersMgr::instance().destroy();
}
