#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/store/RecordDatabase.h"

using platform::RecordDatabase;

namespace {

class RecordDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("hopa-records-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        path_ = RecordDatabase::pathIn((dir_ / "nested").string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::string path_;
};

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

TEST_F(RecordDatabaseTest, refusesAPlaceWhereNoDatabaseCanLiveAndLeavesItAlone) {
    std::filesystem::create_directories(path_);  // a folder where the file should be
    std::string error;
    EXPECT_FALSE(RecordDatabase::open(path_, &error));
    EXPECT_FALSE(error.empty());

    // A file that is not a database is neither opened nor overwritten.
    std::filesystem::remove_all(path_);
    { std::ofstream(path_) << "not a database, but maybe someone's data"; }
    error.clear();
    EXPECT_FALSE(RecordDatabase::open(path_, &error));
    EXPECT_FALSE(error.empty());
    std::ifstream in(path_);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "not a database, but maybe someone's data");
}

TEST(RecordDatabasePathTest, followsTheDataHomeOfTheUser) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-home", 1);
    EXPECT_EQ(RecordDatabase::defaultPath(), "/tmp/xdg-home/hopa/records.db");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(RecordDatabase::defaultPath(), std::string(::getenv("HOME")) + "/.local/share/hopa/records.db");
    if (oldXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(RecordDatabase::pathIn("/data/user"), "/data/user/records.db");
}

// A program killed in the middle of a stream of writes loses none of the
// records whose write had already answered true.
TEST_F(RecordDatabaseTest, everyReportedWriteSurvivesAKill) {
    auto text = [](int i) { return "<data n=\"" + std::to_string(i) + "\" pad=\"" + std::string(i % 500, 'x') + "\"/>"; };
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        auto db = RecordDatabase::open(path_);
        if (!db) ::_exit(3);
        for (int i = 0;; ++i) {
            // Several stores and types, rewriting earlier ones too.
            if (!db->write("settings" + std::to_string(i % 10), static_cast<std::uint32_t>(i % 37), text(i))) ::_exit(4);
            if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(5);
        }
    }
    ::close(fds[1]);
    std::vector<int> reported;
    int i;
    while (reported.size() < 400 && ::read(fds[0], &i, sizeof i) == sizeof i) reported.push_back(i);
    ::kill(child, SIGKILL);
    // Whatever the child reported in the meantime counts too.
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(fds[0], &i, sizeof i) == sizeof i) reported.push_back(i);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early with " << WEXITSTATUS(status);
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
