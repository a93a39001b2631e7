/*
 * Exercises the decoder on its own and then the stream that plays through it, using short sample
 * clips. The decoder tests run against its real worker: they wait for the opening to settle, then
 * ask for pictures by time, read sound or seek, with a limit on the waits. The stream tests move a
 * fake clock instead, which also delivers the queued status calls. Two of them open the audio
 * device, which is shared by the whole process, so they close it again once their stream is gone.
 */
#include "platform/video/MediaDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundChannel.h"
#include "platform/support/FakeTime.h"
#include "platform/video/SoftwareVideo.h"
#include "platform/video/VideoPlane.h"
#include "platform/video/VideoStream.h"

using platform::video::DecoderOptions;
using platform::video::MediaDecoder;
using platform::video::VideoStatus;
using platform::video::VideoStream;

namespace {

// 6 s at 25 pictures a second, a key frame every second, made by the build.
const std::string kIntro = std::string(HOPA_SAMPLE_CONTENT) + "/basegame/res/videos/intro.mp4";

// At this size a picture is 64 × 40 = 2560 pixels, which the size checks in the tests below count
// on.
DecoderOptions small() {
    DecoderOptions o;
    o.width = 64, o.height = 40;
    return o;
}

}  // namespace

TEST(MediaDecoderTest, picturesComeInOrderAndTheQueueStaysBounded) {
    DecoderOptions options = small();
    // Three pictures at 25 a second cover only 0.12 s, so the request for 1 s below can be met
    // only if taking pictures lets the worker go on.
    options.maxPictures = 3;
    MediaDecoder decoder(kIntro, options);
    ASSERT_TRUE(decoder.waitOpened(5000));
    ASSERT_EQ(decoder.state(), MediaDecoder::State::Playing) << decoder.error();
    EXPECT_NEAR(decoder.duration(), 6, 0.05);
    auto first = decoder.pictureAt(0, 2000);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->seconds, 0);
    EXPECT_EQ(first->argb.size(), 64u * 40u);
    EXPECT_EQ(first->argb[0] >> 24, 0xFFu) << "opaque";
    // Asking for 1 s takes the newest picture due and drops the older ones.
    auto later = decoder.pictureAt(1, 2000);
    ASSERT_TRUE(later);
    EXPECT_LE(later->seconds, 1);
    EXPECT_GT(later->seconds, 0.9) << "only three were queued, so the worker waited, then caught up";
    // A picture is handed out once. With no wait allowed, asking again for the same time gives
    // nothing, because the next picture is due after 1 s.
    EXPECT_FALSE(decoder.pictureAt(1, 0)) << "nothing more is due yet";
}

TEST(MediaDecoderTest, aSeekStartsAtTheKeyFrameBeforeAndDecodesForwardToTheTarget) {
    MediaDecoder decoder(kIntro, small());
    ASSERT_TRUE(decoder.waitOpened(5000));
    decoder.seek(3.3);
    auto picture = decoder.pictureAt(3.3, 2000);
    ASSERT_TRUE(picture);
    // Pictures are 0.04 s apart, so 3.3 falls between 3.28 and 3.32 and the earlier one is due.
    // The tolerance is just over half a step, which rules out both neighbours.
    EXPECT_NEAR(picture->seconds, 3.28, 0.021) << "the picture at the target, not the key frame at 3";
    // Asking for 10 s, past the 6 s of the clip, makes whatever is queued due at once, so the loop
    // empties the decoder quickly and leaves it in its ended state for the next seek.
    decoder.seek(5.9);
    while (!decoder.drained()) decoder.pictureAt(10, 2000);
    EXPECT_EQ(decoder.state(), MediaDecoder::State::Ended);
    decoder.seek(0.5);
    auto again = decoder.pictureAt(0.5, 2000);
    ASSERT_TRUE(again) << "a seek after the end reads again";
    EXPECT_NEAR(again->seconds, 0.48, 0.021);
}

