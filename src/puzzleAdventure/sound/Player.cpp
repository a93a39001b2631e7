/*
 * Plays the current playlist one track after another and remembers across players which track
 * started last. `play` and `onGapEnd` both lead to `playCurrentSound`, which picks the track and
 * hands it to `start`; the mixer's completion event then runs `onTrackComplete`, whose one-second
 * gap timer ends in `onGapEnd` and closes the circle. `currentSound_` is the held track and the
 * one the completion listener sits on, so the listener comes off before the record is replaced,
 * stopped or released. Callers use `stopCurrentSound` before `play`, because starting a track
 * leaves a running gap timer alone.
 */
#include "puzzleAdventure/sound/Player.h"

#include <cmath>

#include "platform/time/Timer.h"
#include "puzzleAdventure/sound/PrevMusicData.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/utils/timers/TimerPauseable.h"

namespace puzzleAdventure::sound {

using platform::Handler;
using sdk::events::SoundChannelDataEvent;
using sdk::managers::SoundMgr;

Player::Player()
    : gapTimer_(
          std::make_shared<sdk::utils::timers::TimerPauseable>(GAP_BETWEEN_TRACKS, tools::GameTimer::PAUSE_EVENT, 1)) {
    gapTimer_->addEventListener(platform::TimerEvent::TIMER, Handler::of(this, &Player::onGapEnd));
}

Player::~Player() {
    if (!destroyed_) destroy();
}

// An empty id means the current playlist, and a miss on it is silent; only a named miss is logged.
// The pointer leads into `playlists_`, so it must not be kept across `addPlaylist` or `destroy`.
Playlist* Player::find(const std::string& id) {
    const std::string& wanted = id.empty() ? currentId_ : id;
    for (auto& list : playlists_)
        if (list.id() == wanted) return &list;
    if (!id.empty()) LogError("No music playlist \"" + id + "\".", "Player");
    return nullptr;
}

const Playlist* Player::playlist(const std::string& id) const {
    const std::string& wanted = id.empty() ? currentId_ : id;
    for (const auto& list : playlists_)
        if (list.id() == wanted) return &list;
    return nullptr;
}

void Player::addPlaylist(const std::string& id) {
    if (destroyed_) return;
    if (playlists_.empty()) currentId_ = id;
    playlists_.emplace_back(id);
}

void Player::addTracks(const std::vector<std::string>& names, const std::string& playlistId) {
    if (Playlist* list = find(playlistId))
        for (const auto& name : names) list->addTrack(name);
}

void Player::clearPlaylist(const std::optional<std::string>& playlistId) {
    const std::string& wanted = playlistId ? *playlistId : currentId_;
    for (auto& list : playlists_)
        if (list.id() == wanted) list.clear();
}

void Player::play(int index, const std::string& playlistId, double fadeInMs, double positionMs,
                  const std::string& resumeName) {
    Playlist* list = find(playlistId);
    if (!list) return;
    list->setCurrentTrack(index);
    playCurrentSound(fadeInMs, positionMs, resumeName);
}

void Player::playCurrentSound(double fadeInMs, double positionMs, const std::string& resumeName) {
    Playlist* list = find("");
    if (!list) return;
    // An index outside the list, such as the -1 left by `clearPlaylist`, ends the call here even
    // when a resume name is given.
    std::optional<std::string> due = list->currentTrackID();
    if (!due || due->empty()) return;
    isPlaying_ = true;
    std::string& last = PrevMusicData::prevMusicName;
    bool started = false;
    if (!resumeName.empty()) {
        // Recorded as the track it is, so that the one after it follows, not this one again.
        if (auto at = list->indexOf(resumeName)) list->setCurrentTrack(*at);
        last = resumeName;
        // A position of 1234.7 resumes at 1234; a negative, infinite or NaN one at 0.
        const double from = std::isfinite(positionMs) && positionMs > 0 ? std::floor(positionMs) : 0;
        started = start(resumeName, from, fadeInMs);
    } else {
        // With tracks A and B, index 0 and A heard last, the index moves to 1 and B starts. A list
        // of A alone steps from 0 back to 0, so A repeats.
        if (*due == last) {
            list->next();
            due = list->currentTrackID();
        }
        last = due.value_or("");
        started = !last.empty() && start(last, 0, fadeInMs);
    }
    // The rest of the list, each once: one bad entry does not silence the scene.
    for (size_t tried = 1; !started && tried < list->tracks().size(); ++tried) {
        list->next();
        std::optional<std::string> name = list->currentTrackID();
        if (!name || name->empty()) continue;
        last = *name;
        started = start(*name, 0, fadeInMs);
    }
    if (!started) isPlaying_ = false;
}

bool Player::start(const std::string& name, double positionMs, double fadeInMs) {
    // Must precede the assignment below: it takes the listener off the old record, which is out of
    // reach once `currentSound_` is overwritten.
    listenForEnd(false);
    SoundMgr& mixer = SoundMgr::GetInstance();
    currentSound_ = mixer.PlaySound(name, positionMs, 1, MUSIC_SOUND_TYPE, fadeInMs);
    if (!currentSound_) {
        // Without a device nothing can play, and that was said once at start-up.
        if (mixer.soundCardAvailable()) LogError("Music track \"" + name + "\" can't be played.", "Player");
        return false;
    }
    listenForEnd(true);
    return true;
}

void Player::listenForEnd(bool on) {
    if (!currentSound_) return;
    Handler handler = Handler::of(this, &Player::onTrackComplete);
    if (on) currentSound_->addEventListener(SoundChannelDataEvent::PLAYBACK_COMPLETE, handler);
    else currentSound_->removeEventListener(SoundChannelDataEvent::PLAYBACK_COMPLETE, handler);
}

// Completion events of a record no longer held are ignored. The playlist index stays on the ended
// track during the gap; `onGapEnd` moves it.
void Player::onTrackComplete(platform::Event& event) {
    if (!currentSound_ || event.currentTarget() != currentSound_.get()) return;
    listenForEnd(false);
    currentSound_.reset();
    gapTimer_->reset();
    gapTimer_->start();
}

void Player::onGapEnd(platform::Event&) {
    gapTimer_->reset();
    if (Playlist* list = find("")) list->next();
    playCurrentSound();
}

bool Player::inGap() const { return gapTimer_ && (gapTimer_->running() || gapTimer_->paused()); }

void Player::stopCurrentSound(double fadeOutMs) {
    if (gapTimer_) gapTimer_->reset();
    if (!currentSound_) return;
    // Off before the stop, so that ending the track here can't count as its completion and start a
    // new gap.
    listenForEnd(false);
    SoundMgr::GetInstance().StopSound(currentSound_, fadeOutMs);
}

std::optional<MusicPosition> Player::getPositionSound() const {
    if (!currentSound_ || currentSound_->soundName().empty()) return std::nullopt;
    const auto& channel = currentSound_->soundChannel();
    if (!channel || !channel->active()) return std::nullopt;
    // The track that sounds: the list may already be the next room's, not yet played.
    return MusicPosition{currentSound_->soundName(), currentSound_->position()};
}

void Player::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    playlists_.clear();
    currentId_.clear();
    if (gapTimer_) {
        gapTimer_->Destroy();
        gapTimer_.reset();
    }
    if (currentSound_) {
        // `gapTimer_` is null by now and `onTrackComplete` uses it unchecked, so the listener has
        // to go before the stop.
        listenForEnd(false);
        SoundMgr::GetInstance().StopSound(currentSound_);
        currentSound_.reset();
    }
}

}  // namespace puzzleAdventure::sound
