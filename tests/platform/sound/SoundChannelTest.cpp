/*
 * Plays sounds of known length on a fake clock and checks at which millisecond loop ends and
 * completion are sent, what position is reported and when mixer channels are freed. The first
 * suite runs each test three ways, decoded, streamed and without a device, and expects the same
 * event times from all of them. The second covers streamed sounds competing for the single music
 * stream. The channel limit is process-wide, so tests that lower it raise it again.
 */
#include <gtest/gtest.h>

#include "SoundFixtures.h"
#include "platform/sound/SoundChannel.h"
#include "platform/support/FakeTime.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {

// Decoded sounds get a numbered mixer channel, streamed ones are mixed without such a number, and
// NoDevice never opens the device, so nothing is mixed at all.
enum class Kind { Decoded, Streamed, NoDevice };

// The channel's bookkeeping must be the same with the mixer running (silent
// driver), decoded or streamed from a file, and with no device at all.
class SoundChannelTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() != Kind::NoDevice) {
            device_ = std::make_unique<test::SilentDevice>();
            ASSERT_TRUE(AudioDevice::isOpen()) << AudioDevice::lastError();
            auto wav = test::wavBytes(22050, 1, 22050);  // 1000 ms
            if (GetParam() == Kind::Decoded) {
                sound_ = SoundData::fromBytes(wav);
            } else {
                test::writeFile(dir_ / "tone.wav", wav);
                std::string error;
                sound_ = SoundData::streamFromFile(dir_ / "tone.wav", &error);
                ASSERT_TRUE(sound_) << error;
                ASSERT_TRUE(sound_->streamed());
            }
        } else {
            std::vector<float> samples(22050, 0.0f);
            sound_ = SoundData::fromSamples(samples, 1, 22050);
        }
        ASSERT_TRUE(sound_);
        // Every event time and position expected below is worked out from this length.
        ASSERT_DOUBLE_EQ(sound_->durationMs(), 1000.0);
    }
    void TearDown() override {
        // Channels are local to the test bodies and already destroyed here, so a count above zero
        // means that one was not given back.
        device_.reset();
        EXPECT_EQ(AudioDevice::channelsInUse(), 0);
    }

    /// Records the time of every event the channel sends.
    void record(SoundChannel& ch) {
        // The time is read inside the callback, so the log holds the moment each event was due,
        // not the end of the advance: one advance over several loops still logs 1000, 2000 and
        // 3000.
        for (const char* type : {SoundEvent::LOOP_COMPLETE, SoundEvent::COMPLETE})
            ch.addEventListener(type, Handler::fn([this, type](Event&) { events_.push_back({type, time_.now()}); }));
    }

    using Log = std::vector<std::pair<std::string, double>>;
    // Declared first, so it is built before the device and the sound and destroyed after them.
    test::FakeTime time_;
    test::TempDir dir_;
    std::unique_ptr<test::SilentDevice> device_;
    std::shared_ptr<const SoundData> sound_;
    Log events_;
};

const std::string LOOP = SoundEvent::LOOP_COMPLETE;
const std::string DONE = SoundEvent::COMPLETE;

}  // namespace

TEST_P(SoundChannelTest, threeLoopsGiveThreeLoopEndsThenOneCompletion) {
    auto ch = SoundChannel::play(sound_, 0, 3);
    ASSERT_TRUE(ch);
    // A streamed sound reports -1 here even while it is mixed, so the number alone does not tell
    // whether a sound is heard; mixing() does.
    EXPECT_EQ(ch->mixerChannel() >= 0, GetParam() == Kind::Decoded);
    EXPECT_EQ(ch->mixing(), GetParam() != Kind::NoDevice);
    record(*ch);
    time_.advance(999);
    EXPECT_TRUE(events_.empty());
    time_.advance(10000);
    // The last pass reports its loop end too, and COMPLETE follows in the same millisecond.
    EXPECT_EQ(events_, (Log{{LOOP, 1000}, {LOOP, 2000}, {LOOP, 3000}, {DONE, 3000}}));
    EXPECT_FALSE(ch->active());
    EXPECT_EQ(ch->loopsCompleted(), 3u);
    EXPECT_EQ(ch->mixerChannel(), -1);
    EXPECT_EQ(AudioDevice::channelsInUse(), 0) << "a finished sound frees its channel";
}

TEST_P(SoundChannelTest, startOffsetShortensOnlyTheFirstLoop) {
    auto ch = SoundChannel::play(sound_, 400, 2);
    ASSERT_TRUE(ch);
    record(*ch);
    EXPECT_DOUBLE_EQ(ch->position(), 400);
    time_.advance(250);
    EXPECT_DOUBLE_EQ(ch->position(), 650);
    time_.advance(450);  // 100 ms into the second loop, which starts at 0
    EXPECT_DOUBLE_EQ(ch->position(), 100);
    time_.advance(5000);
    // The first pass lasts 1000 - 400 = 600 ms; the second runs in full and ends at 600 + 1000 =
    // 1600.
    EXPECT_EQ(events_, (Log{{LOOP, 600}, {LOOP, 1600}, {DONE, 1600}}));
}

