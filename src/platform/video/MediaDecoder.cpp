/*
 * Turns a file into two queues, scaled pictures and resampled sound, that other threads empty at
 * their own pace. `run` alone uses the FFmpeg objects; the public methods reach the worker through
 * the queues, the seek request and the stop flag, which `mutex_` guards. The one condition
 * variable serves both directions: it wakes the worker for room, a seek or a stop, and readers for
 * a new picture or state, so a waiter has to check its own condition again. A seek raises
 * `seekGeneration_`, and the worker discards what it decoded under an older number.
 */
#include "platform/video/MediaDecoder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform::video {

namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Larger than any video the game shows; a bigger picture is refused before it is decoded.
constexpr int kMaxSide = 4096;

bool sizeFits(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

}  // namespace

// What the worker owns; made and freed on its thread only.
struct MediaDecoder::Codecs {
    // The pointers stay null until their object is made. The free functions in the destructor
    // accept null, so `run` can return at any step of the open and still release what exists.
    AVFormatContext* format = nullptr;
    AVCodecContext* picture = nullptr;
    AVCodecContext* sound = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int pictureStream = -1;
    int soundStream = -1;
    // What the scaler was made for: a picture of another size or format needs a new one.
    int scaledWidth = 0, scaledHeight = 0, scaledFormat = -1;

    bool rescale(int width, int height, int format, const DecoderOptions& to) {
        // The size and format are remembered even when no scaler could be made; the null scaler
        // then fails this test, so the next picture tries again.
        if (scaler && width == scaledWidth && height == scaledHeight && format == scaledFormat) return true;
        sws_freeContext(scaler);
        scaler = sws_getContext(width, height, AVPixelFormat(format), to.width, to.height, AV_PIX_FMT_BGRA,
                                SWS_BILINEAR, nullptr, nullptr, nullptr);
        scaledWidth = width, scaledHeight = height, scaledFormat = format;
        return scaler != nullptr;
    }

    ~Codecs() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        sws_freeContext(scaler);
        avcodec_free_context(&sound);
        avcodec_free_context(&picture);
        avformat_close_input(&format);
    }

    // Returns null with `why` filled when the stream cannot be decoded. After a failed open,
    // `avcodec_free_context` sets `ctx` to null, so the return at the end gives null as well.
    AVCodecContext* openCodec(int stream, std::string& why) {
        const AVCodecParameters* par = format->streams[stream]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        if (!codec) {
            why = "no decoder for the stream";
            return nullptr;
        }
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(ctx, par);
        ctx->thread_count = 1;  // one core: the game's own frame runs beside it
        if (int rc = avcodec_open2(ctx, codec, nullptr); rc < 0) {
            why = avError(rc);
            avcodec_free_context(&ctx);
        }
        return ctx;
    }
};

MediaDecoder::MediaDecoder(std::string path, DecoderOptions options) : path_(std::move(path)), options_(options) {
    // The limits are set before the thread starts, and `options_` does not change afterwards, so
    // the worker reads it without the lock. A `maxPictures` of 0 would leave the worker waiting
    // for room that never comes.
    options_.width = std::clamp(options_.width, 1, kMaxSide);
    options_.height = std::clamp(options_.height, 1, kMaxSide);
    options_.maxPictures = std::clamp<std::size_t>(options_.maxPictures, 1, 60);
    worker_ = std::thread([this] { run(); });
}

MediaDecoder::~MediaDecoder() {
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // condition and going to sleep; the join would then never return.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

std::string MediaDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool MediaDecoder::waitOpened(double waitMs) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double, std::milli>(waitMs),
                             [this] { return state_.load() != State::Opening; });
}

std::optional<DecodedPicture> MediaDecoder::pictureAt(double seconds, double waitMs) {
    // The deadline is fixed once, so being woken several times does not lengthen the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(waitMs);
    std::optional<DecodedPicture> newest;
    std::unique_lock lock(mutex_);
    for (;;) {
        bool took = false;
        // With pictures queued at 0.00, 0.04 and 0.08, a call for 0.05 drops the first, returns
        // the second and leaves the third, whose presence shows that nothing newer is due.
        while (!pictures_.empty() && pictures_.front().seconds <= seconds) {
            newest = std::move(pictures_.front());
            pictures_.pop_front();
            took = true;
        }
        if (took) changed_.notify_all();  // room for the worker
        // Done once a picture past the time is queued or nothing more will come.
        if (stop_ || !pictures_.empty() || (!seekTo_ && state_.load() != State::Playing)) break;
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) break;
    }
    return newest;
}