TEST(MediaDecoderTest, filesThatCannotPlayFailWithTheirReason) {
    const std::string folder = ::testing::TempDir();
    const std::string empty = folder + "/empty.mp4", cut = folder + "/cut.mp4";
    std::ofstream(empty, std::ios::binary).close();
    {
        // The copy keeps only the first half of the bytes. The output stream is a temporary, so it
        // is flushed and closed at the end of its statement, before a decoder opens the path.
        std::ifstream whole(kIntro, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        std::ofstream(cut, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() / 2));
    }
    // The reason is looked for inside the decoder's message, so the message may carry more text
    // around it.
    struct Case {
        std::string path, reason;
    } cases[] = {
        {std::string(HOPA_SAMPLE_CONTENT) + "/basegame/res/videos/kitchen_01.mp4", "No such file"},
        {"http://127.0.0.1:9/a.mp4", "cannot open the file"},
        {std::string(HOPA_SAMPLE_CONTENT) + "/basegame/xml/videosConfig.xml", "cannot open the file"},
        {empty, "the file is empty"},
        {cut, "cannot open the file"},
        {std::string(HOPA_TEST_VIDEOS) + "/huge.mkv", "picture size 8192 x 8192 out of range"},
    };
    for (const Case& c : cases) {
        MediaDecoder decoder(c.path, small());
        // Waiting succeeds for a failed opening too: it tells that the attempt is settled, and
        // only the state tells how.
        ASSERT_TRUE(decoder.waitOpened(5000)) << c.path;
        EXPECT_EQ(decoder.state(), MediaDecoder::State::Failed) << c.path;
        EXPECT_NE(decoder.error().find(c.reason), std::string::npos) << c.path << ": " << decoder.error();
    }
    std::remove(empty.c_str());
    std::remove(cut.c_str());
}

TEST(MediaDecoderTest, aPictureThatChangesSizeMidwayIsScaledFromItsNewSize) {
    // 64 x 40 for a second, then 128 x 96 from 1.2 s; every picture comes at the asked size.
    MediaDecoder decoder(std::string(HOPA_TEST_VIDEOS) + "/resized.ts", small());
    ASSERT_TRUE(decoder.waitOpened(5000));
    ASSERT_EQ(decoder.state(), MediaDecoder::State::Playing) << decoder.error();
    // The split at 1.1 s lies between the end of the small pictures at 1 s and the start of the
    // large ones at 1.2 s, so both counts are unambiguous.
    int before = 0, after = 0;
    // The bound of 5 s ends the loop after about 125 steps even if the decoder never reports that
    // it is drained.
    for (double t = 0; !decoder.drained() && t < 5; t += 0.04) {
        auto picture = decoder.pictureAt(t, 2000);
        if (!picture) continue;
        ASSERT_EQ(picture->argb.size(), 64u * 40u);
        // The test pattern is opaque and never one colour: a blank picture is neither.
        EXPECT_EQ(picture->argb[0] >> 24, 0xFFu) << "at " << picture->seconds;
        EXPECT_NE(std::count(picture->argb.begin(), picture->argb.end(), picture->argb[0]),
                  std::ptrdiff_t(picture->argb.size()))
            << "at " << picture->seconds;
        (picture->seconds < 1.1 ? before : after)++;
    }
    EXPECT_GT(before, 20);
    EXPECT_GT(after, 20) << "the pictures after the change are shown too";
}

TEST(MediaDecoderTest, theSoundClockIsTheTimeOfTheSoundReadSoFar) {
    DecoderOptions options = small();
    // This makes 8000 × 2 channels × 2 bytes = 32000 bytes a second. The loop below therefore
    // waits for half a second of sound, and it keeps taking pictures meanwhile so that a full
    // picture queue does not hold up the worker.
    options.soundRate = 8000, options.soundChannels = 2;
    MediaDecoder decoder(kIntro, options);
    ASSERT_TRUE(decoder.waitOpened(5000));
    ASSERT_TRUE(decoder.hasSound());
    while (decoder.soundBuffered() < 16000u) decoder.pictureAt(0.5, 50);
    auto start = decoder.soundPosition();
    ASSERT_TRUE(start);
    EXPECT_NEAR(*start, 0, 0.05) << "nothing read yet";
    std::vector<std::uint8_t> out(8000);  // a quarter of a second at 8000 Hz, 2 channels, 16 bits
    ASSERT_EQ(decoder.readSound(out.data(), out.size()), out.size());
    // The position moves by what was read, 8000 / 32000 = 0.25 s, and not by what is already
    // decoded and buffered.
    EXPECT_NEAR(*decoder.soundPosition(), *start + 0.25, 0.002);
    decoder.seek(3);
    EXPECT_FALSE(decoder.soundPosition()) << "unknown until the sound after the seek comes";
    while (!decoder.soundPosition()) decoder.pictureAt(3, 50);
    EXPECT_NEAR(*decoder.soundPosition(), 3, 0.1);
}

