#pragma once
// The cutscene player: one video at a time over the game window, with its container, black
// background, fader, subtitle box and the continue and skip buttons. It reads the video's cue
// document to show one line per scene, fades in and out in one of four ways, stops and restarts
// the music as the caller asks, pauses with the game, sends the goal change a listed video
// brings, and sends "playback_started" and "playback_finished" on itself. The picture and sound
// go through the playback paths (`VideoMgr`); what it needs of the running game comes through
// `Hooks`, so that nothing here reaches above the tools.
//
//   auto& videos = CutscenePlayer::getInstance();
//   videos.attachVideo(roomClip, "vIntro", true, 1, 1, CutscenePlayer::USE_BOTH_FADE_EFFECTS);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerHandle.h"
#include "platform/time/Scheduler.h"
#include "puzzleAdventure/tools/video/CuePoints.h"
#include "puzzleAdventure/tools/video/VideoMgr.h"
#include "sdk/data/Xml.h"
#include "sdk/utils/timers/TimerContinuing.h"

namespace platform {
class TextField;
}

namespace puzzleAdventure::tools::video {

/// "playback_started" and "playback_finished" of the player; `id` names the video.
class VideoPlaybackEvent : public platform::Event {
public:
    static constexpr const char* PLAYBACK_STARTED = "playback_started";
    static constexpr const char* PLAYBACK_FINISHED = "playback_finished";
    VideoPlaybackEvent(std::string type, std::string videoId) : Event(std::move(type)), id(std::move(videoId)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<VideoPlaybackEvent>(*this); }
    std::string id;
};

class CutscenePlayer : public platform::EventDispatcher, public Cutscene {
public:
    static constexpr const char* VIDEO_FADER_CLASS_NAME = "videoFader";
    static constexpr int NO_FADE_EFFECTS = 0;
    static constexpr int USE_FADE_IN_EFFECT = 1;
    static constexpr int USE_FADE_OUT_EFFECT = 2;
    static constexpr int USE_BOTH_FADE_EFFECTS = 3;
    static constexpr const char* PLAYBACK_STARTED = "playback_started";
    static constexpr const char* PLAYBACK_FINISHED = "playback_finished";
    static constexpr double PAUSE_INIT_DELAY = 100;
    static constexpr double TEXT_POSITION = 668;
    static constexpr double SUBTITLES_FIELD_HEIGHT = 75;
    static constexpr double TEXT_FADE_IN_TIME = 320;
    static constexpr double TEXT_FADE_OUT_TIME = 560;
    static constexpr double VIDEO_FADE_IN_TIME = 800;
    static constexpr double VIDEO_FADE_OUT_TIME = 1000;
    static constexpr double CONTAINER_FADE_OUT_TIME = 500;
    static constexpr double MUSIC_FADE_TIME = 3000;
    static constexpr double SHOW_BUTTONS_DELAY = 6000;
    static constexpr double SHOW_BUTTONS_TIME = 1500;
    static constexpr double BTN_SKIP_X = -55;
    static constexpr double BTN_SKIP_Y = 25;

    /// What the player asks of the running game. Every hook may be left empty.
    struct Hooks {
        /// The game window's content: the player's elements go on top of it.
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> content;
        /// A new instance of a symbol of the "videoPlayer" package; none when it lacks it.
        std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)> symbol;
        std::function<std::string(const std::string& section, const std::string& key)> getString;
        std::function<std::string()> languagePrefix;
        std::function<bool()> hasFocus, gameRunning, gamePaused, chapter, cheatMode;
        /// Sound type 3's volume, and both music types (3 and 1) set together.
        std::function<double()> musicVolume;
        std::function<void(double)> setMusicVolume;
        /// The music player: whether it plays, its track stopped over `ms`, its restart
        /// (the first track of its playlist with a 1000 ms fade-in); false when the start failed.
        std::function<bool()> musicPlaying;
        std::function<void(double ms)> stopMusic;
        std::function<bool()> restartMusic;
        /// The active location: its items on or off, its ambient sound on or off.
        std::function<void(bool)> enableRoomItems;
        std::function<void(bool)> ambientSound;
        /// The panel shows the current goal again.
        std::function<void()> restartGoal;
        /// The pause screen back on top of the game.
        std::function<void()> swapPauseDlg;
        /// Where the keys arrive (the stage): F5 skips in builds with the developer keys.
        std::function<platform::EventDispatcher*()> keys;
        /// The log line of every step the walks follow.
        std::function<void(const std::string&)> log;
    };

    static CutscenePlayer& getInstance();
    /// What makes the playback services; asked at every attach, since the platform's runtime
    /// (its stage and video planes) may be a new one from one video to the next.
    using ServicesSource = std::function<VideoMgr::Services()>;

    /// The instance made on the first call takes the hooks and the playback services given here.
    static void configure(Hooks hooks, ServicesSource services);

