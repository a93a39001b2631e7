#pragma once
// A local-file connection and the stream that plays one video file on it.
//
// The file is read and decoded on a worker thread (`MediaDecoder`); everything here runs on
// the main thread. Statuses reach their handler from the call queue, between frame ticks,
// never from inside a call on the stream. The stream's time follows the sound the mixer has
// taken while the clip's sound plays on the real clock, else the platform clock (the fake one
// in tests); pictures are shown when their time has come, and under the fake clock the main
// thread waits for the worker so that a run repeats exactly.
//
// Implemented:
//  [x] connect (local files only): "connection ready" on the next turn.
//  [x] play, pause (the time holds), seek (to the key frame before, decoding forward), time,
//      volume, buffer time, close; attached to a software video object or a plane.
//  [x] "playback started" once the first picture is decoded, "playback stopped" then
//      "buffer empty" at the end of the file, "stream not found" when it cannot be opened.
//  [x] The sound through the mixer when a sound device is open: a channel of its own beside
//      the music, at the stream's volume, fed from the decoder by the mixer's thread; the
//      picture follows the sound's clock (on the real clock; the fake one keeps its own).
// Missing:
//  [ ] Buffer time is kept but does not change how far ahead the worker decodes.
//  [ ] A buffer that runs dry midway (a slow disk) stalls the picture but reports nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/sound/SoundChannel.h"
#include "platform/video/VideoSink.h"
#include "platform/video/VideoStatus.h"

namespace platform::video {

class MediaDecoder;

class VideoConnection {
public:
    ~VideoConnection();
    /// Opens the connection in local-file mode; "connection ready" follows on the next turn.
    void connect();
    void close();
    bool connected() const { return connected_; }
    void setStatusHandler(std::function<void(VideoStatus)> handler) { onStatus_ = std::move(handler); }

private:
    bool connected_ = false;
    std::function<void(VideoStatus)> onStatus_;
    std::unique_ptr<Lifetime> pending_;
};

class VideoStream {
public:
    VideoStream();
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    void setStatusHandler(std::function<void(VideoStatus)> handler) { onStatus_ = std::move(handler); }
    void setBufferTime(double seconds) { bufferTime_ = seconds; }
    double bufferTime() const { return bufferTime_; }
    /// 0 to 1.
    void setVolume(double volume);
    double volume() const { return volume_; }

    /// Where the pictures go; none to detach (the sink is told to clear).
    void attach(VideoSink* sink);
    VideoSink* sink() const { return sink_; }

    /// Opens `path` and plays it from the start.
    void play(const std::string& path);
    void pause();
    void resume();
    bool paused() const { return paused_; }
    void seek(double seconds);
    /// Seconds from the start of the file.
    double time() const;
    /// The file's length once known, else 0.
    double duration() const;
    /// Stops, lets the file go and reports nothing more.
    void close();

    /// Why the file cannot play, once "stream not found" was reported; else empty.
    std::string error() const;
    /// Whether a clip with sound shows its pictures at the sound's clock (the default on the
    /// real clock) or at the platform clock (the default under the fake one).
    void setClockFollowsSound(bool on) { followSound_ = on; }

    /// The mixer channel of the video's sound while it plays, else none.
    const SoundChannel* soundChannel() const { return sound_.get(); }

    /// Runs one step of the stream at once (the call queue runs it every few milliseconds).
    void pump();

private:
    enum class Phase { Idle, Opening, Playing, Ended, Failed };
    void schedule();
    void report(VideoStatus status);
    void followSoundClock();
    void startSound();
    void feedSound();
    void stopSound();
    struct SoundFeed;

    std::function<void(VideoStatus)> onStatus_;
    std::unique_ptr<MediaDecoder> decoder_;
    VideoSink* sink_ = nullptr;
    std::unique_ptr<SoundChannel> sound_;
    std::shared_ptr<SoundFeed> feed_;
    Phase phase_ = Phase::Idle;
    bool paused_ = false;
    bool followSound_ = true;
    double bufferTime_ = 0.1;
    double volume_ = 1;
    double basePosition_ = 0;  ///< seconds at baseMs_
    double baseMs_ = 0;
    double lastPicture_ = 0;
    std::string path_;
    std::unique_ptr<Lifetime> pumping_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::video
