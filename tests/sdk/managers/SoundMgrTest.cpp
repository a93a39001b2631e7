/*
 * Drives the sound manager on a silent audio driver and a test clock, so that loop ends, fades and
 * pauses can be checked to the millisecond without a real device. The fixture feeds the manager
 * two generated sounds of 1000 and 2000 ms and registers types 0 to 4; a test then plays a record,
 * moves the clock and compares the events, fade level and channel volume it finds. The manager,
 * the library manager and the audio device are shared across the process, so the helpers open the
 * device before the framework and close it after. The last two tests build their own setup, one
 * without a device and one with sounds that come from a package.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/MovieClip.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundFixtures.h"
#include "platform/support/TempDir.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/data/Xml.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/SoundChannelDataEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/support/Framework.h"

using namespace sdk::managers;
using platform::AudioDevice;
using platform::Handler;
using platform::Value;
using sdk::events::SoundChannelDataEvent;
using sdk::managers::data::SoundChannelData;
using sdk::managers::data::SoundType;

namespace {

// The mixer on the silent driver, reporting a device so that it plays.
struct Output {
    // Pass false to run the manager as if the machine had no sound device; the driver is opened
    // either way.
    explicit Output(bool heard) {
        platform::AudioOptions o;
        o.driver = "dummy";
        AudioDevice::open(o);
        AudioDevice::simulateOutput(heard);
    }
    // The device state is static and could outlive a test. The volume is set back to 1 because a
    // focus loss turns it to 0, and a test that fails midway would otherwise leave the next one
    // silent.
    ~Output() {
        AudioDevice::simulateOutput(false);
        AudioDevice::setVolume(1);
        AudioDevice::close();
    }
};

// Mono at 8000 Hz is 8 samples per millisecond, so 1000 ms gives 8000 zero samples. The cast drops
// any fraction of a sample.
std::shared_ptr<const platform::SoundData> silence(double ms) {
    std::vector<float> samples(static_cast<size_t>(ms * 8), 0.0f);
    return platform::SoundData::fromSamples(samples, 1, 8000);
}

class SoundMgrTest : public ::testing::Test {
protected:
    SoundMgrTest() {
        // Counts a lookup before the name is checked, so a name the source doesn't know is counted
        // too. That lets tests tell a sound found elsewhere from one that was asked for here.
        mgr().setLibrarySoundSource([this](const std::string& name) -> std::shared_ptr<const platform::SoundData> {
            ++lookups[name];
            if (name == "one") return silence(1000);
            if (name == "two") return silence(2000);
            return nullptr;
        });
        // The ids stop at 4, which leaves 9 free as the unknown type in the fault test.
        for (int id = 0; id < 5; ++id) mgr().SetSoundType(id, std::make_shared<SoundType>());
    }
    static SoundMgr& mgr() { return SoundMgr::GetInstance(); }

    /// Times of the record's events, by type.
    void watch(const SoundMgr::SoundRecord& rec) {
        // Records share one event list, so a test that watches several in turn has to clear it
        // between them. Times are those of the test clock, counted from the start of the test and
        // not of the sound.
        for (const char* type : {SoundChannelDataEvent::LOOP_COMPLETE, SoundChannelDataEvent::PLAYBACK_COMPLETE})
            rec->addEventListener(type, Handler::fn([this, type](platform::Event&) {
                                      events.push_back({type, fw.time.now()});
                                  }));
    }
    // The fade's share of the volume alone. The type's volume and muting show up in heardVolume
    // instead.
    static double level(const SoundMgr::SoundRecord& rec) { return rec->volumeFactor(); }
    // Without a channel the result is -1, which no check can mistake for a channel that is merely
    // silent at 0.
    static double heardVolume(const SoundMgr::SoundRecord& rec) {
        return rec->soundChannel() ? rec->soundChannel()->transform().volume : -1;
    }

    // Declared before the framework on purpose: members are built in this order and destroyed in
    // reverse, so the device is open before the framework starts and closes after it is gone.
    Output output{true};
    test::Framework fw;
    std::map<std::string, int> lookups;
    std::vector<std::pair<std::string, double>> events;
};

}  // namespace

TEST_F(SoundMgrTest, loopsEndEachTimeAndTheLastReleasesTheSound) {
    ASSERT_TRUE(mgr().soundCardAvailable());
    // The arguments are name, start in ms, number of loops, type id and, where given, a fade-in in
    // ms. Zero loops means endless.
    auto rec = mgr().PlaySound("one", 0, 3, 2);
    ASSERT_TRUE(rec);
    watch(rec);
    // The caller's own listener of the end sees the sound already released.
    std::string nameAtEnd = "?";
    rec->addEventListener(SoundChannelDataEvent::PLAYBACK_COMPLETE,
                          Handler::fn([&](platform::Event&) { nameAtEnd = rec->soundName(); }));
    // 500 ms beyond the expected end, so that a fourth loop or a second end event would have time
    // to show.
    fw.time.advance(3500);
    using E = std::vector<std::pair<std::string, double>>;
    // The last loop reports its own end first and the end of playback after it, both at 3000 ms.
    // Listeners that count loops rely on that order.
    EXPECT_EQ(events, (E{{"sound_loop_complete", 1000},
                         {"sound_loop_complete", 2000},
                         {"sound_loop_complete", 3000},
                         {"sound_playback_complete", 3000}}));
    // The question mark would still be there if the listener had never run, so this proves the
    // call as well as the state it saw.
    EXPECT_EQ(nameAtEnd, "");
    EXPECT_TRUE(mgr().GetSoundTypeChannelsList(2).empty());
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST_F(SoundMgrTest, anEndlessSoundFromAnOffsetRestartsThereEveryLoop) {
    auto rec = mgr().PlaySound("one", 500, 0, 2);
    ASSERT_TRUE(rec);
    watch(rec);
    // Starting at 500 of 1000 ms makes each loop 500 ms long. The clock stops exactly on the first
    // end, which must already have been reported.
    fw.time.advance(500);
    EXPECT_EQ(events.size(), 1u);
    fw.time.advance(250);
    EXPECT_NEAR(rec->position(), 750, 1e-6);  // the second loop began at 500 again
    // 2550 ms in total, so the fifth loop has ended at 2500 and the sixth is 50 ms in.
    fw.time.advance(1800);
    using E = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(events, (E{{"sound_loop_complete", 500},
                         {"sound_loop_complete", 1000},
                         {"sound_loop_complete", 1500},
                         {"sound_loop_complete", 2000},
                         {"sound_loop_complete", 2500}}));
    // An endless sound must not count down to 0, since that is how a finite one would look at its
    // end.
    EXPECT_NE(rec->loopsLeft(), 0u);
    EXPECT_EQ(mgr().GetSoundTypeChannelsList(2).size(), 1u);
    mgr().StopSound(rec);
    EXPECT_EQ(rec->soundName(), "");
    EXPECT_TRUE(mgr().GetSoundTypeChannelsList(2).empty());
}

TEST_F(SoundMgrTest, aFadeOutIsShortenedToThePlayTimeLeft) {
    auto rec = mgr().PlaySound("two", 0, 1, 2);
    ASSERT_TRUE(rec);
    fw.time.advance(1500);
    // At 1500 of 2000 ms only 500 ms remain, so the requested 5000 is cut to 500. Uncut, the sound
    // would run out while still at 90 percent of its level.
    mgr().StopSound(rec, 5000);
    ASSERT_TRUE(rec->fadeData());
    EXPECT_EQ(rec->fadeData()->fadeTime, 500u);
    fw.time.advance(250);
    EXPECT_NEAR(level(rec), 0.5, 0.01);  // half of a 500 ms fade, not a twentieth of 5000
    EXPECT_NEAR(heardVolume(rec), 0.5, 0.01);
    // 550 ms after the stop, past the 500 ms fade, so both the record and its channel must be let
    // go.
    fw.time.advance(300);
    EXPECT_EQ(rec->soundName(), "");
    EXPECT_FALSE(rec->soundChannel());
}

// The expected fade is the smaller of 5000 and loops * 2000 - stopAt. Two loops stopped at 1500
// leave 4000 - 1500 = 2500; three stopped at 250 leave 5750, so 5000 stands. An endless sound has
// no such limit.
TEST_F(SoundMgrTest, aFadeIsShortenedToTheLoopsLeftAsWell) {
    struct Case {
        unsigned loops;
        double stopAt;
        unsigned fadeTime;  // of a 5000 ms fade-out of the 2000 ms sound
    };
    for (Case c :
         {Case{1, 1500, 500}, Case{2, 1500, 2500}, Case{2, 2500, 1500}, Case{3, 250, 5000}, Case{0, 1500, 5000}}) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, stopped at " << c.stopAt);
        auto rec = mgr().PlaySound("two", 0, c.loops, 2);
        ASSERT_TRUE(rec);
        fw.time.advance(c.stopAt);
        mgr().StopSound(rec, 5000);
        ASSERT_TRUE(rec->fadeData());
        EXPECT_EQ(rec->fadeData()->fadeTime, c.fadeTime);
        fw.time.advance(c.fadeTime / 2.0);
        EXPECT_NEAR(level(rec), 0.5, 0.01);
        // A stop without a fade time cuts off the fade that is half done, so that nothing from
        // this case plays on into the next.
        mgr().StopSound(rec);
    }
}

// A stop during a fade-in must not jump to full volume first. Stopped at 50 of 1000 ms, the level
// is 0.05, and halfway through the 400 ms fade-out it is 0.025. Stopped at 0 ms it stays at 0
// throughout, yet the record is still held until the fade has run its time.
TEST_F(SoundMgrTest, aFadeOutStartsFromTheLevelAFadeInReached) {
    struct Case {
        double stopAt;     // ms after the start
        double levelThen;  // the fade-in's level when the fade-out starts
    };
    for (Case c : {Case{50, 0.05}, Case{0, 0.0}}) {
        SCOPED_TRACE(c.stopAt);
        auto rec = mgr().PlaySound("two", 0, 0, 2, 1000);
        ASSERT_TRUE(rec);
        EXPECT_EQ(level(rec), 0);
        fw.time.advance(c.stopAt);
        EXPECT_NEAR(level(rec), c.levelThen, 1e-9);
        mgr().StopSound(rec, 400);
        fw.time.advance(200);
        EXPECT_NEAR(level(rec), c.levelThen / 2, 1e-9);
        fw.time.advance(200);
        EXPECT_NE(rec->soundName(), "");  // 400 ms spent, not yet more
        // The release needs more than 400 ms to have passed and is noticed on a later tick, so the
        // clock moves on a little before the check.
        fw.time.advance(50);
        EXPECT_EQ(rec->soundName(), "");
    }
}

TEST_F(SoundMgrTest, aFadeKeepsItsClockWhenTheNextLoopStarts) {
    // 520 ms loops from 480: every loop takes a new channel, between two fade ticks.
    auto rec = mgr().PlaySound("one", 480, 0, 2, 1000);
    ASSERT_TRUE(rec);
    // The second loop began at 520 ms. A fade clock that restarted with it would give about 0.03
    // here instead of 0.55.
    fw.time.advance(550);
    EXPECT_NEAR(level(rec), 0.55, 1e-9);
    EXPECT_NEAR(heardVolume(rec), 0.55, 1e-9);
    fw.time.advance(500);  // 1050 ms: past the fade's 1000 ms although two loops began meanwhile
    // A finished fade-in drops its data and leaves the level at exactly 1, so later volume changes
    // are no longer scaled by it.
    EXPECT_FALSE(rec->fadeData());
    EXPECT_EQ(level(rec), 1);
    mgr().StopSound(rec);
}

// An endless sound started at or after its end would have loops of 0 ms and never let the clock
// move on, so it is refused. The limit is exact: 1000 of 1000 ms is refused, 999 leaves a 1 ms
// loop and plays. A finite count is allowed from anywhere, since its empty loops run out.
TEST_F(SoundMgrTest, anEndlessSoundWithNothingLeftToPlayIsRefused) {
    struct Case {
        double start;
        unsigned loops;
        bool plays;
    };
    for (Case c : {Case{1000, 0, false}, Case{5000, 0, false}, Case{999, 0, true}, Case{5000, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.start << " ms, " << c.loops << " loops");
        events.clear();
        auto rec = mgr().PlaySound("one", c.start, c.loops, 2);
        EXPECT_EQ(bool(rec), c.plays);
        if (!rec) {
            // The start goes through int because to_string of a double would print 1000.000000 and
            // miss the logged text.
            EXPECT_TRUE(fw.log.contains("Can't play \"one\" sound endlessly from " + std::to_string(int(c.start)) +
                                        " ms: it is only 1000 ms long."));
            continue;
        }
        // The listeners are added after PlaySound returns and still see all the events, so even
        // empty loops must not end inside that call.
        watch(rec);
        fw.time.advance(10);
        if (c.loops == 0) {
            EXPECT_GE(events.size(), 1u);  // a 1 ms loop, and the game goes on
            mgr().StopSound(rec);
        } else {
            // Finite: its empty loops end at once, then it is released.
            EXPECT_EQ(events.size(), 3u);
            EXPECT_EQ(rec->soundName(), "");
        }
    }
    EXPECT_TRUE(mgr().GetSoundTypeChannelsList(2).empty());
}

TEST_F(SoundMgrTest, fadeTimeStandsStillWhileTheSoundIsPaused) {
    auto rec = mgr().PlaySound("two", 0, 0, 2);
    mgr().StopSound(rec, 1000);
    // 400 of 1000 ms spent leaves 0.6. The long pause that follows must add nothing to this.
    fw.time.advance(400);
    EXPECT_NEAR(level(rec), 0.6, 1e-9);
    mgr().PauseSound(rec, true);
    EXPECT_TRUE(mgr().IsSoundPaused(rec));
    fw.time.advance(10000);
    EXPECT_NEAR(level(rec), 0.6, 1e-9);
    EXPECT_NE(rec->soundName(), "");
    mgr().PauseSound(rec, false);
    // 700 ms of fading in all, so about 0.3. The tolerance allows for a level that lags by up to
    // 51 ms of the 1000 ms fade after the resume.
    fw.time.advance(300);
    EXPECT_NEAR(level(rec), 0.3, 0.051);
    // Now 1050 ms of fade time are spent, without the 10000 ms of the pause, and the sound is
    // released.
    fw.time.advance(350);
    EXPECT_EQ(rec->soundName(), "");
}

// A record remembers whether it was paused by itself or through its type, and a type's resume
// wakes only the latter. Type 4 is not in the list and must play on throughout.
TEST_F(SoundMgrTest, resumingTypesLeavesDirectlyPausedSoundsPaused) {
    auto game = mgr().PlaySound("two", 0, 0, 2);
    auto music = mgr().PlaySound("two", 0, 0, 3);
    auto direct = mgr().PlaySound("two", 0, 0, 3);
    auto buttons = mgr().PlaySound("one", 0, 0, 4);
    // Paused before its type is, so that the type's pause meets a sound that already stands still
    // and must leave its mark alone.
    mgr().PauseSound(direct, true);
    fw.time.advance(300);
    mgr().PauseTypeSounds(true, platform::list({2, 3}));
    EXPECT_TRUE(mgr().IsSoundPaused(game));
    EXPECT_TRUE(mgr().IsSoundPaused(music));
    EXPECT_FALSE(mgr().IsSoundPaused(buttons));
    EXPECT_NEAR(game->pauseAtPosition(), 300, 1e-6);

    // A sound started while its type is paused plays at once.
    auto late = mgr().PlaySound("one", 0, 0, 2);
    EXPECT_FALSE(mgr().IsSoundPaused(late));
    // Paused by itself while its type is paused, it stops, and stays paused when the type resumes.
    auto lateDirect = mgr().PlaySound("one", 0, 0, 3);
    mgr().PauseSound(lateDirect, true);
    EXPECT_TRUE(mgr().IsSoundPaused(lateDirect));

    // Time passes while the types are paused, so a position that kept running would show as 1300
    // and not 300 after the resume.
    fw.time.advance(1000);
    mgr().PauseTypeSounds(false, platform::list({2, 3}));
    EXPECT_FALSE(mgr().IsSoundPaused(game));
    EXPECT_FALSE(mgr().IsSoundPaused(music));
    EXPECT_TRUE(mgr().IsSoundPaused(direct));
    EXPECT_TRUE(mgr().IsSoundPaused(lateDirect));
    EXPECT_FALSE(mgr().IsSoundPaused(late));
    EXPECT_NEAR(game->position(), 300, 1e-6);  // resumed where it was paused
}

// The first pause decides who may resume the sound: here the type came first, so the type's resume
// is enough. The order is the reverse of the directly paused sound in the test above.
TEST_F(SoundMgrTest, aSoundPausedByItsTypeAndThenDirectlyResumesWithItsType) {
    auto rec = mgr().PlaySound("two", 0, 0, 2);
    // A single id is accepted as well as a list of them.
    mgr().PauseTypeSounds(true, 2);
    mgr().PauseSound(rec, true);  // already paused: its mark stays unset
    EXPECT_FALSE(rec->pausedDirectly());
    mgr().PauseTypeSounds(false, 2);
    EXPECT_FALSE(mgr().IsSoundPaused(rec));
}

TEST_F(SoundMgrTest, typeChangesReachPlayingSoundsAndUnmuteRestoresTheVolume) {
    auto type = mgr().GetSoundType(1);
    auto rec = mgr().PlaySound("two", 0, 0, 1);
    type->setVolume(0.8);
    EXPECT_DOUBLE_EQ(heardVolume(rec), 0.8);
    type->setMuted(true);
    EXPECT_DOUBLE_EQ(heardVolume(rec), 0);
    // Muting silences the channel but leaves the type's own volume as it was, which is what makes
    // unmuting able to restore it.
    EXPECT_DOUBLE_EQ(type->volume(), 0.8);
    type->setMuted(false);
    EXPECT_DOUBLE_EQ(heardVolume(rec), 0.8);

    type->setMuted(true);
    type->setVolume(0.3);  // set while muted: silent now, heard after unmute
    EXPECT_DOUBLE_EQ(heardVolume(rec), 0);
    type->setMuted(false);
    EXPECT_DOUBLE_EQ(heardVolume(rec), 0.3);

    type->setPan(-0.5);
    EXPECT_DOUBLE_EQ(rec->soundChannel()->transform().pan, -0.5);
}

TEST_F(SoundMgrTest, focusLossSilencesTheOutputOnly) {
    auto rec = mgr().PlaySound("two", 0, 0, 1);
    auto& bus = GlobalEventMgr::GetInstance();
    bus.dispatchEvent(sdk::events::PlayerStateEvent(sdk::events::PlayerStateEvent::FOCUS_CHANGE, false));
    // Only the device's overall volume drops. The record is neither paused nor changed in its own
    // transform, so its loops keep their time and nothing has to be restored on it afterwards.
    EXPECT_DOUBLE_EQ(AudioDevice::volume(), 0);
    EXPECT_FALSE(mgr().IsSoundPaused(rec));
    EXPECT_DOUBLE_EQ(heardVolume(rec), 1);
    bus.dispatchEvent(sdk::events::PlayerStateEvent(sdk::events::PlayerStateEvent::FOCUS_CHANGE, true));
    EXPECT_DOUBLE_EQ(AudioDevice::volume(), 1);

    // The same through the program window's own focus.
    fw.stage->setActive(false);
    EXPECT_DOUBLE_EQ(AudioDevice::volume(), 0);
    EXPECT_FALSE(mgr().IsSoundPaused(rec));
    fw.stage->setActive(true);
    EXPECT_DOUBLE_EQ(AudioDevice::volume(), 1);
    EXPECT_DOUBLE_EQ(heardVolume(rec), 1);
}

TEST_F(SoundMgrTest, stoppingByTypeAndUnregisteringATypeReleaseItsSounds) {
    using Held = std::vector<SoundMgr::SoundRecord>;
    auto a = mgr().PlaySound("one", 0, 0, 2);
    auto b = mgr().PlaySound("one", 0, 0, 3);
    auto untyped = mgr().PlaySound("one", 0, 0);
    auto a2 = mgr().PlaySound("two", 0, 0, 2);
    // Grouping wins over the order of starting: a2 was played last but comes right after a, since
    // both are of type 2.
    EXPECT_EQ(mgr().heldSounds(), (Held{a, a2, b, untyped})) << "grouped by type, the untyped ones too";
    mgr().StopTypeSounds(2);
    EXPECT_EQ(a->soundName(), "");
    EXPECT_EQ(b->soundName(), "one");
    EXPECT_EQ(mgr().heldSounds(), (Held{b, untyped}));
    // Registering null under an id removes the type and stops its sounds, so no record is left
    // pointing at a type that is gone.
    mgr().SetSoundType(3, nullptr);
    EXPECT_EQ(b->soundName(), "");
    EXPECT_FALSE(mgr().GetSoundType(3));
    EXPECT_EQ(mgr().heldSounds(), (Held{untyped}));
    // Without an id it reaches the sounds that have no type too.
    mgr().StopTypeSounds();
    EXPECT_EQ(untyped->soundName(), "");
    EXPECT_TRUE(mgr().heldSounds().empty());
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
    EXPECT_EQ(mgr().GetSoundTypeId(mgr().GetSoundType("4").get()).asString(), "4");  // ids compare by text
}

TEST_F(SoundMgrTest, faultsAreLoggedAndPlayNothing) {
    EXPECT_FALSE(mgr().PlaySound(""));
    EXPECT_TRUE(fw.log.contains("Wrong \"soundName\" param value - can't be null."));
    EXPECT_FALSE(mgr().PlaySound("missing"));
    EXPECT_TRUE(fw.log.contains("Can't access \"missing\" sound (probably, it is not loaded)."));
    // An unknown type is logged and skipped, not thrown, so a wrong id doesn't end the game.
    mgr().PauseTypeSounds(true, 9);
    EXPECT_TRUE(fw.log.contains("Sound type for given id (9) was not found."));
    mgr().SetSoundType(Value(), std::make_shared<SoundType>());
    EXPECT_TRUE(fw.log.contains("The value of \"soundTypeId\" param can't be null."));

    // With a single channel the first sound takes it and the second finds none. It must be refused
    // with a log line and not push out the one that plays.
    ASSERT_TRUE(AudioDevice::setChannelCount(1));
    auto first = mgr().PlaySound("one");
    EXPECT_TRUE(first);
    EXPECT_FALSE(mgr().PlaySound("one"));
    EXPECT_TRUE(fw.log.contains("Can't play \"one\" sound (probably, the maximum number of sound channels exceeded)."));
    mgr().StopSound(first);
    // The limit is set on the static device, so it is raised again for whatever plays next.
    AudioDevice::setChannelCount(32);
}

TEST_F(SoundMgrTest, librarySymbolsAreCachedOnlyWhenAsked) {
    mgr().PlaySound("one");
    mgr().PlaySound("one");
    EXPECT_EQ(lookups["one"], 2);
    mgr().setCacheLibrarySounds(true);
    mgr().PlaySound("one");
    mgr().PlaySound("one");
    // The two plays before caching was switched on left nothing behind, so the third play still
    // looks the symbol up; the fourth takes it from the cache.
    EXPECT_EQ(lookups["one"], 3);
    mgr().StopTypeSounds();
}

TEST_F(SoundMgrTest, loadTakesListsRecordsAndPathsAndForgetsWhatFails) {
    test::TempDir dir;
    std::string wav = dir / "beep.wav";
    {
        auto bytes = test::wavBytes(8000, 1, 800);
        std::ofstream out(wav, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::string missing = dir / "none.ogg";
    auto xml = sdk::data::Xml::parse("<sfx_list><sound name=\"a\" url=\"" + wav + "\"/><sound name=\"b\" url=\"" +
                                     missing + "\"/></sfx_list>");
    // Both entries are counted although one file is missing; the fault shows only in the log.
    EXPECT_EQ(mgr().Load(xml), 2u);
    EXPECT_TRUE(fw.log.contains("Can't load file \"" + missing + "\"."));
    // A bare path takes its name from the file without the extension, here beep, while a record
    // brings its own name.
    EXPECT_EQ(mgr().Load(platform::list({Value(wav), platform::record({{"name", "c"}, {"url", wav}})})), 2u);
    lookups.clear();
    for (const char* name : {"a", "beep", "c"}) {
        auto rec = mgr().PlaySound(name);
        EXPECT_TRUE(rec) << name;
        mgr().StopSound(rec);
    }
    EXPECT_TRUE(lookups.empty());  // found among the loaded sounds, not in the packages
    // The failed entry was forgotten, so the name falls through to the library source, which
    // counts one lookup.
    mgr().PlaySound("b");
    EXPECT_EQ(lookups["b"], 1);

    // An entry without a url and a null list are errors of the caller and throw, unlike a missing
    // file, which is only logged.
    EXPECT_THROW(mgr().Load(platform::record({{"name", "x"}})), sdk::core::ArgumentError);
    EXPECT_THROW(mgr().Load(Value()), sdk::core::ArgumentError);
}

// The file is rewritten with another length before each step, so the duration tells when it was
// read: 100 ms at the load, 300 at the first play, 500 after it.
TEST_F(SoundMgrTest, aFileDecodesAtItsFirstPlayOnceForAllItsNames) {
    test::TempDir dir;
    std::string wav = dir / "beep.wav";
    test::writeFile(wav, test::wavBytes(8000, 1, 800));  // 100 ms when loaded
    mgr().Load(platform::list(
        {platform::record({{"name", "a"}, {"url", wav}}), platform::record({{"name", "b"}, {"url", wav}})}));
    test::writeFile(wav, test::wavBytes(8000, 1, 2400));  // 300 ms when first played
    auto a = mgr().PlaySound("a");
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->sound()->durationMs(), 300, 1) << "decoded at the first play, not at the load";
    EXPECT_FALSE(a->sound()->streamed());
    // A second decode, under either name, would give 500 ms and another sound object.
    test::writeFile(wav, test::wavBytes(8000, 1, 4000));
    auto b = mgr().PlaySound("b");
    auto again = mgr().PlaySound("a");
    ASSERT_TRUE(b && again);
    EXPECT_EQ(b->sound(), a->sound()) << "one decode for every name of the file";
    EXPECT_EQ(again->sound(), a->sound());
    mgr().StopTypeSounds();
}

TEST_F(SoundMgrTest, aBrokenOrMissingFileLogsOneLineAndTheRestPlays) {
    test::TempDir dir;
    test::writeFile(dir / "broken.ogg", std::vector<std::uint8_t>(300, 0x5a));
    test::writeFile(dir / "good.wav", test::wavBytes(8000, 1, 800));
    mgr().Load(platform::list({platform::record({{"name", "broken"}, {"url", dir / "broken.ogg"}}),
                               platform::record({{"name", "gone"}, {"url", dir / "gone.ogg"}}),
                               platform::record({{"name", "music"}, {"url", dir / "broken.ogg"}, {"stream", true}}),
                               platform::record({{"name", "good"}, {"url", dir / "good.wav"}})}));
    // A missing file is seen at once; a broken one only when it is decoded.
    EXPECT_EQ(fw.log.bodies(), std::vector<std::string>{"sdk.managers::SoundMgr > ERROR: Can't load file \"" +
                                                        dir / "gone.ogg" + "\"."});
    // The same broken file is tried decoded whole and streamed. Both must fail in the same way,
    // and a failure under one name must not use up the other's message.
    for (const char* name : {"broken", "music"}) {
        fw.log.lines.clear();
        EXPECT_FALSE(mgr().PlaySound(name, 0, 1, 3));
        EXPECT_EQ(fw.log.lines.size(), 1u) << name;
        EXPECT_TRUE(fw.log.contains("Can't load file \"" + dir / "broken.ogg" + "\".")) << name;
        fw.log.lines.clear();
        EXPECT_FALSE(mgr().PlaySound(name)) << "forgotten: the file is not read again";
        EXPECT_TRUE(fw.log.contains("Can't access \"" + std::string(name) + "\" sound")) << name;
    }
    auto good = mgr().PlaySound("good", 0, 1, 2);
    EXPECT_TRUE(good);
    mgr().StopSound(good);
}

TEST_F(SoundMgrTest, aStreamedSoundPlaysFromItsFileWithTheSameBookkeeping) {
    test::TempDir dir;
    std::string wav = dir / "song.wav";
    // 8000 frames at 8000 Hz last 1000 ms; the second channel doubles the data but not the time.
    test::writeFile(wav, test::wavBytes(8000, 2, 8000));  // 1000 ms
    mgr().Load(platform::list({platform::record({{"name", "song"}, {"url", wav}, {"stream", true}}),
                               platform::record({{"name", "song2"}, {"url", wav}, {"stream", true}})}));
    // From 250 of 1000 ms each loop lasts 750 ms, which puts the two ends at 750 and 1500.
    auto rec = mgr().PlaySound("song", 250, 2, 3, 500);
    ASSERT_TRUE(rec);
    ASSERT_TRUE(rec->sound()->streamed());
    EXPECT_NEAR(rec->sound()->durationMs(), 1000, 1);
    EXPECT_TRUE(rec->soundChannel()->mixing());
    watch(rec);
    auto other = mgr().PlaySound("song2", 0, 0, 3);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->sound(), rec->sound()) << "one open file while both play";
    // A shared stream has one read position, so just one of its channels can be mixed at a time.
    // The clock doesn't move until later, so this handover costs the first sound no time.
    EXPECT_FALSE(rec->soundChannel()->mixing()) << "the newer one is heard";
    mgr().StopSound(other);
    EXPECT_TRUE(rec->soundChannel()->mixing()) << "and gives the stream back when it stops";
    mgr().GetSoundType(3)->setVolume(0.5);
    // The heard volume is the product of fade level and type volume, so at the start of the
    // fade-in it stays 0 whatever the type says.
    EXPECT_NEAR(heardVolume(rec), 0.0, 1e-9) << "still fading in";
    fw.time.advance(2000);
    using E = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(events,
              (E{{"sound_loop_complete", 750}, {"sound_loop_complete", 1500}, {"sound_playback_complete", 1500}}));
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}

TEST(SoundMgrSilentTest, withoutADeviceTheProbeSaysSoAndNothingPlays) {
    // The fixture opens a device that is heard, so this test builds its own pair, in the same
    // order.
    Output output(false);
    test::Framework fw;
    auto& mgr = SoundMgr::GetInstance();
    mgr.setLibrarySoundSource([](const std::string&) { return silence(1000); });
    EXPECT_FALSE(mgr.soundCardAvailable());
    mgr.Init(Value::newRecord());  // the probe again, now with the log collected
    EXPECT_FALSE(mgr.soundCardAvailable());
    EXPECT_TRUE(fw.log.contains("No sound device: the game runs silently"));
    EXPECT_FALSE(mgr.PlaySound("one"));
    // Nothing is decoded: a broken file says nothing, as it would at a first play with a device.
    test::TempDir dir;
    test::writeFile(dir / "broken.ogg", std::vector<std::uint8_t>(300, 0x5a));
    // Loads the entry once to be decoded whole and once to be streamed, since neither way may
    // touch the data without a device.
    for (bool stream : {false, true})
        mgr.Load(platform::record({{"name", "broken"}, {"url", dir / "broken.ogg"}, {"stream", stream}}));
    EXPECT_FALSE(mgr.PlaySound("broken"));
    EXPECT_FALSE(fw.log.contains("Can't load file"));
    // Types can still be registered and read without a device, so callers need no special case for
    // their settings. A pause, however, leaves no mark on them.
    mgr.SetSoundType(2, std::make_shared<SoundType>(0.5));
    EXPECT_DOUBLE_EQ(mgr.GetSoundType(2)->volume(), 0.5);
    mgr.PauseTypeSounds(true);
    EXPECT_FALSE(mgr.GetSoundType(2)->IsPaused());
}

TEST(SoundMgrPackageTest, packageSoundsPlayOnFramesAndStopWhenThePackageUnloads) {
    Output output(true);
    test::TempDir dir;
    {
        auto bytes = test::wavBytes(8000, 1, 8000);  // 1000 ms
        std::filesystem::create_directories(dir.path() / "sfx");
        std::ofstream out(dir / "sfx/ping.wav", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The clip has the sound on its second frame, so it is silent until a playhead reaches that
    // frame.
    dir.write("sfx/package.xml",
              "<package name=\"sfx\"><sound class=\"Ping\" file=\"ping.wav\"/>"
              "<shape class=\"Dot\"><rect x=\"0\" y=\"0\" width=\"2\" height=\"2\" fill=\"#ffffff\"/></shape>"
              "<clip class=\"Pinger\" frames=\"2\"><child symbol=\"Dot\"/><sound frame=\"2\" symbol=\"Ping\"/></clip>"
              "</package>");
    test::Framework fw;
    auto& libs = LibraryMgr::GetInstance();
    libs.setPackageRoot(dir.path().string());
    libs.Load(platform::list({platform::record({{"name", "sfx"}, {"url", "sfx"}})}));
    // The load gets a little clock time to finish before the library is asked for.
    fw.time.advance(20);
    ASSERT_TRUE(libs.GetLibrary("sfx"));

    auto& mgr = SoundMgr::GetInstance();
    // Endless, so the release checked at the end can only come from the unload. No sound source is
    // set here: the name is found in the loaded package.
    auto rec = mgr.PlaySound("Ping", 0, 0, 2);
    ASSERT_TRUE(rec);
    EXPECT_DOUBLE_EQ(rec->sound()->durationMs(), 1000);

    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(libs.GetDefinitionFromLibrary("Pinger").create());
    ASSERT_TRUE(clip);
    clip->gotoAndStop(2);
    // One channel for the record and one for the sound that the clip's frame started.
    EXPECT_EQ(AudioDevice::channelsInUse(), 2);
    auto again = mgr.PlaySound("Ping");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sound(), rec->sound()) << "a package's sound decodes once";
    EXPECT_EQ(AudioDevice::channelsInUse(), 3);

    // Takes down all three channels, the clip's own included, not just the records the manager
    // gave out. The clock stands still since the first play, so none of them can have ended by
    // itself.
    libs.Unload(Value("sfx"));
    EXPECT_EQ(rec->soundName(), "");
    EXPECT_EQ(AudioDevice::channelsInUse(), 0);
}
