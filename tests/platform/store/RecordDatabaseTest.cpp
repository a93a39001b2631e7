#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/core/FileRead.h"
#include "platform/store/RecordDatabase.h"
#include "platform/store/UnprivilegedChild.h"

using platform::RecordDatabase;

namespace {

class RecordDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("hopa-records-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        path_ = RecordDatabase::pathIn((dir_ / "nested").string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::string path_;
};

std::string bytesOf(const std::string& file) {
    std::string why;
    auto text = platform::readFileText(file, &why);
    return text ? *text : "(" + why + ")";
}

/// A child process writes rounds 0, 1, 2, ... (`writeRound`) into the database at `path` and
/// reports each one written; it is killed once `wanted` have been reported. Answers every
/// reported round in order (none, with a failure, when the child ended by itself).
std::vector<int> roundsReportedBeforeAKill(const std::string& path, size_t wanted,
                                           const std::function<bool(RecordDatabase&, int)>& writeRound) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        ::close(fds[0]);
        auto db = RecordDatabase::open(path);
        if (!db) ::_exit(3);
        for (int round = 0;; ++round) {
            if (!writeRound(*db, round)) ::_exit(4);
            if (::write(fds[1], &round, sizeof round) != sizeof round) ::_exit(5);
        }
    }
    ::close(fds[1]);
    std::vector<int> reported;
    int round;
    while (reported.size() < wanted && ::read(fds[0], &round, sizeof round) == sizeof round) reported.push_back(round);
    ::kill(child, SIGKILL);
    // Whatever the child reported in the meantime counts too.
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(fds[0], &round, sizeof round) == sizeof round) reported.push_back(round);
    ::close(fds[0]);
    if (!WIFSIGNALED(status)) {
        ADD_FAILURE() << "child ended early with " << WEXITSTATUS(status);
        return {};
    }
    return reported;
}

}  // namespace

TEST_F(RecordDatabaseTest, keepsOneTextPerStoreAndTypeAcrossReopening) {
    {
        std::string error;
        auto db = RecordDatabase::open(path_, &error);
        ASSERT_TRUE(db) << error;
        EXPECT_TRUE(db->write("settings", 1, "<data a=\"1\"/>"));
        EXPECT_TRUE(db->write("settings", 1, "<data a=\"2\"/>"));
        EXPECT_TRUE(db->write("settings3", 1, "other"));
        EXPECT_TRUE(db->write("settings3", 7, "seven"));
        // Texts that would break a statement built by pasting go through untouched.
        EXPECT_TRUE(db->write("x'); DROP TABLE records; --", 0, "'\"; --"));
    }
    auto db = RecordDatabase::open(path_);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->read("settings", 1), std::optional<std::string>("<data a=\"2\"/>"));
    EXPECT_EQ(db->read("settings3", 7), std::optional<std::string>("seven"));
    EXPECT_EQ(db->read("x'); DROP TABLE records; --", 0), std::optional<std::string>("'\"; --"));
    EXPECT_FALSE(db->read("settings", 0));
    EXPECT_FALSE(db->read("Settings", 1));

    EXPECT_TRUE(db->removeStore("settings3"));
    EXPECT_FALSE(db->read("settings3", 1));
    EXPECT_FALSE(db->read("settings3", 7));
    EXPECT_EQ(db->read("settings", 1), std::optional<std::string>("<data a=\"2\"/>"));
    EXPECT_TRUE(db->removeStore("never-written"));
}

