/*
 * Checks script commands that list the sounds the mixer holds and expect certain ones to be held
 * or not. The fixture opens a silent device, starts the mixer and plays three sounds at time 0;
 * scripts then move the fake clock with wait and compare positions and levels. The expected
 * numbers follow from that shared start, so a change to the fixture's sounds changes the texts in
 * several tests.
 */
#include "app/SoundScenarioCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/Runtime.h"
#include "platform/core/LogSink.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/sound/AudioDevice.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using namespace platform;
using sdk::managers::SoundMgr;
using sdk::managers::data::SoundType;

namespace {

// Mono at 8000 samples a second makes 8 samples for each millisecond, so 200 ms becomes 1600
// samples.
std::shared_ptr<const SoundData> silence(double ms) {
    std::vector<float> samples(static_cast<size_t>(ms * 8), 0.0f);
    return SoundData::fromSamples(samples, 1, 8000);
}

// The mixer on the silent device with music under type 3 (volume 0.5), an untyped click
// and a paused click under type 0, all started at time 0.
class SoundScenarioCommandsTest : public ::testing::Test {
protected:
    SoundScenarioCommandsTest() {
        LogSink::setConsoleEcho(false);
        // Dropping the instances first gives this test a mixer with nothing left from an earlier
        // one. The device is opened before Init so that the mixer starts with a device in place.
        sdk::core::SingleInstances::dropAllForTesting();
        AudioOptions o;
        o.silentDevice = true;
        AudioDevice::open(o);
        mgr().Init(Value());
        mgr().setLibrarySoundSource([](const std::string& name) -> std::shared_ptr<const SoundData> {
            if (name == "music") return silence(4000);
            if (name == "click") return silence(200);
            return nullptr;
        });
        mgr().SetSoundType(0, std::make_shared<SoundType>());
        mgr().SetSoundType(3, std::make_shared<SoundType>(0.5));
        // The last argument is the sound's type. The record is kept because a later test fades out
        // this very sound.
        music = mgr().PlaySound("music", 0, 0, 3);
        mgr().PlaySound("click", 0, 0);
        mgr().PauseSound(mgr().PlaySound("click", 0, 0, 0), true);
        app::addSoundScenarioCommands(runner);
        runner.setOutput(out);
    }
    ~SoundScenarioCommandsTest() override {
        // Teardown goes from the top down: sounds stop, then the mixer's instance is dropped, then
        // the device closes.
        mgr().StopTypeSounds();
        sdk::core::SingleInstances::dropAllForTesting();
        AudioDevice::close();
        LogSink::setConsoleEcho(true);
    }
    // Fetched anew on each use, because the constructor drops the instances and a reference taken
    // earlier would dangle.
    static SoundMgr& mgr() { return SoundMgr::GetInstance(); }
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.fakeClock = true;
        return o;
    }

    Runtime runtime{options(), nullptr};
    ScenarioRunner runner{runtime};
    std::ostringstream out;
    SoundMgr::SoundRecord music;
};

// The sounds as listed 250 ms after the start. The 200 ms click repeats, so its position is 250 -
// 200 = 50, while the paused click stays at 0. Volume is the type's, 1 for the untyped click.
const char* kHeld =
    "held: music type=3 position=250 fade=1 volume=0.5 paused=false; click type=- position=50 fade=1 volume=1 "
    "paused=false; click type=0 position=0 fade=1 volume=1 paused=true";

}  // namespace

TEST_F(SoundScenarioCommandsTest, expectationsHoldForWhatIsHeld) {
    ASSERT_TRUE(music);
    // A tilde gives a tolerance: 240~10 covers 230 to 250 and 0.4~0.1 reaches 0.5, so both just
    // take in the real values. expect-no-sound may go by type alone, without a name.
    ScenarioResult r = runner.run(
        "wait 250\n"
        "expect-sound music type=3 position=250 level=0.5 paused=false\n"
        "expect-sound music position=240~10 level=0.4~0.1\n"
        "expect-sound click type=- position=50\n"
        "expect-sound click type=0 position=0 paused=true\n"
        "expect-no-sound whoosh\n"
        "expect-no-sound type=4\n"
        "expect-no-sound music type=0\n"
        "sounds\n");
    ASSERT_TRUE(r.ok) << r.describe();
    EXPECT_EQ(out.str(),
              "sound music type=3 position=250 fade=1 volume=0.5 paused=false\n"
              "sound click type=- position=50 fade=1 volume=1 paused=false\n"
              "sound click type=0 position=0 fade=1 volume=1 paused=true\n");
}

