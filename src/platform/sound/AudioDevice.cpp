/*
 * Holds one process-wide record of the audio device: the open mixer's format, the global volume
 * and mute, the table of channel slots, and the stack of streamed sounds sharing SDL_mixer's
 * single music stream. SoundChannel takes a slot before it plays and gives it back when it ends,
 * and the slot index doubles as the mixer channel number. Both slots and streams hold plain
 * pointers that own nothing, so a channel has to leave them before it is destroyed. Closing cuts
 * the output but leaves slots, volume and mute in place, and the next open applies them to the new
 * mixer.
 */
#include "platform/sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

namespace {

struct DeviceState {
    bool open = false;
    bool audible = false;  // opened on a driver that is heard
    bool simulated = false;
    std::string driver;
    std::string error;
    int frequency = 0;
    int outputChannels = 0;
    int bytesPerSample = 0;
    double volume = 1;
    bool muted = false;
    std::vector<SoundChannel*> slots = std::vector<SoundChannel*>(32, nullptr);
    std::vector<SoundChannel*> streams;  // channels of streamed sounds by start; the last is heard
};

// Built on first use, so volume, mute and slots can be set before the first open.
DeviceState& state() {
    static DeviceState s;
    return s;
}

// Drivers that accept sound but let nobody hear it.
bool silentDriver(const std::string& name) { return name == "dummy" || name == "disk"; }

// Reads SDL's last error text, so it has to run before another SDL call can replace that text.
std::string sdlError(const char* what) {
    std::string e = SDL_GetError();
    return std::string(what) + (e.empty() ? "" : ": " + e);
}

// Starts SDL audio on `driver` (empty: SDL's choice) and opens the mixer on it.
bool tryOpen(const std::string& driver, const AudioOptions& o, std::string& error) {
    // Override priority makes a named driver win over the SDL_AUDIODRIVER environment variable;
    // the reset in the other branch gives that variable its say again.
    if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    bool opened = false;
    // The sound system reports a missing card in lines of its own; they belong in the log.
    LogSink::captureStandardError("AudioDevice", [&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = sdlError("audio init failed");
            return;
        }
        if (Mix_OpenAudio(o.frequency, MIX_DEFAULT_FORMAT, o.outputChannels, o.bufferSamples) != 0) {
            error = sdlError("audio open failed");
            // Undoes the init above, so a failed attempt leaves the audio subsystem as it was and
            // the next attempt can start on another driver.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        opened = true;
    });
    return opened;
}

}  // namespace

// Tries the wanted driver, then "dummy". The result is available(), not "the mixer is open": after
// a fallback the mixer runs and isOpen() is true, yet this answers false unless output is
// simulated.
bool AudioDevice::open(const AudioOptions& options) {
    if (state().open) close();
    DeviceState& s = state();
    s.error.clear();
    // The codecs load on demand; asking here only makes a missing one show early.
    Mix_Init(MIX_INIT_OGG);

    std::string error;
    bool ok = tryOpen(options.silentDevice ? "dummy" : options.driver, options, error);
    if (!ok) {
        // Stays set even when the fallback succeeds; the audible test below relies on it to tell a
        // fallback from a clean open.
        s.error = error;
        std::string fallbackError;
        ok = tryOpen("dummy", options, fallbackError);
        if (!ok) s.error += "; silent driver: " + fallbackError;
    }
    if (!ok) {
        // Otherwise the "dummy" override from the last attempt would stay in force.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return available();
    }

    Uint16 format = 0;
    // The device may have been opened with values other than those asked for, so the format is
    // read back; durations and byte offsets are computed from it.
    Mix_QuerySpec(&s.frequency, &format, &s.outputChannels);
    s.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    const char* name = SDL_GetCurrentAudioDriver();
    s.driver = name ? name : "";
    // A "dummy" driver counts as heard only when it was requested through silentDevice. Reached by
    // fallback it has an error set, and named in options.driver it fails the second test.
    s.audible = s.error.empty() && (options.silentDevice || !silentDriver(s.driver));
    s.open = true;

    // Channels still held from before the open keep their slots.
    std::size_t wanted = std::max(options.mixChannels, 1);
    if (wanted >= s.slots.size()) s.slots.resize(wanted, nullptr);
    else setChannelCount(static_cast<int>(wanted));
    // Uses the table's size, not the wanted count, because shrinking may have been refused: with
    // 32 slots, 8 wanted and slot 10 held, both table and mixer stay at 32.
    Mix_AllocateChannels(static_cast<int>(s.slots.size()));
    applyMasterVolume();
    return available();
}

// Channels drop their output first, while the mixer still exists. Their slots and pending loop
// ends stay, so they play on by the clock and still report their end.
void AudioDevice::close() {
    DeviceState& s = state();
    if (!s.open) return;
    for (SoundChannel* ch : s.slots)
        if (ch) ch->detachMixer();
    // Cleared without regainStream(), since no waiting stream should start on a mixer about to
    // close.
    s.streams.clear();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    s.open = s.audible = false;
    s.driver.clear();
    s.frequency = s.outputChannels = s.bytesPerSample = 0;
}

