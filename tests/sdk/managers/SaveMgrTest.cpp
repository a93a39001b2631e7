/*
 * Checks how records travel from SaveMgr, which turns them into text, through
 * PlayerInteractionMgr, which queues the writes, to the SQLite file records.db in the user data
 * folder. A writer thread empties the queue, so tests that look at the file, at "Saving done." or
 * at a callback first call finishSaves or run frames. Loads through SaveMgr see held and queued
 * writes before the disk does. Each test has its own folder, and the fixture's start() acts out a
 * restart on it. The later tests cover groups, whose writes land in one transaction, and the order
 * in which writers are told.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/core/FileRead.h"
#include "platform/store/UnprivilegedChild.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/RecordTree.h"

using platform::Value;
using sdk::managers::PlayerInteractionMgr;
using sdk::managers::SaveMgr;

namespace {

class SaveMgrTest : public ::testing::Test {
protected:
    // The process id and the test's name keep test programs running side by side out of each
    // other's folder. The folder is cleared of leftovers but not created, because the first test
    // checks that reading makes no files.
    SaveMgrTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("hopa-save-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir_);
        start();
    }
    ~SaveMgrTest() override {
        // The framework goes first, since its end still writes whatever is queued; with the folder
        // removed before that, those writes could bring files back.
        fw_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// A fresh program on the same user data folder.
    void start() {
        // The old framework must be gone before the new one is built. Assigning alone would run
        // make_unique first, and for a moment two frameworks would share the single instances.
        fw_.reset();
        fw_ = std::make_unique<test::Framework>();
        PlayerInteractionMgr::GetInstance().setUserDataFolder(dir_.string());
    }
    // Looked up on every call, so a test that restarts carries no reference over from before
    // start().
    SaveMgr& save() { return SaveMgr::GetInstance(); }
    test::LogLines& log() { return fw_->log; }

    std::filesystem::path dir_;
    std::unique_ptr<test::Framework> fw_;
};

// Holds one of each shape the text form treats differently: a text with a space, a number, a flag,
// a list of records and a list of plain texts.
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
    // First run: nothing stored, and reading creates nothing.
    Value none = Value::newRecord();
    EXPECT_EQ(save().LoadData(1, none), SaveMgr::LOAD_DATA_EMPTY);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "records.db"));
    EXPECT_FALSE(log().contains("ERROR"));
    EXPECT_FALSE(PlayerInteractionMgr::GetInstance().savesRefused()) << "the first save will make the database";
    // SetDataStorage just names the current store. HasDataStorage asks for stored records, and
    // there are none yet.
    EXPECT_FALSE(save().HasDataStorage("settings"));
    EXPECT_EQ(save().dataStorage(), std::optional<std::string>("settings"));
    EXPECT_TRUE(save().SaveData(1, sampleRecord()));
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_FALSE(PlayerInteractionMgr::GetInstance().savesRefused());
    EXPECT_TRUE(save().HasDataStorage("settings"));
    // Store names match as a whole: "settings" being present says nothing about "settings1".
    EXPECT_FALSE(save().HasDataStorage("settings1"));
    EXPECT_TRUE(log().contains("sdk.managers::PlayerInteractionMgr > Saving done."));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "records.db"));
    // The stored form itself, which existing saves depend on. The space becomes %20, a list of
    // records becomes elements named by index, and a list of plain values becomes attributes named
    // by index.
    EXPECT_EQ(PlayerInteractionMgr::GetInstance().LoadData("settings", 1),
              std::optional<std::string>("<data name=\"Player%205\" state=\"10003\" firstTimePlayed=\"false\">\n"
                                         "  <achievements>\n"
                                         "    <0 id=\"3\" showAnim=\"true\"/>\n"
                                         "  </achievements>\n"
                                         "  <bookPages 0=\"p1\" 1=\"p2\"/>\n"
                                         "</data>"));

    start();
    // The current store is not remembered across a restart, which is why the load below names it.
    EXPECT_FALSE(save().dataStorage());
    Value target = platform::record({{"kept", "yes"}});
    EXPECT_EQ(save().LoadData(1, target, "settings"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(target.get("name"), Value("Player 5"));
    // Numbers come back as text, so 10003 returns as "10003", while "true" and "false" turn into
    // flags again.
    EXPECT_EQ(target.get("state"), Value("10003"));
    EXPECT_EQ(target.get("firstTimePlayed"), Value(false));
    // A list comes back as a record keyed by index, hence get("0") for its first entry.
    EXPECT_EQ(target.get("achievements").get("0").get("showAnim"), Value(true));
    // Loading adds to the target and leaves entries the stored text doesn't mention.
    EXPECT_EQ(target.get("kept"), Value("yes"));
}

TEST_F(SaveMgrTest, loadResultsTellEmptyFromDamaged) {
    auto& medium = PlayerInteractionMgr::GetInstance();
    save().SetDataStorage("settings0");
    struct Case {
        const char* stored;  // none: never written
        int result;
    } cases[] = {
        {nullptr, SaveMgr::LOAD_DATA_EMPTY},           {"", SaveMgr::LOAD_DATA_EMPTY},
        {"empty", SaveMgr::LOAD_DATA_EMPTY},           {"error", SaveMgr::LOAD_DATA_CORRUPT},
        {"<data a=\"1\"", SaveMgr::LOAD_DATA_CORRUPT}, {"<data/><data/>", SaveMgr::LOAD_DATA_CORRUPT},
        {"<0 id=\"3\"/>", SaveMgr::LOAD_DATA_OK},
    };
    unsigned type = 10;
    for (const Case& c : cases) {
        // Every case gets a type of its own, from 11 upwards, so the first one really has no
        // record and no case reads the text of another.
        ++type;
        if (c.stored) {
            // The text is written through the medium, because SaveMgr builds its text from a
            // record and could not be given broken input.
            ASSERT_TRUE(medium.SaveData("settings0", type, c.stored));
        }
        Value target = platform::record({{"untouched", true}});
        EXPECT_EQ(save().LoadData(type, target), c.result) << (c.stored ? c.stored : "(never written)");
        EXPECT_EQ(target.get("untouched"), Value(true));
        // The one good case adds id to "untouched", which makes 2 entries. The others must leave
        // 1: even the a="1" of the element that is cut off may not reach the target.
        EXPECT_EQ(target.record()->size(), c.result == SaveMgr::LOAD_DATA_OK ? 2u : 1u);
    }
}

TEST_F(SaveMgrTest, aRecordWithTooManyKeysLoadsTheFirstOnesAndSaysSo) {
    const size_t bound = sdk::utils::RecordTree::kMaxEntries;
    std::string text = "<data";
    // Makes five keys too many. With a bound of 100, for instance, the keys would run from k0 to
    // k104; k0 to k99 load, and the warning names k100 as the first one left out.
    for (size_t i = 0; i < bound + 5; ++i) text += " k" + std::to_string(i) + "=\"1\"";
    text += "/>";
    ASSERT_TRUE(PlayerInteractionMgr::GetInstance().SaveData("settings0", 4, text));
    Value target = Value::newRecord();
    EXPECT_EQ(save().LoadData(4, target, "settings0"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(target.record()->size(), bound);
    EXPECT_TRUE(target.has("k0"));
    EXPECT_FALSE(target.has("k" + std::to_string(bound)));
    EXPECT_TRUE(log().contains("Record 4 of \"settings0\": Element \"data\" holds more than " + std::to_string(bound) +
                               " entries; those from \"k" + std::to_string(bound) + "\" on are left out."));
}

TEST_F(SaveMgrTest, removingAStoreEmptiesEveryTypeOfItOnly) {
    // The types have gaps, so the removal must go by store and not by a run of types.
    // "bw_settings2" contains the removed name, so a match on part of a name would empty it too.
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
    // After a restart the answer can't come from memory, so the removal must have reached the
    // file.
    start();
    Value target = Value::newRecord();
    EXPECT_EQ(save().LoadData(1, target, "settings2"), SaveMgr::LOAD_DATA_EMPTY);
}

TEST_F(SaveMgrTest, callsWithoutAStoreOrTargetAreRefused) {
    // The inner catch checks the message and throws on, which leaves the outer macro to check the
    // type. With no exception at all, the macro fails.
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
    // With a store named, the null target is the one thing left to refuse below.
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
    PlayerInteractionMgr::GetInstance().finishSaves();
    // A user data folder that can't be made (its parent is a file): nothing can be stored there.
    { std::ofstream(dir_ / "file") << "x"; }
    // A path below a plain file can't be created by any user, root included, so this case doesn't
    // depend on who runs the tests.
    PlayerInteractionMgr::GetInstance().setUserDataFolder((dir_ / "file" / "data").string());
    std::vector<bool> told;
    // The empty third argument falls back on the current store. The outcome is taken from the
    // callback, as the write is carried out later.
    save().SaveData(1, platform::record({{"v", 2}}), {}, {}, [&](bool written) { told.push_back(written); });
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(log().contains("sdk.managers::PlayerInteractionMgr > ERROR: Can't access data storage \"settings\"."));
    Value target = Value::newRecord();
    // A folder that can't be made holds no database, so this counts as nothing stored, not as
    // damaged.
    EXPECT_EQ(save().LoadData(1, target), SaveMgr::LOAD_DATA_EMPTY);
    save().RemoveDataStorage("settings");  // changes nothing

    // Back on the first folder, v is still 1: neither the failed save nor the removal may have
    // been kept for later and applied here.
    PlayerInteractionMgr::GetInstance().setUserDataFolder(dir_.string());
    EXPECT_EQ(save().LoadData(1, target), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(target.get("v"), Value("1"));
}

namespace {

namespace fs = std::filesystem;

// A failed read gives its reason in brackets, so an unreadable file isn't taken for an empty one.
std::string bytesOf(const fs::path& file) {
    std::string why;
    auto text = platform::readFileText(file.string(), &why);
    return text ? *text : "(" + why + ")";
}

// Bytes a valid database never starts with.
std::string garbage(size_t size) {
    std::string out(size, '\0');
    // A fixed start value gives the same bytes on each run. Unsigned arithmetic wraps by
    // definition, and the bytes are taken from bit 16 up because the low bits of such a generator
    // repeat after a short cycle.
    unsigned x = 12345;
    for (char& c : out) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return out;
}

}  // namespace

// An existing player's database that can't be read, or only read, must never look like
// a first run: damaged ones answer LOAD_DATA_CORRUPT and stay byte for byte as they were,
// read-only ones still load their records.
TEST_F(SaveMgrTest, aDatabaseThatCannotBeReadLoadsAsDamagedAndIsLeftAsItIs) {
    auto& medium = PlayerInteractionMgr::GetInstance();
    // A store holding record 1 {v: 1} and enough other records to fill several pages.
    auto writeValid = [&](const fs::path& folder) {
        medium.setUserDataFolder(folder.string());
        ASSERT_TRUE(save().SaveData(1, platform::record({{"v", 1}}), "settings"));
        // Eighteen records of 2000 letters each come to about 36000 bytes, so halving the file or
        // overwriting the bytes from 4096 to 8191 is sure to hit content in use. Record 2 is
        // padded with 'c', record 19 with 't'.
        for (unsigned type = 2; type < 20; ++type)
            ASSERT_TRUE(medium.SaveData("settings", type, "<data pad=\"" + std::string(2000, 'a' + type) + "\"/>"));
        medium.setUserDataFolder(dir_.string());  // closes it: the log is folded into the file
        // The cases damage and compare records.db alone, so no record may still sit in a
        // write-ahead log beside it.
        ASSERT_FALSE(fs::exists(folder / "records.db-wal"));
    };
    auto overwrite = [](const fs::path& db, size_t at, const std::string& bytes) {
        // Opening for both reading and writing keeps the existing content; opening for writing
        // alone would empty the file first.
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> make;  // lays out records.db in the folder
        // Set after the layout is made. Mode 0555 on the folder stops files from being created
        // beside the database, while 0444 on the file leaves the folder open and blocks the
        // database itself.
        fs::perms folderMode, fileMode;
        int code;
        const char* reason;  // in the log line of a damaged store
    } cases[] = {
        {"garbage bytes",
         [&](const fs::path& folder) { std::ofstream(folder / "records.db", std::ios::binary) << garbage(8192); },
         fs::perms(0755), fs::perms(0644), SaveMgr::LOAD_DATA_CORRUPT, "file is not a database"},
        {"truncated database",
         [&](const fs::path& folder) {
             writeValid(folder);
             fs::resize_file(folder / "records.db", fs::file_size(folder / "records.db") / 2);
         },
         fs::perms(0755), fs::perms(0644), SaveMgr::LOAD_DATA_CORRUPT, "malformed"},
        {"damaged page",
         [&](const fs::path& folder) {
             writeValid(folder);
             overwrite(folder / "records.db", 4096, garbage(4096));
         },
         fs::perms(0755), fs::perms(0644), SaveMgr::LOAD_DATA_CORRUPT, "malformed"},
        {"folder named records.db",
         [&](const fs::path& folder) {
             fs::create_directories(folder / "records.db");
             // Stands in for the database's bytes in the comparison below and shows that the
             // folder isn't replaced by a new file.
             std::ofstream(folder / "records.db" / "inside") << "kept";
         },
         fs::perms(0755), fs::perms(0755), SaveMgr::LOAD_DATA_CORRUPT, "a folder"},
        {"read-only folder", writeValid, fs::perms(0555), fs::perms(0644), SaveMgr::LOAD_DATA_OK, nullptr},
        {"read-only file", writeValid, fs::perms(0777), fs::perms(0444), SaveMgr::LOAD_DATA_OK, nullptr},
    };
    fs::create_directories(dir_);
    fs::permissions(dir_, fs::perms(0755));  // the unprivileged child must get through it
    std::string skipped;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path folder = dir_ / std::to_string(++n);
        fs::create_directories(folder);
        c.make(folder);
        fs::path db = folder / "records.db";
        // Read before the modes change, while the file is certain to be open to this process.
        std::string before = fs::is_directory(db) ? bytesOf(db / "inside") : bytesOf(db);
        fs::permissions(db, c.fileMode);
        fs::permissions(folder, c.folderMode);

        // Load, then try what a game does next with settings it could not load.
        auto attempt = [&]() -> std::string {
            // The attempt may run in a child process whose memory this test can't see, so
            // everything it learns goes into the returned text: result code, flags and log lines.
            // Clearing the log first keeps the lines of earlier cases out.
            log().lines.clear();
            medium.setUserDataFolder(folder.string());
            Value target = Value::newRecord();
            int code = save().LoadData(1, target, "settings");
            // What the game asks before it tells the player or hands a slot to a new profile.
            bool refused = medium.savesRefused(), held = save().HasDataStorage("settings");
            bool saved = save().SaveData(1, platform::record({{"v", 2}}), "settings");
            save().RemoveDataStorage("settings");
            // Empty when the load put nothing into the target, as it must be for a damaged store.
            std::string v = target.has("v") ? target.get("v").asString() : "";
            std::string out = "load " + std::to_string(code) + " v=" + v + " saved " + (saved ? "yes" : "no") +
                              " refused " + (refused ? "yes" : "no") + " held " + (held ? "yes" : "no") + "\n";
            for (const auto& line : log().bodies()) out += line + "\n";
            // Moves away from the case's folder so that its database is closed before the bytes
            // are compared.
            medium.setUserDataFolder(dir_.string());
            return out;
        };
        std::string answer;
        if (c.code == SaveMgr::LOAD_DATA_OK) {
            // Write access must really be missing, which permission bits alone don't do for root.
            test::ChildRun run = test::inUnprivilegedChild(attempt);
            // Without a real loss of rights the write would succeed and prove nothing. The case is
            // noted as skipped, and the folder is opened up again so that the fixture can remove
            // it.
            if (run.stuckAsRoot) {
                skipped += std::string(c.name) + " not checked: " + run.failure + ". ";
                fs::permissions(folder, fs::perms(0755));
                continue;
            }
            ASSERT_TRUE(run.answer) << run.failure;
            answer = *run.answer;
        } else {
            answer = attempt();
        }
        // The rights come back before the comparison and the cleanup, since files can't be deleted
        // from a folder without write permission.
        fs::permissions(folder, fs::perms(0755));
        fs::permissions(db, fs::perms(0755));

        // Both outcomes refuse saves and report the store as held. So a store that can't be read
        // never passes for a free slot, and a game can learn of the refusal before it tries to
        // save.
        std::string expectedLoad = c.code == SaveMgr::LOAD_DATA_OK ? "load 0 v=1 saved no refused yes held yes\n"
                                                                   : "load 2 v= saved no refused yes held yes\n";
        EXPECT_EQ(answer.substr(0, answer.find('\n') + 1), expectedLoad) << answer;
        if (c.reason) {
            std::string line = "ERROR: Record database \"" + db.string() + "\" can't be read and is left as it is: ";
            EXPECT_NE(answer.find(line), std::string::npos) << answer;
            EXPECT_NE(answer.find(c.reason), std::string::npos) << answer;
        } else {
            EXPECT_NE(answer.find("ERROR: Can't write data to disk."), std::string::npos) << answer;
        }
        // Compared inside EXPECT_TRUE so that a failure doesn't print the whole binary file.
        EXPECT_TRUE((fs::is_directory(db) ? bytesOf(db / "inside") : bytesOf(db)) == before) << "the database changed";
    }
    // Reported after the loop, so one case that can't be checked doesn't stop the others from
    // running.
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// Another program holding the database's write lock makes the write fail: the
// save answers false with its line, and the record stored before stays whole.
TEST_F(SaveMgrTest, aFailedWriteAnswersFalseAndKeepsTheStoredRecord) {
    save().SetDataStorage("settings");
    ASSERT_TRUE(save().SaveData(1, platform::record({{"v", 1}})));
    PlayerInteractionMgr::GetInstance().finishSaves();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "records.db").string().c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, whereas a plain BEGIN would wait for the first statement.
    // The lock is held until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    std::vector<bool> told;
    save().SaveData(1, platform::record({{"v", 2}}), {}, {}, [&](bool written) { told.push_back(written); });
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(told, std::vector<bool>{false}) << "never told as written";
    EXPECT_TRUE(log().contains("sdk.managers::PlayerInteractionMgr > ERROR: Can't write data to disk."));
    auto bodies = log().bodies();
    // The single line belongs to the first save; the failed one must not add another.
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "sdk.managers::PlayerInteractionMgr > Saving done."), 1);

    // The lock is released before the restart, so the load below meets a database it can open
    // normally.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    start();
    Value target = Value::newRecord();
    EXPECT_EQ(save().LoadData(1, target, "settings"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(target.get("v"), Value("1"));
}

// The records are plain rows that the sqlite3 shell reads while the program still runs.
TEST_F(SaveMgrTest, storedRecordsAreRowsOfTheDatabase) {
    ASSERT_EQ(std::system("command -v sqlite3 >/dev/null 2>&1"), 0) << "scripts/deps.sh installs the sqlite3 shell";
    save().SetDataStorage("settings");
    ASSERT_TRUE(save().SaveData(1, platform::record({{"musicVolume", 0.5}})));
    ASSERT_TRUE(save().SaveData(0, platform::record({{"name", "A"}}), "settings4"));
    PlayerInteractionMgr::GetInstance().finishSaves();
    // The quotes around the path keep a folder name with spaces in one piece. The query uses the
    // table and column names, so renaming either breaks this test.
    std::string command =
        "sqlite3 '" + (dir_ / "records.db").string() + "' 'select store, type, text from records order by store, type'";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    EXPECT_EQ(::pclose(pipe), 0);
    // The shell puts a bar between columns and each row on its own line. "settings" sorts before
    // "settings4", which fixes the order of the two rows.
    EXPECT_EQ(out, "settings|1|<data musicVolume=\"0.5\"/>\nsettings4|0|<data name=\"A\"/>\n");
}

// --- groups ---------------------------------------------------------------------------

namespace {

/// The text on disk, past any held write.
std::string onDisk(const std::string& store, unsigned type) {
    // Asks the medium directly and so passes by what an open group holds in SaveMgr. Queued writes
    // do show here, so call finishSaves first when the file itself is meant.
    return PlayerInteractionMgr::GetInstance().LoadData(store, type).value_or("none");
}

/// A trigger in the database that refuses to write `text`.
void refuseText(const std::filesystem::path& db, const std::string& text) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.string().c_str(), &raw), SQLITE_OK);
    // A record can arrive as a new row or as a change to an existing one, so both kinds of
    // statement are covered.
    for (const char* when : {"INSERT", "UPDATE"}) {
        // The comparison is with the whole text, so other records pass. The text is put into the
        // statement as it is and must not contain a single quote. The trigger is stored in the
        // database and stays in force for the writer's connection after this one closes.
        std::string sql = std::string("CREATE TRIGGER refuse") + when + " BEFORE " + when +
                          " ON records WHEN NEW.text = '" + text + "' BEGIN SELECT RAISE(ABORT, 'no room'); END";
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(raw);
}

size_t savesDone(const test::LogLines& log) {
    // One such line is logged per finished transaction, so this counts transactions and not
    // records.
    auto bodies = log.bodies();
    return static_cast<size_t>(
        std::count(bodies.begin(), bodies.end(), "sdk.managers::PlayerInteractionMgr > Saving done."));
}

}  // namespace

// Writes inside nested groups wait for the outermost one and then land in one transaction,
// a record written twice with its last text; meanwhile the manager reads them back.
TEST_F(SaveMgrTest, aGroupHoldsItsWritesUntilTheOutermostEndsThenWritesThemOnce) {
    ASSERT_TRUE(save().SaveData(0, platform::record({{"v", "old"}}), "settings0"));
    PlayerInteractionMgr::GetInstance().finishSaves();
    const size_t before = savesDone(log());
    std::vector<bool> told;
    {
        SaveMgr::Group outer;
        EXPECT_TRUE(save().grouped());
        EXPECT_TRUE(save().SaveData(0, platform::record({{"v", "first"}}), "settings0", {},
                                    [&](bool written) { told.push_back(written); }));
        {
            SaveMgr::Group inner;
            EXPECT_TRUE(save().SaveData(0, platform::record({{"v", "last"}}), "settings0", {},
                                        [&](bool written) { told.push_back(written); }));
            EXPECT_TRUE(save().SaveData(3, platform::record({{"room", "hall"}}), "settings0"));
        }
        EXPECT_EQ(onDisk("settings0", 0), "<data v=\"old\"/>") << "not before the outer group ends";
        EXPECT_FALSE(PlayerInteractionMgr::GetInstance().LoadData("settings0", 3));
        EXPECT_TRUE(told.empty());
        // SaveMgr answers from the writes it holds, while the medium asked above still has "old".
        Value back = Value::newRecord();
        EXPECT_EQ(save().LoadData(0, back, "settings0"), SaveMgr::LOAD_DATA_OK);
        EXPECT_EQ(back.get("v"), Value("last")) << "loads see the held write";
        EXPECT_TRUE(save().HasDataStorage("settings0"));
        EXPECT_EQ(savesDone(log()), before);
    }
    EXPECT_FALSE(save().grouped());
    EXPECT_TRUE(told.empty()) << "told on a later frame";
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(onDisk("settings0", 0), "<data v=\"last\"/>");
    EXPECT_EQ(onDisk("settings0", 3), "<data room=\"hall\"/>");
    EXPECT_EQ(savesDone(log()), before + 1) << "one transaction";
    // Both writers of record 0 are told, although the text "first" was replaced before it reached
    // the disk. The write of record 3 gave no callback, so two answers are all there are.
    EXPECT_EQ(told, (std::vector<bool>{true, true}));
}

// Removals and writes of one group end as they would one after another.
TEST_F(SaveMgrTest, aGroupsRemovalsAndWritesEndAsInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(SaveMgr&)> steps;
        // In order: record 5 of settings0 is still there, record 0 of settings0 was written,
        // bw_settings0 still has its record.
        bool roomKept, newRecord, otherKept;
    };
    const Value fresh = platform::record({{"name", "New"}});
    // A removal also cancels writes made before it in the group, so the first case ends with
    // nothing in settings0. The stores a write lists for removal go before its own text lands, so
    // in the third case the new record 0 survives while record 5 is gone.
    const Case cases[] = {
        {"write, then remove the store",
         [&](SaveMgr& s) {
             s.SaveData(0, fresh, "settings0");
             s.RemoveDataStorage("settings0");
         },
         false, false, true},
        {"remove the store, then write",
         [&](SaveMgr& s) {
             s.RemoveDataStorage("settings0");
             s.SaveData(0, fresh, "settings0");
         },
         false, true, true},
        {"a write that removes the store it writes to",
         [&](SaveMgr& s) { s.SaveData(0, fresh, "settings0", {"settings0"}); }, false, true, true},
        {"a write that removes another store", [&](SaveMgr& s) { s.SaveData(0, fresh, "settings0", {"bw_settings0"}); },
         true, true, false},
    };
    for (const Case& c : cases) {
        // Every case starts from the same state: record 5 in settings0 and record 0 in
        // bw_settings0, with nothing left by the case before.
        for (const char* store : {"settings0", "bw_settings0"}) save().RemoveDataStorage(store);
        ASSERT_TRUE(save().SaveData(5, platform::record({{"visited", true}}), "settings0"));
        ASSERT_TRUE(save().SaveData(0, platform::record({{"name", "Old"}}), "bw_settings0"));
        // Runs at three stages: with the group open, with its work queued, and with it on disk. A
        // reader must get the same answers at each, wherever the data is at that moment.
        auto check = [&](const char* when) {
            Value room = Value::newRecord(), profile = Value::newRecord(), other = Value::newRecord();
            EXPECT_EQ(save().LoadData(5, room, "settings0") == SaveMgr::LOAD_DATA_OK, c.roomKept) << c.name << when;
            EXPECT_EQ(save().LoadData(0, profile, "settings0") == SaveMgr::LOAD_DATA_OK, c.newRecord) << c.name << when;
            EXPECT_EQ(save().HasDataStorage("bw_settings0"), c.otherKept) << c.name << when;
            EXPECT_EQ(save().HasDataStorage("settings0"), c.roomKept || c.newRecord) << c.name << when;
        };
        {
            SaveMgr::Group group;
            c.steps(save());
            check(", in the group");
        }
        check(", queued");
        PlayerInteractionMgr::GetInstance().finishSaves();
        check(", on disk");
    }
}

// A group whose write fails changes nothing stored: every writer hears it, the records from
// before stay, and the next write goes through.
TEST_F(SaveMgrTest, aGroupWhoseWriteFailsLeavesEveryRecordAsItWas) {
    ASSERT_TRUE(save().SaveData(0, platform::record({{"v", "1"}}), "settings0"));
    ASSERT_TRUE(save().SaveData(1, platform::record({{"v", "1"}}), "settings0"));
    ASSERT_TRUE(save().SaveData(0, platform::record({{"name", "Gone"}}), "settings4"));
    // The records table must exist in the file before refuseText can attach its triggers to it.
    PlayerInteractionMgr::GetInstance().finishSaves();
    refuseText(dir_ / "records.db", "<data v=\"2b\"/>");
    std::vector<bool> told;
    {
        SaveMgr::Group group;
        auto tell = [&](bool written) { told.push_back(written); };
        save().SaveData(0, platform::record({{"v", "2a"}}), "settings0", {}, tell);
        // This is the one write the trigger refuses. The writes of "2a" and "2c" would go through
        // alone, so their absence afterwards shows that the group is undone as a whole.
        save().SaveData(1, platform::record({{"v", "2b"}}), "settings0", {}, tell);
        save().SaveData(7, platform::record({{"v", "2c"}}), "settings0", {"settings4"}, tell);
    }
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(told, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log().contains("sdk.managers::PlayerInteractionMgr > ERROR: Can't write data to disk."));
    EXPECT_EQ(onDisk("settings0", 0), "<data v=\"1\"/>");
    EXPECT_EQ(onDisk("settings0", 1), "<data v=\"1\"/>");
    EXPECT_EQ(onDisk("settings0", 7), "none");
    EXPECT_EQ(onDisk("settings4", 0), "<data name=\"Gone\"/>") << "the removal did not happen either";
    Value back = Value::newRecord();
    EXPECT_EQ(save().LoadData(0, back, "settings0"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(back.get("v"), Value("1")) << "nothing of the failed group is held";

    // Record 0 was part of the failed group, and its new text isn't the refused one, so this shows
    // the writer can go on after a failure.
    EXPECT_TRUE(save().SaveData(0, platform::record({{"v", "3"}}), "settings0"));
    PlayerInteractionMgr::GetInstance().finishSaves();
    EXPECT_EQ(onDisk("settings0", 0), "<data v=\"3\"/>");
}

// Prepared at start-up, a missing database is made before the first save, while reads find
// nothing stored; a file that can't be read is left as it is and reported when the records
// are first used, as without it.
TEST_F(SaveMgrTest, aPreparedDatabaseIsMadeBeforeTheFirstSaveAndADamagedOneIsLeftAlone) {
    auto& host = PlayerInteractionMgr::GetInstance();
    host.prepareRecords();
    Value none = Value::newRecord();
    EXPECT_EQ(save().LoadData(1, none, "settings"), SaveMgr::LOAD_DATA_EMPTY);
    EXPECT_FALSE(save().HasDataStorage("settings0"));
    EXPECT_FALSE(host.savesRefused());
    // The file is made in the background, so the test waits for it, for at most 500 times 10 ms,
    // about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(dir_ / "records.db"); ++i) ::usleep(10000);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "records.db")) << "made without a save";
    EXPECT_TRUE(save().SaveData(0, platform::record({{"v", "1"}}), "settings0"));
    EXPECT_FALSE(log().contains("ERROR"));

    // The running program is ended first, so that none of its connections still has the database
    // open when the file is overwritten.
    fw_.reset();
    { std::ofstream(dir_ / "records.db", std::ios::trunc) << "not a database at all, just some text here"; }
    const std::string before = bytesOf((dir_ / "records.db").string());
    start();
    PlayerInteractionMgr::GetInstance().prepareRecords();
    EXPECT_FALSE(log().contains("ERROR")) << "nothing is told before the records are used";
    Value back = Value::newRecord();
    EXPECT_EQ(save().LoadData(0, back, "settings0"), SaveMgr::LOAD_DATA_CORRUPT);
    EXPECT_TRUE(log().contains("can't be read and is left as it is"));
    EXPECT_TRUE(PlayerInteractionMgr::GetInstance().savesRefused());
    // Once the database is known to be unreadable, the call itself answers false. A write that
    // fails later, on its way to the disk, is reported through the callback instead.
    EXPECT_FALSE(save().SaveData(0, platform::record({{"v", "2"}}), "settings0"));
    EXPECT_EQ(bytesOf((dir_ / "records.db").string()), before);
}

// --- the writer thread ------------------------------------------------------------------

// Many groups queued in a row: loads see each one at once, the frames of the main thread tell
// the writers in queue order (a failing group in the middle as failed, only it), nothing is
// told inside the call that queued it, and every group lands.
TEST_F(SaveMgrTest, queuedGroupsAreToldInOrderOnTheMainThreadsFrames) {
    auto& host = PlayerInteractionMgr::GetInstance();
    ASSERT_TRUE(save().SaveData(0, platform::record({{"v", "start"}}), "settings0"));
    // Puts the first record into the file, so the records table is there for the trigger.
    host.finishSaves();
    refuseText(dir_ / "records.db", "<data v=\"refused\"/>");
    const std::thread::id mainThread = std::this_thread::get_id();
    struct Told {
        int group;
        bool written;
        bool onMainThread;
    };
    std::vector<Told> told;
    constexpr int kGroups = 30, kRefused = 17;
    for (int g = 0; g < kGroups; ++g) {
        SaveMgr::Group group;
        // g is captured by value because the callback runs long after its loop variable is gone;
        // told and mainThread outlive the loop and are held by reference.
        auto tell = [&, g](bool written) { told.push_back({g, written, std::this_thread::get_id() == mainThread}); };
        std::string v = g == kRefused ? "refused" : std::to_string(g);
        save().SaveData(0, platform::record({{"v", v}}), "settings0", {}, tell);
        save().SaveData(1, platform::record({{"g", g}}), "settings0");
        // Groups 9, 19 and 29 remove settings5 and the others write to it. The last group, 29, is
        // a removal, so the store must end up empty.
        if (g % 10 == 9) save().RemoveDataStorage("settings5");
        else save().SaveData(0, platform::record({{"g", g}}), "settings5");
    }
    EXPECT_TRUE(told.empty());
    // Read after write: the last group queued, not what the disk has yet.
    Value back = Value::newRecord();
    EXPECT_EQ(save().LoadData(0, back, "settings0"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(back.get("v"), Value(std::to_string(kGroups - 1)));
    EXPECT_FALSE(save().HasDataStorage("settings5")) << "the last group removed it";
    // The medium itself also answers from its queue: earlier groups may already have put settings5
    // on disk, yet the queued removal counts.
    EXPECT_EQ(host.LoadData("settings5", 0), std::nullopt);

    // Bounded, so a stuck writer ends in the size check below and not in an endless loop. Running
    // frames lets the callbacks be made on this thread, and the short sleep gives the writer
    // thread time to work.
    for (int frame = 0; frame < 2000 && host.savesQueued() > 0; ++frame) {
        fw_->run(10);
        ::usleep(2000);
    }
    // An ASSERT, as the loop below indexes told up to kGroups - 1. It also requires that
    // savesQueued does not reach 0 before the last callback has been made.
    ASSERT_EQ(told.size(), size_t(kGroups));
    for (int g = 0; g < kGroups; ++g) {
        EXPECT_EQ(told[g].group, g);
        EXPECT_EQ(told[g].written, g != kRefused) << g;
        EXPECT_TRUE(told[g].onMainThread) << g;
    }
    // The first save and 29 of the 30 groups make 30 lines; the refused group adds none.
    EXPECT_EQ(savesDone(log()), size_t(1 + kGroups - 1)) << "one transaction a group";
    EXPECT_EQ(onDisk("settings0", 0), "<data v=\"" + std::to_string(kGroups - 1) + "\"/>");
    EXPECT_EQ(onDisk("settings0", 1), "<data g=\"" + std::to_string(kGroups - 1) + "\"/>");
    EXPECT_EQ(onDisk("settings5", 0), "none");
}

// The program's end waits for the queue: whatever was queued is on disk at the next start.
TEST_F(SaveMgrTest, theQueueIsWrittenBeforeTheProgramEnds) {
    for (unsigned type = 0; type < 40; ++type) {
        SaveMgr::Group group;
        save().SaveData(type, platform::record({{"t", type}}), "settings0");
        save().SaveData(type, platform::record({{"t", type}}), "settings1");
    }
    // Made outside a group, this removal is queued on its own behind the forty groups and has to
    // undo all their writes to settings1.
    save().RemoveDataStorage("settings1");
    // Confirms that work is still outstanding when the program ends; with an empty queue the
    // restart would prove nothing.
    EXPECT_GT(PlayerInteractionMgr::GetInstance().savesQueued(), 0u);
    // Destroys the old framework before building the new one, and that destruction has to wait
    // until the queue is written.
    start();
    for (unsigned type = 0; type < 40; ++type) {
        Value back = Value::newRecord();
        EXPECT_EQ(save().LoadData(type, back, "settings0"), SaveMgr::LOAD_DATA_OK) << type;
        EXPECT_EQ(back.get("t"), Value(std::to_string(type)));
    }
    EXPECT_FALSE(save().HasDataStorage("settings1"));
}
