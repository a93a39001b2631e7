#include "platform/video/VideoStream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/sound/AudioDevice.h"
#include "platform/time/TimeSource.h"
#include "platform/video/MediaDecoder.h"

namespace platform::video {

namespace {

constexpr double kPumpMs = 10;

// How long the main thread waits for the worker: under the fake clock long enough for any
// picture to be decoded, so a run repeats; in real time never long enough to hold a frame.
double workerWaitMs() { return TimeSource::installed() && TimeSource::clock().isFake() ? 2000 : 4; }

}  // namespace

// What the mixer's thread reads: the decoder while a sound plays, none once it is let go.
struct VideoStream::SoundFeed {
    std::mutex mutex;
    MediaDecoder* decoder = nullptr;

    static void effect(int, void* stream, int len, void* data) {
        auto* feed = static_cast<SoundFeed*>(data);
        auto* out = static_cast<std::uint8_t*>(stream);
        std::size_t got = 0;
        {
            std::lock_guard lock(feed->mutex);
            if (feed->decoder) got = feed->decoder->readSound(out, std::size_t(len));
        }
        std::memset(out + got, 0, std::size_t(len) - got);  // a dry buffer is silence
    }
};

VideoConnection::~VideoConnection() = default;

void VideoConnection::connect() {
    connected_ = true;
    pending_ = std::make_unique<Lifetime>();
    callLater(
        0,
        [this] {
            if (onStatus_) onStatus_(VideoStatus::ConnectionReady);
        },
        *pending_);
}

void VideoConnection::close() {
    connected_ = false;
    pending_.reset();
}

// The mixer plays in real time: under the fake clock its sound is no clock the run can repeat.
VideoStream::VideoStream() : followSound_(!(TimeSource::installed() && TimeSource::clock().isFake())) {}

std::string VideoStream::error() const { return decoder_ ? decoder_->error() : std::string(); }

VideoStream::~VideoStream() {
    *alive_ = false;
    close();
}

void VideoStream::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (sound_) {
        SoundTransform t = sound_->transform();
        t.volume = volume_;
        sound_->setTransform(t);
    }
}

void VideoStream::attach(VideoSink* sink) {
    if (sink_ && sink_ != sink) sink_->clearPicture();
    sink_ = sink;
}

void VideoStream::play(const std::string& path) {
    close();
    path_ = path;
    DecoderOptions options;
    if (sink_) options.width = sink_->pictureWidth(), options.height = sink_->pictureHeight();
    if (AudioDevice::isOpen() && AudioDevice::bytesPerSample() == 2) {
        options.soundRate = AudioDevice::frequency();
        options.soundChannels = AudioDevice::outputChannels();
    }
    decoder_ = std::make_unique<MediaDecoder>(path, options);
    phase_ = Phase::Opening;
    paused_ = false;
    basePosition_ = 0;
    lastPicture_ = 0;
    schedule();
}

void VideoStream::pause() {
    if (paused_ || phase_ == Phase::Idle) return;
    basePosition_ = time();
    paused_ = true;
    if (sound_) sound_->pause();
}

void VideoStream::resume() {
    if (!paused_) return;
    paused_ = false;
    baseMs_ = nowMs();
    if (sound_) {
        sound_->resume();  // the mixer starts the channel anew, which drops its effects
        feedSound();
    }
}

void VideoStream::seek(double seconds) {
    if (!decoder_ || phase_ == Phase::Failed) return;
    seconds = std::max(0.0, seconds);
    if (duration() > 0) seconds = std::min(seconds, duration());
    decoder_->seek(seconds);
    basePosition_ = seconds;
    baseMs_ = nowMs();
    if (phase_ == Phase::Ended) {
        phase_ = Phase::Playing;
        schedule();
    }
}

double VideoStream::duration() const { return decoder_ ? decoder_->duration() : 0; }

double VideoStream::time() const {
    if (phase_ != Phase::Playing && phase_ != Phase::Ended) return basePosition_;
    if (paused_ || phase_ == Phase::Ended) return basePosition_;
    double t = basePosition_ + (nowMs() - baseMs_) / 1000;
    double end = duration();
    return end > 0 ? std::min(t, end) : t;
}