TEST_P(SoundChannelTest, startBeyondTheEndEndsTheFirstLoopAtOnce) {
    // The offset is cut to the sound's length, so the first pass lasts 0 ms. Its loop end is still
    // not sent from inside play(), which is why the listeners added afterwards hear it at time 0.
    auto ch = SoundChannel::play(sound_, 5000, 2);
    ASSERT_TRUE(ch);
    record(*ch);
    EXPECT_DOUBLE_EQ(ch->position(), 1000);
    time_.advance(2000);
    EXPECT_EQ(events_, (Log{{LOOP, 0}, {LOOP, 1000}, {DONE, 1000}}));
}

TEST_P(SoundChannelTest, endlessSoundNeverCompletes) {
    // A loop count of 0 means endless.
    auto ch = SoundChannel::play(sound_, 0, 0);
    ASSERT_TRUE(ch);
    record(*ch);
    time_.advance(3500);
    EXPECT_EQ(events_, (Log{{LOOP, 1000}, {LOOP, 2000}, {LOOP, 3000}}));
    EXPECT_TRUE(ch->active());
    EXPECT_DOUBLE_EQ(ch->position(), 500);
}

TEST_P(SoundChannelTest, stopCancelsPendingEventsAndFreesTheChannel) {
    auto ch = SoundChannel::play(sound_, 0, 3);
    ASSERT_TRUE(ch);
    record(*ch);
    time_.advance(1500);
    ch->stop();
    EXPECT_FALSE(ch->active());
    // 1500 ms is halfway through the second pass, and stopping keeps that position readable.
    EXPECT_DOUBLE_EQ(ch->position(), 500);
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
    time_.advance(10000);
    EXPECT_EQ(events_, (Log{{LOOP, 1000}}));
    ch->stop();  // again: nothing
    // Stopping is final, unlike pausing: resume() does not bring the sound back.
    ch->resume();
    EXPECT_FALSE(ch->active());
}

TEST_P(SoundChannelTest, pauseHoldsThePositionAndResumeContinues) {
    auto ch = SoundChannel::play(sound_, 0, 1);
    ASSERT_TRUE(ch);
    record(*ch);
    time_.advance(300);
    ch->pause();
    EXPECT_TRUE(ch->paused());
    time_.advance(5000);
    EXPECT_DOUBLE_EQ(ch->position(), 300);
    EXPECT_TRUE(events_.empty());
    ch->resume();
    time_.advance(200);
    EXPECT_DOUBLE_EQ(ch->position(), 500);
    time_.advance(499);
    EXPECT_TRUE(events_.empty());
    time_.advance(1);
    // 300 ms were played before the pause, and the other 700 start at 5300 when it resumes, so the
    // end falls at 6000, not 1000.
    EXPECT_EQ(events_, (Log{{LOOP, 6000}, {DONE, 6000}}));
}

TEST_P(SoundChannelTest, listenerMayDestroyTheChannelAtALoopEnd) {
    auto ch = SoundChannel::play(sound_, 0, 1);
    ASSERT_TRUE(ch);
    bool completed = false;
    // Destroys the channel while it is sending its own event, so the sending code must not touch
    // the channel after the listener returns. COMPLETE was due in the same millisecond and is
    // dropped.
    ch->addEventListener(SoundEvent::LOOP_COMPLETE, Handler::fn([&](Event&) { ch.reset(); }));
    ch->addEventListener(SoundEvent::COMPLETE, Handler::fn([&](Event&) { completed = true; }));
    time_.advance(2000);
    EXPECT_FALSE(ch);
    EXPECT_FALSE(completed) << "a destroyed channel sends nothing more";
}

TEST_P(SoundChannelTest, stopInALoopEndCancelsTheNextLoop) {
    auto ch = SoundChannel::play(sound_, 0, 3);
    ASSERT_TRUE(ch);
    record(*ch);
    // Stopping from inside the event has to cancel the two passes still to come as well as
    // COMPLETE.
    ch->addEventListener(SoundEvent::LOOP_COMPLETE, Handler::fn([&](Event&) { ch->stop(); }));
    time_.advance(5000);
    EXPECT_EQ(events_, (Log{{LOOP, 1000}}));
    EXPECT_FALSE(ch->active());
}

TEST_P(SoundChannelTest, listenerMayPlayAgainAtTheEnd) {
    auto ch = SoundChannel::play(sound_, 0, 1);
    ASSERT_TRUE(ch);
    // With a single channel, the play() in the listener can only succeed if the ending sound
    // released its own before sending COMPLETE.
    AudioDevice::setChannelCount(1);
    std::unique_ptr<SoundChannel> next;
    ch->addEventListener(SoundEvent::COMPLETE, Handler::fn([&](Event&) { next = SoundChannel::play(sound_); }));
    time_.advance(1000);
    EXPECT_TRUE(next) << "the finished sound gave its channel back before telling";
    // Released before the channel limit goes back up for the tests that follow.
    next.reset();
    AudioDevice::setChannelCount(32);
}

