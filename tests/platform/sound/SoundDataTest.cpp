/*
 * Checks that sounds made from bytes, files, streams and raw samples report the right length, and
 * that bad input gives a null result with a reason. Most tests hold a SilentDevice as their first
 * local, so the mixer is open while sounds are made and closes when the test ends, after the
 * sounds of each round are gone. The mixer state is global to the process, and two tests rely on
 * it being closed when they start. Expected lengths follow from frames divided by rate.
 */
#include <gtest/gtest.h>

#include "SoundFixtures.h"
#include "platform/sound/SoundData.h"
#include "platform/support/TempDir.h"

using namespace platform;

TEST(SoundDataTest, wavBytesDecodeWithTheirDuration) {
    test::SilentDevice device;
    ASSERT_TRUE(AudioDevice::isOpen()) << AudioDevice::lastError();
    struct Case {
        int rate, channels, frames;
        // Length is frames * 1000 / rate whatever the channel count: 11025 stereo frames at 44100
        // Hz last 250 ms, and 400 frames at 8000 Hz last 50 ms.
        double ms;
    } cases[] = {{22050, 1, 22050, 1000}, {44100, 2, 11025, 250}, {8000, 1, 400, 50}};
    for (const Case& c : cases) {
        std::string error;
        auto sound = SoundData::fromBytes(test::wavBytes(c.rate, c.channels, c.frames), &error);
        // ASSERT rather than EXPECT, because the lines below dereference the pointer.
        ASSERT_TRUE(sound) << error;
        EXPECT_NEAR(sound->durationMs(), c.ms, 1.0) << c.rate << " Hz, " << c.channels << " ch";
        EXPECT_TRUE(sound->audible());
    }
}

TEST(SoundDataTest, sampleSoundsDecode) {
    test::SilentDevice device;
    std::string root = HOPA_TEST_DATA;
    // Cuts the path at its last "/tests/data" to reach the folder above; a path without that part
    // stays whole, since substr then gets npos.
    root = root.substr(0, root.rfind("/tests/data"));
    const std::string dir = root + "/content/sample/";
    struct Case {
        const char* file;
        double ms;
    } cases[] = {{"sounds/click.ogg", 80},
                 {"packages/sample/sounds/chime.ogg", 600},
                 {"packages/sample/sounds/whoosh.ogg", 400},
                 {"sounds/music.ogg", 8000}};
    for (const Case& c : cases) {
        std::string error;
        auto sound = SoundData::fromFile(dir + c.file, &error);
        ASSERT_TRUE(sound) << error;
        EXPECT_NEAR(sound->durationMs(), c.ms, 2.0) << c.file;
    }
}

TEST(SoundDataTest, brokenBytesFailWithAReason) {
    test::SilentDevice device;
    auto wav = test::wavBytes(22050, 1, 100);
    // Twenty bytes end right after the length field of the "fmt " chunk, so the channel count and
    // rate are cut off.
    std::vector<std::uint8_t> headerOnly(wav.begin(), wav.begin() + 20);
    // A complete 44-byte header whose data chunk has length 0.
    std::vector<std::uint8_t> noSamples = test::wavBytes(22050, 1, 0);
    std::vector<std::uint8_t> garbage(500, 0x5a);
    std::vector<std::uint8_t> fakeOgg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {{"empty", {}},
                 {"garbage", garbage},
                 {"truncated header", headerOnly},
                 {"no samples", noSamples},
                 {"broken ogg", fakeOgg}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(SoundData::fromBytes(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(SoundDataTest, aMissingFileOrAFolderFailsNamingThePath) {
    test::SilentDevice device;
    test::TempDir dir;
    // A folder with a sound file's name: the path exists but holds no bytes to read.
    std::filesystem::create_directories(dir.path() / "boom.ogg");
    for (const std::string& path : {std::string("/nonexistent/boom.ogg"), dir / "boom.ogg"}) {
        std::string error;
        EXPECT_FALSE(SoundData::fromFile(path, &error));
        EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
    }
}

TEST(SoundDataTest, withoutAMixerOnlyGeneratedSoundsExistForBookkeeping) {
    // Holds only if no device is left open by an earlier test in the same process.
    ASSERT_FALSE(AudioDevice::isOpen());
    std::string error;
    EXPECT_FALSE(SoundData::fromBytes(test::wavBytes(22050, 1, 100), &error));
    EXPECT_NE(error.find("not open"), std::string::npos) << error;

    // Samples count every channel: 4410 values in stereo are 2205 frames, which at 22050 Hz last
    // 100 ms.
    std::vector<float> samples(4410, 0.0f);
    auto generated = SoundData::fromSamples(samples, 2, 22050);
    ASSERT_TRUE(generated);
    EXPECT_DOUBLE_EQ(generated->durationMs(), 100.0);
    EXPECT_FALSE(generated->audible());
}

TEST(SoundDataTest, generatedSoundsPlayOnTheMixer) {
    test::SilentDevice device;
    std::vector<float> samples(8192, 0.25f);
    auto generated = SoundData::fromSamples(samples, 1, 44100);
    ASSERT_TRUE(generated);
    EXPECT_TRUE(generated->audible());
    EXPECT_NEAR(generated->durationMs(), 8192 * 1000.0 / 44100, 1e-9);
    // Three channels, or no samples at all, give null even with the mixer open.
    EXPECT_FALSE(SoundData::fromSamples(samples, 3, 44100));
    EXPECT_FALSE(SoundData::fromSamples({}, 1, 44100));
}

TEST(SoundDataTest, streamedFilesReadOnlyTheirLengthAndFailWithAReason) {
    test::TempDir dir;
    test::writeFile(dir / "tone.wav", test::wavBytes(22050, 2, 11025));
    test::writeFile(dir / "garbage.ogg", std::vector<std::uint8_t>(500, 0x5a));
    std::filesystem::create_directories(dir.path() / "folder.ogg");
    std::string error;
    EXPECT_FALSE(SoundData::streamFromFile(dir / "tone.wav", &error)) << "no mixer to play it";
    EXPECT_NE(error.find("not open"), std::string::npos) << error;

    // Opened only now, since the check above needs a closed mixer.
    test::SilentDevice device;
    std::string root = HOPA_TEST_DATA;
    root = root.substr(0, root.rfind("/tests/data"));
    struct Case {
        std::string path;
        double ms;  // 0: fails
    } cases[] = {{dir / "tone.wav", 500},
                 {root + "/content/sample/sounds/music.ogg", 8000},
                 {dir / "garbage.ogg", 0},
                 {dir / "folder.ogg", 0},
                 {dir / "none.ogg", 0}};
    for (const Case& c : cases) {
        // The string is shared by all rounds; a reason left from an earlier one would show up in a
        // later failure message.
        error.clear();
        auto sound = SoundData::streamFromFile(c.path, &error);
        if (c.ms == 0) {
            EXPECT_FALSE(sound) << c.path;
            EXPECT_NE(error.find("\"" + c.path + "\""), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(sound) << error;
        EXPECT_TRUE(sound->streamed());
        EXPECT_TRUE(sound->audible());
        EXPECT_NEAR(sound->durationMs(), c.ms, 2.0) << c.path;
    }
}