void VideoStream::close() {
    pumping_.reset();
    stopSound();
    decoder_.reset();
    if (sink_) sink_->clearPicture();
    phase_ = Phase::Idle;
    paused_ = false;
}

void VideoStream::schedule() {
    pumping_ = std::make_unique<Lifetime>();
    callLater(
        kPumpMs,
        [this] {
            std::shared_ptr<bool> alive = alive_;
            pump();
            if (*alive && (phase_ == Phase::Opening || phase_ == Phase::Playing)) schedule();
        },
        *pumping_);
}

void VideoStream::followSoundClock() {
    // The picture due is the one at the sound's clock: the mixer's rate and the platform clock
    // drift apart. Between pumps, and once the sound has run out, the platform clock goes on
    // from the last sound time.
    if (!followSound_ || !sound_ || !decoder_) return;
    if (auto heard = decoder_->soundPosition()) {
        basePosition_ = *heard;
        baseMs_ = nowMs();
    }
}

void VideoStream::report(VideoStatus status) {
    if (onStatus_) onStatus_(status);
}

void VideoStream::pump() {
    if (!decoder_) return;
    std::shared_ptr<bool> alive = alive_;  // a handler may end the stream
    if (phase_ == Phase::Opening) {
        if (!decoder_->waitOpened(workerWaitMs())) return;
        if (decoder_->state() == MediaDecoder::State::Failed) {
            phase_ = Phase::Failed;
            report(VideoStatus::StreamNotFound);
            return;
        }
        // Started once the first picture is there, so the picture and the clock begin together.
        auto first = decoder_->pictureAt(0, workerWaitMs());
        if (!first && !decoder_->drained()) return;
        phase_ = Phase::Playing;
        baseMs_ = nowMs();
        if (first) {
            lastPicture_ = first->seconds;
            if (sink_) sink_->showPicture(first->argb.data());
        }
        startSound();
        report(VideoStatus::PlaybackStarted);
        return;
    }
    if (phase_ != Phase::Playing || paused_) return;
    followSoundClock();
    double t = time();
    if (auto picture = decoder_->pictureAt(t, workerWaitMs())) {
        lastPicture_ = picture->seconds;
        if (sink_) sink_->showPicture(picture->argb.data());
    }
    double end = duration() > 0 ? duration() : lastPicture_;
    if (decoder_->drained() && t >= end) {
        basePosition_ = end;
        phase_ = Phase::Ended;
        stopSound();
        report(VideoStatus::PlaybackStopped);
        if (!*alive || phase_ != Phase::Ended) return;
        report(VideoStatus::BufferEmpty);
    }
}

}  // namespace platform::video

namespace platform::video {

void VideoStream::startSound() {
    if (!decoder_ || !decoder_->hasSound() || !AudioDevice::isOpen()) return;
    const auto& o = decoder_->options();
    // A silent loop holds the channel; the feed writes the video's sound over it.
    static std::shared_ptr<const SoundData> silence;
    static int silenceRate = 0, silenceChannels = 0;
    if (!silence || silenceRate != o.soundRate || silenceChannels != o.soundChannels) {
        std::vector<float> samples(std::size_t(o.soundRate) * o.soundChannels / 4, 0.0f);
        silence = SoundData::fromSamples(samples, o.soundChannels, o.soundRate);
        silenceRate = o.soundRate, silenceChannels = o.soundChannels;
    }
    SoundTransform t;
    t.volume = volume_;
    sound_ = SoundChannel::play(silence, 0, 0, t);
    if (!sound_) return;
    feed_ = std::make_shared<SoundFeed>();
    feed_->decoder = decoder_.get();
    feedSound();
}

void VideoStream::feedSound() {
    if (!sound_ || !feed_ || sound_->mixerChannel() < 0) return;
    Mix_RegisterEffect(sound_->mixerChannel(), &SoundFeed::effect, nullptr, feed_.get());
}

void VideoStream::stopSound() {
    if (sound_ && sound_->mixerChannel() >= 0) Mix_UnregisterEffect(sound_->mixerChannel(), &SoundFeed::effect);
    if (feed_) {
        std::lock_guard lock(feed_->mutex);
        feed_->decoder = nullptr;
    }
    sound_.reset();
    feed_.reset();
}

}  // namespace platform::video
