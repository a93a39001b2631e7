/*
 * Keeps text records in a SQLite file, keyed by store name and type, and changes them in
 * transactions. The three public ways to open lead to openFile, which creates a missing file, or
 * checks an existing one and tries weaker kinds of access until one works. write and writeRemoving
 * pass through writeAll, which shares deleteStore with removeStore; deleteStore expects its caller
 * to have begun the transaction. Reads ask tableThere first, because a connection opened without
 * set-up can come before the table exists. Failures show in the return value, with the reason in
 * the optional error string.
 */
#include "platform/store/RecordDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

const char* kFileName = "records.db";

// One count for all connections of the process, which may commit on different threads. Relaxed
// order is enough because no other data is published through it.
std::atomic<std::uint64_t> g_commits{0};

// SQLite calls this hook when a transaction is about to commit, and a nonzero answer would turn
// the commit into a rollback.
int countCommit(void*) {
    g_commits.fetch_add(1, std::memory_order_relaxed);
    return 0;  // the commit goes ahead
}

// Prepared statement that finalizes itself.
class Statement {
public:
    // When preparing fails, stmt_ stays null. ok() then answers false, and the finalize in the
    // destructor does nothing on null.
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// Runs one or several statements whose rows don't matter. The message belongs to SQLite's
// allocator, so it is copied into `error` before sqlite3_free, which accepts null.
bool exec(sqlite3* db, const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    if (error) *error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

// Call this before anything else runs on the connection: sqlite3_errmsg describes only the latest
// call.
void setError(sqlite3* db, std::string* error) {
    if (error) *error = sqlite3_errmsg(db);
}

// Only these say the file's content is bad. Anything else (no access, a full disk or a
// file-size limit that keeps the shared-memory file from being made, a lock) is about
// the way in, and a read-only way may still read every record.
bool isContentFailure(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A failed open can still leave a handle in `*db`, so the caller closes it in either case. The
// handle is null when SQLite could not even allocate it, and then the text comes from the code
// alone.
int openConnection(const char* name, int flags, sqlite3** db, std::string* why) {
    int rc = sqlite3_open_v2(name, db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        *why = *db ? sqlite3_errmsg(*db) : sqlite3_errstr(rc);
        return rc;
    }
    sqlite3_extended_result_codes(*db, 1);
    // Another connection may hold a lock for a moment, so a blocked call retries for up to 2000 ms
    // before it gives SQLITE_BUSY.
    sqlite3_busy_timeout(*db, 2000);
    sqlite3_commit_hook(*db, &countCommit, nullptr);
    return SQLITE_OK;
}

// SQLITE_OK when every page of the file reads as a sound database; `hasTable` tells
// whether it holds the records table yet.
int check(sqlite3* db, bool* hasTable, std::string* why) {
    {
        Statement st(db, "PRAGMA quick_check");
        // SQLite opens files lazily, so a file that is no database can pass openConnection and
        // fail only here, already while the statement is prepared.
        int rc = st.ok() ? sqlite3_step(st.get()) : sqlite3_errcode(db);
        if (rc != SQLITE_ROW) {
            *why = sqlite3_errmsg(db);
            // Finishing without a row means no verdict was given, which counts as corrupt rather
            // than as a pass.
            return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
        }
        const unsigned char* verdict = sqlite3_column_text(st.get(), 0);
        std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
        if (text != "ok") {
            // The verdict lists every fault, one a line, after a heading: the first fault is enough.
            std::string first;
            size_t start = 0;
            // For "*** in database main ***\nPage 3 ..." the first line ends at 24 and is skipped
            // as a heading, so the next begins at 25 and is kept. On the last line find gives
            // npos, min cuts it to the text's size, and start moves past the end, which stops the
            // loop.
            while (first.empty() && start < text.size()) {
                size_t end = std::min(text.find('\n', start), text.size());
                std::string line = text.substr(start, end - start);
                if (line.rfind("***", 0) != 0) first = line;
                start = end + 1;
            }
            *why = std::string(sqlite3_errstr(SQLITE_CORRUPT)) + " (" + first + ")";
            return SQLITE_CORRUPT;
        }
    }
    // No row is a good answer too: an empty but valid database passes with `hasTable` false.
    Statement st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'records'");
    int rc = st.ok() ? sqlite3_step(st.get()) : sqlite3_errcode(db);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        *why = sqlite3_errmsg(db);
        return rc;
    }
    *hasTable = rc == SQLITE_ROW;
    return SQLITE_OK;
}

// WAL keeps committed records intact when the program dies mid-write; FULL
// syncs the log on every commit so they also survive the machine going down.
int setUp(sqlite3* db, std::string* why) {
    // The journal mode stays in the file, but synchronous belongs to the connection, so this has
    // to run on each writable connection and not just on a new file. IF NOT EXISTS makes repeating
    // it harmless. The primary key is also the conflict target that writeAll's upsert names.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS records ("
        " store TEXT NOT NULL,"
        " type INTEGER NOT NULL,"
        " text TEXT NOT NULL,"
        " PRIMARY KEY (store, type)) WITHOUT ROWID;";
    return exec(db, setup, why) ? SQLITE_OK : sqlite3_extended_errcode(db);
}

// The path as the path part of a file: URI.
std::string uriPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Left bare, '?' or '#' would end the path and '%' would start an escape; '#' (0x23) becomes
    // "%23". The bytes are unsigned so that c >> 4 stays within 0 to 15 for non-ASCII names.
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::string RecordDatabase::pathIn(const std::string& userDataDir) {
    return (std::filesystem::path(userDataDir) / kFileName).string();
}

std::string RecordDatabase::defaultPath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls through to HOME, and without HOME the path
    // starts in the current directory.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "hopa" / kFileName).string();
}

std::unique_ptr<RecordDatabase> RecordDatabase::open(const std::string& path, std::string* error, Status* status) {
    return openFile(path, true, true, error, status);
}

std::unique_ptr<RecordDatabase> RecordDatabase::openExisting(const std::string& path, std::string* error,
                                                             Status* status) {
    return openFile(path, false, true, error, status);
}

std::unique_ptr<RecordDatabase> RecordDatabase::openForReading(const std::string& path, std::string* error,
                                                               Status* status) {
    return openFile(path, false, false, error, status);
}

std::unique_ptr<RecordDatabase> RecordDatabase::openFile(const std::string& path, bool create, bool setUpFile,
                                                         std::string* error, Status* status) {
    auto fail = [&](Status why, const std::string& reason) {
        if (status) *status = why;
        if (error) *error = reason;
        return nullptr;
    };
    if (status) *status = Status::Opened;
    std::error_code ec;
    std::filesystem::file_status st = std::filesystem::status(path, ec);
    // Tested before `ec`, because a missing file can set `ec` as well and would otherwise be
    // reported as damaged.
    if (st.type() == std::filesystem::file_type::not_found) {
        if (!create) return fail(Status::Missing, "no database yet");
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        // An error here is not examined: if the folder is still missing, the open below fails and
        // gives the reason.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        sqlite3* db = nullptr;
        std::string why;
        int rc = openConnection(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db, &why);
        if (rc == SQLITE_OK) rc = setUp(db, &why);
        if (rc != SQLITE_OK) {
            // Runs also when the open itself failed; closing a null handle does nothing.
            sqlite3_close(db);
            return fail(Status::Missing, why);
        }
        return std::unique_ptr<RecordDatabase>(new RecordDatabase(db, path, true));
    }
    // A place that can't even be looked at may still hold someone's records.
    if (ec) return fail(Status::Damaged, ec.message());
    if (st.type() == std::filesystem::file_type::directory) return fail(Status::Damaged, "a folder, not a file");
    if (st.type() != std::filesystem::file_type::regular) return fail(Status::Damaged, "not a regular file");

    // Read the file before anything writes to it. Without write access, fall back to a
    // read-only connection, and last to an immutable one: in a folder that can't be written,
    // a WAL database without its -shm file opens no other way.
    struct Attempt {
        std::string name;
        int flags;
    };
    // None of these flags include SQLITE_OPEN_CREATE, so a file that vanishes after the status
    // test is not made anew. With immutable=1 SQLite takes no locks and ignores any write-ahead
    // log, which is why it comes last.
    const Attempt attempts[] = {
        {path, SQLITE_OPEN_READWRITE},
        {path, SQLITE_OPEN_READONLY},
        {"file:" + uriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    std::string firstWhy;
    for (const Attempt& attempt : attempts) {
        sqlite3* db = nullptr;
        std::string why;
        bool hasTable = false;
        int rc = openConnection(attempt.name.c_str(), attempt.flags, &db, &why);
        if (rc == SQLITE_OK) rc = check(db, &hasTable, &why);
        // Asks the connection rather than the flags, since SQLite may grant a read-write request
        // on a protected file as read-only. Set-up comes after check, so a file with bad content
        // is not written to. If set-up fails, the loop goes on to the read-only attempts.
        if (rc == SQLITE_OK && setUpFile && !sqlite3_db_readonly(db, "main")) {
            rc = setUp(db, &why);
            hasTable = true;
        }
        if (rc == SQLITE_OK) return std::unique_ptr<RecordDatabase>(new RecordDatabase(db, path, hasTable));
        sqlite3_close(db);
        // The first reason is the one reported at the end, since later attempts are only
        // fallbacks.
        if (firstWhy.empty()) firstWhy = why;
        if (isContentFailure(rc)) return fail(Status::Damaged, why);
    }
    return fail(Status::Damaged, firstWhy);
}

// Takes over the handle. sqlite3_db_readonly answers 1 for read-only, 0 for writable and -1 for an
// unknown name, hence the comparison with 1.
RecordDatabase::RecordDatabase(sqlite3* db, std::string path, bool hasTable)
    : db_(db), path_(std::move(path)), readOnly_(sqlite3_db_readonly(db, "main") == 1), hasTable_(hasTable) {}

std::uint64_t RecordDatabase::commits() { return g_commits.load(std::memory_order_relaxed); }

// sqlite3_close refuses while statements are unfinalized; each Statement here is local to a
// method, so none is left by now.
RecordDatabase::~RecordDatabase() { sqlite3_close(db_); }

bool RecordDatabase::write(const std::string& store, std::uint32_t type, const std::string& text, std::string* error) {
    return writeRemoving(store, type, text, {}, error);
}

bool RecordDatabase::writeRemoving(const std::string& store, std::uint32_t type, const std::string& text,
                                   const std::vector<std::string>& removedStores, std::string* error) {
    return writeAll({RecordWrite{store, type, text}}, removedStores, error);
}

bool RecordDatabase::writeAll(const std::vector<RecordWrite>& writes, const std::vector<std::string>& removedStores,
                              std::string* error) {
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before any change.
    // If it fails, no transaction is open and there is nothing to roll back.
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
    bool done = true;
    // Removals go before the writes, so a store named in both ends up with just the new records.
    for (const std::string& removed : removedStores) {
        done = deleteStore(removed);
        if (!done) {
            setError(db_, error);
            break;
        }
    }
    if (done && !writes.empty()) {
        Statement st(db_,
                     "INSERT INTO records (store, type, text) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (store, type) DO UPDATE SET text = excluded.text");
        done = st.ok();
        for (size_t i = 0; done && i < writes.size(); ++i) {
            const RecordWrite& w = writes[i];
            // A statement that has been stepped must be reset before it takes new values; on the
            // first round this does nothing.
            sqlite3_reset(st.get());
            sqlite3_bind_text(st.get(), 1, w.store.data(), static_cast<int>(w.store.size()), SQLITE_TRANSIENT);
            // Bound as 64 bits because a type such as 4000000000 does not fit a signed 32-bit
            // integer.
            sqlite3_bind_int64(st.get(), 2, w.type);
            sqlite3_bind_text(st.get(), 3, w.text.data(), static_cast<int>(w.text.size()), SQLITE_TRANSIENT);
            done = sqlite3_step(st.get()) == SQLITE_DONE;
        }
        // The reason is taken here, before the ROLLBACK below replaces it on the connection.
        if (!done) setError(db_, error);
    }
    if (done && exec(db_, "COMMIT", error)) return true;
    // Also reached when COMMIT fails, which can leave the transaction open and would block the
    // next BEGIN. Its own error is dropped to keep the first reason.
    exec(db_, "ROLLBACK", nullptr);
    return false;
}

bool RecordDatabase::tableThere() {
    if (hasTable_) return true;
    Statement st(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'records'");
    // Only a positive answer is kept, so a reader opened before the table was made finds it on a
    // later call.
    hasTable_ = st.ok() && sqlite3_step(st.get()) == SQLITE_ROW;
    return hasTable_;
}

std::optional<std::string> RecordDatabase::read(const std::string& store, std::uint32_t type, std::string* error) {
    if (!tableThere()) return std::nullopt;
    Statement st(db_, "SELECT text FROM records WHERE store = ?1 AND type = ?2");
    if (!st.ok()) {
        setError(db_, error);
        return std::nullopt;
    }
    sqlite3_bind_text(st.get(), 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.get(), 2, type);
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        // The text is fetched before its byte count, so that the count is that of the UTF-8 form.
        const unsigned char* p = sqlite3_column_text(st.get(), 0);
        int n = sqlite3_column_bytes(st.get(), 0);
        return std::string(reinterpret_cast<const char*>(p ? p : reinterpret_cast<const unsigned char*>("")),
                           static_cast<size_t>(n));
    }
    // SQLITE_DONE means no such record and leaves `error` untouched; a caller that tells the two
    // cases apart must pass in an empty string.
    if (rc != SQLITE_DONE) setError(db_, error);
    return std::nullopt;
}

bool RecordDatabase::deleteStore(const std::string& store) {
    Statement st(db_, "DELETE FROM records WHERE store = ?1");
    if (!st.ok()) return false;
    sqlite3_bind_text(st.get(), 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
    // DELETE also ends in SQLITE_DONE when no row matched, so removing an unknown store succeeds.
    return sqlite3_step(st.get()) == SQLITE_DONE;
}

bool RecordDatabase::removeStore(const std::string& store, std::string* error) {
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
    bool done = deleteStore(store);
    if (!done) setError(db_, error);
    if (done && exec(db_, "COMMIT", error)) return true;
    exec(db_, "ROLLBACK", nullptr);
    return false;
}

bool RecordDatabase::hasStore(const std::string& store, std::string* error) {
    if (!tableThere()) return false;
    // store is the first column of the primary key, so this is a key lookup that stops at the
    // first match.
    Statement st(db_, "SELECT 1 FROM records WHERE store = ?1 LIMIT 1");
    if (!st.ok()) {
        setError(db_, error);
        return true;
    }
    sqlite3_bind_text(st.get(), 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    setError(db_, error);
    return true;
}

}  // namespace platform
