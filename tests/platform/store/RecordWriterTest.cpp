#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/store/RecordDatabase.h"
#include "platform/store/RecordWriter.h"

using platform::RecordDatabase;
using platform::RecordWrite;
using platform::RecordWriter;

namespace {

class RecordWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("hopa-writer-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        path_ = RecordDatabase::pathIn((dir_ / "nested").string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string stored(const std::string& store, unsigned type) {
        auto db = RecordDatabase::openForReading(path_);
        if (!db) return "(no database)";
        return db->read(store, type).value_or("none");
    }

    std::filesystem::path dir_;
    std::string path_;
};

/// A trigger that refuses to store `text`.
void refuseText(const std::string& path, const std::string& text) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    std::string sql = "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.text = '" + text +
                      "' BEGIN SELECT RAISE(ABORT, 'no room'); END";
    ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
}

}  // namespace

// Jobs land one after another in queue order, each as one transaction, and their outcomes
// come back in that order: the stores end as the jobs applied in their order leave them.
TEST_F(RecordWriterTest, queuedJobsLandInOrderAndTheirOutcomesComeInOrder) {
    std::vector<RecordWriter::Outcome> outcomes;
    std::vector<RecordWriter::Ticket> tickets;
    std::map<std::pair<std::string, unsigned>, std::string> expected;  // the jobs, applied in order
    {
        RecordWriter writer(path_);
        for (int i = 0; i < 120; ++i) {
            std::vector<std::string> removed;
            if (i % 7 == 0) removed.push_back("a");
            std::vector<RecordWrite> writes = {{"a", unsigned(i % 3), "v" + std::to_string(i)},
                                               {"b", unsigned(i % 2), std::to_string(i)}};
            for (const std::string& store : removed)
                std::erase_if(expected, [&](const auto& entry) { return entry.first.first == store; });
            for (const RecordWrite& w : writes) expected[{w.store, w.type}] = w.text;
            tickets.push_back(writer.enqueue(writes, removed));
            // Taken while the thread writes: never out of order, never twice.
            for (auto& o : writer.takeFinished()) outcomes.push_back(o);
        }
        writer.drain();
        for (auto& o : writer.takeFinished()) outcomes.push_back(o);
        EXPECT_EQ(writer.openState(), RecordWriter::Open::Opened);
    }
    ASSERT_EQ(outcomes.size(), tickets.size());
    for (size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].ticket, tickets[i]);
        EXPECT_TRUE(outcomes[i].written) << outcomes[i].error;
    }
    for (const char* store : {"a", "b"})
        for (unsigned type = 0; type < 3; ++type) {
            auto it = expected.find({store, type});
            EXPECT_EQ(stored(store, type), it == expected.end() ? "none" : it->second) << store << " " << type;
        }
    EXPECT_EQ(stored("a", 2), "v119") << "the last job removed the rest of its store";
    EXPECT_EQ(stored("a", 0), "none");
}

// A job that fails is told as failed with its reason, changes nothing, and the jobs after
// it still run.
TEST_F(RecordWriterTest, aFailingJobIsToldAsFailedAndTheNextOnesGoOn) {
    {
        RecordWriter writer(path_);
        writer.enqueue({{"s", 0, "old"}}, {});
        writer.drain();
    }
    refuseText(path_, "refused");
    std::vector<RecordWriter::Outcome> outcomes;
    {
        RecordWriter writer(path_);
        writer.enqueue({{"s", 1, "first"}}, {});
        writer.enqueue({{"s", 0, "new"}, {"s", 2, "refused"}}, {});
        writer.enqueue({{"t", 0, "after"}}, {"s"});
        writer.drain();
        outcomes = writer.takeFinished();
    }
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].written);
    EXPECT_FALSE(outcomes[1].written);
    EXPECT_NE(outcomes[1].error.find("no room"), std::string::npos) << outcomes[1].error;
    EXPECT_FALSE(outcomes[1].noDatabase);
    EXPECT_TRUE(outcomes[2].written);
    EXPECT_EQ(stored("s", 0), "none") << "removed by the last job";
    EXPECT_EQ(stored("t", 0), "after");
}

// A database that can't be made fails every job as such; none is told as written.
TEST_F(RecordWriterTest, aDatabaseThatCannotBeMadeFailsEveryJob) {
    std::filesystem::create_directories(dir_);
    {
        std::FILE* f = std::fopen((dir_ / "file").c_str(), "w");
        std::fclose(f);
    }
    RecordWriter writer(RecordDatabase::pathIn((dir_ / "file" / "data").string()));
    writer.enqueue({{"s", 0, "x"}}, {});
    writer.enqueue({}, {"s"});  // removals alone: nothing there to remove
    writer.drain();
    EXPECT_EQ(writer.openState(), RecordWriter::Open::Failed);
    auto outcomes = writer.takeFinished();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].written);
    EXPECT_TRUE(outcomes[0].noDatabase);
    EXPECT_FALSE(outcomes[0].error.empty());
    EXPECT_TRUE(outcomes[1].written);
}

// The end of the writer waits for everything queued.
TEST_F(RecordWriterTest, destroyingTheWriterWritesEverythingQueuedFirst) {
    {
        RecordWriter writer(path_);
        for (unsigned type = 0; type < 60; ++type) writer.enqueue({{"s", type, std::to_string(type)}}, {});
    }
    auto db = RecordDatabase::openForReading(path_);
    ASSERT_TRUE(db);
    for (unsigned type = 0; type < 60; ++type) EXPECT_EQ(db->read("s", type), std::to_string(type)) << type;
}

// A child writes groups of ten records through the writer, each group's records all holding
// the group's number, and is killed at some moment: every record set left is one whole group,
// at least as new as the last one the child was told was written.
TEST_F(RecordWriterTest, aKillMidStreamLeavesOneWholeGroup) {
    constexpr unsigned kRecords = 10;
    for (size_t wanted : {1u, 7u, 40u}) {
        SCOPED_TRACE("killed after " + std::to_string(wanted) + " groups told");
        std::filesystem::remove_all(dir_);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            RecordWriter writer(path_);
            std::string pad(3000, 'p');
            for (int group = 0;; ++group) {
                std::vector<RecordWrite> writes;
                for (unsigned type = 0; type < kRecords; ++type)
                    writes.push_back({"settings0", type, std::to_string(group) + " " + pad});
                writer.enqueue(std::move(writes),
                               group % 5 == 0 ? std::vector<std::string>{"settings0"} : std::vector<std::string>{});
                // A few in flight at a time; report each one written.
                if (group % 4 == 3) writer.drain();
                for (const auto& o : writer.takeFinished()) {
                    if (!o.written) ::_exit(4);
                    int told = static_cast<int>(o.ticket) - 1;
                    if (::write(fds[1], &told, sizeof told) != sizeof told) ::_exit(5);
                }
            }
        }
        ::close(fds[1]);
        int last = -1, group = 0;
        size_t told = 0;
        while (told < wanted && ::read(fds[0], &group, sizeof group) == sizeof group) last = group, ++told;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(fds[0], &group, sizeof group) == sizeof group) last = group;
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        ASSERT_GE(last, 0);

        auto db = RecordDatabase::openExisting(path_);
        ASSERT_TRUE(db);
        std::set<int> groups;
        for (unsigned type = 0; type < kRecords; ++type) {
            auto text = db->read("settings0", type);
            ASSERT_TRUE(text) << "record " << type << " is missing";
            groups.insert(std::stoi(*text));
        }
        ASSERT_EQ(groups.size(), 1u) << "records of different groups";
        EXPECT_GE(*groups.begin(), last) << "a group told as written is gone";
    }
}