bool MediaDecoder::drained() const {
    std::lock_guard lock(mutex_);
    // A seek not yet taken up counts as more to come: the state can still be `Ended` from before
    // it.
    return state_.load() == State::Ended && pictures_.empty() && !seekTo_;
}

void MediaDecoder::seek(double seconds) {
    {
        std::lock_guard lock(mutex_);
        // A second seek that comes before the worker takes the first replaces its target, so only
        // the latest is carried out. The queues are emptied under the same lock that raises the
        // generation, so nothing old can slip in between.
        seekTo_ = std::max(0.0, seconds);
        ++seekGeneration_;
        pictures_.clear();
        sound_.clear();
        soundKnown_ = false;
    }
    changed_.notify_all();
}

std::size_t MediaDecoder::readSound(std::uint8_t* out, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    std::size_t n = std::min(bytes, sound_.size());
    std::copy_n(sound_.begin(), n, out);
    sound_.erase(sound_.begin(), sound_.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

// `soundEnd_` stays as it is, so dropping bytes moves `soundPosition` forward by the time they
// held.
void MediaDecoder::dropSound(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    sound_.erase(sound_.begin(), sound_.begin() + static_cast<std::ptrdiff_t>(std::min(bytes, sound_.size())));
}

std::optional<double> MediaDecoder::soundPosition() const {
    std::lock_guard lock(mutex_);
    if (!soundKnown_ || seekTo_ || (state_.load() == State::Ended && sound_.empty())) return std::nullopt;
    // Two bytes a sample: 48000 Hz stereo makes 192000 bytes a second. If the newest sound ends at
    // 10 s and 96000 bytes are still queued, the reader has reached 9.5 s.
    const double bytesPerSecond = double(options_.soundRate) * options_.soundChannels * 2;
    return std::max(0.0, soundEnd_ - double(sound_.size()) / bytesPerSecond);
}

std::size_t MediaDecoder::soundBuffered() const {
    std::lock_guard lock(mutex_);
    return sound_.size();
}

void MediaDecoder::run() {
    Codecs c;
    auto fail = [&](const std::string& why) {
        {
            // The text is stored before the state turns to `Failed`, so whoever sees that state
            // finds the reason in place.
            std::lock_guard lock(mutex_);
            error_ = why;
        }
        state_ = State::Failed;
        changed_.notify_all();
    };

    AVDictionary* openOptions = nullptr;
    av_dict_set(&openOptions, "protocol_whitelist", "file", 0);  // local files only, never the network
    int rc = avformat_open_input(&c.format, path_.c_str(), nullptr, &openOptions);
    av_dict_free(&openOptions);
    if (rc < 0) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path_, ec) && std::filesystem::file_size(path_, ec) == 0 && !ec)
            return fail("the file is empty");
        return fail("cannot open the file: " + avError(rc));
    }
    if ((rc = avformat_find_stream_info(c.format, nullptr)) < 0)
        return fail("cannot read the file's streams: " + avError(rc));
    c.pictureStream = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (c.pictureStream < 0) return fail("no video stream in the file");
    std::string why;
    if (!(c.picture = c.openCodec(c.pictureStream, why))) return fail(why);
    if (!sizeFits(c.picture->width, c.picture->height))
        return fail("picture size " + std::to_string(c.picture->width) + " x " + std::to_string(c.picture->height) +
                    " out of range (at most " + std::to_string(kMaxSide) + " a side)");
    // Making the scaler now lets a pixel format it cannot convert fail the open, instead of every
    // picture being left out later.
    if (!c.rescale(c.picture->width, c.picture->height, c.picture->pix_fmt, options_))
        return fail("no scaler for the picture");

    // Trouble with the sound does not fail the open: `soundStream` stays -1, no packet matches it,
    // and the file plays as pictures only.
    if (options_.soundRate > 0) {
        int s = av_find_best_stream(c.format, AVMEDIA_TYPE_AUDIO, -1, c.pictureStream, nullptr, 0);
        if (s >= 0 && (c.sound = c.openCodec(s, why))) {
            AVChannelLayout out;
            av_channel_layout_default(&out, std::clamp(options_.soundChannels, 1, 8));
            if (swr_alloc_set_opts2(&c.resampler, &out, AV_SAMPLE_FMT_S16, options_.soundRate, &c.sound->ch_layout,
                                    c.sound->sample_fmt, c.sound->sample_rate, 0, nullptr) >= 0 &&
                swr_init(c.resampler) >= 0) {
                c.soundStream = s;
                hasSound_ = true;
            }
            av_channel_layout_uninit(&out);
        }
    }

    const AVStream* ps = c.format->streams[c.pictureStream];
    // The container's length is in `AV_TIME_BASE` units, the stream's in its own time base. The
    // stream's is used only when the container gives none, and 0 remains if neither is known.
    double length = c.format->duration > 0 ? double(c.format->duration) / AV_TIME_BASE : 0;
    if (length <= 0 && ps->duration > 0) length = double(ps->duration) * av_q2d(ps->time_base);
    duration_ = length;
    const double pictureBase = av_q2d(ps->time_base);
    // How long one picture shows: the one showing at a seek's target is kept.
    const double pictureLength = ps->avg_frame_rate.num > 0 ? av_q2d(av_inv_q(ps->avg_frame_rate)) : 0.04;
    c.packet = av_packet_alloc();
    c.frame = av_frame_alloc();
    state_ = State::Playing;
    changed_.notify_all();

    // The limit in bytes: 2 seconds of 48000 Hz stereo come to 384000. At least a tenth of a
    // second is kept, however small the setting.
    const std::size_t maxSound = static_cast<std::size_t>(std::max(0.1, options_.maxSoundSeconds) * options_.soundRate *
                                                          options_.soundChannels * 2);
    double dropBefore = -1;
    std::uint64_t generation = 0;

    auto pushPicture = [&](AVFrame* f) {
        std::int64_t ts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
        // Times count from the stream's own start, so a first timestamp worth 1.4 s becomes 0.
        double at = ts == AV_NOPTS_VALUE
                        ? 0
                        : double(ts - (ps->start_time != AV_NOPTS_VALUE ? ps->start_time : 0)) * pictureBase;
        // For a target of 10 s and pictures of 0.04 s, one at 9.97 is still showing at the target
        // and stays, while one at 9.96 ends there and goes. The small margin absorbs rounding.
        if (at + pictureLength <= dropBefore + 1e-6) return;
        // The size may change midway (a new sequence); a picture that fits nothing is left out.
        if (!sizeFits(f->width, f->height) || !c.rescale(f->width, f->height, f->format, options_)) return;
        DecodedPicture picture;
        picture.seconds = at;
        picture.argb.resize(std::size_t(options_.width) * options_.height);
        std::uint8_t* planes[1] = {reinterpret_cast<std::uint8_t*>(picture.argb.data())};
        int strides[1] = {options_.width * 4};
        // Scaling happens before the lock is taken, so the main thread is not held up by it.
        sws_scale(c.scaler, f->data, f->linesize, 0, f->height, planes, strides);
        std::unique_lock lock(mutex_);
        // A stop or a seek must end this wait too: with a full queue and nobody taking pictures,
        // the destructor would otherwise join a worker that never wakes.
        changed_.wait(lock, [&] { return stop_ || seekTo_ || pictures_.size() < options_.maxPictures; });
        if (stop_ || seekTo_ || generation != seekGeneration_) return;
        pictures_.push_back(std::move(picture));
        lock.unlock();
        changed_.notify_all();
    };
    auto pushSound = [&](AVFrame* f) {
        if (f->pts != AV_NOPTS_VALUE && c.sound->sample_rate > 0) {
            // After a seek the sound before the target goes, as the pictures do.
            double at = double(f->pts) * av_q2d(c.format->streams[c.soundStream]->time_base);
            if (at + double(f->nb_samples) / c.sound->sample_rate <= dropBefore) return;
        }
        // This is an upper bound that includes samples the resampler still holds; the buffer is
        // cut to what was really written.
        int room = swr_get_out_samples(c.resampler, f->nb_samples);
        if (room <= 0) return;
        std::vector<std::uint8_t> bytes(std::size_t(room) * options_.soundChannels * 2);
        std::uint8_t* out[1] = {bytes.data()};
        int got =
            swr_convert(c.resampler, out, room, const_cast<const std::uint8_t**>(f->extended_data), f->nb_samples);
        if (got <= 0) return;
        bytes.resize(std::size_t(got) * options_.soundChannels * 2);
        std::lock_guard lock(mutex_);
        // `seek` has already emptied the buffer, and sound from the old position must not refill
        // it.
        if (generation != seekGeneration_) return;
        // The sound clock: where the newest sample queued ends.
        const double length = double(got) / options_.soundRate;
        // A frame without a timestamp follows on from the previous end, or from the seek target (0
        // before any seek) when it is the first.
        if (f->pts != AV_NOPTS_VALUE)
            soundEnd_ = double(f->pts) * av_q2d(c.format->streams[c.soundStream]->time_base) + length;
        else soundEnd_ = (soundKnown_ ? soundEnd_ : std::max(0.0, dropBefore)) + length;
        soundKnown_ = true;
        sound_.insert(sound_.end(), bytes.begin(), bytes.end());
        // Unlike the pictures, sound never makes the worker wait: one thread decodes both, so
        // sound that nobody reads would stop the pictures as well.
        if (sound_.size() > maxSound)
            sound_.erase(sound_.begin(), sound_.begin() + static_cast<std::ptrdiff_t>(sound_.size() - maxSound));
    };
    // One packet may yield no frame or several, so the decoder is emptied after each one; that
    // also leaves it room to accept the next.
    auto drain = [&](AVCodecContext* ctx, bool picture) {
        while (avcodec_receive_frame(ctx, c.frame) == 0) {
            if (picture) pushPicture(c.frame);
            else pushSound(c.frame);
            av_frame_unref(c.frame);
        }
    };

    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (state_.load() == State::Ended) changed_.wait(lock, [&] { return stop_ || seekTo_.has_value(); });
            if (stop_) return;
            if (seekTo_) {
                // Target and generation are read under one lock, so they belong to the same seek.
                double target = *seekTo_;
                seekTo_.reset();
                generation = seekGeneration_;
                // Playing before the lock goes: a reader must never see no seek and an ended stream.
                state_ = State::Playing;
                lock.unlock();
                av_seek_frame(c.format, -1, static_cast<std::int64_t>(target * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
                // The flush comes after the file has moved and throws away frames of the old
                // position. It also makes a decoder that was sent the end-of-stream packet accept
                // data again.
                avcodec_flush_buffers(c.picture);
                if (c.sound) avcodec_flush_buffers(c.sound);
                dropBefore = target;
                continue;
            }
        }
        // Any read error is handled as the end of the file, not as a failure.
        rc = av_read_frame(c.format, c.packet);
        if (rc < 0) {
            // The end: what the decoders still hold comes out, then the worker waits.
            avcodec_send_packet(c.picture, nullptr);
            drain(c.picture, true);
            if (c.sound) {
                avcodec_send_packet(c.sound, nullptr);
                drain(c.sound, false);
            }
            std::lock_guard lock(mutex_);
            // A seek that arrived during the last drain keeps the state at `Playing`, and the next
            // round takes it up.
            if (!seekTo_ && generation == seekGeneration_) state_ = State::Ended;
            changed_.notify_all();
            continue;
        }
        if (c.packet->stream_index == c.pictureStream) {
            if (avcodec_send_packet(c.picture, c.packet) == 0) drain(c.picture, true);
        } else if (c.packet->stream_index == c.soundStream) {
            if (avcodec_send_packet(c.sound, c.packet) == 0) drain(c.sound, false);
        }
        // Packets of streams that were not chosen are released here too, undecoded.
        av_packet_unref(c.packet);
    }
}

}  // namespace platform::video
