#pragma once
// The record database's writer thread: the transactions queued by the main thread are
// written and synced here, one after another in queue order, so that no frame waits for
// the disk. The thread has its own connection (one connection per thread, each used by
// its thread only); the main thread reads through another (RecordDatabase::openForReading).
//
// Implemented features:
//  [X] the database opened (made with its folder when missing) on the thread at once
//  [X] one transaction a queued job (removals, then writes), in queue order; a job that
//      fails changes nothing stored and the later ones still run
//  [X] the outcomes taken by the owner in queue order, with the reason of a failure
//  [X] a wait for everything queued (never inside a frame), and a drain at destruction
//  [X] a database that could not be opened is tried again by the next job
// Missing features:
//  [ ] no cancel: whatever is queued is written

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/RecordDatabase.h"

namespace platform {

class RecordWriter {
public:
    using Ticket = std::uint64_t;
    /// How one job ended.
    struct Outcome {
        Ticket ticket = 0;
        bool written = false;
        std::string error;        ///< why not, when not written
        bool noDatabase = false;  ///< not written because the database could not be opened or made
    };
    /// Where the thread's own open has got to.
    enum class Open { Pending, Opened, Failed };

    /// Starts the thread, which opens the database at `path` at once (making it when there
    /// is no file yet: its first syncs happen there, not in a frame).
    explicit RecordWriter(std::string path);
    /// Writes everything still queued, then ends the thread.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    /// Queues one transaction: every store of `removedStores` deleted, then every write put
    /// (a later one of the same record wins). Tickets count up from 1 in queue order.
    Ticket enqueue(std::vector<RecordWrite> writes, std::vector<std::string> removedStores);
    /// The outcomes of the jobs finished since the last call, in queue order.
    std::vector<Outcome> takeFinished();
    /// Blocks until every job queued so far is finished: for shutdown, tests and tools.
    void drain();
    /// Whether the thread's first open is done, and how it went.
    Open openState();
    const std::string& path() const { return path_; }

private:
    struct Job {
        Ticket ticket;
        std::vector<RecordWrite> writes;
        std::vector<std::string> removedStores;
    };
    void run();
    /// The thread's connection, opened (made only for a job that writes) when not yet open.
    RecordDatabase* database(bool create, std::string* error, bool* missing);
    Outcome write(const Job& job);

    const std::string path_;
    // Only the thread touches the connection.
    std::unique_ptr<RecordDatabase> db_;

    std::mutex mutex_;  // guards everything below
    std::condition_variable wake_;
    std::condition_variable finishedJob_;
    std::deque<Job> queue_;
    std::vector<Outcome> finished_;
    Ticket lastQueued_ = 0;
    Ticket lastFinished_ = 0;
    Open open_ = Open::Pending;
    bool stopping_ = false;

    std::thread thread_;  // last: starts once everything above is made
};

}  // namespace platform
