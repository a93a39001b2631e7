/*
 * Ties a sound to its current channel, passes the channel's loop ends on as its own events, and
 * fades the volume. The channel may be replaced or missing while loop count and fade level stay
 * here, so each new channel is given the current level. A fade lives in fade_ and _fadeTimer,
 * which are set and cleared together; its ticks add up clock time, and setSoundChannel halts and
 * resumes that count around a pause.
 */
#include "sdk/managers/data/SoundChannelData.h"

#include <algorithm>
#include <cmath>

#include "platform/time/TimeSource.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/utils/timers/TimerContinuing.h"

namespace sdk::managers::data {

using events::SoundChannelDataEvent;
using platform::Handler;

namespace {
std::int64_t clockMs() { return static_cast<std::int64_t>(std::floor(platform::nowMs())); }
}  // namespace

// A loop count of 0 means endless: PLAYBACK_COMPLETE is then never sent and a fade is not limited
// by the sound's length.
SoundChannelData::SoundChannelData(std::string soundName, std::shared_ptr<const platform::SoundData> sound,
                                   double startPosition, unsigned loops, std::shared_ptr<SoundType> type)
    : _soundName(std::move(soundName)),
      _sound(std::move(sound)),
      _startPosition(startPosition),
      _loopTimes(loops),
      _soundType(std::move(type)) {}

SoundChannelData::~SoundChannelData() {
    stopFadeTimer();
    if (_soundChannel) {
        // The listener goes before the stop, so nothing the stop reports can reach an object being
        // destroyed.
        _soundChannel->removeEventListener(platform::SoundEvent::LOOP_COMPLETE,
                                           Handler::of(this, &SoundChannelData::onChannelLoopEnd));
        _soundChannel->stop();
    }
}

void SoundChannelData::setSoundChannel(std::shared_ptr<platform::SoundChannel> channel) {
    if (_soundChannel)
        _soundChannel->removeEventListener(platform::SoundEvent::LOOP_COMPLETE,
                                           Handler::of(this, &SoundChannelData::onChannelLoopEnd));
    _soundChannel = std::move(channel);
    if (_soundChannel) {
        _soundChannel->addEventListener(platform::SoundEvent::LOOP_COMPLETE,
                                        Handler::of(this, &SoundChannelData::onChannelLoopEnd));
        updateChannelSoundTransform();
        // Resuming after a pause: the fade clock starts again now. A channel taking
        // over from the last one (the next loop) leaves the running fade as it is.
        if (_fadeTimer && fade_ && !_fadeTimer->running()) {
            fade_->startTime = clockMs();
            _fadeTimer->start();  // finishes the interval its stop kept
        }
    } else if (_fadeTimer && fade_) {
        // Fade time does not run while the sound is paused.
        _fadeTimer->stop();
        // Books the time since the last step, which no tick has counted yet: last step at 1000 and
        // pause at 1030 add 30 ms. A clock that went back adds 0 instead of wrapping to a huge
        // unsigned value.
        fade_->timePassed += static_cast<std::uint32_t>(std::max<std::int64_t>(0, clockMs() - fade_->startTime));
    }
}

double SoundChannelData::position() const { return _soundChannel ? _soundChannel->position() : _pauseAtPosition; }

void SoundChannelData::onChannelLoopEnd(platform::Event&) {
    auto self = weak_from_this().lock();  // a listener may drop the caller's last reference
    // Counted before the event goes out, so a listener that asks loopsLeft() gets the number
    // without the loop just ended.
    ++_loopsCount;
    std::weak_ptr<const void> alive = lifetime().watch();
    dispatchEvent(SoundChannelDataEvent(SoundChannelDataEvent::LOOP_COMPLETE));
    // `self` is null for an object no shared_ptr owns, so the watch tells whether it is gone; no
    // member may be touched then.
    if (alive.expired()) return;
    if (_loopTimes != 0 && _loopsCount >= _loopTimes)
        dispatchEvent(SoundChannelDataEvent(SoundChannelDataEvent::PLAYBACK_COMPLETE));
}

platform::SoundTransform SoundChannelData::channelTransform() const {
    platform::SoundTransform t = _soundType ? _soundType->soundTransform() : platform::SoundTransform{};
    // Only the volume is scaled: a type volume of 0.8 at fade level 0.5 gives 0.4. The rest of the
    // type's transform passes through.
    t.volume *= _volumeFactor;
    return t;
}

void SoundChannelData::updateChannelSoundTransform() {
    if (_soundChannel) _soundChannel->setTransform(channelTransform());
}

// Leaves _volumeFactor alone and drops the fade's callback uncalled. References into fade_ are
// invalid after this.
void SoundChannelData::stopFadeTimer() {
    if (!_fadeTimer) return;
    _fadeTimer->removeEventListener(platform::TimerEvent::TIMER, Handler::of(this, &SoundChannelData::onFadeTick));
    _fadeTimer->Destroy();
    _fadeTimer.reset();
    fade_.reset();
}

void SoundChannelData::fade(int fadeType, double time, std::function<void(SoundChannelData&)> callback) {
    stopFadeTimer();  // the level stays where a running fade left it
    // Without a fade time no level is set, even for FADE_IN; the callback runs before this
    // returns.
    if (time <= 0) {
        if (callback) callback(*this);
        return;
    }
    if (fadeType == FADE_IN) {
        _volumeFactor = 0;
        updateChannelSoundTransform();
    }
    double fadeTime = std::floor(time);
    if (_loopTimes != 0 && _sound) {
        // A fade never outlasts the sound.
        double length = _sound->durationMs();
        double rest = std::floor(length - position());
        // Full loops after the current one. With a 2000 ms sound at 500, 3 loops and 1 done, rest
        // is 1500 and later 2000, so a 5000 ms fade is cut to 3500. The subtraction is done in
        // double, so the last loop can't wrap below zero.
        double later = std::floor(std::max(0.0, double(_loopTimes) - _loopsCount - 1) * length);
        fadeTime = std::min(fadeTime, std::max(0.0, rest + later));
    }
    FadeData data;
    // The distance still to go: a fade-in starts from 0 and spans 1, while a fade-out started at
    // level 0.6 spans 0.6, so it begins without a jump.
    data.scale = fadeType == FADE_IN ? 1 - _volumeFactor : _volumeFactor;
    data.timePassed = 0;
    data.startTime = clockMs();
    data.fadeTime = static_cast<std::uint32_t>(fadeTime);
    data.fadeType = fadeType;
    data.callback = std::move(callback);
    fade_ = std::move(data);
    _fadeTimer = std::make_shared<utils::timers::TimerContinuing>(FADE_TICK_TIME, 0);
    _fadeTimer->addEventListener(platform::TimerEvent::TIMER, Handler::of(this, &SoundChannelData::onFadeTick));
    // A paused sound's fade waits for its channel.
    if (_soundChannel) _fadeTimer->start();
}

void SoundChannelData::onFadeTick(platform::Event&) {
    if (!fade_) return;
    FadeData& f = *fade_;
    std::int64_t now = clockMs();
    // Measured by the clock rather than by counting ticks, so late ticks don't stretch the fade.
    f.timePassed += static_cast<std::uint32_t>(std::max<std::int64_t>(0, now - f.startTime));
    f.startTime = now;
    // Strictly greater, so a 100 ms fade with ticks at 50, 100 and 150 reaches its full level at
    // 100 and ends, with its callback, at 150.
    if (f.timePassed > f.fadeTime) {
        _volumeFactor = f.fadeType == FADE_IN ? 1 : 0;
        updateChannelSoundTransform();
        // Moved out first, as stopFadeTimer destroys `f`. The old fade is gone before the callback
        // runs, so the callback may start a new one that isn't cancelled here.
        auto callback = std::move(f.callback);
        stopFadeTimer();
        if (callback) {
            auto self = weak_from_this().lock();
            callback(*this);
        }
        return;
    }
    double progress = double(f.timePassed) / f.fadeTime;
    // A fade-out from 0.6 that is a quarter through gives 0.75 * 0.6 = 0.45.
    _volumeFactor = f.fadeType == FADE_IN ? progress * f.scale : (1 - progress) * f.scale;
    updateChannelSoundTransform();
}

void SoundChannelData::destroy() {
    if (_soundChannel) _soundChannel->stop();
    // Ends the fade before the channel goes, so setSoundChannel finds none to hold for a resume. A
    // second destroy finds neither channel nor timer and changes nothing.
    stopFadeTimer();
    setSoundChannel(nullptr);
    _soundName.clear();
}

}  // namespace sdk::managers::data
