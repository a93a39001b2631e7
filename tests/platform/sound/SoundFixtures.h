#pragma once
// Small sound fixtures: WAV bytes built in memory and a device opened on the
// silent driver for the length of a test.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundData.h"

namespace test {

/// A 16-bit PCM WAV file of `frames` frames of a quiet tone.
inline std::vector<std::uint8_t> wavBytes(int rate, int channels, int frames) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(f * 0.05))));
    return out;
}

/// Writes `bytes` to `path` (a sound file for the loaders that read files).
inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Opens the mixer on the silent driver; closes it again at the end. `heard`: it reports a
/// device, so that the sound manager plays.
class SilentDevice {
public:
    explicit SilentDevice(bool heard = false) {
        platform::AudioOptions o;
        o.driver = "dummy";
        platform::AudioDevice::open(o);
        platform::AudioDevice::simulateOutput(heard);
    }
    ~SilentDevice() {
        platform::AudioDevice::simulateOutput(false);
        platform::AudioDevice::close();
    }
};

/// `ms` of silence, cheap to make: a stand-in for a sound whose length is all that counts.
inline std::shared_ptr<const platform::SoundData> silence(double ms) {
    std::vector<float> samples(static_cast<size_t>(ms * 8), 0.0f);
    return platform::SoundData::fromSamples(samples, 1, 8000);
}

}  // namespace test
