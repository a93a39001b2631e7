#pragma once
// One playing sound. Its position, loop ends and end of playback follow the
// platform clock (never the audio thread), so they are exact under the fake
// clock and the same whether or not a device makes the sound heard.

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundData.h"
#include "platform/sound/SoundTransform.h"
#include "platform/time/Scheduler.h"

namespace platform {

class SoundEvent : public Event {
public:
    /// Sent at the end of every loop, the last included.
    static constexpr const char* LOOP_COMPLETE = "soundLoopComplete";
    /// Sent after the last loop's LOOP_COMPLETE; never for an endless sound.
    static constexpr const char* COMPLETE = "soundComplete";
    explicit SoundEvent(std::string type) : Event(std::move(type), false, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<SoundEvent>(*this); }
};

class SoundChannel : public EventDispatcher {
public:
    /// Starts `sound` at `startMs`, playing `loops` times in all (0 = endless); only the
    /// first loop starts at the offset, later ones from 0. Answers none for no sound or
    /// when every channel is taken.
    static std::unique_ptr<SoundChannel> play(std::shared_ptr<const SoundData> sound, double startMs = 0,
                                              unsigned loops = 1, const SoundTransform& transform = {});
    ~SoundChannel() override;
    std::string className() const override { return "SoundChannel"; }

    /// Ends playback at once; no further events. Frees the channel.
    void stop();
    /// Holds the position; events wait until resume. Nothing while stopped.
    void pause();
    void resume();

    bool paused() const { return state_ == State::Paused; }
    /// Neither stopped nor played to its end (a paused channel is still active).
    bool active() const { return state_ != State::Stopped; }
    /// Milliseconds into the sound within the current loop.
    double position() const;
    unsigned loopsCompleted() const { return loopsDone_; }
    unsigned loops() const { return loops_; }
    const std::shared_ptr<const SoundData>& sound() const { return sound_; }

    const SoundTransform& transform() const { return transform_; }
    /// Takes effect at once on the output.
    void setTransform(const SoundTransform& transform);

    /// The SDL_mixer channel, or -1 when nothing is mixed (no device, stopped, or streamed).
    int mixerChannel() const { return mixing_ && !streamed() ? slot_ : -1; }
    /// Its sound is heard now: mixed on its channel, or the heard one of the music stream.
    bool mixing() const { return mixing_; }

private:
    friend class AudioDevice;
    enum class State { Playing, Paused, Stopped };

    SoundChannel() = default;
    bool streamed() const { return sound_ && sound_->streamed(); }
    void startMixer(double offsetMs);
    void startStream(double offsetMs);
    /// A newer streamed sound is heard instead; this one plays on by bookkeeping.
    void loseStream();
    /// Heard again from where the bookkeeping is.
    void regainStream();
    void restartMixerForNextLoop();
    void applyTransform();
    void schedule(double inMs);
    void onLoopEnd();
    void finish();
    /// The device closed: keep the bookkeeping, drop the output.
    void detachMixer();
    void freeOffsetChunk();

    std::shared_ptr<const SoundData> sound_;
    unsigned loops_ = 1;
    SoundTransform transform_;
    State state_ = State::Stopped;
    int slot_ = -1;
    bool mixing_ = false;
    bool waitingForStream_ = false;     // displaced from the music stream while playing
    Mix_Chunk* offsetChunk_ = nullptr;  // the tail of the sound, for a first loop from an offset
    unsigned loopsDone_ = 0;
    double loopOffsetMs_ = 0;  // where in the sound the current stretch of play began
    double stretchStart_ = 0;  // clock time when it began
    double heldPosition_ = 0;  // position while paused or after the end
    Scheduler::CallId pending_ = 0;
};

}  // namespace platform
