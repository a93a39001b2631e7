#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "sdk/core/ArgumentError.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

using platform::Value;
using sdk::managers::PlayerInteractionMgr;
using sdk::managers::SaveMgr;

namespace {

class SaveMgrTest : public ::testing::Test {
protected:
    SaveMgrTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("hopa-save-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir_);
        start();
    }
    ~SaveMgrTest() override {
        fw_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// A fresh program on the same user data folder.
    void start() {
        fw_.reset();
        fw_ = std::make_unique<test::Framework>();
        PlayerInteractionMgr::GetInstance().setUserDataFolder(dir_.string());
    }
    SaveMgr& save() { return SaveMgr::GetInstance(); }
    test::LogLines& log() { return fw_->log; }

    std::filesystem::path dir_;
    std::unique_ptr<test::Framework> fw_;
};

Value sampleRecord() {
    return platform::record({{"name", "Player 5"},
                             {"state", 10003},
                             {"firstTimePlayed", false},
                             {"achievements", platform::list({platform::record({{"id", 3}, {"showAnim", true}})})},
                             {"bookPages", platform::list({"p1", "p2"})}});
}

}  // namespace

TEST_F(SaveMgrTest, aSavedRecordSurvivesARestart) {
    save().SetDataStorage("settings");
    EXPECT_EQ(save().dataStorage(), std::optional<std::string>("settings"));
    EXPECT_TRUE(save().SaveData(1, sampleRecord()));
    EXPECT_TRUE(log().contains("sdk.managers::PlayerInteractionMgr > Saving done."));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "records.db"));
    EXPECT_EQ(PlayerInteractionMgr::GetInstance().LoadData("settings", 1),
              std::optional<std::string>("<data name=\"Player%205\" state=\"10003\" firstTimePlayed=\"false\">\n"
                                         "  <achievements>\n"
                                         "    <0 id=\"3\" showAnim=\"true\"/>\n"
                                         "  </achievements>\n"
                                         "  <bookPages 0=\"p1\" 1=\"p2\"/>\n"
                                         "</data>"));

    start();
    EXPECT_FALSE(save().dataStorage());
    Value target = platform::record({{"kept", "yes"}});
    EXPECT_EQ(save().LoadData(1, target, "settings"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(target.get("name"), Value("Player 5"));
    EXPECT_EQ(target.get("state"), Value("10003"));
    EXPECT_EQ(target.get("firstTimePlayed"), Value(false));
    EXPECT_EQ(target.get("achievements").get("0").get("showAnim"), Value(true));
    EXPECT_EQ(target.get("kept"), Value("yes"));
}

TEST_F(SaveMgrTest, loadResultsTellEmptyFromDamaged) {
    auto& medium = PlayerInteractionMgr::GetInstance();
    save().SetDataStorage("settings0");
    struct Case {
        const char* stored;  // none: never written
        int result;
    } cases[] = {
        {nullptr, SaveMgr::LOAD_DATA_EMPTY}, {"", SaveMgr::LOAD_DATA_EMPTY},
        {"empty", SaveMgr::LOAD_DATA_EMPTY}, {"error", SaveMgr::LOAD_DATA_CORRUPT},
        {"<data a=\"1\"", SaveMgr::LOAD_DATA_CORRUPT}, {"<data/><data/>", SaveMgr::LOAD_DATA_CORRUPT},
        {"<0 id=\"3\"/>", SaveMgr::LOAD_DATA_OK},
    };
    unsigned type = 10;
    for (const Case& c : cases) {
        ++type;
        if (c.stored) {
            ASSERT_TRUE(medium.SaveData("settings0", type, c.stored));
        }
        Value target = platform::record({{"untouched", true}});
        EXPECT_EQ(save().LoadData(type, target), c.result) << (c.stored ? c.stored : "(never written)");
        EXPECT_EQ(target.get("untouched"), Value(true));
        EXPECT_EQ(target.record()->size(), c.result == SaveMgr::LOAD_DATA_OK ? 2u : 1u);
    }
}

TEST_F(SaveMgrTest, removingAStoreEmptiesEveryTypeOfItOnly) {
    for (unsigned type : {0u, 1u, 5u}) {
        EXPECT_TRUE(save().SaveData(type, platform::record({{"t", type}}), "settings2"));
        EXPECT_TRUE(save().SaveData(type, platform::record({{"t", type}}), "bw_settings2"));
    }
    save().RemoveDataStorage("settings2");
    for (unsigned type : {0u, 1u, 5u}) {
        Value target = Value::newRecord();
        EXPECT_EQ(save().LoadData(type, target, "settings2"), SaveMgr::LOAD_DATA_EMPTY) << type;
        EXPECT_EQ(save().LoadData(type, target, "bw_settings2"), SaveMgr::LOAD_DATA_OK) << type;
    }
    start();
    Value target = Value::newRecord();
    EXPECT_EQ(save().LoadData(1, target, "settings2"), SaveMgr::LOAD_DATA_EMPTY);
}

TEST_F(SaveMgrTest, callsWithoutAStoreOrTargetAreRefused) {
    EXPECT_THROW(
        {
            try {
                save().SaveData(1, sampleRecord());
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Data storage is undefined.");
                throw;
            }
        },
        std::logic_error);
    Value target = Value::newRecord();
    EXPECT_THROW(save().LoadData(1, target), std::logic_error);
    save().SetDataStorage("settings");
    try {
        save().LoadData(1, Value());
        ADD_FAILURE() << "no error";
    } catch (const sdk::core::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The \"data\" param can't be null.");
    }
    try {
        save().RemoveDataStorage("");
        ADD_FAILURE() << "no error";
    } catch (const sdk::core::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The \"storageName\" param can't be null.");
    }
    // Nothing was written by the refused save.
    EXPECT_FALSE(PlayerInteractionMgr::GetInstance().LoadData("settings", 1));
}