    CutscenePlayer(Hooks hooks, ServicesSource services);
    ~CutscenePlayer() override;

    /// Plays video `id` (see the class comment). An id the list lacks raises std::runtime_error
    /// "Can't load video \"id\"." after any previous video was unloaded; nothing has changed.
    void attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>& content, const std::string& id,
                     bool bPlayMusic = false, double musicDecPercent = 1, double musicDecPercentOnText = 1,
                     int useFadeEffects = NO_FADE_EFFECTS, std::function<void()> callback = nullptr);
    /// Ends the current video at once: no "playback_finished"; its callback runs.
    void unloadVideo();
    bool isVideoAttached() const { return attached_; }
    bool isVideoStarted() const { return attached_ && state_.playbackStarted; }
    const std::string& videoId() const { return id_; }
    void pause();
    void resume();

    /// The buttons' presses, as the pointer going down on them does.
    void pressContinue();
    void pressSkip();

    // For tests and the walks.
    platform::Sprite* continueButton() const { return btnContinue_.get(); }
    platform::Sprite* skipButton() const { return btnSkip_.get(); }
    platform::DisplayObjectContainer* subtitles() const { return subtitles_.get(); }
    platform::DisplayObject* fader() const { return fader_.get(); }
    int lastCuePoint() const { return lastCuePoint_; }
    /// The playback of the attached video; none without one.
    VideoMgr* paths() { return paths_.get(); }

    // What the playback paths tell.
    void playbackStarted(bool first) override;
    void fileEnded() override;
    bool lastCueHandled() const override;
    bool finished() const override { return state_.playbackFinished; }
    void streamNotFound(const std::string& error) override;
    void startFailed(const std::string& error) override;
    void frameTick() override;

private:
    struct VideoState {
        bool paused = false, playbackStarted = false, playbackFinished = false, pauseHandlerInited = false,
             fadeOutStarted = false;
    };
    struct Button {
        std::shared_ptr<platform::Sprite> sprite;
        bool enabled = false;
    };

    void log(const std::string& text) const;
    std::shared_ptr<platform::DisplayObject> symbol(const std::string& name) const;
    std::shared_ptr<platform::DisplayObjectContainer> content() const;
    void putOnTop(const std::shared_ptr<platform::DisplayObject>& object) const;
    void remove(std::shared_ptr<platform::DisplayObject>& object) const;
    void fade(const std::shared_ptr<platform::DisplayObject>& object, double alpha, double ms,
              std::function<void()> done = nullptr);
    void stopFade(const std::shared_ptr<platform::DisplayObject>& object) const;

    void makeBlackBackground();
    std::shared_ptr<platform::DisplayObject> ensureFader();
    void connect();
    void makeButtons();
    std::shared_ptr<platform::Sprite> makeButton(const std::string& symbolName, const std::string& name,
                                                 const std::string& text, std::function<void()> pressed);
    void showButtons();
    void handleCue(int n);
    void setSubtitle(const std::string& text);
    static std::shared_ptr<platform::TextField> findTextField(platform::DisplayObjectContainer& box);
    void showSubtitles();
    void fadeOutSubtitles();
    void musicStep(double factor);
    void resetMusic();
    void installPauseHandling();
    void skip();
    void endSequence();
    void sendFinished();
    void onGamePause(platform::Event& event);

    Hooks hooks_;
    ServicesSource services_;
    std::unique_ptr<VideoMgr> paths_;

    bool attached_ = false;
    unsigned generation_ = 0;  // one per attached video
    std::string id_;
    VideoState state_;
    std::vector<CuePoint> cues_;
    std::vector<bool> handled_;
    int lastCuePoint_ = -1;
    std::shared_ptr<sdk::data::Xml> strings_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::DisplayObjectContainer> subtitles_;
    std::weak_ptr<platform::TextField> subtitleField_;
    std::shared_ptr<platform::Sprite> btnContinue_, btnSkip_;
    bool continueEnabled_ = false, skipEnabled_ = false;
    std::shared_ptr<platform::DisplayObject> fader_, black_;
    std::unique_ptr<sdk::utils::timers::TimerContinuing> buttonsTimer_;
    double prevMusicVolume_ = 1;
    double musicDecPercent_ = 1, musicDecPercentOnText_ = 1;
    bool bPlayMusic_ = false;
    int useFadeEffects_ = 0;
    bool isMusicVolumeReset_ = false;
    bool buttonsShown_ = false;
    bool isGoals_ = false;
    std::function<void()> callback_;
    platform::Scheduler::CallId pauseInitCall_{};
    bool pauseInitPending_ = false;
    std::unique_ptr<platform::Lifetime> videoLife_ = std::make_unique<platform::Lifetime>();
    platform::ListenerHandle gamePause_, focusChange_, f5_;
};

}  // namespace puzzleAdventure::tools::video
