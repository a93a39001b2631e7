/*
 * Checks how the list of player profiles is kept in step with the save stores that hold their
 * progress. A profile owns a numbered slot with a main store, settingsN, and a chapter store,
 * bw_settingsN, while the list itself is written into the separate store "settings". Adding a
 * profile writes its record at once, but removing one only marks its stores, which go when the
 * list is next saved and storesRemoved confirms it. The tests act on the users manager, restart
 * the managers over the same stores, restore, and compare names, slots and the current index. Two
 * tests make SQLite refuse an insert to show which writes stand or fall together.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>
#include <string>
#include <vector>

#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "puzzleAdventure/data/FullSave.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::managers::GameMgrContainer;
using basegame::script::managers::GameSettingsMgr;
using basegame::script::managers::GameUsersMgr;
using platform::Value;
using puzzleAdventure::data::FullSave;
using sdk::managers::PlayerInteractionMgr;
using sdk::managers::SaveMgr;

namespace {

class GameUsersMgrTest : public ::testing::Test {
protected:
    // Even the first test step starts from initialised managers with no profiles in memory.
    GameUsersMgrTest() { restart(); }

    /// A new run of the program: fresh managers over the same stores.
    static void restart() { GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}})); }
    /// A new run on a device that holds no profile store.
    static void freshDevice() {
        // Both stores of all ten slots are cleared, since data in either one keeps a slot from
        // being given to a new profile. The list's own store, "settings", is not touched; a test
        // that writes it and needs it gone must remove it itself.
        for (int slot = 0; slot < 10; ++slot)
            for (bool bonus : {false, true})
                SaveMgr::GetInstance().RemoveDataStorage(FullSave::getSaveFileName(slot, bonus));
        restart();
    }
    /// Profile stores written as a player's earlier runs left them.
    static void writeProfiles(const std::vector<std::pair<int, std::string>>& profiles) {
        // Writes the records directly, past the users manager, so its list in memory knows nothing
        // of them. A failing ASSERT leaves this helper only, and the calling test goes on.
        for (const auto& [slot, name] : profiles)
            ASSERT_TRUE(PlayerInteractionMgr::GetInstance().SaveData(FullSave::getSaveFileName(slot, false), 0,
                                                                     "<data name=\"" + name + "\"/>"));
    }
    static GameUsersMgr& users() { return GameUsersMgr::GetInstance(); }
    // Names are joined in list order. A name with a comma in it would be ambiguous here, so the
    // test that uses "a,b" compares a vector instead.
    static std::string names() {
        std::string out;
        for (const auto& u : users().getUsersList()) out += (out.empty() ? "" : ",") + u.name;
        return out;
    }
    // Slot numbers in list order, which need not be ascending: a reused slot shows up at the end.
    static std::string slots() {
        std::string out;
        for (const auto& u : users().getUsersList()) out += (out.empty() ? "" : ",") + std::to_string(u.saveNum);
        return out;
    }
    // A store has several numbered records; this looks at one of them. Type 0 is the profile's own
    // record, so a store can hold progress under another type while this is false for 0.
    static bool holds(const std::string& store, unsigned type) {
        return PlayerInteractionMgr::GetInstance().LoadData(store, type).has_value();
    }
    /// The settings record as it comes back from the store.
    static Value storedSettings() {
        // Passes through a real save and load, so text that looks like a number or a flag meets
        // the same conversions as in a run of the game.
        Value record = Value::newRecord();
        users().StoreData(record);
        EXPECT_TRUE(SaveMgr::GetInstance().SaveData(1, record, "settings"));
        Value back = Value::newRecord();
        EXPECT_EQ(SaveMgr::GetInstance().LoadData(1, back, "settings"), SaveMgr::LOAD_DATA_OK);
        return back;
    }

    // Gives the tests the log they search and, in scratchRecords, the path of the database file
    // that two of them open directly.
    test::Framework fw;
};

}  // namespace

TEST_F(GameUsersMgrTest, profilesTakeTheLowestFreeSlotUpToTen) {
    for (const char* name : {"A", "B", "C", "D"}) ASSERT_TRUE(users().AddUser(name));
    users().RemoveUser("C");
    ASSERT_TRUE(users().AddUser("E", 3));
    // C leaves slot 2 free and E takes it, but E is appended to the list, so 2 comes after 3.
    EXPECT_EQ(slots(), "0,1,3,2");
    // A separate object reads slot 2 back, so name and mode are checked as stored, not as held in
    // memory.
    puzzleAdventure::data::UserData e("", 2);
    EXPECT_EQ(e.updateFromSave(false), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(e.name, "E");
    EXPECT_EQ(e.gameMode, 3u);
    EXPECT_EQ(users().current(), -1) << "adding never changes the current profile";

    // Four profiles are left at this point, and P5 to P10 bring the list to the limit of ten.
    for (int i = 5; i <= 10; ++i) ASSERT_TRUE(users().AddUser("P" + std::to_string(i)));
    EXPECT_FALSE(users().canAddUser());
    EXPECT_FALSE(users().AddUser("Eleventh"));
    EXPECT_EQ(users().usersCount(), 10u);
    EXPECT_FALSE(holds("settings10", 0)) << "nothing written for the refused one";
}

// Letters fold by Unicode whatever the device's locale.
TEST_F(GameUsersMgrTest, namesCompareWithoutCase) {
    ASSERT_TRUE(users().AddUser("Anna"));
    // Lookups return the first match, so "ANNA" finds id 0 although this second profile has
    // exactly that spelling. Callers that want unique names have to ask IsUserExist first.
    ASSERT_TRUE(users().AddUser("ANNA")) << "adding itself accepts both";
    ASSERT_TRUE(users().AddUser("Jörg"));
    struct Case {
        const char* name;
        // Folding changes case but not letters, so "JORG" does not match "Jörg". "Ann" shows that
        // a prefix is no match, and an empty name finds nobody.
        int id;
    } cases[] = {{"anna", 0}, {"ANNA", 0},  {"aNnA", 0}, {"JöRG", 2}, {"JÖRG", 2},
                 {"jörg", 2}, {"JORG", -1}, {"Ann", -1}, {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(users().GetUserId(c.name), c.id) << c.name;
        EXPECT_EQ(users().IsUserExist(c.name), c.id >= 0) << c.name;
    }
}

TEST_F(GameUsersMgrTest, removingMovesTheCurrentProfileAsTheListShrinks) {
    struct Case {
        std::vector<const char*> profiles;
        int current;
        const char* removed;
        const char* left;
        int currentAfter;
    } cases[] = {
        {{"A", "B", "C"}, 1, "A", "B,C", 0},
        {{"A", "B", "C"}, 1, "B", "A,C", 0},
        {{"A", "B", "C"}, 1, "C", "A,B", 1},
        {{"A", "B"}, 0, "A", "B", 0},
        {{"A"}, 0, "A", "", 0},
    };
    for (const auto& c : cases) {
        // Each case needs empty slots and an empty list, or profiles of the previous case would
        // still be there.
        freshDevice();
        for (const char* p : c.profiles) users().AddUser(p);
        users().setCurrent(c.current);
        users().RemoveUser(c.removed);
        EXPECT_EQ(names(), c.left) << c.removed;
        EXPECT_EQ(users().current(), c.currentAfter) << c.removed;
    }
    // The last case leaves current at 0 with an empty list, so the index alone does not prove that
    // a profile exists; getUserData returning null does.
    EXPECT_EQ(users().getUserData(), nullptr) << "the only profile is gone";
}

// The stores go in the same write as the list without the profile: until then a kill
// leaves the profile listed and whole.
TEST_F(GameUsersMgrTest, removedProfilesStoresGoWithTheNextStoreOfTheList) {
    users().AddUser("Old");
    users().AddUser("Kept");
    // A second record type and a chapter store are added so that the removal is checked for more
    // than the profile's main record.
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(1, platform::record({{"items", "key"}}), "settings0"));
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(0, platform::record({{"name", "Old"}}), "bw_settings0"));
    users().RemoveUser("Old");
    EXPECT_EQ(names(), "Kept");
    EXPECT_TRUE(holds("settings0", 0)) << "not before the list is stored";
    EXPECT_EQ(users().removedStores(), (std::vector<std::string>{"settings0", "bw_settings0"}));

    Value record = Value::newRecord();
    users().StoreData(record);
    // Handing the pending names to the save ties the deletion to the write of the list that no
    // longer names the profile.
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(1, record, "settings", users().removedStores()));
    // The pending names are dropped here, after the save. Dropping them before it would leave the
    // save with nothing to delete.
    users().storesRemoved(users().removalsCarried());
    EXPECT_FALSE(holds("settings0", 0));
    EXPECT_FALSE(holds("settings0", 1));
    EXPECT_FALSE(holds("bw_settings0", 0));
    EXPECT_TRUE(holds("settings1", 0));
    EXPECT_TRUE(users().removedStores().empty());
}

// A store of the list carries the removals made before it: a profile removed while that store
// is on its way keeps its stores listed until a later store deletes them, so that its slot is
// not left holding data that no list names.
TEST_F(GameUsersMgrTest, aWrittenStoreClearsOnlyTheRemovalsItCarried) {
    users().AddUser("First");
    users().AddUser("Second");
    users().AddUser("Kept");
    users().RemoveUser("First");
    // The count is taken before the second removal, as a save started now would carry just the
    // first one.
    const unsigned carried = users().removalsCarried();
    users().RemoveUser("Second");
    // Confirms the first removal alone; the stores of slot 1 must stay pending.
    users().storesRemoved(carried);
    EXPECT_EQ(users().removedStores(), (std::vector<std::string>{"settings1", "bw_settings1"}));
    users().storesRemoved(users().removalsCarried());
    EXPECT_TRUE(users().removedStores().empty());

    // A slot reused and removed again is a new removal, not the one an earlier store carried.
    users().RemoveUser("Kept");
    const unsigned before = users().removalsCarried();
    // Slots 0 and 1 were confirmed as removed, but no save in this test deleted them, so they
    // still hold data. Slot 2 is pending removal, so it may be emptied and reused.
    ASSERT_TRUE(users().AddUser("Again"));
    EXPECT_EQ(slots(), "2") << "the only slot free of data";
    users().RemoveUser("Again");
    // Both removals concern the same two store names, so the names cannot tell them apart. The
    // count can: the second removal came after the value in before, and stays pending.
    users().storesRemoved(before);
    EXPECT_EQ(users().removedStores(), (std::vector<std::string>{"settings2", "bw_settings2"}));
}

TEST_F(GameUsersMgrTest, aSlotFreedInThisRunIsEmptiedForTheNewProfile) {
    users().AddUser("Old");
    // Leftovers of two kinds, another record type in the main store and a chapter record, which
    // writing a new type 0 record alone would not replace.
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(5, platform::record({{"visited", "true"}}), "settings0"));
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(0, platform::record({{"name", "Old"}}), "bw_settings0"));
    users().RemoveUser("Old");
    ASSERT_TRUE(users().AddUser("New"));
    EXPECT_EQ(slots(), "0");
    EXPECT_TRUE(holds("settings0", 0));
    EXPECT_FALSE(holds("settings0", 5)) << "no inherited rooms";
    EXPECT_FALSE(holds("bw_settings0", 0)) << "no inherited chapter";
    // If the names stayed pending, the next save of the list would delete the record just written
    // for the new profile.
    EXPECT_TRUE(users().removedStores().empty()) << "the slot is the new profile's now";
}

// A slot the list does not name may hold a player's game that did not read (or a list that
// was lost): a new profile takes the next slot whose stores are empty, or none.
TEST_F(GameUsersMgrTest, aNewProfileNeverTakesASlotWhoseStoresHoldData) {
    // Neither slot has a main profile record: slot 0 holds only type 4 and slot 1 only a chapter
    // record. Both still count as occupied, which leaves slot 2 as the lowest free one.
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(4, platform::record({{"visited", "true"}}), "settings0"));
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(0, platform::record({{"name", "Ch"}}), "bw_settings1"));
    ASSERT_TRUE(users().AddUser("New"));
    EXPECT_EQ(slots(), "2");
    EXPECT_TRUE(holds("settings0", 4));
    EXPECT_TRUE(holds("bw_settings1", 0));

    for (int slot = 3; slot < 10; ++slot)
        ASSERT_TRUE(
            SaveMgr::GetInstance().SaveData(3, platform::record({{"x", "1"}}), "settings" + std::to_string(slot)));
    // Refused although one profile is listed: the limit here is the number of empty slots, not the
    // length of the list.
    EXPECT_FALSE(users().AddUser("NoRoom"));
    EXPECT_EQ(names(), "New");
    EXPECT_TRUE(holds("settings0", 4));
    EXPECT_FALSE(holds("settings3", 0)) << "nothing written for the refused one";
    EXPECT_TRUE(fw.log.contains("every free save slot holds stored data"));
}

TEST_F(GameUsersMgrTest, namesThatLookLikeFlagsOrNumbersComeBackAsTheyWere) {
    for (const char* name : {"true", "false", "123", "0.50", "a,b"}) ASSERT_TRUE(users().AddUser(name));
    users().setCurrent(2);
    Value record = storedSettings();
    // Drops the list from memory, so the names below can come only from the stores.
    restart();
    std::vector<std::string> damaged;
    EXPECT_FALSE(users().RestoreData(record, damaged));
    EXPECT_TRUE(damaged.empty());
    std::vector<std::string> back;
    for (const auto& u : users().getUsersList()) back.push_back(u.name);
    EXPECT_EQ(back, (std::vector<std::string>{"true", "false", "123", "0.50", "a,b"}));
    EXPECT_EQ(users().current(), 2);
    EXPECT_EQ(users().getUserData()->name, "123");
}

TEST_F(GameUsersMgrTest, unreadableProfilesAreReportedByName) {
    struct Case {
        int current;
        bool answer;
        int currentAfter;
    } cases[] = {{0, false, 0}, {1, true, 0}};
    for (const auto& c : cases) {
        freshDevice();
        users().AddUser("Anna");  // slot 0
        // The name keys count positions in the list, not slots: name1 belongs to the second entry,
        // slot 2, which has no store.
        Value record = platform::record(
            {{"usersList", "0,2"}, {"name0", "Anna"}, {"name1", "Lost"}, {"currentUserId", c.current}});
        restart();
        std::vector<std::string> damaged;
        EXPECT_EQ(users().RestoreData(record, damaged), c.answer) << c.current;
        EXPECT_EQ(names(), "Anna");
        EXPECT_EQ(damaged, std::vector<std::string>{"Lost"});
        EXPECT_EQ(users().current(), c.currentAfter);
    }
}

TEST_F(GameUsersMgrTest, theCurrentProfileKeepsItsPlaceByNameWhenAnEarlierOneIsLost) {
    users().AddUser("A");  // slot 0
    users().AddUser("B");  // slot 1
    // The index 2 means B. With the first entry lost B sits at 1, so keeping the number would
    // point past the end and falling back to 0 would pick A.
    Value record = platform::record(
        {{"usersList", "3,0,1"}, {"name0", "Gone"}, {"name1", "A"}, {"name2", "B"}, {"currentUserId", 2}});
    SaveMgr::GetInstance().RemoveDataStorage("settings3");
    restart();
    std::vector<std::string> damaged;
    EXPECT_FALSE(users().RestoreData(record, damaged));
    EXPECT_EQ(names(), "A,B");
    EXPECT_EQ(users().current(), 1) << "still B";
}

TEST_F(GameUsersMgrTest, theListShowsTheNameOfTheProfilesOwnRecord) {
    users().AddUser("Real");
    // The list and the profile's record disagree on the name; the record wins.
    Value record = platform::record({{"usersList", "0"}, {"name0", "Other"}, {"currentUserId", 0}});
    restart();
    std::vector<std::string> damaged;
    users().RestoreData(record, damaged);
    EXPECT_EQ(names(), "Real");

    freshDevice();
    // With no list entries and no stores to find, the stored -1 stands and no profile is current.
    EXPECT_FALSE(users().RestoreData(platform::record({{"usersList", ""}, {"currentUserId", -1}}), damaged));
    EXPECT_EQ(users().usersCount(), 0u);
    EXPECT_EQ(users().current(), -1);
    EXPECT_FALSE(users().RestoreData(Value(), damaged)) << "no record";
}

// Whatever the list says, every store that reads is a profile, and only names that belong to
// no readable store are reported. Stores: Anna on slot 0, Bob on 1, Cy on 2.
TEST_F(GameUsersMgrTest, aDamagedListKeepsEveryProfileWhoseStoreReads) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A Value() for list or current leaves the key out of the record, which is a different case
    // from an empty text.
    struct Case {
        const char* what;
        Value list;  // none: no usersList key at all
        std::vector<const char*> listedNames;
        Value current;
        const char* namesAfter;
        std::vector<std::string> damaged;
        int currentAfter;
    } cases[] = {
        {"no list", Value(), {}, Value(), "Anna,Bob,Cy", {}, 0},
        {"empty list", Value(""), {}, Value(-1), "Anna,Bob,Cy", {}, 0},
        {"one left out", Value("1,0"), {"Bob", "Anna"}, Value(1), "Bob,Anna,Cy", {}, 1},
        {"garbage", Value("a,b,c"), {"Anna", "Bob", "Cy"}, Value(1), "Anna,Bob,Cy", {}, 1},
        {"garbage and a lost one", Value("a,b,c,d"), {"Anna", "Bob", "Cy", "Dan"}, Value(3), "Anna,Bob,Cy", {"Dan"}, 0},
        {"a slot twice", Value("0,0,2"), {"Anna", "Bob", "Cy"}, Value(1), "Anna,Cy,Bob", {}, 2},
        {"current 99", Value("0,1,2"), {"Anna", "Bob", "Cy"}, Value(99), "Anna,Bob,Cy", {}, 0},
        {"current -7", Value("0,1,2"), {"Anna", "Bob", "Cy"}, Value(-7), "Anna,Bob,Cy", {}, 0},
        {"current 1e300", Value("0,1,2"), {"Anna", "Bob", "Cy"}, Value(1e300), "Anna,Bob,Cy", {}, 0},
        {"current NaN", Value("0,1,2"), {"Anna", "Bob", "Cy"}, Value(nan), "Anna,Bob,Cy", {}, 0},
        {"current text", Value("0,1,2"), {"Anna", "Bob", "Cy"}, Value("x"), "Anna,Bob,Cy", {}, 0},
        {"current 3 of three", Value("0,1,2"), {"Anna", "Bob", "Cy"}, Value(3), "Anna,Bob,Cy", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshDevice();
        // The stores are the same in all cases; only the list record varies, so each difference in
        // the outcome comes from the list.
        writeProfiles({{0, "Anna"}, {1, "Bob"}, {2, "Cy"}});
        Value record = Value::newRecord();
        if (!c.list.isNone()) record.set("usersList", c.list);
        for (size_t i = 0; i < c.listedNames.size(); ++i) record.set("name" + std::to_string(i), c.listedNames[i]);
        if (!c.current.isNone()) record.set("currentUserId", c.current);
        std::vector<std::string> damaged;
        users().RestoreData(record, damaged);
        EXPECT_EQ(names(), c.namesAfter);
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(users().current(), c.currentAfter);
        ASSERT_NE(users().getUserData(), nullptr) << "somebody is always current";
    }
}

TEST_F(GameUsersMgrTest, damagedSettingsAreRebuiltFromTheSlotsInOrder) {
    for (const char* name : {"A", "B", "C"}) users().AddUser(name);
    SaveMgr::GetInstance().RemoveDataStorage("settings0");
    // Written past the manager into slot 4, so the rebuild has to find it by looking at the slots.
    // The empty slot 3 before it must not end the search.
    ASSERT_TRUE(PlayerInteractionMgr::GetInstance().SaveData("settings4", 0, "<data name=\"D\"/>"));
    restart();
    users().RestoreAfterFail();
    EXPECT_EQ(names(), "B,C,D");
    EXPECT_EQ(slots(), "1,2,4");
    EXPECT_EQ(users().current(), 0);
}

TEST_F(GameUsersMgrTest, aReplayWipesTheStoreButKeepsNameAndAchievements) {
    users().AddUser("Anna", 1);
    users().setCurrent(0);
    {
        // The block ends this object's life before the replay, and the checks below load a new
        // one, so they see what is stored.
        FullSave save(FullSave::MODE_FULL, 0, false);
        save.load();
        save.addAchievement(7);
        save.setState(20000);
        save.save();
    }
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(3, platform::record({{"visited", true}}), "settings0"));
    users().RewriteUserSave("Anna");
    FullSave fresh(FullSave::MODE_FULL, 0, false);
    EXPECT_EQ(fresh.load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(fresh.getName(), "Anna");
    // The mode is not carried over: the profile was added with 1 and starts again at 0. Name and
    // achievements are what the new record keeps.
    EXPECT_EQ(fresh.getGameMode(), 0u);
    EXPECT_EQ(fresh.getState(), 0);
    ASSERT_EQ(fresh.getAchievements().list()->size(), 1u);
    EXPECT_FALSE(holds("settings0", 3));
    EXPECT_FALSE(GameSettingsMgr::GetInstance().isExtraGame);

    // With true the replay works on the chapter store and sets isExtraGame, which is still set
    // after the call.
    users().RewriteUserSave("Anna", true);
    EXPECT_TRUE(GameSettingsMgr::GetInstance().isExtraGame) << "the chapter flag stays set";
    EXPECT_TRUE(holds("bw_settings0", 0));
}

// The chapter flag stays set after a chapter replay; a profile added or found afterwards
// still has its record in its main-story store.
TEST_F(GameUsersMgrTest, profilesAreWrittenAndReadInTheMainStoreWhileTheChapterFlagIsSet) {
    users().AddUser("Anna");
    users().setCurrent(0);
    users().RewriteUserSave("Anna", true);
    ASSERT_TRUE(GameSettingsMgr::GetInstance().isExtraGame);
    ASSERT_TRUE(users().AddUser("Ben", 2));
    EXPECT_TRUE(holds("settings1", 0));
    EXPECT_FALSE(holds("bw_settings1", 0)) << "no chapter store for a new profile";
    restart();
    // Set again after the restart so that the rebuild runs with the flag on. Ben has no chapter
    // store, so finding him shows that the main store is the one read.
    GameSettingsMgr::GetInstance().isExtraGame = true;
    users().RestoreAfterFail();
    EXPECT_EQ(names(), "Anna,Ben");
    GameSettingsMgr::GetInstance().isExtraGame = false;
}

// The wipe and the fresh record are one write: when the write fails (as when the program is
// killed between the two), the profile keeps its progress rather than an empty store.
TEST_F(GameUsersMgrTest, aReplayThatCannotBeWrittenKeepsTheProgress) {
    // Mode 1 marks the old record: a completed replay would have reset it to 0.
    users().AddUser("Anna", 1);
    users().setCurrent(0);
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(3, platform::record({{"visited", true}}), "settings0"));
    PlayerInteractionMgr::GetInstance().finishSaves();  // on disk before the trigger is added
    {
        // A second connection to the same database file. The trigger refuses inserts for settings0
        // but not deletions, so a wipe committed by itself would go through and leave the store
        // empty. ABORT undoes just the failing statement, so earlier deletions in the transaction
        // come back only when it is rolled back.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(fw.scratchRecords.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.store = 'settings0' "
                               "BEGIN SELECT RAISE(ABORT, 'no room'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // The trigger is part of the database schema, so it stays in force after this connection
        // closes.
        sqlite3_close(raw);
    }
    users().RewriteUserSave("Anna");
    // Waits for pending saves, so the checks read the final outcome of the refused write.
    PlayerInteractionMgr::GetInstance().finishSaves();
    puzzleAdventure::data::UserData back("", 0);
    EXPECT_EQ(back.updateFromSave(false), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(back.gameMode, 1u) << "the old record, not an empty store";
    EXPECT_TRUE(holds("settings0", 3));
    EXPECT_TRUE(fw.log.contains("Profile \"Anna\" was not rewritten; its progress is kept."));
}

// A new profile on a slot freed in this run and the list that names it land together: when
// the list can't be written, the old profile's stores are all still there and nothing new is.
TEST_F(GameUsersMgrTest, aNewProfileAndItsListLandTogetherOrNotAtAll) {
    for (bool listRefused : {false, true}) {
        freshDevice();
        // freshDevice leaves this store alone. The list written in the first pass would otherwise
        // still be there in the second and look as if the refused save had succeeded.
        SaveMgr::GetInstance().RemoveDataStorage("settings");
        users().AddUser("Old");
        ASSERT_TRUE(SaveMgr::GetInstance().SaveData(5, platform::record({{"visited", "true"}}), "settings0"));
        ASSERT_TRUE(SaveMgr::GetInstance().SaveData(0, platform::record({{"name", "Old"}}), "bw_settings0"));
        users().RemoveUser("Old");
        // The old profile's records must be on disk before the trigger is created, as they are
        // what the refused pass has to keep.
        PlayerInteractionMgr::GetInstance().finishSaves();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(fw.scratchRecords.c_str(), &raw), SQLITE_OK);
        // Clears a trigger left in the file; IF EXISTS makes this harmless when there is none.
        sqlite3_exec(raw, "DROP TRIGGER IF EXISTS refuse", nullptr, nullptr, nullptr);
        if (listRefused) {
            // Matches the list's store by its exact name, so the insert of the new profile into
            // settings0 is not refused itself. If that record is absent afterwards, it was undone
            // together with the list.
            ASSERT_EQ(sqlite3_exec(raw,
                                   "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.store = 'settings' "
                                   "BEGIN SELECT RAISE(ABORT, 'no room'); END",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        sqlite3_close(raw);
        {
            // The group lasts to the end of this block. AddUser and the save of the list must both
            // happen inside it, or the new profile would be written separately from the list that
            // names it.
            SaveMgr::Group together;
            ASSERT_TRUE(users().AddUser("New"));
            Value record = Value::newRecord();
            users().StoreData(record);
            SaveMgr::GetInstance().SaveData(1, record, "settings", users().removedStores());
        }
        // Called after the block, when the group has closed, so that its write is finished before
        // the stores are examined.
        PlayerInteractionMgr::GetInstance().finishSaves();
        EXPECT_EQ(holds("settings", 1), !listRefused) << listRefused;
        EXPECT_EQ(holds("settings0", 5), listRefused) << "the old rooms, " << listRefused;
        EXPECT_EQ(holds("bw_settings0", 0), listRefused) << "the old chapter, " << listRefused;
        puzzleAdventure::data::UserData back("", 0);
        back.updateFromSave(false);
        // Slot 0 holds one whole state or the other: Old with rooms and chapter when the list was
        // refused, or New with neither when it was written.
        EXPECT_EQ(back.name, listRefused ? "Old" : "New");
    }
}
