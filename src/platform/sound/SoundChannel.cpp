/*
 * Plays one sound along two tracks: a clock track that knows the position and schedules each loop
 * end, and a mixer track that makes it heard when it can. The clock track leads, so a channel with
 * no mixer output still advances, loops and sends its events. play() takes a slot from AudioDevice
 * and starts both tracks; onLoopEnd() then either begins the next loop or calls finish(), which
 * gives the slot back. Streamed sounds use the shared music stream in place of their mixer channel
 * and may be displaced from it and return.
 */
#include "platform/sound/SoundChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sound/AudioDevice.h"
#include "platform/time/TimeSource.h"

namespace platform {

std::unique_ptr<SoundChannel> SoundChannel::play(std::shared_ptr<const SoundData> sound, double startMs, unsigned loops,
                                                 const SoundTransform& transform) {
    if (!sound) return nullptr;
    std::unique_ptr<SoundChannel> ch(new SoundChannel());
    ch->slot_ = AudioDevice::acquireChannel(ch.get());
    // The unfinished channel is destroyed here; its state is still Stopped, so the destructor's
    // stop() returns at once.
    if (ch->slot_ < 0) return nullptr;
    ch->sound_ = std::move(sound);
    ch->loops_ = loops;
    ch->transform_ = transform;
    ch->state_ = State::Playing;
    // An offset beyond the end becomes the end itself, and the first loop then ends after a wait
    // of 0 ms.
    double start = std::clamp(startMs, 0.0, ch->sound_->durationMs());
    ch->loopOffsetMs_ = start;
    ch->stretchStart_ = nowMs();
    ch->startMixer(start);
    ch->schedule(ch->sound_->durationMs() - start);
    return ch;
}

SoundChannel::~SoundChannel() { stop(); }

void SoundChannel::stop() {
    if (state_ == State::Stopped) return;
    // Must come before finish(): once the state is Stopped, position() answers heldPosition_
    // instead of the clock. pause() depends on the same order.
    heldPosition_ = position();
    finish();
}

void SoundChannel::pause() {
    if (state_ != State::Playing) return;
    heldPosition_ = position();
    state_ = State::Paused;
    if (pending_) cancelCall(pending_);
    pending_ = 0;
    // The music stream is given up, not paused, so an older waiting stream can be heard meanwhile.
    if (streamed()) {
        AudioDevice::releaseStream(this);
        mixing_ = waitingForStream_ = false;
    } else if (mixing_) {
        Mix_Pause(slot_);
    }
}

void SoundChannel::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    loopOffsetMs_ = heldPosition_;
    stretchStart_ = nowMs();
    // Restarting from the kept position (rather than unpausing the mixer) keeps
    // what is heard in step with the bookkeeping however often a sound pauses.
    startMixer(heldPosition_);
    schedule(sound_->durationMs() - heldPosition_);
}

// While playing, adds the clock time of this stretch to where it began: begun at 400 ms, 250 ms
// ago, gives 650. The cap holds it at the end when the loop-end call comes late.
double SoundChannel::position() const {
    if (state_ != State::Playing) return heldPosition_;
    return std::min(sound_->durationMs(), loopOffsetMs_ + (nowMs() - stretchStart_));
}

void SoundChannel::setTransform(const SoundTransform& transform) {
    transform_ = transform;
    applyTransform();
}

// (Re)starts the output at an offset. Every early return leaves mixing_ false, which means silent
// but still running by the clock.
void SoundChannel::startMixer(double offsetMs) {
    if (streamed()) {
        startStream(offsetMs);
        return;
    }
    if (mixing_) Mix_HaltChannel(slot_);
    mixing_ = false;
    freeOffsetChunk();
    if (!AudioDevice::isOpen() || !sound_->audible()) return;
    // The mixer counts repeats after the first play: 3 loops with 1 done leave 2 plays, so 1
    // repeat.
    Mix_Chunk* chunk = sound_->chunk_;
    // From 0 the mixer plays all loops left by itself, seamlessly.
    int repeats = loops_ == 0 ? -1 : static_cast<int>(loops_ - loopsDone_) - 1;
    if (offsetMs > 0) {
        // From an offset: the tail plays once; the next loop restarts the whole sound.
        int frameBytes = AudioDevice::bytesPerSample() * AudioDevice::outputChannels();
        // Cut to whole frames before the multiplication, so the tail starts on a frame boundary:
        // 100.01 ms at 44100 Hz with 4-byte frames is 4410 frames, or 17640 bytes.
        Uint32 skip = static_cast<Uint32>(offsetMs * AudioDevice::frequency() / 1000.0) * frameBytes;
        if (skip >= chunk->alen) return;
        // The tail chunk points into the sound's own samples without copying them; sound_ keeps
        // them alive.
        offsetChunk_ = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        if (!offsetChunk_) return;
        chunk = offsetChunk_;
        repeats = 0;
    }
    mixing_ = Mix_PlayChannel(slot_, chunk, repeats) >= 0;
    if (!mixing_) freeOffsetChunk();
    // Needed after each start, because a mixer channel keeps the volume set for the sound that
    // used it before.
    applyTransform();
}

