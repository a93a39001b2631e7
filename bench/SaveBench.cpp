// Saving a profile of 40 records (its record, its inventory and 38 locations', each with
// a few items), all changed, as a location close writes them: through the game's records
// and the record manager in one transaction, beside the raw one-transaction write of the
// same 40 texts with the same journal and sync settings. Both on the same disk, one run.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/store/RecordDatabase.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/OpenLocations.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace {

namespace fs = std::filesystem;
using puzzleAdventure::data::FullSave;
using puzzleAdventure::data::LocationData;
using puzzleAdventure::data::OpenLocations;

// With the two records that belong to no single location, these make the 40 records, stored under
// types 0 to 39. The checks below count 2 + kLocations.
constexpr int kLocations = 38;
constexpr int kItems = 6;

// The process id in the name keeps two runs at the same time apart. A leftover directory of that
// name is emptied first, so the database starts out absent; the caller removes the directory when
// done.
fs::path scratch(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("hopa-save-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

/// The profile with every location and item record made.
struct Profile {
    Profile() : save(FullSave::MODE_FULL, 0, false) {
        save.load();
        for (int i = 0; i < kLocations; ++i) {
            std::string id = "room" + std::to_string(i);
            ids.push_back(id);
            // The factory passed along makes the record on this first request. The pointer is kept
            // in rooms, so change() needs no second lookup of the location.
            LocationData* room = save.getLocationData(id, [] { return std::make_unique<LocationData>(); });
            for (int k = 0; k < kItems; ++k)
                room->getItemData(id + ".item" + std::to_string(k),
                                  [] { return std::make_unique<puzzleAdventure::data::ItemData>(); });
            rooms.push_back(room);
        }
    }
    /// Changes every record, so that each one is written.
    void change(int round) {
        // The game time differs in every round, while the flags follow its parity: round 1 sets
        // them false, round 2 true, round 3 false again. Successive calls must therefore pass
        // rounds of different parity, or the location and item flags stay as they were.
        save.setGameTime(round);
        for (size_t i = 0; i < rooms.size(); ++i) {
            rooms[i]->setVisited(round % 2 == 0);
            // The null factory relies on the constructor having made this item already, so the id
            // must be built exactly as it is there.
            for (int k = 0; k < kItems; ++k)
                static_cast<puzzleAdventure::data::ItemData&>(
                    rooms[i]->getItemData(ids[i] + ".item" + std::to_string(k), nullptr))
                    .setFound(round % 2 == 0);
        }
        // A static list that outlives the profile, which is why both users of Profile reset it
        // once the profile is gone.
        OpenLocations::locationsToSave = ids;
    }
    FullSave save;
    // Runs parallel to rooms: ids[i] is the id of rooms[i].
    std::vector<std::string> ids;
    std::vector<LocationData*> rooms;
};

void BM_ProfileSave40Records_GameRecords(benchmark::State& state) {
    platform::LogSink::setConsoleEcho(false);
    // The library may call this function several times while it settles the iteration count, and
    // profileTexts() builds a profile with the same ids in the same process, so each run begins by
    // clearing the shared state.
    sdk::core::SingleInstances::dropAllForTesting();
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    fs::path dir = scratch("game");
    sdk::managers::PlayerInteractionMgr::GetInstance().setRecordDatabasePath((dir / "records.db").string());
    {
        // This scope ends the profile before the single instances are dropped and the directory is
        // removed.
        Profile profile;
        int round = 0;
        profile.change(++round);
        profile.save.saveDataAndOpenDialogs();  // the database made, the first texts stored
        auto& medium = sdk::managers::PlayerInteractionMgr::GetInstance();
        // Waits for the first save too, so that the first timed iteration does not pay for it.
        medium.finishSaves();
        for (auto _ : state) {
            state.PauseTiming();
            // Making the changes is left out of the time; only the save and the wait for it count.
            profile.change(++round);
            state.ResumeTiming();
            // The whole save, its sync on the writer thread included.
            profile.save.saveDataAndOpenDialogs();
            medium.finishSaves();
        }
        // Reads the records back from the file through a connection of its own. If it cannot be
        // opened, stored stays 0 and the benchmark reports an error.
        auto db = platform::RecordDatabase::openExisting((dir / "records.db").string());
        int stored = 0;
        for (unsigned type = 0; db && type < 2 + kLocations; ++type) stored += db->read("settings0", type) ? 1 : 0;
        state.counters["records"] = stored;
        if (stored != 2 + kLocations) state.SkipWithError("not every record was stored");
        profile.save.destroy();
    }
    OpenLocations::reset();
    sdk::core::SingleInstances::dropAllForTesting();
    platform::LogSink::setConsoleEcho(true);
    fs::remove_all(dir);
}
BENCHMARK(BM_ProfileSave40Records_GameRecords)->Unit(benchmark::kMillisecond);

/// The 40 texts the game stores for such a profile after two successive changes: the raw
/// write alternates them, as an unchanged text would cost no page write at all.
std::vector<std::vector<platform::RecordWrite>> profileTexts() {
    platform::LogSink::setConsoleEcho(false);
    sdk::core::SingleInstances::dropAllForTesting();
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    fs::path dir = scratch("texts");
    sdk::managers::PlayerInteractionMgr::GetInstance().setRecordDatabasePath((dir / "records.db").string());
    std::vector<std::vector<platform::RecordWrite>> rounds;
    {
        Profile profile;
        // Rounds 1 and 2 differ in game time and in every flag, which gives two different sets of
        // texts.
        for (int round = 1; round <= 2; ++round) {
            profile.change(round);
            profile.save.saveDataAndOpenDialogs();
            // The save is written on another thread, so without this wait the read below could
            // find the texts of the round before, or none.
            sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
            auto db = platform::RecordDatabase::openExisting((dir / "records.db").string());
            std::vector<platform::RecordWrite> texts;
            // A record that is not found is left out, which makes the set shorter than 40; the raw
            // benchmark checks for that.
            for (unsigned type = 0; db && type < 2 + kLocations; ++type)
                if (auto text = db->read("settings0", type)) texts.push_back({"settings0", type, *text});
            rounds.push_back(std::move(texts));
        }
        profile.save.destroy();
    }
    OpenLocations::reset();
    sdk::core::SingleInstances::dropAllForTesting();
    platform::LogSink::setConsoleEcho(true);
    fs::remove_all(dir);
    return rounds;
}

void BM_ProfileSave40Records_RawOneTransaction(benchmark::State& state) {
    // The game's own save path runs here, before the timed loop, so its cost stays out of the raw
    // figure.
    const std::vector<std::vector<platform::RecordWrite>> rounds = profileTexts();
    fs::path dir = scratch("raw");
    sqlite3* db = nullptr;
    sqlite3_open((dir / "records.db").string().c_str(), &db);
    // In WAL mode with synchronous at FULL, each commit syncs the log. The primary key on store
    // and type is what the upsert below needs as its conflict target.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE records (store TEXT NOT NULL, type INTEGER NOT NULL, text TEXT NOT NULL,"
                 " PRIMARY KEY (store, type)) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* put = nullptr;
    // Prepared once and reused for every row: the first round inserts the rows, later rounds
    // update them in place.
    sqlite3_prepare_v2(db,
                       "INSERT INTO records (store, type, text) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (store, type) DO UPDATE SET text = excluded.text",
                       -1, &put, nullptr);
    auto writeAll = [&](const std::vector<platform::RecordWrite>& texts) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& t : texts) {
            // A statement that has been stepped must be reset before SQLite accepts new bindings.
            sqlite3_reset(put);
            // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so the texts
            // must stay alive and unchanged through the step. They do, as rounds lives until the
            // function ends.
            sqlite3_bind_text(put, 1, t.store.data(), static_cast<int>(t.store.size()), SQLITE_STATIC);
            sqlite3_bind_int64(put, 2, t.type);
            sqlite3_bind_text(put, 3, t.text.data(), static_cast<int>(t.text.size()), SQLITE_STATIC);
            sqlite3_step(put);
        }
        // The sync takes place inside COMMIT, so the timed loop includes it.
        return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // Set 0 is written untimed, then the loop increments first: it writes set 1, then 0, then 1,
    // so each write differs from what the table holds.
    size_t round = 0;
    writeAll(rounds[round]);
    for (auto _ : state)
        if (!writeAll(rounds[++round % 2])) state.SkipWithError("the write failed");
    state.counters["records"] = static_cast<double>(rounds[0].size());
    // With fewer than 40 texts in either set the two benchmarks would not compare the same work.
    if (rounds[0].size() != 2 + kLocations || rounds[1].size() != 2 + kLocations)
        state.SkipWithError("the game stored fewer records");
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // an unfinalized statement.
    sqlite3_finalize(put);
    sqlite3_close(db);
    fs::remove_all(dir);
}
BENCHMARK(BM_ProfileSave40Records_RawOneTransaction)->Unit(benchmark::kMillisecond);

}  // namespace