TEST(VideoStreamTest, statusesArriveFromTheCallQueueAndTheTimeHoldsWhilePaused) {
    test::FakeTime time;
    std::vector<VideoStatus> statuses;
    // The stream is given a plain pointer to this, so it is declared first and destroyed after the
    // stream.
    platform::video::SoftwareVideo video(64, 40);
    VideoStream stream;
    stream.setStatusHandler([&](VideoStatus s) { statuses.push_back(s); });
    stream.attach(&video);
    stream.play(kIntro);
    // The handler is not called from inside play; the status waits in the queue until the clock
    // advances.
    EXPECT_TRUE(statuses.empty());
    time.advance(20);
    ASSERT_EQ(statuses, std::vector<VideoStatus>{VideoStatus::PlaybackStarted});
    time.advance(1000);
    EXPECT_NEAR(stream.time(), 1, 0.03);
    stream.pause();
    time.advance(2000);
    EXPECT_NEAR(stream.time(), 1, 0.03);
    stream.resume();
    // About 1 s has played, so 5.2 s more runs past the end at 6 s. The order of the two closing
    // statuses is part of the check, and the time then rests at the clip's length instead of
    // running on to 6.2.
    time.advance(5200);
    EXPECT_EQ(statuses, (std::vector<VideoStatus>{VideoStatus::PlaybackStarted, VideoStatus::PlaybackStopped,
                                                  VideoStatus::BufferEmpty}));
    EXPECT_NEAR(stream.time(), 6, 0.001);
    // The clip has 6 × 25 = 150 pictures; the lower bound leaves room for some being skipped.
    EXPECT_GT(video.picturesShown(), 100u);
}

TEST(VideoPlanesTest, theCountIsASettingAndAvailabilityIsToldWhenItTurns) {
    platform::video::VideoPlanes planes;
    std::vector<bool> told;
    planes.setAvailabilityHandler([&](bool a) { told.push_back(a); });
    planes.setCount(2);
    planes.setCount(1);
    planes.setCount(0);
    planes.setCount(9);
    // A count of 9 is cut to 4. Of the four calls, the step from 2 to 1 tells nothing, because
    // planes are still available; only passing between none and some is reported.
    EXPECT_EQ(planes.count(), 4);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

TEST(VideoStreamTest, theSoundPlaysOnAMixerChannelOfItsOwnAtTheStreamsVolume) {
    test::FakeTime time;
    platform::AudioOptions silent;
    silent.silentDevice = true;
    ASSERT_TRUE(platform::AudioDevice::open(silent));
    {
        // The inner block destroys the stream before the device is closed below it.
        VideoStream stream;
        // The volume is set before there is a channel, so it has to be kept and applied when
        // playing creates one.
        stream.setVolume(0.3);
        stream.play(kIntro);
        time.advance(20);
        ASSERT_TRUE(stream.soundChannel());
        EXPECT_GE(stream.soundChannel()->mixerChannel(), 0) << "mixed beside the music stream";
        EXPECT_EQ(platform::AudioDevice::channelsInUse(), 1);
        EXPECT_DOUBLE_EQ(stream.soundChannel()->transform().volume, 0.3);
        stream.setVolume(0);
        EXPECT_DOUBLE_EQ(stream.soundChannel()->transform().volume, 0) << "muted sound plays silently";
        stream.pause();
        EXPECT_TRUE(stream.soundChannel()->paused());
        stream.resume();
        // With the earlier 20 ms this passes the 6 s end. The channel must be given back while the
        // stream still exists, not only when it is destroyed.
        time.advance(6100);
        EXPECT_FALSE(stream.soundChannel()) << "let go at the end of the file";
        EXPECT_EQ(platform::AudioDevice::channelsInUse(), 0);
    }
    platform::AudioDevice::close();
}

TEST(VideoStreamTest, aClipWithSoundShowsThePictureDueAtTheSoundsClock) {
    // The mixer takes the sound in real time while the fake clock stands still: the stream's
    // time, and the picture shown, follow what the mixer has taken.
    test::FakeTime time;
    platform::AudioOptions silent;
    silent.silentDevice = true;
    ASSERT_TRUE(platform::AudioDevice::open(silent));
    {
        platform::video::SoftwareVideo video(64, 40);
        VideoStream stream;
        stream.setClockFollowsSound(true);
        stream.attach(&video);
        stream.play(kIntro);
        time.advance(20);
        ASSERT_TRUE(stream.soundChannel());
        const std::size_t shown = video.picturesShown();
        // Real time has to pass here, since the mixer does not follow the fake clock. The check
        // for 0.3 s stays well under the 0.8 s slept, as the mixer's progress is not exact.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        // The fake clock stands still and so triggers nothing; the stream is brought up to date by
        // hand.
        stream.pump();
        EXPECT_GT(stream.time(), 0.3) << "the platform clock has not moved; the sound has";
        EXPECT_GT(video.picturesShown(), shown) << "the picture due at that time is shown";
        stream.pause();
        // The time is read after pausing, so the exact comparison below shows that another 200 ms
        // of real time adds nothing to it.
        const double held = stream.time();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stream.pump();
        EXPECT_DOUBLE_EQ(stream.time(), held) << "paused, the time holds";
    }
    platform::AudioDevice::close();
}
