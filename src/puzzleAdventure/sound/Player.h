#pragma once
// The game's background music: one playlist at a time, tracks one after the
// other with a second of silence between them, the list repeating from its
// start. A track due that was the last one started is passed over for the next,
// so entering a scene never restarts what was just heard. Music plays under the
// game-music sound type (paused with the game); the gap stands still while the
// game is paused.
//
//   Player& music = PlayersMgr::instance().musicPlayer();
//   music.clearPlaylist();
//   music.addTracks({"Music3", "Music4"});
//   music.stopCurrentSound();
//   music.play(0, "", 4500);                      // fades in over 4.5 s
//   auto where = music.getPositionSound();        // {track, ms} while it sounds
//   music.play(0, "", 4500, where->ms, where->track);  // resumes there later
//
// A track that cannot start (unknown name, no file, no free channel) is logged
// and the next one of the list is tried; when none starts the player is not
// playing, so the next scene starts its own list.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "puzzleAdventure/sound/MusicPosition.h"
#include "puzzleAdventure/sound/Playlist.h"
#include "sdk/core/BaseObject.h"
#include "sdk/managers/SoundMgr.h"

namespace sdk::utils::timers {
class TimerPauseable;
}

namespace puzzleAdventure::sound {

class Player : public sdk::core::BaseObject {
public:
    static constexpr double GAP_BETWEEN_TRACKS = 1000;
    /// The sound type music plays under: the game's music (the options' music level, paused with the game).
    static constexpr int MUSIC_SOUND_TYPE = 3;

    Player();
    ~Player() override;

    /// Appends an empty playlist; the first one added is the current one.
    void addPlaylist(const std::string& id);
    /// Appends each name not already held to that playlist ("" the current one).
    void addTracks(const std::vector<std::string>& names, const std::string& playlistId = "");
    /// Empties that playlist (none: the current one) and sets its index to -1.
    void clearPlaylist(const std::optional<std::string>& playlistId = std::nullopt);
    /// Sets that playlist's index (unchecked), then starts the current playlist's track.
    /// `positionMs` (whole milliseconds) counts only with a `resumeName`.
    void play(int index = 0, const std::string& playlistId = "", double fadeInMs = 0, double positionMs = 0,
              const std::string& resumeName = "");
    void playCurrentSound(double fadeInMs = 0, double positionMs = 0, const std::string& resumeName = "");
    /// Ends a gap; fades the held track out (0: at once). The track stays held through its fade,
    /// and a second stop ends the fade at once. Leaves `isPlaying` as it is.
    void stopCurrentSound(double fadeOutMs = 0);
    /// The sounding track (whatever the list now holds) and its live position, while one sounds
    /// (not during a gap, after a stop has released it, or while the game is paused).
    std::optional<MusicPosition> getPositionSound() const;

    /// Set when a track starts; callers clear it so that the next scene's list starts at once.
    bool isPlaying() const { return isPlaying_; }
    void setPlaying(bool playing) { isPlaying_ = playing; }

    /// Drops the playlists and the gap, stops the track at once. Not used again after.
    void destroy();

    const Playlist* playlist(const std::string& id = "") const;
    const std::string& currentPlaylistId() const { return currentId_; }
    const sdk::managers::SoundMgr::SoundRecord& currentSound() const { return currentSound_; }
    bool inGap() const;

private:
    Playlist* find(const std::string& id);
    /// Starts one track; answers whether a sound came back.
    bool start(const std::string& name, double positionMs, double fadeInMs);
    void listenForEnd(bool on);
    void onTrackComplete(platform::Event& event);
    void onGapEnd(platform::Event& event);

    std::vector<Playlist> playlists_;
    std::string currentId_;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> gapTimer_;
    bool isPlaying_ = false;
    sdk::managers::SoundMgr::SoundRecord currentSound_;
    bool destroyed_ = false;
};

}  // namespace puzzleAdventure::sound
