/*
 * Checks how the settings manager takes its values from default settings or a stored record,
 * applies them to sound types 0 to 4 and the full-screen state, and writes them back into a
 * record. XML text or a built record goes in through InitData or RestoreData, and the outcome is
 * read from the sound types, the settings object and the log. The managers are shared singletons,
 * so the fixture initialises them through the container before a test, and some tests do it again
 * midway to drop what is in memory. Throughout, volume() is the level the player chose and
 * soundTransform().volume the level that is heard.
 */
#include <gtest/gtest.h>

#include "platform/native/Capabilities.h"

#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/managers/data/SoundType.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/RecordText.h"

using basegame::script::managers::GameMgrContainer;
using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using platform::Value;

namespace {

// The defaults section of the shipped configuration.
const char* kShippedDefaults = R"(<settings>
  <sound volume="0.7" muted="false"/>
  <music volume="0.7" muted="false"/>
  <fullscreen value="false"/>
  <preserveAspectRatio value="true"/>
  <isfirstlaunch value="true"/>
  <skippableSplash value="true"/>
</settings>)";

// The manager helpers look the singleton up on each call, so nothing is held over from before a
// second Init in the middle of a test.
class GameSettingsMgrTest : public ::testing::Test {
protected:
    // fw is a member, so it is constructed before this body runs and the manager calls here
    // already have it in place.
    GameSettingsMgrTest() {
        sdk::managers::PlayerInteractionMgr::GetInstance().checkHasNativeResolution();
        GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
    }

    static GameSettingsMgr& settings() { return GameSettingsMgr::GetInstance(); }
    // Types 0, 2 and 4 follow the stored sound entry, 1 and 3 the music entry. n must name an
    // existing type, since the pointer is dereferenced directly.
    static sdk::managers::data::SoundType& type(int n) {
        return *sdk::managers::SoundMgr::GetInstance().GetSoundType(n);
    }
    // Going through XML text lets a test hand over attribute values such as "yes", "NaN" or an
    // empty one just as a file could hold them.
    static Value tree(const char* xml) {
        return sdk::managers::XmlMgr::GetInstance().XMLToObject(Value(sdk::data::Xml::parse(xml)));
    }
    /// A settings record as the store gives it back: numbers come back as text.
    static Value roundTrip(const Value& record) {
        auto element = sdk::managers::XmlMgr::GetInstance().ObjectToXML(record, "data");
        return sdk::managers::XmlMgr::GetInstance().XMLToObject(Value(element));
    }
    // Compares whole log lines, so a request in the other direction does not count. The count
    // covers the test so far, not just the latest call.
    size_t fullscreenRequests(bool on) const {
        size_t n = 0;
        for (const auto& line : fw.log.bodies())
            if (line == std::string("sdk.managers::PlayerInteractionMgr > fullscreen ") + (on ? "true" : "false")) ++n;
        return n;
    }

    test::Framework fw;
};

}  // namespace

TEST_F(GameSettingsMgrTest, aFirstRunTakesTheShippedDefaults) {
    settings().InitData(tree(kShippedDefaults));
    for (int n = 0; n <= 4; ++n) {
        EXPECT_DOUBLE_EQ(type(n).volume(), 0.7) << n;
        EXPECT_FALSE(type(n).muted()) << n;
    }
    EXPECT_FALSE(settings().fullscreen());
    EXPECT_TRUE(settings().preserveAspectRatio());
    EXPECT_TRUE(settings().isFirstLaunch);
    // The shipped defaults have no entry for this flag, so this is its value when the entry is
    // missing.
    EXPECT_FALSE(settings().isStandartCursors);
    EXPECT_FALSE(settings().isPerformance) << "a desktop asks for no low effects";
    EXPECT_EQ(GameUsersMgr::GetInstance().usersCount(), 0u);
    EXPECT_EQ(GameUsersMgr::GetInstance().getUserData(), nullptr);
    EXPECT_EQ(fullscreenRequests(true), 0u);
}

// Text other than "false" and the empty string switches the flag on, as "yes" shows; a missing
// attribute or a missing entry leaves it off.
TEST_F(GameSettingsMgrTest, flagEntriesOfTheDefaultsReadTheirValueText) {
    struct Case {
        const char* entry;
        bool standard;
    } cases[] = {
        {R"(<standartcursors value="true"/>)", true},
        {R"(<standartcursors value="false"/>)", false},
        {R"(<standartcursors value="yes"/>)", true},
        {R"(<standartcursors value=""/>)", false},
        {R"(<standartcursors/>)", false},
        {"", false},
    };
    // The managers are not reinitialised between cases, so "false" right after "true" also shows
    // that InitData overwrites the flag rather than just switching it on.
    for (const auto& c : cases) {
        settings().InitData(tree((std::string("<settings>") + c.entry + "</settings>").c_str()));
        EXPECT_EQ(settings().isStandartCursors, c.standard) << c.entry;
        EXPECT_TRUE(settings().isFirstLaunch) << "no entry: the first launch has not run";
    }
}

