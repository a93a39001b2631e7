/*
 * Checks how a player's record is written, read back and kept in the right store. Profile 1 is
 * current, so story records go to "settings1" and chapter records to "bw_settings1"; within a
 * store, record 0 is the main one, 1 the inventory, and locations follow from 2. Most tests change
 * a FullSave, save it and then read the store through stored() or a second FullSave, so that
 * values merely held in memory can't pass for stored ones. Open locations, object ids and the
 * chapter flag are global state, so the order in which tests set and reset them matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/OpenLocations.h"
#include "puzzleAdventure/data/StateChangedEvent.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using platform::Value;
using puzzleAdventure::data::FullSave;
using puzzleAdventure::data::LocationData;
using puzzleAdventure::data::OpenLocations;
using puzzleAdventure::data::UserData;
using puzzleAdventure::tools::GameModeMgr;
using puzzleAdventure::tools::UniqueIDGenerator;
using sdk::managers::PlayerInteractionMgr;
using sdk::managers::SaveMgr;

namespace {

// Offers a clean profile 1 and a way to look into the stores without going through FullSave.
class FullSaveTest : public ::testing::Test {
protected:
    FullSaveTest() {
        // Profile 1 is current: slot 0 is taken by another player.
        auto& users = GameUsersMgr::GetInstance();
        users.AddUser("other");
        users.AddUser("player");
        // CURRENT_SLOT stands for this profile, so a record made with it is named "settings1".
        // Being in slot 1 also makes a mix-up with the first slot visible.
        users.setCurrent(1);
        // Each test starts from empty stores.
        for (const char* store : {"settings0", "settings1"}) SaveMgr::GetInstance().RemoveDataStorage(store);
        // Both are static and would carry over from test to test. Cleared ids also make record
        // numbers predictable: the first location gets id 1 and record 2.
        OpenLocations::reset();
        UniqueIDGenerator::clearIds();
    }
    ~FullSaveTest() override { OpenLocations::reset(); }

    // Gives none unless the load succeeded, so a missing record and a damaged one look the same
    // here. The type is the record's number within the store.
    static Value stored(unsigned type, const std::string& store) {
        Value out = Value::newRecord();
        int code = SaveMgr::GetInstance().LoadData(type, out, store);
        return code == SaveMgr::LOAD_DATA_OK ? out : Value();
    }
    // The factory handed to getLocationData() for locations that need no special data class.
    static std::unique_ptr<LocationData> plain() { return std::make_unique<LocationData>(); }

    test::Framework fw;
};

}  // namespace

TEST_F(FullSaveTest, aNewProfileLoadsTheDefaults) {
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    EXPECT_EQ(save.getStorageName(), "settings1");
    // An empty store is reported as such and not as an error, and the record is usable with its
    // defaults straight away.
    EXPECT_EQ(save.load(), SaveMgr::LOAD_DATA_EMPTY);
    EXPECT_TRUE(save.isFirstTimePlayed());
    EXPECT_EQ(save.getBookCurIndex(), -1);
    EXPECT_TRUE(save.getGamePanelLocked());
    EXPECT_EQ(save.getName(), "");
    EXPECT_EQ(save.getState(), 0);
    EXPECT_EQ(save.getGameMode(), 0u);
    EXPECT_FALSE(save.isGameComplete());
    EXPECT_FALSE(save.getBookOpened());
    EXPECT_EQ(save.getAchievements().list()->size(), 0u);
    EXPECT_FALSE(save.getGuideCurIndex());
    EXPECT_TRUE(save.isTutorial());
}

// The first record lives in an inner block, so the values checked later come from the store. Two
// saves are made because the tutorial event is set after the first one and has to count as a
// change by itself.
TEST_F(FullSaveTest, whatIsWrittenReadsBackAsItsKind) {
    {
        FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
        save.load();
        save.setName("Ann");
        // Beyond the tutorial: state 0 of a new profile reads as tutorial, 10003 doesn't.
        save.setState(10003);
        save.setGameComplete(false);
        save.setGuideCurIndex(4);
        save.setFirstTimePlayed(false);
        EXPECT_TRUE(save.addAchievement(3));
        EXPECT_TRUE(save.addBookGoal("g1", false));
        EXPECT_TRUE(save.addBookGoal("g1", true));
        EXPECT_FALSE(save.addBookGoal("g1", false)) << "a reached goal stays reached";
        save.setBookCurIndex(2);
        EXPECT_TRUE(save.addBookPage("p1"));
        save.save();
        save.setTutorialEventState(7);  // alone, this must still reach the store
        save.save();
    }
    FullSave again(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    ASSERT_EQ(again.load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(again.getName(), "Ann");
    EXPECT_EQ(again.getState(), 10003);
    EXPECT_FALSE(again.isTutorial());
    EXPECT_FALSE(again.isGameComplete()) << "stored 0 is not complete";
    EXPECT_FALSE(again.getGuideCurIndex()) << "the guide's spread is written but lasts one game";
    EXPECT_FALSE(again.isFirstTimePlayed());
    // Ids may come back as text, so 3 has to match "3"; otherwise an achievement would be granted
    // a second time after a restart.
    EXPECT_FALSE(again.addAchievement(3)) << "a stored id that came back as text is the same id";
    EXPECT_TRUE(again.getBookGoals().list()->at(0).get("goalState").asBool());
    // The page index 2 set above is not restored, so the book starts without a current page again.
    EXPECT_EQ(again.getBookCurIndex(), -1);
    EXPECT_TRUE(again.getTutorialEventState(7));
    EXPECT_FALSE(again.getTutorialEventState(6));
    again.setGameComplete(true);
    again.save();
    FullSave third(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    // No load() comes first, so the getter has to see to the reading itself.
    EXPECT_TRUE(third.isGameComplete());
}

// The hints can run out at play time 0; a record from before the flag knows 0 as none.
TEST_F(FullSaveTest, aPendingHintRechargeReadsBackAlsoAtPlayTimeZero) {
    struct Case {
        std::optional<double> written;
    };
    // A recharge that began at play time 0 must stay different from no recharge. The plain getter
    // getZeroHintTime() gives 0 for both, so just the optional tells them apart.
    for (const Case& c : {Case{0.0}, Case{42.0}, Case{std::nullopt}}) {
        SCOPED_TRACE(c.written ? *c.written : -1);
        {
            FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
            save.load();
            save.setPendingZeroHint(c.written);
            save.save();
        }
        FullSave again(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
        ASSERT_EQ(again.load(), SaveMgr::LOAD_DATA_OK);
        EXPECT_EQ(again.getPendingZeroHint(), c.written);
        EXPECT_EQ(again.getZeroHintTime(), c.written.value_or(0));
    }
    FullSave older(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    older.load();
    // Records with "zeroHint" alone, without the newer flag: "30" is read as pending since 30,
    // while "0" can't be told from none and becomes nullopt.
    older.parseSaveData(platform::record({{"zeroHint", "30"}}));
    EXPECT_EQ(older.getPendingZeroHint(), 30);
    older.parseSaveData(platform::record({{"zeroHint", "0"}}));
    EXPECT_EQ(older.getPendingZeroHint(), std::nullopt);
}

// From state 0, setting 20 sends the first event. A second 20 and the lower 10 change nothing, and
// NaN is refused even when forced, so the count stays 1. Forcing 5 lowers the state and sends the
// second event. In free mode 50 is taken over but no event goes out.
TEST_F(FullSaveTest, theStoryStateOnlyGrowsUnlessForced) {
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    int sent = 0;
    FullSave* carried = nullptr;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    auto handler = platform::Handler::fn([&](platform::Event& e) {
        ++sent;
        carried = static_cast<puzzleAdventure::data::StateChangedEvent&>(e).getSave();
    });
    bus.addEventListener(FullSave::STATE_CHANGED, handler);
    save.setState(20);
    save.setState(20);
    save.setState(10);
    save.setState(NAN, true);
    EXPECT_EQ(sent, 1);
    save.setState(5, true);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(carried, &save);
    EXPECT_EQ(save.getState(), 5);
    GameSettingsMgr::GetInstance().isFreeMode = true;
    save.setState(50);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(save.getState(), 50);
    // The handler refers to local variables, and the dispatcher outlives this test, so it has to
    // be removed before they go.
    bus.removeEventListener(FullSave::STATE_CHANGED, handler);
}

TEST_F(FullSaveTest, aDamagedRecordLoadsAsDamagedWithDefaultsOnce) {
    auto& medium = PlayerInteractionMgr::GetInstance();
    for (const char* text : {"<data name=\"x\"", "error"}) {
        SCOPED_TRACE(text);
        // Written below SaveMgr as raw text, once as unfinished XML and once as a plain word, to
        // get a record that SaveMgr itself wouldn't write.
        medium.SaveData("settings1", 0, text);
        FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
        EXPECT_EQ(save.load(), SaveMgr::LOAD_DATA_CORRUPT);
        EXPECT_TRUE(save.isFirstTimePlayed());
        EXPECT_EQ(save.getBookCurIndex(), -1);
        // The damage is reported once; after that the record counts as loaded, with its defaults.
        // The UserData below reads the store anew and still finds the damage, since loading didn't
        // replace the stored text.
        EXPECT_EQ(save.load(), SaveMgr::LOAD_DATA_OK) << "not read again";
        UserData entry("", 1);
        EXPECT_EQ(entry.updateFromSave(false), SaveMgr::LOAD_DATA_CORRUPT);
    }
    EXPECT_TRUE(fw.log.contains("Record 0 of \"settings1\" is damaged; its defaults are used."));
}

TEST_F(FullSaveTest, recordsLandInTheirProfilesStoreAfterProbesOfOthers) {
    // Name, slot and difficulty: this goes to "settings2" and gives the later probe something to
    // find.
    UserData("Bob", 2, 1).writeToSave(false);
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);  // profile 1
    save.load();
    LocationData* hall = save.getLocationData("hall", plain);
    ASSERT_TRUE(hall);
    // The first location known after the ids were cleared has id 1, and its record number is one
    // higher, as 0 and 1 are taken.
    EXPECT_EQ(hall->getStorageId(), 2u);
    hall->load();
    // Probes of profile 2 and of the chapter store.
    UserData other("", 2);
    EXPECT_EQ(other.updateFromSave(false), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(other.name, "Bob");
    EXPECT_EQ(other.gameMode, 1u) << "name-only reads carry the difficulty";
    FullSave chapter(FullSave::MODE_ONLY_NAME, 2, true);
    chapter.load();
    // Reading other profiles may switch the current store for a moment, but it has to be back on
    // the player's own afterwards.
    EXPECT_EQ(SaveMgr::GetInstance().dataStorage().value_or(""), "settings1");
    // Even with another store current, the location's save must go to "settings1". Relying on the
    // current store would put the player's room into Bob's profile.
    SaveMgr::GetInstance().SetDataStorage("settings2");  // whatever another reader leaves current
    hall->setVisited(true);
    hall->save();
    EXPECT_TRUE(stored(2, "settings1").get("visited").asBool());
    EXPECT_TRUE(stored(2, "settings2").isNone());
    EXPECT_EQ(stored(0, "settings2").get("name").asString(), "Bob");
}

// A record lands in the store it was made for, whatever the chapter flag says when it is
// made, written or read back.
TEST_F(FullSaveTest, storyAndChapterRecordsKeepToTheirStoresAroundAFlagFlip) {
    struct Case {
        const char* name;
        bool chapterFirst;
        bool fullRecord;  // else a profile entry
    } cases[] = {
        {"full records, story first", false, true},
        {"full records, chapter first", true, true},
        {"profile entries, story first", false, false},
        {"profile entries, chapter first", true, false},
    };
    bool& flag = GameSettingsMgr::GetInstance().isExtraGame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* store : {"settings1", "bw_settings1"}) SaveMgr::GetInstance().RemoveDataStorage(store);
        // Each record is made and written while the flag names the other store.
        flag = !c.chapterFirst;
        // Indexed by the chapter flag: [0] is the story's record and [1] the chapter's. They are
        // optional because the profile-entry cases don't use them.
        std::optional<FullSave> records[2];
        for (bool bonus : {false, true}) {
            if (c.fullRecord) {
                records[bonus].emplace(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, bonus);
                records[bonus]->setName(bonus ? "chapter" : "story");
            }
        }
        auto write = [&](bool bonus) {
            if (c.fullRecord) records[bonus]->save();
            else UserData(bonus ? "chapter" : "story", 1, bonus ? 2 : 1).writeToSave(bonus);
        };
        write(c.chapterFirst);
        // Flipped between the two writes. With the story first, the story is written while the
        // flag says chapter, and the chapter while it says story, so a store chosen by the flag
        // would be the wrong one both times.
        flag = c.chapterFirst;
        write(!c.chapterFirst);

        EXPECT_EQ(stored(0, "settings1").get("name").asString(), "story");
        EXPECT_EQ(stored(0, "bw_settings1").get("name").asString(), "chapter");
        // A full record brings its inventory along, whereas a profile entry writes record 0 alone.
        // isNone() therefore has to be the opposite of fullRecord in both stores.
        for (const char* store : {"settings1", "bw_settings1"})
            EXPECT_EQ(stored(FullSave::SN_INVENTORY, store).isNone(), !c.fullRecord)
                << "the inventory goes along: " << store;
        for (bool bonus : {false, true}) {
            // Reading is done against the flag too, so the bonus argument alone decides which
            // store is read.
            flag = !bonus;
            UserData back("", 1);
            EXPECT_EQ(back.updateFromSave(bonus), SaveMgr::LOAD_DATA_OK);
            EXPECT_EQ(back.name, bonus ? "chapter" : "story");
            FullSave full(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, bonus);
            EXPECT_EQ(full.getName(), bonus ? "chapter" : "story");
        }
    }
    // The flag is shared by the whole game and must not stay changed for later code.
    flag = false;
}

TEST_F(FullSaveTest, writeToSaveLeavesOnlyTheProfileEntry) {
    {
        FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
        save.load();
        save.setState(10500);
        save.setFirstTimePlayed(false);
        save.save();
    }
    UserData entry("Ann", 1, 3);
    entry.setAchievements(platform::list({platform::record({{"id", 2}, {"showAnim", false}})}));
    entry.writeToSave(false);
    Value record = stored(0, "settings1");
    ASSERT_TRUE(record.isRecord());
    // The entry replaces the whole record and doesn't merge into it: three values are left, and
    // the state 10500 and the first-played flag written before are gone. The fresh record below
    // therefore starts from defaults but keeps difficulty 3.
    EXPECT_EQ(record.record()->size(), 3u);
    FullSave fresh(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    fresh.load();
    EXPECT_TRUE(fresh.isFirstTimePlayed());
    EXPECT_EQ(fresh.getState(), 0);
    EXPECT_EQ(fresh.getGameMode(), 3u);
}

TEST_F(FullSaveTest, theResumeLocationFollowsChainAndOpenLocations) {
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    // With glowingNeeded false the saved place is the last value, "attic"; once it is true, the
    // location's own id "ho_attic" is saved. A chained location comes before either of them.
    OpenLocations::openLocations = {{"ho_attic", "hoAttic", true, false, "attic"}};
    save.save();
    EXPECT_EQ(stored(0, "settings1").get("location").asString(), "attic");
    OpenLocations::openLocations[0].glowingNeeded = true;
    save.save();
    EXPECT_EQ(stored(0, "settings1").get("location").asString(), "ho_attic");
    save.setChainedLocation("cellar");
    save.save();
    EXPECT_EQ(stored(0, "settings1").get("location").asString(), "cellar");
    EXPECT_TRUE(fw.log.contains("chainedLocation set, use: cellar"));
}

// The game resumes in a room: never in a minigame or close-up, not even one left at the bottom
// of the stack beneath a room.
TEST_F(FullSaveTest, theResumeLocationIsNeverAMinigameOrCloseUp) {
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    struct Case {
        const char* what;
        std::vector<OpenLocations::OpenLocation> open;
        const char* expected;
    };
    // The sixth value marks what can't be resumed in. In the last case "pfCages" and "mgBrain"
    // both carry it, so the search has to pass over two entries before it settles on "hall";
    // taking the first or simply skipping one would give a wrong place.
    const std::vector<Case> cases = {
        {"a minigame over its room",
         {{"meadow", "meadow", false, true, ""}, {"mgBrain", "mgBrain", false, true, "", true}},
         "meadow"},
        {"a minigame left beneath a room",
         {{"mgBrain", "mgBrain", false, true, "", true}, {"pharmacistsMind", "pharmacistsMind", false, true, ""}},
         "pharmacistsMind"},
        {"a close-up over a minigame beneath a room",
         {{"pfCages", "pfCages", false, true, "", true},
          {"mgBrain", "mgBrain", false, true, "", true},
          {"hall", "hall", false, true, ""}},
         "hall"},
    };
    for (const Case& c : cases) {
        OpenLocations::openLocations = c.open;
        save.save();
        EXPECT_EQ(stored(0, "settings1").get("location").asString(), c.expected) << c.what;
    }
}

TEST_F(FullSaveTest, savingWithANameWritesThatOpenLocationAndTheQueue) {
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    // The order of these calls fixes the record numbers: hall 2, pfTable 3, cellar 4.
    for (const char* id : {"hall", "pfTable", "cellar"}) save.getLocationData(id, plain)->load();
    OpenLocations::openLocations = {{"hall", "hall", false, true, ""}, {"pfTable", "pfTable", false, true, ""}};
    OpenLocations::locationsToSave = {"cellar"};
    // Counts finished write transactions by their log line, as the number of transactions can't be
    // seen in the stored data.
    auto saves = [this] {
        auto bodies = fw.log.bodies();
        return std::count(bodies.begin(), bodies.end(), "sdk.managers::PlayerInteractionMgr > Saving done.");
    };
    // Waits for writes still under way, which would otherwise finish later and be counted as part
    // of the save under test.
    PlayerInteractionMgr::GetInstance().finishSaves();
    const auto before = saves();
    // Names one open location: "pfTable" is written and the equally open "hall" is not. "cellar"
    // is not open but queued, so it is written too, and the queue is emptied.
    save.saveDataAndOpenDialogs("pfTable");
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(saves(), before + 1) << "the record, the inventory and both locations in one transaction";
    EXPECT_TRUE(stored(2, "settings1").isNone());
    EXPECT_FALSE(stored(3, "settings1").isNone());
    EXPECT_FALSE(stored(4, "settings1").isNone());
    EXPECT_FALSE(stored(1, "settings1").isNone()) << "the inventory record is written on every save";
    EXPECT_TRUE(OpenLocations::locationsToSave.empty());
}

// A script may change a record while its location is neither open nor queued (a close-up
// finished from the room beside it): the next save writes it all the same. Records left as
// they were read are not written.
TEST_F(FullSaveTest, aRecordChangedFromAnywhereIsWrittenWithTheNextSave) {
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    for (const char* id : {"porch", "pfDoor", "attic", "cellar"}) save.getLocationData(id, plain)->load();
    auto stated = [] { return std::make_unique<puzzleAdventure::data::StatedItemData>(); };
    // A cast to a reference throws if the item data is of another class, so a wrong factory fails
    // here and not at a later check.
    auto& cache = dynamic_cast<puzzleAdventure::data::StatedItemData&>(
        save.getLocationData("pfDoor", plain)->getItemData("room.cache", stated));
    cache.setState(2);
    save.getLocationData("attic", plain)->setVisited(true);
    // Just "porch" is open and nothing is queued, so "pfDoor" and "attic" can be written for no
    // other reason than their changes.
    OpenLocations::openLocations = {{"porch", "porch", false, true, ""}};
    save.saveDataAndOpenDialogs();
    PlayerInteractionMgr::GetInstance().finishSaves();
    // Turns a location's id into its record number, one higher than the object id: "pfDoor",
    // second in the loop above, has id 2 and record 3.
    auto type = [](const char* id) {
        return static_cast<unsigned>(std::stoul(UniqueIDGenerator::getObjectId(id, UniqueIDGenerator::ID_LOCATION))) +
               1;
    };
    // Items are stored under a generated id, not their name, and are numbered apart from
    // locations.
    const std::string item = UniqueIDGenerator::getObjectId("room.cache", UniqueIDGenerator::ID_ITEM);
    EXPECT_EQ(stored(type("pfDoor"), "settings1").get(item).asString(), cache.serialize());
    EXPECT_TRUE(stored(type("attic"), "settings1").get("visited").asBool());
    EXPECT_TRUE(stored(type("cellar"), "settings1").isNone()) << "unchanged since it was read";

    // Written once: a later change of the same record is written again.
    cache.setState(3);
    // The first save cleared the mark of a change; the new state has to set it again, or the store
    // would keep the old value.
    save.saveDataAndOpenDialogs();
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(stored(type("pfDoor"), "settings1").get(item).asString(), cache.serialize());
}

// Open or queued locations the room list never named get no number when saved.
TEST_F(FullSaveTest, aLocationOutsideTheRoomListIsLoggedAndGetsNoNumber) {
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    // Takes the first number, so its record is 2. "attic" and "ghost" are never asked for through
    // getLocationData() and stay unknown.
    save.getLocationData("hall", plain)->load();
    OpenLocations::openLocations = {{"attic", "attic", false, true, ""}, {"hall", "hall", false, true, ""}};
    OpenLocations::locationsToSave = {"ghost"};
    save.saveDataAndOpenDialogs();
    EXPECT_FALSE(stored(2, "settings1").isNone()) << "hall is written";
    for (const char* id : {"attic", "ghost"}) {
        // findObjectId() looks an id up without creating it. getObjectId() hands out a new number
        // when there is none, so using it here would spoil the check and the numbering below.
        EXPECT_FALSE(UniqueIDGenerator::findObjectId(id, UniqueIDGenerator::ID_LOCATION)) << id;
        EXPECT_TRUE(fw.log.contains("Location \"" + std::string(id) +
                                    "\" is not in the room list; its record is not written."));
    }
    EXPECT_EQ(UniqueIDGenerator::getObjectId("cellar", UniqueIDGenerator::ID_LOCATION), "2") << "numbering goes on";
    EXPECT_TRUE(stored(3, "settings1").isNone());
}

TEST_F(FullSaveTest, completingTheStoryUnlocksTheChapterOnce) {
    sdk::managers::DataMgr::GetInstance().SetData(
        "version", sdk::data::Xml::parse(R"(<version><component name="brimwald" value="true"/></version>)"));
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    save.setName("Ann");
    // No save() follows: completing the story writes the chapter's record by itself, with the
    // player's name already in it.
    save.setGameComplete(true);
    Value chapter = stored(0, "bw_settings1");
    ASSERT_TRUE(chapter.isRecord());
    EXPECT_EQ(chapter.get("name").asString(), "Ann");
    // Puts a recognisable record in the chapter's place. Completing the story a second time must
    // leave it alone, or a player's progress in the chapter would be lost.
    PlayerInteractionMgr::GetInstance().SaveData("bw_settings1", 0, "<data name=\"kept\"/>");
    save.setGameComplete(true);
    EXPECT_EQ(stored(0, "bw_settings1").get("name").asString(), "kept");
}

// The chapter unlocked by the story's end keeps the difficulty the story was finished in.
TEST_F(FullSaveTest, theUnlockedChapterKeepsTheStorysDifficulty) {
    sdk::managers::DataMgr::GetInstance().SetData(
        "version", sdk::data::Xml::parse(R"(<version><component name="brimwald" value="true"/></version>)"));
    for (unsigned mode :
         {GameModeMgr::GAME_MODE_CASUAL, GameModeMgr::GAME_MODE_ADVANCED, GameModeMgr::GAME_MODE_HARDCORE}) {
        // An existing chapter record is kept as it is, so without this the second and third rounds
        // would still find the first round's difficulty.
        SaveMgr::GetInstance().RemoveDataStorage("bw_settings1");
        // Set before the record is made, so that the story runs in this difficulty when it is
        // completed.
        GameModeMgr::instance().setMode(mode);
        FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
        save.load();
        save.setGameComplete(true);
        Value chapter = stored(0, "bw_settings1");
        EXPECT_TRUE(chapter.isRecord()) << mode;
        // A missing difficulty reads as -1 and fails the comparison instead of passing for a valid
        // mode.
        EXPECT_EQ(chapter.get("gameMode").asNumber(-1), mode);
        FullSave played(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, true);
        EXPECT_EQ(played.getGameMode(), mode) << "as the chapter's game reads it";
    }
    // The mode manager is shared, so the last mode of the loop must not stay set.
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
}

TEST_F(FullSaveTest, freeModeReadsAndWritesNothing) {
    {
        FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
        save.load();
        save.setName("Ann");
        save.save();
    }
    GameSettingsMgr::GetInstance().isFreeMode = true;
    FullSave replay(FullSave::MODE_ONLY_NAME, FullSave::CURRENT_SLOT, false);
    // Reported as loaded although nothing is read: the name stays empty while the store holds
    // "Ann". The save further down is likewise accepted without touching the store.
    EXPECT_EQ(replay.load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(replay.getName(), "");
    replay.setName("Other");
    replay.save();
    EXPECT_EQ(stored(0, "settings1").get("name").asString(), "Ann");
}

// Also when the refused write was held by a group, which tells its outcome only at its end.
TEST_F(FullSaveTest, aRefusedWriteStaysPendingForTheNextSave) {
    for (bool grouped : {false, true}) {
        for (const char* store : {"settings1"}) SaveMgr::GetInstance().RemoveDataStorage(store);
        FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
        save.load();
        save.setName(grouped ? "Bea" : "Ann");
        auto& host = PlayerInteractionMgr::GetInstance();
        // A regular file stands where a folder is needed, so the "data" folder beneath it can't be
        // created and the write fails. The process id keeps test runs in parallel from sharing the
        // path.
        std::filesystem::path blocked =
            std::filesystem::temp_directory_path() / ("hopa-refused-store-" + std::to_string(::getpid()));
        { std::ofstream(blocked) << "a file where the folder should be"; }
        host.setUserDataFolder((blocked / "data").string());
        {
            // The group is opened just in the second round and ends with this block. A write held
            // by it can fail no earlier than that, after save() has already returned, so the
            // record can't take the return of save() as success.
            std::optional<SaveMgr::Group> group;
            if (grouped) group.emplace();
            save.save();
        }
        host.finishSaves();
        EXPECT_TRUE(fw.log.contains("Can't access data storage \"settings1\".")) << grouped;
        // Points the host back to a place that can be written.
        host.setRecordDatabasePath(fw.scratchRecords.string());
        // Nothing was set in between, so this save writes just because the refused one is still
        // pending. Had the failure been taken for done, the store would stay empty.
        save.save();
        EXPECT_EQ(stored(0, "settings1").get("name").asString(), grouped ? "Bea" : "Ann")
            << "written on the next save, " << grouped;
        std::filesystem::remove(blocked);
    }
}
