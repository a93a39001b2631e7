#include "platform/video/MediaDecoder.h"

#include <gtest/gtest.h>

#include <string>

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

DecoderOptions small() {
    DecoderOptions o;
    o.width = 64, o.height = 40;
    return o;
}

}  // namespace

TEST(MediaDecoderTest, picturesComeInOrderAndTheQueueStaysBounded) {
    DecoderOptions options = small();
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
    EXPECT_FALSE(decoder.pictureAt(1, 0)) << "nothing more is due yet";
}

TEST(MediaDecoderTest, aSeekStartsAtTheKeyFrameBeforeAndDecodesForwardToTheTarget) {
    MediaDecoder decoder(kIntro, small());
    ASSERT_TRUE(decoder.waitOpened(5000));
    decoder.seek(3.3);
    auto picture = decoder.pictureAt(3.3, 2000);
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->seconds, 3.28, 0.021) << "the picture at the target, not the key frame at 3";
    decoder.seek(5.9);
    while (!decoder.drained()) decoder.pictureAt(10, 2000);
    EXPECT_EQ(decoder.state(), MediaDecoder::State::Ended);
    decoder.seek(0.5);
    auto again = decoder.pictureAt(0.5, 2000);
    ASSERT_TRUE(again) << "a seek after the end reads again";
    EXPECT_NEAR(again->seconds, 0.48, 0.021);
}

TEST(MediaDecoderTest, missingFilesUrlsAndFilesWithoutPicturesFail) {
    for (const std::string& path : {std::string(HOPA_SAMPLE_CONTENT) + "/basegame/res/videos/kitchen_01.mp4",
                                    std::string("http://127.0.0.1:9/a.mp4"),
                                    std::string(HOPA_SAMPLE_CONTENT) + "/basegame/xml/videosConfig.xml"}) {
        MediaDecoder decoder(path, small());
        ASSERT_TRUE(decoder.waitOpened(5000)) << path;
        EXPECT_EQ(decoder.state(), MediaDecoder::State::Failed) << path;
        EXPECT_FALSE(decoder.error().empty());
    }
}

TEST(VideoStreamTest, statusesArriveFromTheCallQueueAndTheTimeHoldsWhilePaused) {
    test::FakeTime time;
    std::vector<VideoStatus> statuses;
    platform::video::SoftwareVideo video(64, 40);
    VideoStream stream;
    stream.setStatusHandler([&](VideoStatus s) { statuses.push_back(s); });
    stream.attach(&video);
    stream.play(kIntro);
    EXPECT_TRUE(statuses.empty());
    time.advance(20);
    ASSERT_EQ(statuses, std::vector<VideoStatus>{VideoStatus::PlaybackStarted});
    time.advance(1000);
    EXPECT_NEAR(stream.time(), 1, 0.03);
    stream.pause();
    time.advance(2000);
    EXPECT_NEAR(stream.time(), 1, 0.03);
    stream.resume();
    time.advance(5200);
    EXPECT_EQ(statuses, (std::vector<VideoStatus>{VideoStatus::PlaybackStarted, VideoStatus::PlaybackStopped,
                                                  VideoStatus::BufferEmpty}));
    EXPECT_NEAR(stream.time(), 6, 0.001);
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
    EXPECT_EQ(planes.count(), 4);
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));
}

TEST(VideoStreamTest, theSoundPlaysOnAMixerChannelOfItsOwnAtTheStreamsVolume) {
    test::FakeTime time;
    platform::AudioOptions silent;
    silent.silentDevice = true;
    ASSERT_TRUE(platform::AudioDevice::open(silent));
    {
        VideoStream stream;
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
        time.advance(6100);
        EXPECT_FALSE(stream.soundChannel()) << "let go at the end of the file";
        EXPECT_EQ(platform::AudioDevice::channelsInUse(), 0);
    }
    platform::AudioDevice::close();
}
