#pragma once
// The local persistent store of saved records: one SQLite database file, one
// row per (store name, record type) holding the record's text.
//
// Implemented features:
//  [X] one database file, created with its folder on the first open that may create it
//  [X] an existing file is checked before use and never recreated or rewritten when
//      it can't be read (not a database, truncated, damaged pages, a folder)
//  [X] a file that can't be written is opened read-only (also in a read-only folder,
//      where a WAL database has no shared-memory file)
//  [X] write (replace) one record, read one record, remove a whole store
//  [X] bound parameters only; one transaction per write; WAL journal with
//      synchronous=FULL, so a record whose write returned true survives a crash
//  [X] a failed write changes nothing already stored
//  [X] a write that also removes whole stores, in the same transaction
//  [X] a write of many records (with store removals) in one transaction
//  [X] a full disk or a file-size limit (no room for the shared-memory file) opens the
//      file read-only; only a file whose content is bad counts as damaged
//  [X] a count of the transactions committed (each a sync), for benchmarks and tests
//  [X] a connection for reading only, beside the writer thread's (RecordWriter): it never
//      writes, so it never waits for the writer's lock
// Missing features:
//  [ ] quotas (the device never asks the user for room)
//  [ ] a read-only folder hides records still in an orphaned write-ahead log (no -shm file)
//
// Schema:
//   CREATE TABLE records (store TEXT NOT NULL, type INTEGER NOT NULL,
//                         text TEXT NOT NULL, PRIMARY KEY (store, type)) WITHOUT ROWID

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

/// One record to put: its text under (store, type).
struct RecordWrite {
    std::string store;
    std::uint32_t type = 0;
    std::string text;
};

class RecordDatabase {
public:
    /// What an open found at the path.
    enum class Status {
        Opened,
        Missing,  ///< no file there (or, when creating, it could not be made): nothing is stored
        Damaged,  ///< something is there that can't be read as a database; it is left as it is
    };

    /// Opens the database at `path`, creating it and its folder when there is no file yet.
    /// None when it cannot be opened (reason in `error`, kind in `status`).
    static std::unique_ptr<RecordDatabase> open(const std::string& path, std::string* error = nullptr,
                                                Status* status = nullptr);
    /// Like open, but a missing file stays missing (Status::Missing, nothing logged in `error`).
    static std::unique_ptr<RecordDatabase> openExisting(const std::string& path, std::string* error = nullptr,
                                                        Status* status = nullptr);
    /// Like openExisting, but sets nothing up and writes nothing: a reading connection beside
    /// a writer's, which sees the records table once the writer has made it.
    static std::unique_ptr<RecordDatabase> openForReading(const std::string& path, std::string* error = nullptr,
                                                          Status* status = nullptr);
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;

    /// Puts `text` under (store, type), replacing what was there, and commits it to disk.
    bool write(const std::string& store, std::uint32_t type, const std::string& text, std::string* error = nullptr);
    /// The stored text, or none when nothing is stored (or the read failed, reason in `error`).
    std::optional<std::string> read(const std::string& store, std::uint32_t type, std::string* error = nullptr);
    /// Like write, and deletes every record of `removedStores` first, all in one transaction:
    /// after a kill either everything happened or nothing did.
    bool writeRemoving(const std::string& store, std::uint32_t type, const std::string& text,
                       const std::vector<std::string>& removedStores, std::string* error = nullptr);
    /// Deletes every record of `removedStores`, then puts every write (a later one of the same
    /// record wins), all in one transaction with one sync: after a kill or a failed write
    /// either all of it happened or none of it did.
    bool writeAll(const std::vector<RecordWrite>& writes, const std::vector<std::string>& removedStores,
                  std::string* error = nullptr);
    /// Deletes every record of the store.
    bool removeStore(const std::string& store, std::string* error = nullptr);
    /// Whether any record of the store is there; true also when that can't be told (reason in
    /// `error`), so that no caller takes a store for free when it may hold someone's records.
    bool hasStore(const std::string& store, std::string* error = nullptr);

    const std::string& path() const { return path_; }
    /// True when the file could only be opened for reading: every write fails.
    bool readOnly() const { return readOnly_; }
    /// Transactions committed so far by every database of the program (each one a sync of the
    /// file), those that set a new file up included; from any thread.
    static std::uint64_t commits();

    /// The default database file: $XDG_DATA_HOME/hopa/records.db, or ~/.local/share/hopa/records.db.
    static std::string defaultPath();
    /// The database file inside a given user data folder.
    static std::string pathIn(const std::string& userDataDir);

private:
    RecordDatabase(sqlite3* db, std::string path, bool hasTable);
    static std::unique_ptr<RecordDatabase> openFile(const std::string& path, bool create, bool setUpFile,
                                                    std::string* error, Status* status);
    /// Whether the records table is there (looked up again until it is).
    bool tableThere();
    /// Deletes the store's records inside the open transaction.
    bool deleteStore(const std::string& store);
    sqlite3* db_;
    std::string path_;
    bool readOnly_;
    bool hasTable_;  // false in a read-only file that never held a record, or until a writer makes it
};

}  // namespace platform