// The write-ahead log keeps committed records whole when the program dies mid-write.
TEST_F(RecordDatabaseTest, theDatabaseKeepsAWriteAheadLog) {
    auto db = RecordDatabase::open(path_);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->write("settings", 1, "<data/>"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string mode;
    sqlite3_exec(
        other, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        },
        &mode, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(mode, "wal");
}

TEST_F(RecordDatabaseTest, aMissingFileIsCreatedOnlyWhenAskedTo) {
    RecordDatabase::Status status = RecordDatabase::Status::Opened;
    EXPECT_FALSE(RecordDatabase::openExisting(path_, nullptr, &status));
    EXPECT_EQ(status, RecordDatabase::Status::Missing);
    EXPECT_FALSE(std::filesystem::exists(dir_));

    std::string error;
    auto db = RecordDatabase::open(path_, &error, &status);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(status, RecordDatabase::Status::Opened);
    EXPECT_FALSE(db->readOnly());
    EXPECT_TRUE(std::filesystem::is_regular_file(path_));
}

TEST_F(RecordDatabaseTest, refusesAPlaceWhereNoDatabaseCanLiveAndLeavesItAlone) {
    auto expectDamaged = [&](const char* what) {
        for (bool create : {true, false}) {
            std::string error;
            auto status = RecordDatabase::Status::Opened;
            auto db = create ? RecordDatabase::open(path_, &error, &status)
                             : RecordDatabase::openExisting(path_, &error, &status);
            EXPECT_FALSE(db) << what;
            EXPECT_EQ(status, RecordDatabase::Status::Damaged) << what;
            EXPECT_FALSE(error.empty()) << what;
        }
    };
    std::filesystem::create_directories(path_);  // a folder where the file should be
    expectDamaged("folder");
    EXPECT_TRUE(std::filesystem::is_directory(path_));

    // A file that is not a database is neither opened nor overwritten.
    std::filesystem::remove_all(path_);
    { std::ofstream(path_) << "not a database, but maybe someone's data"; }
    expectDamaged("text file");
    std::ifstream in(path_);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "not a database, but maybe someone's data");
}

// Without write access to the folder a WAL database still opens, read-only: after a clean
// close (no -shm file, which can't be made) and after a writer died (its log still holds
// records that are not in the main file yet).
TEST_F(RecordDatabaseTest, aFolderThatCannotBeWrittenStillShowsEveryRecord) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(path_).parent_path();
    for (bool writerDied : {false, true}) {
        SCOPED_TRACE(writerDied ? "writer died" : "closed cleanly");
        fs::remove_all(dir_);
        {
            auto db = RecordDatabase::open(path_);
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->write("settings", 1, "in the file"));
        }
        if (writerDied) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                auto db = RecordDatabase::open(path_);
                ::_exit(db && db->write("settings", 2, "in the log") ? 0 : 1);  // no close: the log stays
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ASSERT_EQ(fs::exists(path_ + "-wal"), writerDied);
        // Readable by the unprivileged child, writable by nobody (a file left in the folder
        // could still be written by its owner).
        for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0444));
        fs::permissions(dir_, fs::perms(0755));
        fs::permissions(folder, fs::perms(0555));
        std::string mainBefore = bytesOf(path_), logBefore = bytesOf(path_ + "-wal");

        test::ChildRun run = test::inUnprivilegedChild([&] {
            std::string error;
            auto status = RecordDatabase::Status::Opened;
            auto db = RecordDatabase::open(path_, &error, &status);
            if (!db) return "not opened (" + std::to_string(static_cast<int>(status)) + "): " + error;
            std::string out = db->readOnly() ? "read-only" : "writable";
            for (std::uint32_t type : {1u, 2u}) out += "; " + db->read("settings", type).value_or("none");
            out += db->write("settings", 3, "x") ? "; written" : "; write refused";
            return out;
        });
        fs::permissions(folder, fs::perms(0755));
        if (run.stuckAsRoot) GTEST_SKIP() << run.failure;
        ASSERT_TRUE(run.answer) << run.failure;
        EXPECT_EQ(*run.answer, writerDied ? "read-only; in the file; in the log; write refused"
                                          : "read-only; in the file; none; write refused");
        EXPECT_TRUE(bytesOf(path_) == mainBefore) << "the database file changed";
        EXPECT_TRUE(bytesOf(path_ + "-wal") == logBefore) << "the log changed";
    }
}

// A full disk or a file-size limit leaves no room for the shared-memory file: the records
// still read, through a read-only way, and the file is not called damaged.
TEST_F(RecordDatabaseTest, noRoomForTheSharedMemoryFileStillShowsEveryRecord) {
    {
        auto db = RecordDatabase::open(path_);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->write("settings", 1, "the settings"));
        ASSERT_TRUE(db->write("settings0", 0, "a profile"));
    }
    ASSERT_FALSE(std::filesystem::exists(path_ + "-shm"));
    std::string before = bytesOf(path_);
    test::ChildRun run = test::inUnprivilegedChild(
        [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16 * 1024;  // below the 32 KiB the shared-memory file grows to
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::string error;
            auto status = RecordDatabase::Status::Opened;
            auto db = RecordDatabase::open(path_, &error, &status);
            if (!db) return "not opened (" + std::to_string(static_cast<int>(status)) + "): " + error;
            std::string out = db->readOnly() ? "read-only" : "writable";
            out += "; " + db->read("settings", 1).value_or("none") + "; " + db->read("settings0", 0).value_or("none");
            out += db->write("settings", 1, "x") ? "; written" : "; write refused";
            return out;
        },
        false);
    ASSERT_TRUE(run.answer) << run.failure;
    EXPECT_EQ(*run.answer, "read-only; the settings; a profile; write refused");
    EXPECT_TRUE(bytesOf(path_) == before) << "the database file changed";
}