TEST_F(GameSettingsMgrTest, aMutedSoundKeepsItsLevelForTheUnmute) {
    settings().RestoreData(roundTrip(platform::record(
        {{"soundTransformSound", platform::record({{"muted", true}, {"volume", 0.4}})}, {"isfirstlaunch", false}})));
    // One stored sound entry reaches all three sound types.
    for (int n : {0, 2, 4}) {
        EXPECT_TRUE(type(n).muted()) << n;
        EXPECT_DOUBLE_EQ(type(n).soundTransform().volume, 0) << "silent " << n;
        EXPECT_DOUBLE_EQ(type(n).volume(), 0.4) << n;
    }
    // Unmuting alone brings back 0.4, with no setVolume call: muting silences the output and
    // leaves the chosen level in place.
    type(4).setMuted(false);
    EXPECT_DOUBLE_EQ(type(4).soundTransform().volume, 0.4);
    // No music entry: the music plays as the fresh types do, not at the defaults' level.
    EXPECT_DOUBLE_EQ(type(1).volume(), 1);
    EXPECT_DOUBLE_EQ(type(3).volume(), 1);
    // An entry that says false ends the first launch, whereas a missing entry leaves the flag
    // true.
    EXPECT_FALSE(settings().isFirstLaunch);
}

TEST_F(GameSettingsMgrTest, aStoredRecordRestoresEqualGroupsAndLowEffectsFollowTheDevice) {
    settings().InitData(tree(kShippedDefaults));
    // Only type 4 is changed among the sounds and only type 3 among the music, so the restored
    // groups show which type each stored entry is taken from.
    type(4).setVolume(0.25);
    type(3).setMuted(true);
    type(3).setPan(-0.5);
    settings().isStandartCursors = true;
    Value record = Value::newRecord();
    settings().StoreData(record);
    // Set after StoreData so that the record contradicts the device, which asks for no low effects
    // at this point.
    record.set("performance", true);
    Value stored = roundTrip(record);

    // Fresh managers, so the levels checked below can come only from the stored record.
    GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
    settings().RestoreData(stored);
    for (int n : {0, 2, 4}) EXPECT_DOUBLE_EQ(type(n).volume(), 0.25) << n;
    for (int n : {1, 3}) {
        EXPECT_TRUE(type(n).muted()) << n;
        // The 0.7 came from the shipped defaults and was stored although type 3 was muted; a muted
        // type is not stored as level 0.
        EXPECT_DOUBLE_EQ(type(n).volume(), 0.7) << n;
        EXPECT_DOUBLE_EQ(type(n).pan(), -0.5) << n;
    }
    EXPECT_TRUE(settings().isStandartCursors);
    EXPECT_FALSE(settings().isPerformance) << "the stored value does not decide; the device does";
    // The next store writes the device's answer, so the true in the old record does not survive a
    // restore and a store.
    Value again = Value::newRecord();
    settings().StoreData(again);
    EXPECT_EQ(again.get("performance").asBool(), false);
    platform::Capabilities::setLowEffects(true);
    settings().RestoreData(stored);
    EXPECT_TRUE(settings().isPerformance) << "a device profile that asks for low effects";
    // The setting is static, so it is put back for later tests. The EXPECT above does not leave
    // the test when it fails, so this line is still reached.
    platform::Capabilities::setLowEffects(false);

    // Two stores without a change write the same record.
    Value first = Value::newRecord(), second = Value::newRecord();
    settings().StoreData(first);
    settings().StoreData(second);
    // Comparing the written XML covers all entries and their order at once, without naming them.
    auto text = [](const Value& r) {
        return sdk::utils::RecordText::write(sdk::managers::XmlMgr::GetInstance().ObjectToXML(r, "data")->node());
    };
    EXPECT_EQ(text(first), text(second));
}

