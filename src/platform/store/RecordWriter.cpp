/*
 * Runs queued record transactions on its own thread, so that callers hand over work and collect
 * results later. enqueue numbers a job and wakes run, which writes jobs one at a time from the
 * front of the queue. Outcomes gather in a list that takeFinished empties, while drain waits on
 * the number of the last finished job.
 */
#include "platform/store/RecordWriter.h"

#include <utility>

namespace platform {

RecordWriter::RecordWriter(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}

RecordWriter::~RecordWriter() {
    {
        // Changed under the mutex so that the thread can't miss the wake between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

RecordWriter::Ticket RecordWriter::enqueue(std::vector<RecordWrite> writes, std::vector<std::string> removedStores) {
    Ticket ticket;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ticket = ++lastQueued_;
        queue_.push_back(Job{ticket, std::move(writes), std::move(removedStores)});
    }
    wake_.notify_one();
    return ticket;
}

std::vector<RecordWriter::Outcome> RecordWriter::takeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(finished_, {});
}

void RecordWriter::drain() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Fixed at the call: with 5 jobs queued it returns once 5 is finished, even if a sixth has
    // arrived.
    const Ticket last = lastQueued_;
    finishedJob_.wait(lock, [&] { return lastFinished_ >= last; });
}

RecordWriter::Open RecordWriter::openState() {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

RecordDatabase* RecordWriter::database(bool create, std::string* error, bool* missing) {
    *missing = false;
    if (db_) return db_.get();
    RecordDatabase::Status status = RecordDatabase::Status::Opened;
    // A failed open leaves db_ null, so the next job tries again.
    db_ = create ? RecordDatabase::open(path_, error, &status) : RecordDatabase::openExisting(path_, error, &status);
    *missing = !db_ && status == RecordDatabase::Status::Missing && !create;
    return db_.get();
}

RecordWriter::Outcome RecordWriter::write(const Job& job) {
    Outcome outcome;
    outcome.ticket = job.ticket;
    bool missing = false;
    RecordDatabase* db = database(!job.writes.empty(), &outcome.error, &missing);
    // Removals alone need no database: where there is none, nothing is left to remove.
    if (!db) {
        outcome.written = missing;
        outcome.noDatabase = !missing;
        if (missing) outcome.error.clear();
        return outcome;
    }
    outcome.written = db->writeAll(job.writes, job.removedStores, &outcome.error);
    return outcome;
}

void RecordWriter::run() {
    std::string error;
    bool missing = false;
    bool opened = database(true, &error, &missing) != nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = opened ? Open::Opened : Open::Failed;
    }
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) break;  // stopping, and everything is written
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the mutex, so enqueue and takeFinished don't wait for the disk.
        Outcome outcome = write(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_.push_back(std::move(outcome));
            // Set under the same lock as the outcome, so whatever drain waited for is ready for
            // takeFinished.
            lastFinished_ = job.ticket;
        }
        finishedJob_.notify_all();
    }
    db_.reset();
}

}  // namespace platform
