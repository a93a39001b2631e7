/*
 * Checks the process-wide audio device in its open, silent, failed and closed states, and how a
 * sound transform becomes two output gains. Being open and being available are separate answers:
 * sounds can be mixed on the dummy driver while the device reports that nobody can hear them.
 * Volume and mute are static state that outlives any one open device, so a test that changes them
 * puts them back.
 */
#include <gtest/gtest.h>

#include "SoundFixtures.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"
#include "platform/support/FakeTime.h"

using namespace platform;

TEST(AudioDeviceTest, silentDriverMixesButReportsNoDevice) {
    test::FakeTime time;
    test::SilentDevice device;
    ASSERT_TRUE(AudioDevice::isOpen()) << AudioDevice::lastError();
    EXPECT_EQ(AudioDevice::driverName(), "dummy");
    EXPECT_GT(AudioDevice::frequency(), 0);
    EXPECT_FALSE(AudioDevice::available());
    EXPECT_FALSE(AudioDevice::probe());
    EXPECT_EQ(AudioDevice::channelsInUse(), 0) << "the probe gives its channel back";

    // Makes the dummy driver count as real output, so the same open device now answers yes to both
    // questions.
    AudioDevice::simulateOutput(true);
    EXPECT_TRUE(AudioDevice::available());
    EXPECT_TRUE(AudioDevice::probe());
}

TEST(AudioDeviceTest, silentDeviceIsTheDummyDriverCountedAsHeard) {
    test::FakeTime time;
    AudioOptions o;
    o.driver = "no-such-driver";  // the silent device takes no other driver
    o.silentDevice = true;
    EXPECT_TRUE(AudioDevice::open(o)) << AudioDevice::lastError();
    EXPECT_EQ(AudioDevice::driverName(), "dummy");
    EXPECT_TRUE(AudioDevice::lastError().empty());
    EXPECT_TRUE(AudioDevice::probe());
    // 8000 mono samples at 8000 Hz last 1000 ms, so the sound is still playing when the clock
    // reaches 400.
    std::vector<float> tone(8000, 0.1f);
    auto channel = SoundChannel::play(SoundData::fromSamples(tone, 1, 8000));
    ASSERT_TRUE(channel);
    EXPECT_GE(channel->mixerChannel(), 0) << "mixed like any sound";
    time.advance(400);
    EXPECT_DOUBLE_EQ(channel->position(), 400);
    channel->stop();
    AudioDevice::close();
    EXPECT_FALSE(AudioDevice::available());
    // A plain open of the same driver is silence again.
    test::SilentDevice plain;
    EXPECT_FALSE(AudioDevice::available());
}

TEST(AudioDeviceTest, failingOpenFallsBackToSilence) {
    test::FakeTime time;
    AudioOptions o;
    o.driver = "no-such-driver";
    // The result is false although a device ends up open: it tells that the requested driver
    // failed, and the silent one takes its place with the error text kept.
    EXPECT_FALSE(AudioDevice::open(o));
    EXPECT_FALSE(AudioDevice::available());
    EXPECT_FALSE(AudioDevice::probe());
    EXPECT_FALSE(AudioDevice::lastError().empty());
    EXPECT_TRUE(AudioDevice::isOpen()) << "sounds still decode on the silent driver";
    AudioDevice::close();
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_FALSE(AudioDevice::probe());
}

TEST(AudioDeviceTest, globalVolumeAndMuteAreKeptAcrossOpenAndClose) {
    AudioDevice::setVolume(1.7);
    // Volume is clamped to at most 1, here with no device opened by this test.
    EXPECT_DOUBLE_EQ(AudioDevice::volume(), 1.0);
    AudioDevice::setVolume(0.4);
    AudioDevice::setMuted(true);
    {
        test::SilentDevice device;
        EXPECT_DOUBLE_EQ(AudioDevice::volume(), 0.4);
        EXPECT_TRUE(AudioDevice::muted());
        // Changed while the device is open and read again after the block has closed it, so the
        // setting must not be tied to the device.
        AudioDevice::setMuted(false);
    }
    EXPECT_FALSE(AudioDevice::muted());
    EXPECT_DOUBLE_EQ(AudioDevice::volume(), 0.4);
    // Volume is shared by all tests in the process, so full volume is restored.
    AudioDevice::setVolume(1);
}

TEST(SoundTransformTest, outputGainsFoldTheMatrixAndPan) {
    struct Case {
        const char* what;
        // After volume and pan come left to left, left to right, right to left and right to right.
        // Each output adds up its two inputs and is clamped to 1: the cross-feed row gives 0.8 +
        // 0.8 = 1.6, so 1, on the left and 0.5 + 0.5 = 1 on the right. Pan lowers only the side it
        // moves away from: 0.5 leaves 1 - 0.5 = 0.5 on the left.
        SoundTransform t;
        double left, right;
    } cases[] = {
        {"neutral", {}, 1, 1},
        {"full left", {1, -1}, 1, 0},
        {"half right", {1, 0.5}, 0.5, 1},
        {"left input only to the left", {1, 0, 1, 0, 0, 0}, 1, 0},
        {"both inputs to the right", {1, 0, 0, 1, 0, 1}, 0, 1},
        {"cross-feed sums and clamps", {1, 0, 0.8, 0.5, 0.8, 0.5}, 1, 1},
        {"out of range pan is clamped", {1, 3}, 0, 1},
    };
    for (const Case& c : cases) {
        StereoGains g = c.t.outputGains();
        EXPECT_NEAR(g.left, c.left, 1e-9) << c.what;
        EXPECT_NEAR(g.right, c.right, 1e-9) << c.what;
    }
}