// Removing stores and writing a record is one transaction: when the write fails, the
// removed stores are still there (a kill in between can't leave one without the other).
TEST_F(RecordDatabaseTest, aWriteThatRemovesStoresDoesBothOrNothing) {
    auto db = RecordDatabase::open(path_);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->write("settings", 1, "lists 0 and 3"));
    for (const char* store : {"settings3", "bw_settings3"}) ASSERT_TRUE(db->write(store, 0, "profile 3"));
    ASSERT_TRUE(db->write("settings3", 7, "a room"));
    EXPECT_TRUE(db->hasStore("settings3"));
    EXPECT_FALSE(db->hasStore("settings4"));
    {
        // A write that fails after the removals: a trigger refuses the new list.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TRIGGER refuse BEFORE UPDATE ON records WHEN NEW.text = 'lists 0' "
                               "BEGIN SELECT RAISE(ABORT, 'no room'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    std::string error;
    EXPECT_FALSE(db->writeRemoving("settings", 1, "lists 0", {"settings3", "bw_settings3"}, &error));
    EXPECT_NE(error.find("no room"), std::string::npos) << error;
    EXPECT_EQ(db->read("settings", 1).value_or("none"), "lists 0 and 3");
    EXPECT_EQ(db->read("settings3", 7).value_or("none"), "a room");
    EXPECT_EQ(db->read("bw_settings3", 0).value_or("none"), "profile 3");

    EXPECT_TRUE(db->writeRemoving("settings", 1, "lists 0 only", {"settings3", "bw_settings3"}));
    EXPECT_EQ(db->read("settings", 1).value_or("none"), "lists 0 only");
    EXPECT_FALSE(db->hasStore("settings3"));
    EXPECT_FALSE(db->hasStore("bw_settings3"));
}

TEST_F(RecordDatabaseTest, theCommitCountGrowsByOneForEachWriteThatLandsWhateverItHolds) {
    auto db = RecordDatabase::open(path_);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->write("settings0", 9, "a first record"));
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.text = 'refused' "
                               "BEGIN SELECT RAISE(ABORT, 'no room'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    struct Case {
        const char* what;
        std::function<bool(RecordDatabase&)> act;
        std::uint64_t commits;
    };
    std::vector<platform::RecordWrite> five;
    for (std::uint32_t t = 0; t < 5; ++t) five.push_back({"settings0", t, "record " + std::to_string(t)});
    const Case cases[] = {
        {"one record", [](RecordDatabase& d) { return d.write("settings", 1, "list"); }, 1},
        {"five records and a store removal", [&](RecordDatabase& d) { return d.writeAll(five, {"settings3"}); }, 1},
        {"a record and a removal", [](RecordDatabase& d) { return d.writeRemoving("settings", 1, "l", {"x"}); }, 1},
        {"a store removal", [](RecordDatabase& d) { return d.removeStore("settings3"); }, 1},
        {"reads", [](RecordDatabase& d) { return d.read("settings", 1) && d.hasStore("settings0"); }, 0},
        {"a refused write", [](RecordDatabase& d) { return !d.write("settings5", 0, "refused"); }, 0},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = RecordDatabase::commits();
        EXPECT_TRUE(c.act(*db)) << c.what;
        EXPECT_EQ(RecordDatabase::commits() - before, c.commits) << c.what;
    }
}

TEST(RecordDatabasePathTest, followsTheDataHomeOfTheUser) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-home", 1);
    EXPECT_EQ(RecordDatabase::defaultPath(), "/tmp/xdg-home/hopa/records.db");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(RecordDatabase::defaultPath(), std::string(::getenv("HOME")) + "/.local/share/hopa/records.db");
    if (oldXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(RecordDatabase::pathIn("/data/user"), "/data/user/records.db");
}

