#pragma once
// One playing sound as the caller keeps it: to pause or stop it, and to hear
// the end of each loop and of the whole playback. The mixer alone uses the
// members below the public part's first block.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundData.h"
#include "sdk/core/BaseObject.h"
#include "sdk/managers/data/FadeData.h"

namespace sdk::utils::timers {
class TimerContinuing;
}

namespace sdk::managers::data {

class SoundType;

class SoundChannelData : public core::BaseObject {
public:
    static constexpr int FADE_IN = 1;
    static constexpr int FADE_OUT = -1;
    static constexpr double FADE_TICK_TIME = 50;

    SoundChannelData(std::string soundName, std::shared_ptr<const platform::SoundData> sound, double startPosition = 0,
                     unsigned loops = 1, std::shared_ptr<SoundType> type = nullptr);
    ~SoundChannelData() override;

    /// "" once released.
    const std::string& soundName() const { return _soundName; }
    const std::shared_ptr<SoundType>& soundType() const { return _soundType; }
    unsigned loopsTotal() const { return _loopTimes; }
    /// Loops still to play; never 0 for an endless sound (the difference wraps).
    std::uint32_t loopsLeft() const { return _loopTimes - _loopsCount; }

    // For the mixer only.
    const std::shared_ptr<const platform::SoundData>& sound() const { return _sound; }
    const std::shared_ptr<platform::SoundChannel>& soundChannel() const { return _soundChannel; }
    /// Moves the end report and a running fade's clock over to the new channel (none: paused).
    void setSoundChannel(std::shared_ptr<platform::SoundChannel> channel);
    double startPosition() const { return _startPosition; }
    double pauseAtPosition() const { return _pauseAtPosition; }
    void setPauseAtPosition(double ms) { _pauseAtPosition = ms; }
    bool pausedDirectly() const { return _pausedDirectly; }
    void setPausedDirectly(bool v) { _pausedDirectly = v; }
    unsigned loopsCount() const { return _loopsCount; }
    /// The fade level, 0 to 1.
    double volumeFactor() const { return _volumeFactor; }
    /// The fade state while one runs.
    const std::optional<FadeData>& fadeData() const { return fade_; }
    /// Position in the current loop: the channel's, or the one kept by the last pause.
    double position() const;
    /// Starts a fade (FADE_IN or FADE_OUT), cancelling a running one; `callback` runs at its end.
    void fade(int fadeType, double time, std::function<void(SoundChannelData&)> callback = {});
    /// Release: stops the channel and the fade, empties the name.
    void destroy();
    /// The channel's transform becomes the type's (neutral without one) times the fade level.
    void updateChannelSoundTransform();
    /// That transform.
    platform::SoundTransform channelTransform() const;

private:
    void onChannelLoopEnd(platform::Event& event);
    void onFadeTick(platform::Event& event);
    void stopFadeTimer();

    std::string _soundName;
    std::shared_ptr<const platform::SoundData> _sound;
    std::shared_ptr<platform::SoundChannel> _soundChannel;
    double _startPosition;
    unsigned _loopTimes;
    std::shared_ptr<SoundType> _soundType;
    unsigned _loopsCount = 0;
    double _pauseAtPosition = 0;
    bool _pausedDirectly = false;
    double _volumeFactor = 1;
    std::shared_ptr<utils::timers::TimerContinuing> _fadeTimer;
    std::optional<FadeData> fade_;
};

}  // namespace sdk::managers::data
