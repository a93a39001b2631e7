/*
 * Plays silent tracks of known length through the shared music player, advances the framework's
 * clock and checks what sounds, at which volume and position. Because lengths are fixed, the end
 * of a track and the one-second gap after it fall at times that can be worked out by hand. The
 * player and the last-played name are reached through shared state, so the fixture clears that
 * name before and after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/sound/SoundFixtures.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/sound/PrevMusicData.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::sound::MusicPosition;
using puzzleAdventure::sound::Player;
using puzzleAdventure::sound::PlayersMgr;
using puzzleAdventure::sound::PrevMusicData;
using sdk::managers::SoundMgr;

namespace {

// Tracks of known lengths, in ms.
const std::map<std::string, double> kTracks = {{"Music3", 3000}, {"Music4", 2000}, {"Music6", 1500}};

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        PrevMusicData::prevMusicName.clear();
        SoundMgr& mixer = SoundMgr::GetInstance();
        mixer.SetSoundType(Player::MUSIC_SOUND_TYPE, music);
        // A name not in the table yields null, which is how the tests get a track that cannot
        // play.
        mixer.setLibrarySoundSource([](const std::string& name) -> std::shared_ptr<const platform::SoundData> {
            auto it = kTracks.find(name);
            return it == kTracks.end() ? nullptr : test::silence(it->second);
        });
    }
    ~PlayerTest() override { PrevMusicData::prevMusicName.clear(); }

    Player& player() { return PlayersMgr::instance().musicPlayer(); }
    /// The sounding track's name, "" for none.
    std::string sounding() {
        // A finished track may still be held as the current sound, so its channel must also be
        // active for it to count as sounding.
        const auto& s = player().currentSound();
        return s && s->soundChannel() && s->soundChannel()->active() ? s->soundName() : "";
    }
    // Changes only the list: a track already sounding plays on, and nothing starts until play is
    // called.
    void setList(const std::vector<std::string>& tracks) {
        player().clearPlaylist();
        player().addTracks(tracks);
    }
    // Pauses by the global event, whereas one position test below pauses the sound type directly.
    static void pauseGame(bool paused) {
        sdk::events::EventTrans e("game_pause", platform::Value(paused));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
    }

    // Members are built in this order before the constructor body runs, so the device and
    // framework exist by the time the body sets up the sound manager. They are destroyed in
    // reverse order, after the destructor body.
    test::SilentDevice device{true};
    test::Framework fw;
    std::shared_ptr<sdk::managers::data::SoundType> music = std::make_shared<sdk::managers::data::SoundType>();
};

// What sounds at each moment, as the list and the last-played name lead it.
TEST_F(PlayerTest, tracksFollowWithASecondsGapAndTheLastPlayedOneIsPassedOver) {
    struct Case {
        const char* what;
        std::vector<std::string> list;
        std::string lastPlayed;
        std::vector<std::pair<double, std::string>> timeline;  // after ms from the start: sounding
    };
    // Most checks stand 10 ms either side of a change. Music6 lasts 1500 ms, so it ends at 1500
    // and restarts at 2500. In the second row Music4 fills 0 to 2000, Music3 fills 3000 to 6000,
    // and Music4 returns at 7000.
    const std::vector<Case> cases = {
        {"a one-track list repeats after a second's silence",
         {"Music6"},
         "",
         {{10, "Music6"}, {1490, "Music6"}, {1510, ""}, {2490, ""}, {2510, "Music6"}}},
        {"the first track was the last played: the second starts, then the list goes round",
         {"Music3", "Music4"},
         "Music3",
         {{10, "Music4"}, {2010, ""}, {3010, "Music3"}, {5990, "Music3"}, {6010, ""}, {7010, "Music4"}}},
        {"a track not heard last starts at once",
         {"Music3", "Music4"},
         "Music6",
         {{10, "Music3"}, {3010, ""}, {4010, "Music4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrevMusicData::prevMusicName = c.lastPlayed;
        setList(c.list);
        player().stopCurrentSound();
        player().play(0, "", 4500);
        EXPECT_TRUE(player().isPlaying());
        double at = 0;
        for (const auto& [ms, expected] : c.timeline) {
            // Timeline moments count from the start of play, so only the difference from the
            // previous one is run.
            fw.run(ms - at, 10);
            at = ms;
            EXPECT_EQ(sounding(), expected) << "at " << ms << " ms";
        }
        player().stopCurrentSound();
    }
}

TEST_F(PlayerTest, aTrackAfterTheGapStartsAtFullLevelAndTheFirstFadesIn) {
    setList({"Music6"});
    player().play(0, "", 1000);
    fw.run(500);
    // Halfway through the 1000 ms fade the factor should be near 0.5; the wide bounds leave room
    // for the step size.
    double rising = player().currentSound()->volumeFactor();
    EXPECT_GT(rising, 0.3);
    EXPECT_LT(rising, 0.7);
    // This reaches 2520 ms, 20 ms after the restart at 2500. Had the fade been applied again, the
    // factor would be about 0.02 rather than 1.
    fw.run(2020);  // the end, the gap and the start again
    ASSERT_EQ(sounding(), "Music6");
    EXPECT_DOUBLE_EQ(player().currentSound()->volumeFactor(), 1);
}

// A scene kept "Music4" at 1200.7 ms: it resumes there, fading in, and is then the track
// heard last, so what follows it is the list's next track, not the same one again.
TEST_F(PlayerTest, aResumedTrackStartsAtItsWholeMillisecondAndTheListGoesOnAfterIt) {
    PrevMusicData::prevMusicName = "Music6";
    setList({"Music3", "Music4"});
    player().play(0, "", 4500, 1200.7, "Music4");
    ASSERT_EQ(sounding(), "Music4");
    EXPECT_DOUBLE_EQ(player().currentSound()->position(), 1200);
    // The 4500 ms fade has only just begun, even though the track starts in its middle.
    EXPECT_LT(player().currentSound()->volumeFactor(), 0.1);
    EXPECT_EQ(PrevMusicData::prevMusicName, "Music4");
    auto where = player().getPositionSound();
    ASSERT_TRUE(where);
    EXPECT_EQ(where->track, "Music4") << "the track that sounds, at its index";
    // From 1200 ms, 800 of Music4's 2000 are left, so this stops 10 ms into the gap. Another 1000
    // passes the gap's end, and the list wraps from its last track to Music3.
    fw.run(800 + 10);  // Music4 ends
    EXPECT_EQ(sounding(), "");
    fw.run(1000);
    EXPECT_EQ(sounding(), "Music3");
}

TEST_F(PlayerTest, thePositionIsKnownOnlyWhileATrackSounds) {
    setList({"Music3", "Music4"});
    player().play();
    fw.run(1000);
    ASSERT_TRUE(player().getPositionSound());
    EXPECT_EQ(*player().getPositionSound(), (MusicPosition{"Music3", 1000}));
    music->Pause(true);
    EXPECT_FALSE(player().getPositionSound()) << "while the game is paused";
    music->Pause(false);
    ASSERT_TRUE(player().getPositionSound());
    // The total is now 3010 ms, just past the end of Music3. The next run reaches 4010, when
    // Music4 has started, so the stop has a sounding track to release.
    fw.run(2010);
    EXPECT_FALSE(player().getPositionSound()) << "during the gap";
    fw.run(1000);
    player().stopCurrentSound();
    EXPECT_FALSE(player().getPositionSound()) << "after a stop released it";
}

// Leaving a hidden-object scene, the next room's list may take over while the scene's track
// plays on; the position stored then is still that track's.
TEST_F(PlayerTest, thePositionNamesTheSoundingTrackWhateverTheListHoldsNow) {
    setList({"Music3", "Music4"});
    player().play(1);
    fw.run(1000);
    player().clearPlaylist();
    player().addTracks({"Music2"});  // the new list is not played yet: the track plays on
    // Music4 was at index 1, which the new one-track list does not have, so the position's name
    // cannot be looked up in the list by index.
    ASSERT_EQ(sounding(), "Music4");
    auto where = player().getPositionSound();
    ASSERT_TRUE(where) << "a track sounds, so its position is known";
    EXPECT_EQ(*where, (MusicPosition{"Music4", 1000}));
    player().clearPlaylist();
    ASSERT_TRUE(player().getPositionSound()) << "with an empty list too";
    EXPECT_EQ(*player().getPositionSound(), (MusicPosition{"Music4", 1000}));
}

TEST_F(PlayerTest, stopsEndTheGapAndASecondStopEndsAFadeAtOnce) {
    setList({"Music6", "Music4"});
    player().play();
    fw.run(1510);  // in the gap
    EXPECT_TRUE(player().inGap());
    // The gap would end at 2500 ms and the run below goes well past that, so silence shows that
    // the pending start was cancelled.
    player().stopCurrentSound(1500);
    fw.run(3000);
    EXPECT_EQ(sounding(), "") << "no next track after a stopped gap";
    EXPECT_TRUE(player().isPlaying()) << "a stop leaves the flag to the callers";

    player().play(1);
    fw.run(100);
    player().stopCurrentSound(1500);
    // Only 500 of the fade's 1500 ms have passed, so the track is still active when the second
    // stop, given no fade, cuts it.
    fw.run(500);
    EXPECT_EQ(sounding(), "Music4") << "fading out";
    EXPECT_TRUE(player().getPositionSound());
    player().stopCurrentSound();
    EXPECT_EQ(sounding(), "");
    // Long enough to pass both Music4's natural end and a gap after it, had either still been
    // pending.
    fw.run(3000);
    EXPECT_EQ(sounding(), "") << "the stopped track's end starts no gap";
}

TEST_F(PlayerTest, theGapStandsStillWhileTheGameIsPaused) {
    setList({"Music6"});
    player().play();
    // 100 ms of the gap are used up and 900 remain. The 5000 ms pause would outlast them if the
    // gap kept counting; after it, 950 ms are enough to start the track.
    fw.run(1600);
    ASSERT_TRUE(player().inGap());
    pauseGame(true);
    fw.run(5000);
    EXPECT_EQ(sounding(), "");
    pauseGame(false);
    fw.run(950);
    EXPECT_EQ(sounding(), "Music6");
}

// Bad entries are logged and passed over; with nothing playable the player is free for the next scene.
TEST_F(PlayerTest, tracksThatCannotPlayAreLoggedAndTheRestOfTheListPlays) {
    struct Case {
        const char* what;
        std::vector<std::string> list;
        int index;
        std::string sounds;
        bool playing;
        size_t logLines;
    };
    const std::vector<Case> cases = {
        {"an unknown first track", {"Nothing", "Music4"}, 0, "Music4", true, 1},
        {"only unknown tracks", {"Nothing", "Silence"}, 0, "", false, 2},
        {"an empty name", {""}, 0, "", false, 0},
        {"an index past the end", {"Music3"}, 5, "", false, 0},
        {"an empty list", {}, 0, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stop does not reset this flag, so without this line a true left by one row could be
        // mistaken for the next row's result.
        player().setPlaying(false);
        setList(c.list);
        size_t before = fw.log.lines.size();
        player().play(c.index);
        EXPECT_EQ(sounding(), c.sounds);
        EXPECT_EQ(player().isPlaying(), c.playing);
        // Counts only the player's own messages, so other log lines do not disturb the result. Two
        // unknown tracks must give exactly two, which shows each is tried once and the list is not
        // circled forever.
        size_t ours = 0;
        for (size_t i = before; i < fw.log.lines.size(); ++i)
            if (fw.log.lines[i].find("Music track") != std::string::npos) ++ours;
        EXPECT_EQ(ours, c.logLines);
        player().stopCurrentSound();
    }
}

TEST_F(PlayerTest, aNewPlayerAfterTheGameKeepsTheLastPlayedTrackAndStartsEmpty) {
    setList({"Music6", "Music3"});
    player().play();
    ASSERT_EQ(sounding(), "Music6");
    // The last-played name is static and outlives the player. The next call to player() creates a
    // new one, with an empty list and the flag unset.
    PlayersMgr::instance().destroy();
    EXPECT_FALSE(PlayersMgr::exists());
    EXPECT_EQ(SoundMgr::GetInstance().GetSoundTypeChannelsList(Player::MUSIC_SOUND_TYPE).size(), 0u)
        << "the track stopped with its player";
    EXPECT_FALSE(player().isPlaying());
    ASSERT_NE(player().playlist(), nullptr);
    EXPECT_EQ(player().playlist()->id(), PlayersMgr::BACKGROUND_MUSIC);
    EXPECT_TRUE(player().playlist()->tracks().empty());
    setList({"Music6", "Music3"});
    player().play();
    EXPECT_EQ(sounding(), "Music3") << "the track heard before the game ended is passed over";
}

TEST_F(PlayerTest, playlistsOtherThanTheCurrentOneAreNamedOrRefused) {
    // Adding a list does not make it the current one, as the last check confirms. Later calls must
    // therefore name it.
    player().addPlaylist("second");
    player().addTracks({"Music3", "Music3", "Music4"}, "second");
    EXPECT_EQ(player().playlist("second")->tracks(), (std::vector<std::string>{"Music3", "Music4"}));
    player().addTracks({"Music6"}, "missing");
    EXPECT_TRUE(fw.log.contains("No music playlist \"missing\""));
    player().clearPlaylist(std::string("missing"));
    // Clearing an unknown id leaves this list alone: its current track is still 0, and becomes -1
    // only when the list itself is cleared.
    EXPECT_EQ(player().playlist("second")->currentTrack(), 0);
    player().clearPlaylist(std::string("second"));
    EXPECT_EQ(player().playlist("second")->currentTrack(), -1);
    EXPECT_EQ(player().currentPlaylistId(), PlayersMgr::BACKGROUND_MUSIC);
}

}  // namespace