TEST_F(SaveMgrTest, aMediumThatCannotOpenAnswersFalseAndKeepsWhatWasStored) {
    save().SetDataStorage("settings");
    ASSERT_TRUE(save().SaveData(1, platform::record({{"v", 1}})));
    // Point the medium at a place where no database can be created.
    std::filesystem::create_directories(dir_ / "blocked" / "records.db");
    PlayerInteractionMgr::GetInstance().setUserDataFolder((dir_ / "blocked").string());
    EXPECT_FALSE(save().SaveData(1, platform::record({{"v", 2}})));
    EXPECT_TRUE(log().contains("sdk.managers::PlayerInteractionMgr > ERROR: Can't access data storage \"settings\"."));
    Value target = Value::newRecord();
    EXPECT_EQ(save().LoadData(1, target), SaveMgr::LOAD_DATA_EMPTY);
    save().RemoveDataStorage("settings");  // logs, changes nothing

    PlayerInteractionMgr::GetInstance().setUserDataFolder(dir_.string());
    EXPECT_EQ(save().LoadData(1, target), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(target.get("v"), Value("1"));
}

// Another program holding the database's write lock makes the write fail: the
// save answers false with its line, and the record stored before stays whole.
TEST_F(SaveMgrTest, aFailedWriteAnswersFalseAndKeepsTheStoredRecord) {
    save().SetDataStorage("settings");
    ASSERT_TRUE(save().SaveData(1, platform::record({{"v", 1}})));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "records.db").string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(save().SaveData(1, platform::record({{"v", 2}})));
    EXPECT_TRUE(log().contains("sdk.managers::PlayerInteractionMgr > ERROR: Can't write data to disk."));
    auto bodies = log().bodies();
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "sdk.managers::PlayerInteractionMgr > Saving done."), 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    start();
    Value target = Value::newRecord();
    EXPECT_EQ(save().LoadData(1, target, "settings"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(target.get("v"), Value("1"));
}

// The records are plain rows that the sqlite3 shell reads while the program still runs.
TEST_F(SaveMgrTest, storedRecordsAreRowsOfTheDatabase) {
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 shell";
    save().SetDataStorage("settings");
    ASSERT_TRUE(save().SaveData(1, platform::record({{"musicVolume", 0.5}})));
    ASSERT_TRUE(save().SaveData(0, platform::record({{"name", "A"}}), "settings4"));
    std::string command = "sqlite3 '" + (dir_ / "records.db").string() +
                          "' 'select store, type, text from records order by store, type'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(out, "settings|1|<data musicVolume=\"0.5\"/>\nsettings4|0|<data name=\"A\"/>\n");
}