// Takes the stream, then plays from the offset. The music call counts total plays, not repeats, so
// 3 loops left are passed as 3.
void SoundChannel::startStream(double offsetMs) {
    mixing_ = waitingForStream_ = false;
    if (!AudioDevice::isOpen()) return;
    AudioDevice::takeStream(this);
    // The stream plays every loop left by itself; later loops start from 0.
    int plays = loops_ == 0 ? -1 : std::max(1, static_cast<int>(loops_ - loopsDone_));
    Mix_VolumeMusic(AudioDevice::streamVolume(transform_.volume));
    mixing_ = Mix_FadeInMusicPos(sound_->music_, plays, 0, offsetMs / 1000.0) == 0;
    // A failed start passes the stream back to the latest waiting channel.
    if (!mixing_) AudioDevice::releaseStream(this);
}

// Only flags change: the scheduled loop end stays, so loops go on being counted, and
// waitingForStream_ keeps a new loop from grabbing the stream back.
void SoundChannel::loseStream() {
    mixing_ = false;
    waitingForStream_ = true;
}

void SoundChannel::regainStream() {
    if (state_ != State::Playing) return;
    // The time spent displaced counts as played: displaced at 2000 ms for 500 ms, it returns at
    // 2500.
    startStream(position());
}

void SoundChannel::restartMixerForNextLoop() {
    // Already looping in the mixer unless this loop began at an offset (or was
    // left silent because it began at the very end). A displaced stream waits.
    if ((mixing_ && !offsetChunk_) || waitingForStream_) return;
    // Also brings the sound back at its next loop after the device was closed and opened again.
    startMixer(0);
}

void SoundChannel::applyTransform() {
    if (!mixing_) return;
    if (streamed()) {
        Mix_VolumeMusic(AudioDevice::streamVolume(transform_.volume));
        return;
    }
    // Only the channel's own volume goes here, as the mixer applies the global one itself. Volume
    // maps to 0 to 128 and gains to 0 to 255, so a gain of 0.5 becomes 128.
    double v = std::clamp(transform_.volume, 0.0, 1.0);
    Mix_Volume(slot_, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    StereoGains g = transform_.outputGains();
    Mix_SetPanning(slot_, static_cast<Uint8>(std::lround(g.left * 255)),
                   static_cast<Uint8>(std::lround(g.right * 255)));
}

void SoundChannel::schedule(double inMs) {
    pending_ = callLater(
        std::max(inMs, 0.0), [this] { onLoopEnd(); }, lifetime());
}

// All bookkeeping is done before any event goes out, since a listener may stop or destroy this
// channel. With loops_ = 2 the listeners get LOOP_COMPLETE twice, then COMPLETE.
void SoundChannel::onLoopEnd() {
    // This call has already run, so finish() must not try to cancel it.
    pending_ = 0;
    if (state_ != State::Playing) return;
    ++loopsDone_;
    bool last = loops_ != 0 && loopsDone_ >= loops_;
    if (last) {
        heldPosition_ = sound_->durationMs();
        finish();
    } else {
        loopOffsetMs_ = 0;
        stretchStart_ = nowMs();
        restartMixerForNextLoop();
        schedule(sound_->durationMs());
    }
    // Watches for a listener destroying the channel during LOOP_COMPLETE; after that no member may
    // be touched.
    std::weak_ptr<const void> alive = lifetime().watch();
    dispatchEvent(SoundEvent(SoundEvent::LOOP_COMPLETE));
    if (alive.expired() || !last) return;
    dispatchEvent(SoundEvent(SoundEvent::COMPLETE));
}

void SoundChannel::finish() {
    state_ = State::Stopped;
    if (pending_) cancelCall(pending_);
    pending_ = 0;
    // Called even when not mixing, because a displaced stream still sits in the device's list.
    if (streamed()) AudioDevice::releaseStream(this);
    else if (mixing_) Mix_HaltChannel(slot_);
    mixing_ = waitingForStream_ = false;
    freeOffsetChunk();
    AudioDevice::releaseChannel(slot_);
    // Cleared last: halting and releasing both need the number.
    slot_ = -1;
}

// For AudioDevice::close(), which halts the music and empties the stream list itself. State, slot
// and pending call are left alone.
void SoundChannel::detachMixer() {
    if (mixing_ && !streamed()) Mix_HaltChannel(slot_);
    mixing_ = waitingForStream_ = false;
    freeOffsetChunk();
}

void SoundChannel::freeOffsetChunk() {
    if (offsetChunk_) Mix_FreeChunk(offsetChunk_);
    offsetChunk_ = nullptr;
}

}  // namespace platform
