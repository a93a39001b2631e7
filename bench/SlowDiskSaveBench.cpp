// A frame's cost of a save on a slow disk: every sync of the database file takes 50 ms
// (a file-system shim under SQLite, as a disk under load does). Written on the frame, as the
// program once did, the frame pays every sync; queued for the writer thread, the frame pays
// the queueing and the telling of earlier outcomes only. Between two frames that save, the
// benchmark waits (untimed) until the last save is on disk.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/store/RecordDatabase.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace {

namespace fs = std::filesystem;

// --- a file system whose syncs are slow ------------------------------------------------

std::atomic<int> g_syncDelayMs{0};
sqlite3_vfs* g_real = nullptr;

struct SlowFile {
    sqlite3_file base;
    sqlite3_file* real;  // right behind this struct
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<SlowFile*>(f)->real; }

int slowClose(sqlite3_file* f) {
    int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
    return rc;
}
int slowRead(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    return realOf(f)->pMethods->xRead(realOf(f), p, n, at);
}
int slowWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    return realOf(f)->pMethods->xWrite(realOf(f), p, n, at);
}
int slowTruncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int slowSync(sqlite3_file* f, int flags) {
    if (int ms = g_syncDelayMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int slowFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int slowLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int slowUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int slowCheckReserved(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int slowFileControl(sqlite3_file* f, int op, void* arg) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int slowSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int slowDevice(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int slowShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int slowShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void slowShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int slowShmUnmap(sqlite3_file* f, int remove) { return realOf(f)->pMethods->xShmUnmap(realOf(f), remove); }
int slowFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return realOf(f)->pMethods->xFetch(realOf(f), at, n, out);
}
int slowUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return realOf(f)->pMethods->xUnfetch(realOf(f), at, p); }

const sqlite3_io_methods kSlowMethods = {
    3,           slowClose,      slowRead,          slowWrite,       slowTruncate,   slowSync,   slowFileSize,
    slowLock,    slowUnlock,     slowCheckReserved, slowFileControl, slowSectorSize, slowDevice, slowShmMap,
    slowShmLock, slowShmBarrier, slowShmUnmap,      slowFetch,       slowUnfetch,
};

int slowOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* slow = reinterpret_cast<SlowFile*>(f);
    slow->real = reinterpret_cast<sqlite3_file*>(slow + 1);
    std::memset(slow->real, 0, static_cast<size_t>(g_real->szOsFile));
    int rc = g_real->xOpen(g_real, name, slow->real, flags, outFlags);
    // Without methods SQLite calls no xClose: the real file then has none either.
    slow->base.pMethods = slow->real->pMethods ? &kSlowMethods : nullptr;
    return rc;
}

/// Makes the slow file system the default one, for every connection opened afterwards.
void installSlowDisk() {
    static sqlite3_vfs slow;
    if (g_real) return;
    g_real = sqlite3_vfs_find(nullptr);
    slow = *g_real;
    slow.zName = "slow-sync";
    slow.szOsFile = static_cast<int>(sizeof(SlowFile)) + g_real->szOsFile;
    slow.xOpen = slowOpen;
    sqlite3_vfs_register(&slow, 1);
}

fs::path scratch(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("hopa-slow-disk-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<platform::RecordWrite> profileRecords(int round) {
    std::vector<platform::RecordWrite> writes;
    for (unsigned type = 0; type < 40; ++type)
        writes.push_back({"settings0", type,
                          "<data round=\"" + std::to_string(round) + "\" pad=\"" +
                              std::string(600, char('a' + type % 26)) + "\"/>"});
    return writes;
}

constexpr int kSyncMs = 50;

// Before: the frame writes the 40 records in one transaction itself and waits for the sync.
void BM_SlowDiskSave_WrittenOnTheFrame(benchmark::State& state) {
    installSlowDisk();
    fs::path dir = scratch("frame");
    auto db = platform::RecordDatabase::open((dir / "records.db").string());
    if (!db) {
        state.SkipWithError("no database");
        return;
    }
    g_syncDelayMs = kSyncMs;
    int round = 0;
    for (auto _ : state)
        if (!db->writeAll(profileRecords(++round), {})) state.SkipWithError("the write failed");
    g_syncDelayMs = 0;
    db.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_SlowDiskSave_WrittenOnTheFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// After: the frame queues the same transaction for the writer thread and tells the outcomes
// that have arrived; the sync happens off the frame.
void BM_SlowDiskSave_QueuedForTheWriter(benchmark::State& state) {
    installSlowDisk();
    platform::LogSink::setConsoleEcho(false);
    sdk::core::SingleInstances::dropAllForTesting();
    fs::path dir = scratch("queued");
    auto& medium = sdk::managers::PlayerInteractionMgr::GetInstance();
    medium.setRecordDatabasePath((dir / "records.db").string());
    medium.prepareRecords();
    medium.SaveRecords(profileRecords(0));
    medium.finishSaves();
    g_syncDelayMs = kSyncMs;
    int round = 0, failed = 0;
    for (auto _ : state) {
        medium.SaveRecords(profileRecords(++round), {}, [&failed](bool written) { failed += written ? 0 : 1; });
        medium.deliverSaves();
        state.PauseTiming();
        medium.finishSaves();
        state.ResumeTiming();
    }
    g_syncDelayMs = 0;
    if (failed) state.SkipWithError("a save failed");
    sdk::core::SingleInstances::dropAllForTesting();
    platform::LogSink::setConsoleEcho(true);
    fs::remove_all(dir);
}
// A fixed count: each untimed wait between two saves takes a sync.
BENCHMARK(BM_SlowDiskSave_QueuedForTheWriter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace
