/*
 * Plays a video over one of three paths: the native library's own player, a hardware video plane,
 * or a software picture in the display tree. `prepare` must come first; `connect` then leads
 * through status messages to `startPlayback`, and frame ticks drive the cutscene, a pending resume
 * and the closing volume ramp. Pausing stores the position. Resuming only sets a flag, and a later
 * tick tears the playback down, builds it again and seeks to that position.
 */
#include "puzzleAdventure/tools/video/VideoMgr.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/events/Event.h"
#include "puzzleAdventure/tools/video/VideoList.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::tools::video {

using platform::video::VideoStatus;

namespace {
constexpr const char* kTag = "puzzleAdventure.tools.video::VideoMgr";

std::string seconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}
}  // namespace

VideoMgr::VideoMgr(Services services, Cutscene& cutscene) : services_(std::move(services)), cutscene_(cutscene) {
    // A true `useExternalVideoPlayer_` implies that `services_.native` is set, which is why the
    // native branches further down use the pointer without a test.
    useExternalVideoPlayer_ = services_.native && services_.native->hasExternalVideoPlayer();
    if (!useExternalVideoPlayer_) {
        console("Hardware video plane mode");
        // Guarded, never removed: the planes may outlive the player or go first (the program's end).
        if (services_.planes)
            services_.planes->setAvailabilityHandler([this, alive = lifetime().watch()](bool available) {
                if (alive.expired()) return;
                console(std::string("Hardware video planes ") + (available ? "available" : "unavailable"));
            });
    }
}

VideoMgr::~VideoMgr() {
    tearDown(true);
    // Ended last, after the tear-down has dropped the listeners; the availability handler watches
    // this lifetime and does nothing once it has expired.
    lifetime_.end();
}

void VideoMgr::console(const std::string& text) {
    if (services_.native) services_.native->logConsoleMessage(text);
}

platform::Rectangle VideoMgr::scaledRect() const {
    // `DISPLAY_RECT` is laid out on an area of 1024 by 768, and each axis scales on its own: on a
    // stage of 2048 by 768, x and width double while y and height stay. Without a stage both
    // factors are 1.
    double w = services_.stage ? services_.stage->stageWidth() : 1024;
    double h = services_.stage ? services_.stage->stageHeight() : 768;
    return {DISPLAY_RECT.x * w / 1024, DISPLAY_RECT.y * h / 768, DISPLAY_RECT.width * w / 1024,
            DISPLAY_RECT.height * h / 768};
}

std::string VideoMgr::playedFile() const {
    return services_.fileToPlay ? services_.fileToPlay(flvPath_) : VideoList::playedPath(flvPath_);
}

// --- prepare -------------------------------------------------------------------------------

void VideoMgr::prepare(const std::string& id, const std::string& flvPath) {
    // The whole state of the previous video is reset here; a leftover `pauseTime_`, for one, would
    // make the new video seek as soon as it starts.
    id_ = id;
    flvPath_ = flvPath;
    prepared_ = true;
    startedOnce_ = false;
    paused_ = false;
    pauseTime_ = 0;
    needResume_ = false;
    reCreating_ = false;
    fadingOut_ = false;
    soundFadeOutVolumeDelta_ = 0;
    if (useExternalVideoPlayer_) {
        console("Play " + id + " using native video player");
        applyScaledRect();
        return;
    }
    choosePath(false);
    if (services_.stage)
        resize_ =
            services_.stage->listen(platform::Event::RESIZE, *this, [this](platform::Event&) { applyScaledRect(); });
}

void VideoMgr::choosePath(bool rebuild) {
    // Asked again at each rebuild, so a video may move between a plane and the software picture
    // across a pause. `rebuild` changes only the log line.
    if (services_.planes && !services_.planes->list().empty()) {
        useFirstPlane();
    } else {
        if (rebuild) console("Re-create software video");
        else console("Play " + id_ + " using software video");
        makeSoftwareVideo();
    }
    // While this is set, `pause` returns early and stores no position.
    paused_ = true;  // until the playback starts
}

void VideoMgr::useFirstPlane() {
    plane_ = services_.planes->list().front();
    console("Play " + id_ + " using hardware video plane 0");
    plane_->setRenderStateHandler([this](const std::string& state) {
        console("Video plane render state: " + state);
        applyScaledRect();
    });
    applyScaledRect();
}

void VideoMgr::makeSoftwareVideo() {
    softwareVideo_ =
        std::make_shared<platform::video::SoftwareVideo>(int(DISPLAY_RECT.width), int(DISPLAY_RECT.height));
    softwareVideo_->setName("softwareVideo");
    if (auto content = services_.content ? services_.content() : nullptr) content->addChild(softwareVideo_);
}

void VideoMgr::applyScaledRect() {
    platform::Rectangle r = scaledRect();
    if (useExternalVideoPlayer_) {
        if (services_.native) services_.native->setExternalVideoViewport(r.x, r.y, r.width, r.height);
    } else if (plane_) {
        plane_->setViewport(r);
    }
}

// --- connect and start ---------------------------------------------------------------------

void VideoMgr::connect() {
    if (!prepared_) return;
    if (useExternalVideoPlayer_) {
        // This path opens no connection, so the ready status is raised directly and both kinds of
        // playback go on in `onConnectionReady`.
        onStatus(VideoStatus::ConnectionReady);
        return;
    }
    connection_ = std::make_unique<platform::video::VideoConnection>();
    // Set before `connect`, so that a status sent during that call is not missed.
    connection_->setStatusHandler([this](VideoStatus status) { onStatus(status); });
    connection_->connect();
}

void VideoMgr::onConnectionReady() {
    if (!useExternalVideoPlayer_) {
        stream_ = std::make_unique<platform::video::VideoStream>();
        stream_->setStatusHandler([this](VideoStatus status) { onStatus(status); });
        stream_->setBufferTime(1);
        stream_->setVolume(services_.soundVolume ? services_.soundVolume() : 1);
        if (plane_) stream_->attach(plane_.get());
        else if (softwareVideo_) {
            stream_->attach(softwareVideo_.get());
            softwareVideo_->setHeight(DISPLAY_RECT.height);
            softwareVideo_->setY(DISPLAY_RECT.y);
        }
    }
    // An empty focus hook counts as having the focus.
    if (!services_.hasFocus || services_.hasFocus()) startPlayback();
    else waitForFocus();
}

void VideoMgr::waitForFocus() {
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    auto go = [this](platform::Event&) {
        // Both handles are dropped before the start, so a further event can't start the playback a
        // second time.
        resumePause_.reset();
        focusChange_.reset();
        startPlayback();
    };
    // Just one event is awaited: the end of the pause while the game runs, otherwise the change of
    // focus.
    if (services_.gameRunning && services_.gameRunning()) resumePause_ = bus.listen("resume_pause", *this, go);
    else focusChange_ = bus.listen("focus_change", *this, go);
}

void VideoMgr::startPlayback() {
    // The mapped path may be absolute, for instance in the expansion's folder, so the check below
    // is made on `flvPath_`, the list's own text.
    const std::string path = playedFile();
    try {
        console("Start playback of " + path);
        startTicks();
        // The list is content: its paths never name a URL nor leave the resource folder.
        if (!VideoList::isSafePath(flvPath_)) throw std::runtime_error("the path is refused");
        const double soundVolume = services_.soundVolume ? services_.soundVolume() : 1;
        if (useExternalVideoPlayer_) {
            services_.native->setVideoVolume(soundVolume);
            isExternalVideoAttached_ = true;
            services_.native->playExternalVideo(path);
            // No status handler is attached to the native player, so its start is reported by
            // hand.
            onStatus(VideoStatus::PlaybackStarted);
        } else {
            // The flag keeps a repeated start from storing the already lowered volume as the one
            // to give back. With 0.8 stored and a sound volume of 0.5, the smaller value, 0.5, is
            // set; with 0.3 stored it stays at 0.3.
            if (!needToRestoreNativeVolume_ && services_.native) {
                storedNativeVolume_ = services_.native->getVideoVolume();
                needToRestoreNativeVolume_ = true;
                services_.native->setVideoVolume(std::min(storedNativeVolume_, soundVolume));
            }
            if (!stream_) throw std::runtime_error("no stream");
            stream_->play(path);
        }
        paused_ = false;
    } catch (const std::exception& e) {
        // A refused path and a missing stream end here too. `paused_` keeps its value, and the
        // cutscene decides what follows.
        sdk::managers::LogMgr::GetInstance().LogError("Can't play video \"" + path + "\": " + e.what(), kTag);
        cutscene_.startFailed(e.what());
    }
}

void VideoMgr::onStatus(VideoStatus status) {
    console(std::string("VideoMgr: ") + platform::video::statusCode(status));
    switch (status) {
        case VideoStatus::ConnectionReady: onConnectionReady(); break;
        case VideoStatus::PlaybackStarted: onPlaybackStarted(); break;
        case VideoStatus::PlaybackStopped:
            // From the start of a rebuild until the new playback has started, `reCreating_` is set
            // and a stop does not count as the end of the file.
            if (!cutscene_.finished() && !reCreating_) cutscene_.fileEnded();
            break;
        case VideoStatus::BufferEmpty:
            // An empty buffer is taken as the end only when the last cue has been handled; before
            // that it is ignored as a stall.
            if (cutscene_.lastCueHandled()) {
                if (!cutscene_.finished()) cutscene_.fileEnded();
                if (softwareVideo_) softwareVideo_->setVisible(false);
            }
            break;
        case VideoStatus::StreamNotFound:
            sdk::managers::LogMgr::GetInstance().LogError("StreamNotFound " + flvPath_, kTag);
            // The file may exist and still not play: the decoder says why.
            if (std::string why = stream_ ? stream_->error() : std::string(); !why.empty())
                sdk::managers::LogMgr::GetInstance().LogError("Video \"" + id_ + "\" (" + flvPath_ + "): " + why, kTag);
            cutscene_.streamNotFound("StreamNotFound " + flvPath_);
            break;
    }
}

void VideoMgr::onPlaybackStarted() {
    // This runs again after each rebuild, with `first` false, so the game is hidden once and the
    // cutscene can tell a start from a resume.
    const bool first = !startedOnce_;
    startedOnce_ = true;
    // The software picture is itself a child of the content, so hiding the children would hide the
    // video as well.
    if (first && (useExternalVideoPlayer_ || plane_)) hideGame();
    cutscene_.playbackStarted(first);
    // Zero means that no position is stored. Paused at 12.5 and rebuilt with the stream at 0, the
    // playback seeks to 12.5 and the stored position is cleared.
    if (pauseTime_ != 0) {
        if (!useExternalVideoPlayer_ && stream_ && stream_->time() < pauseTime_) {
            console("seek to " + seconds(pauseTime_));
            stream_->seek(pauseTime_);
            pauseTime_ = 0;
        } else if (useExternalVideoPlayer_) {
            console("seek native video to " + seconds(pauseTime_));
            services_.native->seekExternalVideo(pauseTime_);
            pauseTime_ = 0;
        }
    }
    reCreating_ = false;
}

void VideoMgr::hideGame() {
    auto content = services_.content ? services_.content() : nullptr;
    if (!content) return;
    console("Hide game");
    for (int i = 0; i < content->numChildren(); ++i) {
        auto child = content->getChildAt(i);
        // Children that are already invisible are not recorded, so the tear-down won't show
        // something the game had hidden itself.
        if (!child || !child->visible()) continue;
        child->setVisible(false);
        hiddenDisplayObjects_.push_back(child);
    }
}

// --- time, seek, pause, resume ---------------------------------------------------------------

double VideoMgr::time() {
    if (useExternalVideoPlayer_) return services_.native->getExternalVideoTime();
    // Zero is also the answer while there is no stream, so it doesn't prove that the video has
    // started.
    return stream_ ? stream_->time() : 0;
}

void VideoMgr::seek(double to) {
    if (useExternalVideoPlayer_) services_.native->seekExternalVideo(to);
    else if (stream_) stream_->seek(to);
}

void VideoMgr::pause() {
    if (paused_) return;
    if (useExternalVideoPlayer_) {
        console("Pause video");
        pauseTime_ = services_.native->getExternalVideoTime();
        services_.native->pauseExternalVideo();
        paused_ = true;
        return;
    }
    if (!stream_) return;
    console("Pause video");
    paused_ = true;
    pauseTime_ = stream_->time();
    stream_->pause();
    // The native volume goes back for the length of the pause; `startPlayback` stores and lowers
    // it afresh after the rebuild.
    giveBackNativeVolume();
}

void VideoMgr::resume() {
    if (!paused_) return;
    console("Resume video");
    // `paused_` stays set until `frameTick` sees both flags and calls `rebuild`, so a resume takes
    // effect only while the ticks run.
    needResume_ = true;
}

void VideoMgr::giveBackNativeVolume() {
    if (!needToRestoreNativeVolume_) return;
    if (services_.native) services_.native->setVideoVolume(storedNativeVolume_);
    needToRestoreNativeVolume_ = false;
}

void VideoMgr::rebuild() {
    needResume_ = false;
    reCreating_ = true;
    // This partial tear-down leaves `prepared_` set, without which `connect` below would return at
    // once, and keeps the game hidden.
    tearDown(false);
    // The old picture target has to go before `choosePath`: a `plane_` left over would be
    // preferred to a new software picture in `onConnectionReady`.
    if (plane_) {
        plane_->setRenderStateHandler(nullptr);
        console("Release hardware video plane");
        plane_.reset();
    } else if (softwareVideo_) {
        console("Destroy softare video");
        if (auto* parent = softwareVideo_->parent()) parent->removeChild(softwareVideo_.get());
        softwareVideo_.reset();
    }
    if (useExternalVideoPlayer_) {
        console("Will use native video player");
        applyScaledRect();
    } else {
        choosePath(true);
    }
    connect();
    // On the stream paths `choosePath` has set this again. Clearing it lets ticks reach the
    // cutscene even while the start still waits for the connection or the focus.
    paused_ = false;
}

// --- frame ticks and the closing ramp ---------------------------------------------------------

void VideoMgr::startTicks() {
    // A listener already in place is kept, so the start after a rebuild doesn't double the ticks.
    if (ticks_.connected() || !services_.stage) return;
    ticks_ = services_.stage->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { frameTick(); });
}

void VideoMgr::stopTicks() { ticks_.reset(); }

void VideoMgr::frameTick() {
    // The end of a native video is found by polling it on each frame and is then sent through the
    // same status as a stream's stop. Once the cutscene is finished the polling ceases, so the end
    // isn't reported again.
    if (useExternalVideoPlayer_ && isExternalVideoAttached_ && !paused_ && !cutscene_.finished() &&
        services_.native->isExternalVideoCompleted()) {
        console("native video is completed");
        onStatus(VideoStatus::PlaybackStopped);
        return;
    }
    if (paused_ && needResume_) {
        rebuild();
        return;
    }
    // During the closing ramp the cutscene gets no ticks, even after the volume has reached zero.
    // While paused, the volume is left as it is.
    if (fadingOut_ && !paused_) {
        if (soundFadeOutVolumeDelta_ > 0 && stream_) {
            double v = stream_->volume() - soundFadeOutVolumeDelta_;
            if (v <= 0) {
                stream_->setVolume(0);
                soundFadeOutVolumeDelta_ = 0;
                stopTicks();
            } else {
                stream_->setVolume(v);
            }
        }
        return;
    }
    cutscene_.frameTick();
}

void VideoMgr::startVolumeRamp() {
    // Set before the early return, so the cutscene's ticks cease on the native path too, where
    // there is no stream volume to lower.
    fadingOut_ = true;
    if (useExternalVideoPlayer_ || !stream_ || stream_->volume() <= 0) return;
    // The ramp is spread over 1000 ms: at a frame rate of 30 it takes 30 ticks, and a volume of
    // 0.6 drops by 0.02 on each. The lower bound of 1 keeps the division below from dividing by
    // zero.
    const int ticks = std::max(1, static_cast<int>(1000 * services_.frameRate * 0.001));
    soundFadeOutVolumeDelta_ = stream_->volume() / ticks;
    startTicks();
}

// --- tear-down ------------------------------------------------------------------------------

void VideoMgr::tearDown(bool unload) {
    if (isExternalVideoAttached_) {
        services_.native->stopExternalVideo();
        isExternalVideoAttached_ = false;
    }
    if (stream_) {
        // The stream is detached and loses its handler before `close`, so that closing can't
        // report a stop that `onStatus` would take for the end of the file.
        stream_->attach(nullptr);
        stream_->setStatusHandler(nullptr);
        stream_->close();
        stream_.reset();
        giveBackNativeVolume();
    }
    if (connection_) {
        connection_->close();
        connection_.reset();
    }
    // A rebuild needs only the playback ended; the ticks in particular must go on, and the
    // listeners stay.
    if (!unload) return;
    resumePause_.reset();
    focusChange_.reset();
    stopTicks();
    // A repeated unload ends here, so the destructor may follow an earlier one without showing the
    // game or releasing the picture twice.
    if (!prepared_) return;
    prepared_ = false;
    if (useExternalVideoPlayer_ || plane_) {
        if (!hiddenDisplayObjects_.empty()) {
            console("Show game, display objects: " + std::to_string(hiddenDisplayObjects_.size()));
            // Exactly the children recorded by `hideGame` come back, and the list is emptied for
            // the next video.
            for (auto& shown : hiddenDisplayObjects_) shown->setVisible(true);
            hiddenDisplayObjects_.clear();
        }
        resize_.reset();
    }
    resize_.reset();
    if (useExternalVideoPlayer_) {
        console("Destroy native video player");
    } else if (plane_) {
        // The plane comes from the services' list and can be taken again for another video, so the
        // handler, which holds `this`, must not stay on it.
        plane_->setRenderStateHandler(nullptr);
        plane_->clearPicture();
        console("Release hardware video plane");
        plane_.reset();
    } else if (softwareVideo_) {
        console("Destroy softare video");
        if (auto* parent = softwareVideo_->parent()) parent->removeChild(softwareVideo_.get());
        softwareVideo_.reset();
    }
    fadingOut_ = false;
    soundFadeOutVolumeDelta_ = 0;
}

}  // namespace puzzleAdventure::tools::video