bool AudioDevice::isOpen() { return state().open; }

bool AudioDevice::available() { return state().simulated || state().audible; }

// Runs the normal play path for about 186 ms of silence (8192 / 44100). It needs a free slot: with
// all of them taken it answers false, even when output is simulated.
bool AudioDevice::probe() {
    // 8192 zero samples: long enough that the mixer must really take it on.
    std::vector<float> silence(8192, 0.0f);
    auto sound = SoundData::fromSamples(silence, 1, 44100);
    if (!sound) return false;
    auto channel = SoundChannel::play(sound);
    if (!channel) return false;
    // Read before stop(), which resets the channel number to -1.
    bool mixed = channel->mixerChannel() >= 0;
    channel->stop();
    return state().simulated || (mixed && state().audible);
}

std::string AudioDevice::driverName() { return state().driver; }

const std::string& AudioDevice::lastError() { return state().error; }

void AudioDevice::simulateOutput(bool on) { state().simulated = on; }

void AudioDevice::setVolume(double volume) {
    state().volume = std::clamp(volume, 0.0, 1.0);
    applyMasterVolume();
}

double AudioDevice::volume() { return state().volume; }

void AudioDevice::setMuted(bool muted) {
    state().muted = muted;
    applyMasterVolume();
}

bool AudioDevice::muted() { return state().muted; }

int AudioDevice::frequency() { return state().frequency; }
int AudioDevice::outputChannels() { return state().outputChannels; }
int AudioDevice::bytesPerSample() { return state().bytesPerSample; }

// Only slots at or above `count` matter: lowering to 8 fails when slot 10 is held but works when
// only slots 0 to 7 are. While closed only the table changes, and open() allocates mixer channels
// from its size.
bool AudioDevice::setChannelCount(int count) {
    DeviceState& s = state();
    if (count < 1) return false;
    for (std::size_t i = count; i < s.slots.size(); ++i)
        if (s.slots[i]) return false;
    s.slots.resize(count, nullptr);
    if (s.open) Mix_AllocateChannels(count);
    return true;
}

int AudioDevice::channelCount() { return static_cast<int>(state().slots.size()); }

// Paused channels count too, as they keep their slot until they stop or end.
int AudioDevice::channelsInUse() {
    const auto& slots = state().slots;
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](SoundChannel* c) { return c; }));
}

// Hands out the lowest free slot. The caller must release it before `owner` goes away;
// SoundChannel does so in finish().
int AudioDevice::acquireChannel(SoundChannel* owner) {
    auto& slots = state().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) {
            slots[i] = owner;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AudioDevice::releaseChannel(int slot) {
    auto& slots = state().slots;
    if (slot >= 0 && slot < static_cast<int>(slots.size())) slots[slot] = nullptr;
}

// Does nothing while closed; open() calls it once the mixer runs.
void AudioDevice::applyMasterVolume() {
    const DeviceState& s = state();
    if (!s.open) return;
    // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. Muting sends 0 and leaves the
    // stored volume to come back to.
    Mix_MasterVolume(s.muted ? 0 : static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME)));
    // The master volume does not reach the music stream.
    if (!s.streams.empty()) s.streams.back()->applyTransform();
}

// Multiplies the global volume in by hand: channel 0.5 and global 0.5 give 0.25 * 128 = 32.
int AudioDevice::streamVolume(double channelVolume) {
    const DeviceState& s = state();
    double v = s.muted ? 0 : std::clamp(channelVolume, 0.0, 1.0) * s.volume;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// The back of the list is the heard stream. With [A, B], a call for A tells B it lost the stream
// and leaves [B, A]. Removing the owner first keeps it from being listed twice when it restarts.
void AudioDevice::takeStream(SoundChannel* owner) {
    auto& streams = state().streams;
    if (!streams.empty() && streams.back() != owner) streams.back()->loseStream();
    streams.erase(std::remove(streams.begin(), streams.end(), owner), streams.end());
    streams.push_back(owner);
}

// Giving up a stream that only waits just removes it from the list; the music is halted only when
// the heard one leaves. If the next one cannot start, its startStream() calls back here and the
// turn passes further down the list.
void AudioDevice::releaseStream(SoundChannel* owner) {
    auto& streams = state().streams;
    auto it = std::find(streams.begin(), streams.end(), owner);
    if (it == streams.end()) return;
    // Worked out before the erase, which invalidates the iterator.
    bool heard = it + 1 == streams.end();
    streams.erase(it);
    if (!heard) return;
    Mix_HaltMusic();
    if (!streams.empty()) streams.back()->regainStream();
}

}  // namespace platform
