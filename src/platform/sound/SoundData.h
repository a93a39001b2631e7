#pragma once
// A sound ready to play: decoded samples that any number of channels play at
// once, or a file that the mixer's one music stream decodes as it plays.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

class SoundData {
public:
    /// Decodes WAV or OGG bytes (a package symbol's data). Answers none and sets
    /// `error` when the bytes are not a sound or no mixer is open to decode them.
    static std::shared_ptr<const SoundData> fromBytes(std::span<const std::uint8_t> bytes,
                                                      std::string* error = nullptr);
    static std::shared_ptr<const SoundData> fromFile(const std::string& path, std::string* error = nullptr);
    /// A sound played from its file as it is heard (long music): only its header and
    /// length are read here. Answers none and sets `error` when no mixer is open or
    /// the file is not a sound. One streamed sound is heard at a time (see SoundChannel).
    static std::shared_ptr<const SoundData> streamFromFile(const std::string& path, std::string* error = nullptr);
    /// A generated sound from interleaved samples in -1..1 (`channels` 1 or 2).
    /// Without an open mixer it keeps only its duration, enough for bookkeeping.
    static std::shared_ptr<const SoundData> fromSamples(std::span<const float> samples, int channels, int rate,
                                                        std::string* error = nullptr);

    ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    double durationMs() const { return durationMs_; }
    /// Whether it has samples the mixer can play (false for bookkeeping-only sounds).
    bool audible() const { return chunk_ != nullptr || music_ != nullptr; }
    /// Played from its file through the music stream rather than from memory.
    bool streamed() const { return music_ != nullptr; }

private:
    friend class SoundChannel;
    SoundData() = default;

    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
    std::vector<std::uint8_t> pcm_;  // the chunk's samples when generated here
    double durationMs_ = 0;
};

}  // namespace platform