// A program killed in the middle of a stream of writes loses none of the
// records whose write had already answered true.
TEST_F(RecordDatabaseTest, everyReportedWriteSurvivesAKill) {
    auto text = [](int i) {
        return "<data n=\"" + std::to_string(i) + "\" pad=\"" + std::string(i % 500, 'x') + "\"/>";
    };
    // Several stores and types, rewriting earlier ones too.
    std::vector<int> reported = roundsReportedBeforeAKill(path_, 400, [&](RecordDatabase& db, int i) {
        return db.write("settings" + std::to_string(i % 10), static_cast<std::uint32_t>(i % 37), text(i));
    });
    ASSERT_GE(reported.size(), 400u);

    auto db = RecordDatabase::open(path_);
    ASSERT_TRUE(db);
    // Each (store, type) holds the last reported text for it, or a later one.
    int last = reported.back();
    for (int n : reported) {
        if (n + 370 <= last) continue;  // a later write of the same slot replaced it
        auto got = db->read("settings" + std::to_string(n % 10), static_cast<std::uint32_t>(n % 37));
        ASSERT_TRUE(got) << n;
        if (*got != text(n)) {
            EXPECT_EQ(*got, text(n + 370)) << n;
        }
    }
}

// A write of many records is one transaction: a record refused partway (first, middle or
// last of them, or a removal) leaves every record as it was before the write.
TEST_F(RecordDatabaseTest, aWriteOfManyRecordsThatFailsPartwayChangesNothing) {
    struct Case {
        const char* refused;  // the text the trigger refuses
        bool removeStore;
    };
    for (const Case& c : {Case{"new 0", false}, Case{"new 2", false}, Case{"new 4", false}, Case{"new 2", true}}) {
        std::filesystem::remove_all(dir_);
        auto db = RecordDatabase::open(path_);
        ASSERT_TRUE(db);
        for (std::uint32_t t = 0; t < 5; ++t) ASSERT_TRUE(db->write("settings0", t, "old " + std::to_string(t)));
        ASSERT_TRUE(db->write("settings3", 0, "profile 3"));
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
        std::string trigger = std::string("CREATE TRIGGER refuse BEFORE UPDATE ON records WHEN NEW.text = '") +
                              c.refused + "' BEGIN SELECT RAISE(ABORT, 'no room'); END";
        ASSERT_EQ(sqlite3_exec(raw, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);

        std::vector<platform::RecordWrite> writes;
        for (std::uint32_t t = 0; t < 5; ++t) writes.push_back({"settings0", t, "new " + std::to_string(t)});
        std::vector<std::string> removed;
        if (c.removeStore) removed.push_back("settings3");
        std::string error;
        EXPECT_FALSE(db->writeAll(writes, removed, &error)) << c.refused;
        EXPECT_NE(error.find("no room"), std::string::npos) << error;
        for (std::uint32_t t = 0; t < 5; ++t)
            EXPECT_EQ(db->read("settings0", t).value_or("none"), "old " + std::to_string(t)) << c.refused;
        EXPECT_EQ(db->read("settings3", 0).value_or("none"), "profile 3") << c.refused;
    }
}

// Killed in the middle of a stream of many-record writes, the database holds each write
// whole or not at all: every record of the group carries the same round.
TEST_F(RecordDatabaseTest, aKillLeavesAManyRecordWriteWholeOrNotAtAll) {
    constexpr std::uint32_t kRecords = 40;
    std::vector<int> reported = roundsReportedBeforeAKill(path_, 30, [&](RecordDatabase& db, int round) {
        std::vector<platform::RecordWrite> writes;
        for (std::uint32_t t = 0; t < kRecords; ++t)
            writes.push_back({"settings0", t, "round " + std::to_string(round) + std::string(t * 40, 'x')});
        return db.writeAll(writes, {});
    });
    const int round = reported.empty() ? -1 : reported.back();

    auto db = RecordDatabase::open(path_);
    ASSERT_TRUE(db);
    auto first = db->read("settings0", 0);
    ASSERT_TRUE(first);
    std::string stored = first->substr(0, first->find('x'));
    EXPECT_GE(std::stoi(stored.substr(6)), round) << "the last reported write survives";
    for (std::uint32_t t = 1; t < kRecords; ++t) {
        auto got = db->read("settings0", t);
        ASSERT_TRUE(got) << t;
        EXPECT_EQ(got->substr(0, got->find('x')), stored) << t;
    }
}