// Stored levels are the player's file: out of range they are clamped, not-a-number is a
// fresh type's value, and the next store writes what is played.
TEST_F(GameSettingsMgrTest, storedLevelsOutsideTheirRangeAreClampedAndStoredAsUsed) {
    // Volume and mix are held to 0..1 and pan to -1..1, so "7" as a mix gives 1 and "-3" as a
    // volume gives 0. NaN falls back to volume 1, pan 0 and mix 0.
    struct Case {
        const char *volume, *pan, *mix;
        double volumeAfter, panAfter, mixAfter;
    } cases[] = {
        {"Infinity", "Infinity", "Infinity", 1, 1, 1},
        {"-Infinity", "-Infinity", "-Infinity", 0, -1, 0},
        {"NaN", "NaN", "NaN", 1, 0, 0},
        {"1e300", "-1e300", "7", 1, -1, 1},
        {"-3", "0.25", "-0.5", 0, 0.25, 0},
        {"0.4", "-0.5", "0.3", 0.4, -0.5, 0.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        // Without fresh managers a level left by the previous case could pass for this one's
        // result.
        GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
        // The text starts after the element name, so the same attributes complete both the sound
        // and the music element below.
        std::string entry = std::string(" volume=\"") + c.volume + "\" pan=\"" + c.pan + "\" leftToRight=\"" + c.mix +
                            "\" muted=\"false\"/>";
        settings().RestoreData(
            tree(("<data><soundTransformSound" + entry + "<soundTransformMusic" + entry + "</data>").c_str()));
        for (int n = 0; n <= 4; ++n) {
            EXPECT_DOUBLE_EQ(type(n).volume(), c.volumeAfter) << n;
            // Nothing is muted here, so the heard level must equal the clamped one.
            EXPECT_DOUBLE_EQ(type(n).soundTransform().volume, c.volumeAfter) << n;
            EXPECT_DOUBLE_EQ(type(n).pan(), c.panAfter) << n;
            EXPECT_DOUBLE_EQ(type(n).leftToRight(), c.mixAfter) << n;
        }
        // The record gets the value in use, not the text that was read: a volume of "1e300" is
        // stored back as 1.
        Value record = Value::newRecord();
        settings().StoreData(record);
        for (const char* key : {"soundTransformSound", "soundTransformMusic"}) {
            EXPECT_DOUBLE_EQ(record.get(key).get("volume").asNumber(), c.volumeAfter) << key;
            EXPECT_DOUBLE_EQ(record.get(key).get("pan").asNumber(), c.panAfter) << key;
        }
    }
}

TEST_F(GameSettingsMgrTest, theHostHearsOfFullScreenOnlyWhenItChanges) {
    Value record = platform::record({{"fullscreen", true}});
    settings().RestoreData(record);
    // Restoring the same state again must not send a second request; the count below stays at 1.
    settings().RestoreData(record);
    EXPECT_TRUE(settings().fullscreen());
    EXPECT_EQ(fullscreenRequests(true), 1u);
    settings().RestoreData(Value());
    EXPECT_TRUE(settings().fullscreen()) << "no record changes nothing";
    settings().setFullscreen(false);
    // A count of 1 over the whole test also shows that neither the first restore nor the empty one
    // asked the host to leave full screen.
    EXPECT_EQ(fullscreenRequests(false), 1u);
    EXPECT_FALSE(sdk::managers::PlayerInteractionMgr::GetInstance().fullscreen());
}

// A cutscene lowers the music for a while: what the player hears changes, the levels the player
// chose do not, so a settings record written meanwhile (a quit) holds the player's own, and the
// end of the lowering gives each music type back its own level.
TEST_F(GameSettingsMgrTest, aLoweredMusicIsHeardLowerButStoredAndRestoredAtThePlayersLevels) {
    settings().InitData(tree(kShippedDefaults));
    // The two music types get different levels, so giving both the same one after the lowering
    // would be noticed.
    type(GameSettingsMgr::SND_TYPE_GLOBAL_MUSIC).setVolume(0.5);
    type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).setVolume(0.8);
    type(GameSettingsMgr::SND_TYPE_GAME_SOUND).setVolume(0.6);
    // The factor multiplies each music type's own level: 0.5 becomes 0.25 and 0.8 becomes 0.4,
    // while the sound stays at 0.6.
    puzzleAdventure::sound::PlayersMgr::duckMusic(0.5);
    EXPECT_DOUBLE_EQ(type(GameSettingsMgr::SND_TYPE_GLOBAL_MUSIC).soundTransform().volume, 0.25);
    EXPECT_DOUBLE_EQ(type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).soundTransform().volume, 0.4);
    EXPECT_DOUBLE_EQ(type(GameSettingsMgr::SND_TYPE_GAME_SOUND).soundTransform().volume, 0.6) << "sounds untouched";

    Value during = Value::newRecord();
    settings().StoreData(during);
    // The music entry holds the level of SND_TYPE_GAME_MUSIC, 0.8, neither the heard 0.4 nor the
    // other music type's 0.5.
    EXPECT_DOUBLE_EQ(during.get("soundTransformMusic").get("volume").asNumber(), 0.8);

    // The options move the music during the lowering: the new level is the player's.
    type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).setVolume(0.6);
    // The factor still applies to a level set during the lowering: 0.6 times 0.5 is 0.3.
    EXPECT_DOUBLE_EQ(type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).soundTransform().volume, 0.3);
    // Muting wins over the factor, and muting and unmuting meanwhile must not disturb the chosen
    // 0.6 that is checked at the end.
    type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).setMuted(true);
    EXPECT_DOUBLE_EQ(type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).soundTransform().volume, 0);
    type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).setMuted(false);

    // A factor of 1 ends the lowering. The game music returns to 0.6, the level set meanwhile, not
    // to the 0.8 it had when the lowering began.
    puzzleAdventure::sound::PlayersMgr::duckMusic(1);
    EXPECT_DOUBLE_EQ(type(GameSettingsMgr::SND_TYPE_GLOBAL_MUSIC).soundTransform().volume, 0.5);
    EXPECT_DOUBLE_EQ(type(GameSettingsMgr::SND_TYPE_GAME_MUSIC).soundTransform().volume, 0.6);
    Value after = Value::newRecord();
    settings().StoreData(after);
    EXPECT_DOUBLE_EQ(after.get("soundTransformMusic").get("volume").asNumber(), 0.6);
}
