/*
 * Turns encoded bytes, a file or float samples into an immutable sound with a known, positive
 * duration. A sound holds a decoded chunk, a music handle streamed from its file, or neither when
 * samples are given while the mixer is closed. Decoding and converting target the format of the
 * mixer open at that moment, so the other two sources need AudioDevice to be open first. Each
 * factory returns null on failure and puts the reason in `error`, if one was passed.
 */
#include "platform/sound/SoundData.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/core/FileRead.h"
#include "platform/sound/AudioDevice.h"

namespace platform {

namespace {

void fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Counts whole frames only, as the integer division drops a partial one: 176400 bytes in 4-byte
// frames are 44100 frames, or 1000 ms at 44100 Hz. Answers 0 when the device format is unknown,
// which also avoids dividing by zero.
double chunkDurationMs(const Mix_Chunk& chunk) {
    int frameBytes = AudioDevice::bytesPerSample() * AudioDevice::outputChannels();
    if (frameBytes <= 0 || AudioDevice::frequency() <= 0) return 0;
    return 1000.0 * (chunk.alen / frameBytes) / AudioDevice::frequency();
}

}  // namespace

// For generated sounds the chunk points into pcm_. Members are destroyed after this body, so the
// buffer outlives the chunk.
SoundData::~SoundData() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<const SoundData> SoundData::fromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        fail(error, "sound data is empty");
        return nullptr;
    }
    // The mixer converts to its output format while loading, so that format must already be
    // settled.
    if (!AudioDevice::isOpen()) {
        fail(error, "cannot decode sound: the audio mixer is not open");
        return nullptr;
    }
    // SDL takes the size as an int, so a larger value would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        fail(error, "sound data is too large (" + std::to_string(bytes.size()) + " bytes)");
        return nullptr;
    }
    // Reads the caller's bytes in place. They need to last only for this call, because the chunk
    // gets its own decoded samples.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        fail(error, std::string("cannot read sound data: ") + SDL_GetError());
        return nullptr;
    }
    // The 1 makes the loader close `rw`, on failure as well.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        fail(error, std::string("cannot decode sound (") + std::to_string(bytes.size()) + " bytes): " + Mix_GetError());
        return nullptr;
    }
    std::shared_ptr<SoundData> sound(new SoundData());
    // Owned from here on, so the early return below frees the chunk too.
    sound->chunk_ = chunk;
    sound->durationMs_ = chunkDurationMs(*chunk);
    // Also catches data shorter than one frame, such as 3 bytes with 4-byte frames.
    if (sound->durationMs_ <= 0) {
        fail(error, "sound has no samples");
        return nullptr;
    }
    return sound;
}

std::shared_ptr<const SoundData> SoundData::fromFile(const std::string& path, std::string* error) {
    std::string why;
    auto bytes = readFileBytes(path, &why);
    if (!bytes) {
        fail(error, "cannot open sound file \"" + path + "\": " + why);
        return nullptr;
    }
    // Collects the reason in `why` rather than `error`, so the path can be put in front of it.
    auto sound = fromBytes(*bytes, &why);
    if (!sound) fail(error, "\"" + path + "\": " + why);
    return sound;
}

// Opens the file for playing piece by piece, so a long sound is not decoded into memory whole.
std::shared_ptr<const SoundData> SoundData::streamFromFile(const std::string& path, std::string* error) {
    if (!AudioDevice::isOpen()) {
        fail(error, "cannot open sound file \"" + path + "\": the audio mixer is not open");
        return nullptr;
    }
    std::error_code ec;
    // The error_code form does not throw; a failed lookup or a directory ends up here as well.
    if (!std::filesystem::is_regular_file(path, ec)) {
        fail(error, "cannot open sound file \"" + path + "\": no such file");
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        fail(error, "cannot read sound file \"" + path + "\": " + Mix_GetError());
        return nullptr;
    }
    std::shared_ptr<SoundData> sound(new SoundData());
    sound->music_ = music;
    double seconds = Mix_MusicDuration(music);
    // Written as a negation so that NaN fails along with 0 and the -1 the mixer returns for an
    // unknown length. Channels schedule their loop ends from the duration, so a sound without one
    // is refused.
    if (!(seconds > 0)) {
        fail(error, "sound file \"" + path + "\" has no length that can be read");
        return nullptr;
    }
    sound->durationMs_ = seconds * 1000.0;
    return sound;
}

// Takes interleaved samples and converts them from float to the mixer's format, rate and channel
// count in one buffer.
std::shared_ptr<const SoundData> SoundData::fromSamples(std::span<const float> samples, int channels, int rate,
                                                        std::string* error) {
    if ((channels != 1 && channels != 2) || rate <= 0) {
        fail(error, "generated sound needs 1 or 2 channels and a positive rate");
        return nullptr;
    }
    // A trailing incomplete frame is dropped: 5 stereo samples make 2 frames. The channel check
    // above keeps the divisor from being 0.
    std::size_t frames = samples.size() / channels;
    if (frames == 0) {
        fail(error, "generated sound has no samples");
        return nullptr;
    }
    std::shared_ptr<SoundData> sound(new SoundData());
    // Comes from the input, not the converted bytes, so it is the same with the mixer open or
    // closed: 441 frames at 44100 Hz are 10 ms.
    sound->durationMs_ = 1000.0 * frames / rate;
    if (!AudioDevice::isOpen()) return sound;  // bookkeeping only

    int outFreq = 0, outChannels = 0;
    Uint16 outFormat = 0;
    Mix_QuerySpec(&outFreq, &outFormat, &outChannels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(channels), rate, outFormat,
                          static_cast<Uint8>(outChannels), outFreq) < 0) {
        fail(error, std::string("cannot convert generated sound: ") + SDL_GetError());
        return nullptr;
    }
    std::size_t inBytes = frames * channels * sizeof(float);
    // SDL converts in place and may need more room than the input on the way, so the buffer is
    // sized by len_mult up front.
    sound->pcm_.resize(inBytes * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(sound->pcm_.data(), samples.data(), inBytes);
    cvt.buf = sound->pcm_.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        fail(error, std::string("cannot convert generated sound: ") + SDL_GetError());
        return nullptr;
    }
    // len_cvt is the length after conversion; without one the input bytes are already in the right
    // format.
    std::size_t outBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : inBytes;
    sound->pcm_.resize(outBytes);
    // The chunk borrows pcm_ without copying, so the buffer must have its final size by now and
    // must not be resized afterwards.
    sound->chunk_ = Mix_QuickLoad_RAW(sound->pcm_.data(), static_cast<Uint32>(outBytes));
    if (!sound->chunk_) {
        fail(error, std::string("cannot load generated sound: ") + Mix_GetError());
        return nullptr;
    }
    return sound;
}

}  // namespace platform
