#pragma once
// The cutscene video player's playback paths: how a video's picture and sound reach the
// screen, and the steps of a playback on each path (prepare, connect, start, time, seek,
// pause, resume, volume ramp, end, tear-down) with their console lines.
//
// The path is chosen once, when the player is made: the native library's external player
// when it has one, else hardware-plane mode, which at every attach and every rebuild takes
// the first hardware video plane on offer, or the software video object when there is none.
// The cutscene logic above (fades, cues, buttons, music) drives these steps through the
// public calls and hears back through `Cutscene`.
//
//   VideoMgr player(services, cutscene);
//   player.prepare("vIntro", "basegame/res/videos/intro.flv");
//   player.connect();      // ... "playback started" reaches cutscene.playbackStarted(true)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"
#include "platform/events/ListenerHandle.h"
#include "platform/video/SoftwareVideo.h"
#include "platform/video/VideoPlane.h"
#include "platform/video/VideoStream.h"
#include "puzzleAdventure/tools/video/ExternalVideoPlayer.h"

namespace puzzleAdventure::tools::video {

/// What the playback tells the cutscene logic.
class Cutscene {
public:
    virtual ~Cutscene() = default;
    /// Playback began; `first` the first time for this video (not after a rebuild).
    virtual void playbackStarted(bool first) = 0;
    /// The file has played to its end (not during a rebuild).
    virtual void fileEnded() = 0;
    /// Whether the last cue has been handled (true without cues): a dry buffer then ends the video.
    virtual bool lastCueHandled() const { return true; }
    /// Whether the video has finished already (a further end does nothing).
    virtual bool finished() const = 0;
    /// The file is missing; the error text names the list's path.
    virtual void streamNotFound(const std::string& error) = 0;
    /// Starting failed; the video must be unloaded.
    virtual void startFailed(const std::string& error) = 0;
    /// Runs at every frame tick of the playback, after the path's own steps.
    virtual void frameTick() {}
};

class VideoMgr : public platform::Trackable {
public:
    /// The video area in the 1024 × 768 layout space.
    static constexpr platform::Rectangle DISPLAY_RECT{0, 75, 1024, 600};

    struct Services {
        ExternalVideoPlayer* native = nullptr;           ///< the library's calls and the console
        platform::video::VideoPlanes* planes = nullptr;  ///< none: no plane is ever offered
        platform::Stage* stage = nullptr;                ///< its size, resizes and frame ticks
        /// The game window's content, where the software video object goes.
        std::function<std::shared_ptr<platform::DisplayObjectContainer>()> content;
        /// The sound-effects volume (sound type 0), 0 while muted.
        std::function<double()> soundVolume;
        /// Whether the application has the focus.
        std::function<bool()> hasFocus;
        /// Whether a game runs (the wait for focus then listens for "resume_pause").
        std::function<bool()> gameRunning;
        /// The local file that plays a path of the list (`VideoList::fileToPlay`); none: the played path.
        std::function<std::string(const std::string&)> fileToPlay;
        int frameRate = 25;
    };

    VideoMgr(Services services, Cutscene& cutscene);
    ~VideoMgr();

    bool usesExternalPlayer() const { return useExternalVideoPlayer_; }

    /// Prepares the path for video `id` whose list entry gives `flvPath`.
    void prepare(const std::string& id, const std::string& flvPath);
    /// Opens the connection; playback starts when it is ready (and the application has the focus).
    void connect();
    /// Playback time in seconds.
    double time();
    void seek(double seconds);
    void pause();
    /// Asks for a resume: the next frame tick rebuilds the playback and seeks back.
    void resume();
    bool paused() const { return paused_; }
    /// Starts the closing fade's volume ramp (a stream's volume down to 0 over one second).
    void startVolumeRamp();
    /// Tears the playback down; with `unload` also shows the hidden game and lets the path go.
    void tearDown(bool unload = true);
    /// Hides every visible child of the game's content (hardware plane and external player only).
    void hideGame();

    /// A status as the platform reports it (also what the external path reports to itself).
    void onStatus(platform::video::VideoStatus status);
    /// One frame tick of the playback; the stage's ticks call it while a playback runs.
    void frameTick();

    /// For tests and the walks: what is in use now.
    platform::video::VideoStream* stream() const { return stream_.get(); }
    platform::video::SoftwareVideo* softwareVideo() const { return softwareVideo_.get(); }
    platform::video::VideoPlane* plane() const { return plane_.get(); }
    double pauseTime() const { return pauseTime_; }
    bool reCreating() const { return reCreating_; }
    std::size_t hiddenCount() const { return hiddenDisplayObjects_.size(); }
    /// The file played for the list's path: ".flv" turned ".mp4" and through the native path.
    std::string playedFile() const;
    /// The device-pixel rectangle of the video area on the current stage.
    platform::Rectangle scaledRect() const;

private:
    void console(const std::string& text);
    void choosePath(bool rebuild);
    void useFirstPlane();
    void makeSoftwareVideo();
    void onConnectionReady();
    void waitForFocus();
    void startPlayback();
    void onPlaybackStarted();
    void applyScaledRect();
    void giveBackNativeVolume();
    void rebuild();
    void startTicks();
    void stopTicks();

    Services services_;
    Cutscene& cutscene_;
    bool useExternalVideoPlayer_ = false;
    bool isExternalVideoAttached_ = false;
    std::string id_, flvPath_;
    bool prepared_ = false;
    bool paused_ = false;
    bool startedOnce_ = false;
    double pauseTime_ = 0;
    bool needResume_ = false;
    bool reCreating_ = false;
    double storedNativeVolume_ = 1;
    bool needToRestoreNativeVolume_ = false;
    double soundFadeOutVolumeDelta_ = 0;
    bool fadingOut_ = false;
    std::vector<std::shared_ptr<platform::DisplayObject>> hiddenDisplayObjects_;

    std::unique_ptr<platform::video::VideoConnection> connection_;
    std::unique_ptr<platform::video::VideoStream> stream_;
    std::shared_ptr<platform::video::VideoPlane> plane_;
    std::shared_ptr<platform::video::SoftwareVideo> softwareVideo_;
    platform::ListenerHandle ticks_, resize_, resumePause_, focusChange_;
};

}  // namespace puzzleAdventure::tools::video
