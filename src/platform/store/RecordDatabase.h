#pragma once
// The local persistent store of saved records: one SQLite database file, one
// row per (store name, record type) holding the record's text.
//
// Implemented features:
//  [X] one database file, created with its folder on first open
//  [X] write (replace) one record, read one record, remove a whole store
//  [X] bound parameters only; one transaction per write; WAL journal with
//      synchronous=FULL, so a record whose write returned true survives a crash
//  [X] a failed write changes nothing already stored
// Missing features:
//  [ ] quotas (the device never asks the user for room)
//
// Schema:
//   CREATE TABLE records (store TEXT NOT NULL, type INTEGER NOT NULL,
//                         text TEXT NOT NULL, PRIMARY KEY (store, type)) WITHOUT ROWID

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace platform {

class RecordDatabase {
public:
    /// Opens (creating when needed) the database at `path`; none when it cannot be opened (reason in `error`).
    static std::unique_ptr<RecordDatabase> open(const std::string& path, std::string* error = nullptr);
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase&) = delete;
    RecordDatabase& operator=(const RecordDatabase&) = delete;

    /// Puts `text` under (store, type), replacing what was there, and commits it to disk.
    bool write(const std::string& store, std::uint32_t type, const std::string& text, std::string* error = nullptr);
    /// The stored text, or none when nothing is stored (or the read failed, reason in `error`).
    std::optional<std::string> read(const std::string& store, std::uint32_t type, std::string* error = nullptr);
    /// Deletes every record of the store.
    bool removeStore(const std::string& store, std::string* error = nullptr);

    const std::string& path() const { return path_; }

    /// The default database file: $XDG_DATA_HOME/hopa/records.db, or ~/.local/share/hopa/records.db.
    static std::string defaultPath();
    /// The database file inside a given user data folder.
    static std::string pathIn(const std::string& userDataDir);

private:
    RecordDatabase(sqlite3* db, std::string path);
    sqlite3* db_;
    std::string path_;
};

}  // namespace platform