TEST_F(SoundScenarioCommandsTest, failuresNameTheExpectationAndEverySoundHeld) {
    ASSERT_TRUE(runner.run("wait 250\n").ok);
    // An expect-sound that does not mention paused looks for a playing sound, as the word
    // "playing" in its message says. That is why click type=0 fails: it is held, but paused.
    // 400~100 begins at 300, beyond the music's 250.
    struct Case {
        const char* line;
        std::string message;
    } cases[] = {
        {"expect-sound music type=0", "no held sound \"music\" type=0 playing; "},
        {"expect-sound music position=400~100", "no held sound \"music\" position=400~100 playing; "},
        {"expect-sound music level=1", "no held sound \"music\" level=1 playing; "},
        {"expect-sound music paused=true", "no held sound \"music\" paused=true; "},
        {"expect-sound click type=0", "no held sound \"click\" type=0 playing; "},
        {"expect-sound whoosh", "no held sound \"whoosh\" playing; "},
        {"expect-no-sound music", "a sound \"music\" is held; "},
        {"expect-no-sound click type=-", "a sound \"click\" type=- is held; "},
        {"expect-no-sound type=3", "a sound type=3 is held; "},
    };
    for (const auto& c : cases) {
        ScenarioResult r = runner.run(std::string(c.line) + "\n");
        EXPECT_FALSE(r.ok) << c.line;
        // The whole message is compared. None of these scripts waits, so the clock stands still
        // and the same list of held sounds fits each case.
        EXPECT_EQ(r.message, c.message + kHeld) << c.line;
    }
    mgr().StopTypeSounds();
    ScenarioResult r = runner.run("expect-sound music\n");
    EXPECT_EQ(r.message, "no held sound \"music\" playing; held: none");
    ASSERT_TRUE(runner.run("sounds\n").ok);
    // The output holds this line alone, so the failed expectations wrote nothing to it.
    EXPECT_EQ(out.str(), "no held sounds\n");
}

TEST_F(SoundScenarioCommandsTest, theLevelFollowsAFadeAndTheTypeVolume) {
    // A fade of 1000 ms is half done after 500, so the level is type volume 0.5 times fade 0.5, or
    // 0.25. At 1100 ms the fade is over and the sound is no longer held.
    mgr().StopSound(music, 1000);
    ScenarioResult r = runner.run(
        "wait 500\n"
        "expect-sound music level=0.25~0.01\n"
        "wait 600\n"
        "expect-no-sound music\n");
    ASSERT_TRUE(r.ok) << r.describe();
    mgr().GetSoundType(0)->setMuted(true);
    // Muting the type brings its level to 0. paused=true is needed to match, as the only sound of
    // type 0 is the paused click.
    r = runner.run("expect-sound click type=0 level=0 paused=true\n");
    EXPECT_TRUE(r.ok) << r.describe();
}

TEST_F(SoundScenarioCommandsTest, badArgumentsAreRefusedBeforeTheRun) {
    // expect-sound needs a name, while expect-no-sound takes a name or a type but no position.
    // Values are checked too: a negative position, an empty tolerance and an empty type are
    // refused.
    for (const char* bad :
         {"expect-sound\n", "expect-sound type=3\n", "expect-sound m volume=1\n", "expect-sound m position=x\n",
          "expect-sound m position=-5\n", "expect-sound m level=0.5~\n", "expect-sound m paused=yes\n",
          "expect-sound m type=\n", "expect-no-sound\n", "expect-no-sound m position=3\n", "sounds x\n"}) {
        ScenarioResult r = runner.run(std::string("wait 100\n") + bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_EQ(r.line, 2) << bad;
    }
    // Each refused script began with wait 100. Had one of them run, the music would have moved on
    // from position 0.
    ASSERT_TRUE(runner.run("expect-sound music position=0\n").ok) << "no wait ran: the refused scripts did not run";
}
