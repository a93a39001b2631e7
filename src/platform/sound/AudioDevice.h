#pragma once
// Sound output: the audio device, decoded sounds, playing channels.
//
// Implemented:
//  [x] Opening the device through SDL_mixer; the driver SDL picks (SDL_AUDIODRIVER) or a named one.
//  [x] A failing open falls back to SDL's silent "dummy" driver, so sounds still decode and
//      channels still run; the device then reports itself unavailable.
//  [x] Probe: plays a generated silent sound and answers whether output can be heard.
//  [x] Sounds decoded from bytes or a file (WAV, OGG) or generated from float samples; duration in ms.
//  [x] Long sounds streamed from their file through SDL_mixer's one music stream: the most
//      recently started streamed channel is heard; one it displaced plays on by bookkeeping
//      alone and is heard again, from its position, when the newer one stops or pauses.
//  [x] Channels: play with a start position and a loop count (0 = endless), stop, pause, resume.
//  [x] Playback position, loop ends and the end of playback kept by this layer from the platform
//      clock and reported on the main thread; the fake clock drives them in tests. The audio thread's
//      own end-of-chunk report is not used.
//  [x] Resume restarts the mixer from the kept position, so pauses never let sound and
//      bookkeeping drift apart.
//  [x] Per-channel volume and pan; a global volume and a global mute (focus loss).
//  [x] A fixed number of channels owned by this layer; play answers none when all are taken.
//  [x] Silent mode: with no device at all, channels work by bookkeeping alone.
//  [x] A silent device on request: the dummy driver opened and counted as a device, so
//      everything plays as with sound and nobody hears it (scenario runs).
// Missing / approximated:
//  [ ] The four channel-mix factors are folded into one gain per output (both inputs taken as one
//      signal): a channel swap or a true cross-feed of a stereo source is not reproduced.
//  [ ] Pan attenuates the far side linearly; no constant-power law.
//  [ ] After a first loop started at an offset, the next loop is restarted from the main thread,
//      which can leave a gap of up to one frame; loops from 0 are seamless.
//  [ ] Position follows the clock, not the samples the device has consumed; under the real clock
//      the two can differ by the device's buffer latency.
//  [ ] Sounds are decoded into the format of the device open at the time; reopening with another
//      format does not convert them.
//  [ ] A streamed sound takes its channel's volume only: pan and the channel-mix factors are not
//      applied to the music stream, and two streamed sounds are never heard at once.

#include <string>

namespace platform {

class SoundChannel;

struct AudioOptions {
    std::string driver;  ///< empty: SDL's choice (SDL_AUDIODRIVER); else an SDL audio driver name
    int frequency = 44100;
    int outputChannels = 2;
    int bufferSamples = 1024;
    int mixChannels = 32;  ///< how many sounds may play at once
    /// Opens SDL's dummy driver (whatever `driver` says) and counts it as a device that is heard.
    bool silentDevice = false;
};

class AudioDevice {
public:
    /// Opens the device; answers whether output can be heard (see available()).
    /// Falls back to the silent driver when the open fails. Opening again closes first.
    static bool open(const AudioOptions& options = {});
    /// Stops every channel's output; channels keep their bookkeeping.
    static void close();

    /// The mixer is open (possibly on the silent driver): sounds decode and channels mix.
    static bool isOpen();
    /// Sound can be heard: the mixer is open on a real driver or as the silent device (or
    /// output is simulated).
    static bool available();
    /// Plays a short generated silence; answers whether a device can play sound.
    static bool probe();
    /// Name of the SDL audio driver in use; empty when closed.
    static std::string driverName();
    /// Why the last open fell back or failed; empty after a clean open.
    static const std::string& lastError();

    /// Tests: report a device although output goes nowhere, so callers run as with sound.
    static void simulateOutput(bool on);

    /// Global mixer volume, 0 to 1; kept while closed.
    static void setVolume(double volume);
    static double volume();
    /// Silences all output without touching volumes (focus loss).
    static void setMuted(bool muted);
    static bool muted();

    /// Output format of the open mixer (0 when closed).
    static int frequency();
    static int outputChannels();
    static int bytesPerSample();

    /// How many channels may play at once. Answers false (and changes nothing) when
    /// lowering it would take a channel from a playing sound.
    static bool setChannelCount(int count);
    static int channelCount();
    static int channelsInUse();

private:
    friend class SoundChannel;
    /// A free channel slot for `owner`, or -1. The slot is the mixer channel number.
    static int acquireChannel(SoundChannel* owner);
    static void releaseChannel(int slot);
    static void applyMasterVolume();
    /// `owner` becomes the heard one of the music stream; the one it displaces waits.
    static void takeStream(SoundChannel* owner);
    /// `owner` gives the stream up (stop, pause); the latest waiting one is heard again.
    static void releaseStream(SoundChannel* owner);
    /// SDL_mixer's music volume for a channel volume, with the global volume and mute.
    static int streamVolume(double channelVolume);
};

}  // namespace platform
