// What a room change writes to the record database: a new game's hallway and study, left for
// each other as a location button does (the next pushed, the one left closed and autosaved),
// each change followed by 3 s of play for its package, its fades and the goals banner.
// Counters, the database's transactions (each one a sync of the file):
//   first_visit_commits:      the study's first visit, whose entry announces two goals on the
//                             banner, the second one 2.4 s later
//   commits_per_room_change:  every change after it; one is the whole room change
//   first_visit_longest_frame_ms, longest_frame_ms: the longest frame (its work, by the wall
//                             clock) of the study's first visit and of every change after it,
//                             the package's arrival and the opening's steps among them
// Time: a change and its 3 s of play on the fake clock.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "SampleGame.h"
#include "platform/store/RecordDatabase.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace {

using platform::RecordDatabase;

// 3 s of play, a frame at a time; answers the longest frame's work in ms.
double playTimingFrames(platform::Runtime& runtime) {
    double longest = 0;
    for (int frame = 0; frame < 75; ++frame) {
        const auto from = std::chrono::steady_clock::now();
        runtime.runFrames(1);
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
    }
    return longest;
}

void BM_RoomChange(benchmark::State& state) {
    bench::StartedGame game(std::filesystem::temp_directory_path() / "hopa-room-change-bench");
    if (!game.reachMenu() || !game.reachRoom()) {
        state.SkipWithError("the game's first room did not show");
        return;
    }
    const std::uint64_t beforeFirst = RecordDatabase::commits();
    if (!game.goTo("study")) {
        state.SkipWithError("the study could not be entered");
        return;
    }
    const double firstVisitLongest = playTimingFrames(game.runtime());
    // Counted once the writer thread has synced what the play queued.
    sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
    const std::uint64_t firstVisit = RecordDatabase::commits() - beforeFirst;
    const char* rooms[] = {"hallway", "study"};
    std::size_t next = 0;
    const std::uint64_t before = RecordDatabase::commits();
    double longest = 0;
    for (auto _ : state) {
        if (!game.goTo(rooms[next])) {
            state.SkipWithError("a room could not be entered");
            return;
        }
        next = 1 - next;
        longest = std::max(longest, playTimingFrames(game.runtime()));
    }
    sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
    state.counters["first_visit_commits"] = benchmark::Counter(double(firstVisit));
    state.counters["first_visit_longest_frame_ms"] = firstVisitLongest;
    state.counters["longest_frame_ms"] = longest;
    state.counters["commits_per_room_change"] =
        benchmark::Counter(double(RecordDatabase::commits() - before) / double(state.iterations()));
}
BENCHMARK(BM_RoomChange)->Unit(benchmark::kMillisecond);

}  // namespace