TEST_P(SoundChannelTest, playAnswersNoneWhenEveryChannelIsTaken) {
    ASSERT_TRUE(AudioDevice::setChannelCount(2));
    auto a = SoundChannel::play(sound_);
    auto b = SoundChannel::play(sound_);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(SoundChannel::play(sound_));
    // A shrink that would cut off a channel in use is refused and reports false.
    EXPECT_FALSE(AudioDevice::setChannelCount(1)) << "b holds the second channel";
    // Stopping is enough to free the place, although the object a still exists; c then takes it.
    a->stop();
    auto c = SoundChannel::play(sound_);
    EXPECT_TRUE(c);
    EXPECT_FALSE(SoundChannel::play(nullptr));
    a.reset(), b.reset(), c.reset();
    EXPECT_TRUE(AudioDevice::setChannelCount(32));
}

TEST_P(SoundChannelTest, closingTheDeviceKeepsTheBookkeeping) {
    auto ch = SoundChannel::play(sound_, 0, 2);
    ASSERT_TRUE(ch);
    record(*ch);
    time_.advance(500);
    // Closes the device under a playing sound. The channel loses its mixer side but goes on by the
    // clock, so its ends still fall at 1000 and 2000.
    AudioDevice::close();
    EXPECT_EQ(ch->mixerChannel(), -1);
    EXPECT_FALSE(ch->mixing());
    EXPECT_DOUBLE_EQ(ch->position(), 500);
    time_.advance(2000);
    EXPECT_EQ(events_, (Log{{LOOP, 1000}, {LOOP, 2000}, {DONE, 2000}}));
}

TEST_P(SoundChannelTest, transformIsKept) {
    SoundTransform t;
    t.volume = 0.5;
    t.pan = -0.25;
    auto ch = SoundChannel::play(sound_, 0, 1, t);
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->transform(), t);
    t.leftToRight = 1;
    ch->setTransform(t);
    EXPECT_EQ(ch->transform(), t);
}

INSTANTIATE_TEST_SUITE_P(Mixer, SoundChannelTest, ::testing::Values(Kind::Decoded, Kind::Streamed, Kind::NoDevice),
                         [](const auto& info) {
                             // These names become part of the test names, where gtest allows only
                             // letters, digits and underscores. The default branch stands for
                             // NoDevice and gives every path a return value.
                             switch (info.param) {
                                 case Kind::Decoded: return "silentDriver";
                                 case Kind::Streamed: return "streamed";
                                 default: return "noDevice";
                             }
                         });

namespace {

// Streamed sounds share the mixer's one music stream.
class SoundStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AudioDevice::isOpen()) << AudioDevice::lastError();
        test::writeFile(dir_ / "a.wav", test::wavBytes(22050, 1, 22050));      // 1000 ms
        // The last argument counts frames, not single samples: 44100 frames at 22050 Hz are 2000
        // ms, in stereo as well.
        test::writeFile(dir_ / "b.wav", test::wavBytes(22050, 2, 2 * 22050));  // 2000 ms
        a_ = SoundData::streamFromFile(dir_ / "a.wav");
        b_ = SoundData::streamFromFile(dir_ / "b.wav");
        ASSERT_TRUE(a_ && b_);
    }
    test::FakeTime time_;
    test::SilentDevice device_;
    test::TempDir dir_;
    // Declared last, so the sounds are released before the directory, device and clock they were
    // made with.
    std::shared_ptr<const SoundData> a_, b_;
};

}  // namespace

TEST_F(SoundStreamTest, theLatestStreamIsHeardAndTheOneItDisplacedReturnsWhenItEnds) {
    auto first = SoundChannel::play(a_, 0, 0);  // endless
    ASSERT_TRUE(first && first->mixing());
    time_.advance(300);
    auto second = SoundChannel::play(b_);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->mixing());
    EXPECT_FALSE(first->mixing()) << "one stream: the newer one is heard";
    // A loop end of the displaced one does not take the stream back.
    time_.advance(1000);
    // The clock is at 1300: first has passed its loop end at 1000, still counted while it is not
    // heard.
    EXPECT_EQ(first->loopsCompleted(), 1u);
    EXPECT_FALSE(first->mixing());
    // second ends at 2300: first is heard again from then on.
    time_.advance(1100);
    EXPECT_FALSE(second->active());
    EXPECT_TRUE(first->mixing());
    // The clock is at 2400 and first has run since 0 without a break, so two full passes leave
    // 400. It rejoins at the place it would have reached, not where it was displaced.
    EXPECT_NEAR(first->position(), 400, 1e-6);

    auto third = SoundChannel::play(a_, 0, 0);
    ASSERT_TRUE(third && third->mixing());
    // Pausing gives up the stream just as ending does, and resuming claims it again like a new
    // play.
    third->pause();
    EXPECT_TRUE(first->mixing()) << "a paused stream gives it back";
    third->resume();
    EXPECT_TRUE(third->mixing());
    EXPECT_FALSE(first->mixing());
    // At this point first is only waiting for the stream, so its stop must not silence third,
    // which holds it.
    first->stop();
    EXPECT_TRUE(third->mixing()) << "a waiting one that stops leaves the heard one alone";
    // No stream is waiting any more, so nothing takes over and both channels must be free.
    third->stop();
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}
