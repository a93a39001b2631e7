#pragma once
// A video file read and decoded by FFmpeg on a worker thread of its own.
//
// Implemented:
//  [x] Opening a local file (no network: a name with a scheme is refused before FFmpeg sees it),
//      its best video stream and, when asked for, its best sound stream.
//  [x] Pictures scaled to one size as opaque 32-bit pixels (the display's layout), held in a
//      bounded queue: the worker waits while it is full, so memory stays bounded whatever the file.
//  [x] Sound resampled to the mixer's format (signed 16-bit, interleaved), held in a bounded buffer
//      that drops its oldest bytes when nobody reads it.
//  [x] Seek: to the key frame before the target, then decoding forward, the pictures before the
//      target dropped.
//  [x] A picture whose size or format changes midway gets a scaler of its own size.
//  [x] The sound's clock: the time of the sound handed to the mixer, for the picture to follow.
// Missing:
//  [ ] Subtitles, chapters and cue points stored inside the file are ignored.
//
// Only the main thread calls the public members but `readSound`, which the mixer's thread calls.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::video {

struct DecodedPicture {
    double seconds = 0;               ///< presentation time from the start of the file
    std::vector<std::uint32_t> argb;  ///< width × height pixels, alpha 255
};

struct DecoderOptions {
    int width = 1024;  ///< the size pictures are scaled to
    int height = 600;
    int soundRate = 0;  ///< 0: the sound is not decoded
    int soundChannels = 2;
    std::size_t maxPictures = 6;
    double maxSoundSeconds = 2;
};

class MediaDecoder {
public:
    enum class State { Opening, Playing, Ended, Failed };

    MediaDecoder(std::string path, DecoderOptions options);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    State state() const { return state_.load(); }
    /// Why the open failed.
    std::string error() const;
    /// The file's length in seconds (0 until known).
    double duration() const { return duration_.load(); }
    bool hasSound() const { return hasSound_.load(); }
    const DecoderOptions& options() const { return options_; }

    /// Waits up to `waitMs` for the open to end; answers whether it has (opened or failed).
    bool waitOpened(double waitMs);
    /// The newest picture due at `seconds` that was not taken yet (older ones are dropped),
    /// waiting up to `waitMs` for the worker when none has been decoded that far.
    std::optional<DecodedPicture> pictureAt(double seconds, double waitMs);
    /// Whether every picture has been taken and the file has ended.
    bool drained() const;
    /// Starts reading again at the key frame before `seconds`; queued pictures and sound go.
    void seek(double seconds);

    /// Copies up to `bytes` of sound into `out`; answers how many were there.
    std::size_t readSound(std::uint8_t* out, std::size_t bytes);
    /// Drops buffered sound (the reader fell too far behind the picture).
    void dropSound(std::size_t bytes);
    std::size_t soundBuffered() const;
    /// Seconds of the file reached by the sound read so far; none before the first sound since
    /// the open or the last seek, and none once the sound has run out at the end.
    std::optional<double> soundPosition() const;

private:
    void run();
    struct Codecs;

    std::string path_;
    DecoderOptions options_;
    std::atomic<State> state_{State::Opening};
    std::atomic<double> duration_{0};
    std::atomic<bool> hasSound_{false};

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<DecodedPicture> pictures_;
    std::deque<std::uint8_t> sound_;
    std::string error_;
    double soundEnd_ = 0;
    bool soundKnown_ = false;
    bool stop_ = false;
    std::optional<double> seekTo_;
    std::uint64_t seekGeneration_ = 0;
    std::thread worker_;
};

}  // namespace platform::video
