#include "platform/store/RecordDatabase.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

const char* kFileName = "records.db";

// Prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

bool exec(sqlite3* db, const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    if (error) *error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

void setError(sqlite3* db, std::string* error) {
    if (error) *error = sqlite3_errmsg(db);
}

}  // namespace

std::string RecordDatabase::pathIn(const std::string& userDataDir) {
    return (std::filesystem::path(userDataDir) / kFileName).string();
}

std::string RecordDatabase::defaultPath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "hopa" / kFileName).string();
}

std::unique_ptr<RecordDatabase> RecordDatabase::open(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    // WAL keeps committed records intact when the program dies mid-write; FULL
    // syncs the log on every commit so they also survive the machine going down.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS records ("
        " store TEXT NOT NULL,"
        " type INTEGER NOT NULL,"
        " text TEXT NOT NULL,"
        " PRIMARY KEY (store, type)) WITHOUT ROWID;";
    if (!exec(db, setup, error)) {
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<RecordDatabase>(new RecordDatabase(db, path));
}

RecordDatabase::RecordDatabase(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

RecordDatabase::~RecordDatabase() { sqlite3_close(db_); }

bool RecordDatabase::write(const std::string& store, std::uint32_t type, const std::string& text, std::string* error) {
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
    bool done = false;
    {
        Statement st(db_, "INSERT INTO records (store, type, text) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (store, type) DO UPDATE SET text = excluded.text");
        if (st.ok()) {
            sqlite3_bind_text(st.get(), 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st.get(), 2, type);
            sqlite3_bind_text(st.get(), 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            done = sqlite3_step(st.get()) == SQLITE_DONE;
        }
        if (!done) setError(db_, error);
    }
    if (done && exec(db_, "COMMIT", error)) return true;
    exec(db_, "ROLLBACK", nullptr);
    return false;
}

std::optional<std::string> RecordDatabase::read(const std::string& store, std::uint32_t type, std::string* error) {
    Statement st(db_, "SELECT text FROM records WHERE store = ?1 AND type = ?2");
    if (!st.ok()) {
        setError(db_, error);
        return std::nullopt;
    }
    sqlite3_bind_text(st.get(), 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st.get(), 2, type);
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        const unsigned char* p = sqlite3_column_text(st.get(), 0);
        int n = sqlite3_column_bytes(st.get(), 0);
        return std::string(reinterpret_cast<const char*>(p ? p : reinterpret_cast<const unsigned char*>("")),
                           static_cast<size_t>(n));
    }
    if (rc != SQLITE_DONE) setError(db_, error);
    return std::nullopt;
}

bool RecordDatabase::removeStore(const std::string& store, std::string* error) {
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
    bool done = false;
    {
        Statement st(db_, "DELETE FROM records WHERE store = ?1");
        if (st.ok()) {
            sqlite3_bind_text(st.get(), 1, store.data(), static_cast<int>(store.size()), SQLITE_TRANSIENT);
            done = sqlite3_step(st.get()) == SQLITE_DONE;
        }
        if (!done) setError(db_, error);
    }
    if (done && exec(db_, "COMMIT", error)) return true;
    exec(db_, "ROLLBACK", nullptr);
    return false;
}

}  // namespace platform
