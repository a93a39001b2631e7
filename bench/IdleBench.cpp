// The cost of idle play on the real start screen and in the game: a second of game time as
// the window's loop runs it (25 frame ticks, the timers due, a frame drawn only when the
// picture changed), once the sample content has started on fresh user data and the menu shows.
// Counters: frames drawn per second of idle play.
// BM_IdleSecondOnStartScreen:
//   still:     the menu's background animations stopped, nothing on screen moves
//   animated:  the menu as it plays, its background animations running
// BM_IdleSecondInRoom, a new game's first room (the hallway, its loops, leaves and sparkles):
//   paused:    under the pause screen, once its fade-in and the blur's have ended; nothing
//              on screen moves, so no frame should be drawn
//   playing:   the room as it plays, for comparison
// A variant that cannot reach the menu or the room reports an error.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "SampleGame.h"
#include "puzzleAdventure/tools/Auxx.h"

namespace {

using bench::kMenu;
using bench::StartedGame;

/// Frames drawn in each second of game time, as the window's loop runs it.
void measureIdleSeconds(benchmark::State& state, platform::Runtime& runtime) {
    runtime.runFrames(5);
    runtime.presentFrame();
    const std::uint64_t shownBefore = runtime.framesShown();
    for (auto _ : state) {
        for (int frame = 0; frame < 25; ++frame) {
            runtime.runFrames(1);
            runtime.presentFrame();
        }
    }
    state.counters["frames_drawn_per_s"] =
        benchmark::Counter(double(runtime.framesShown() - shownBefore) / double(state.iterations()));
}

void BM_IdleSecondOnStartScreen(benchmark::State& state) {
    const bool still = state.range(0) == 0;
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-idle-bench");
    platform::Runtime& runtime = game.runtime();
    if (!game.reachMenu()) {
        state.SkipWithError("the start screen did not show");
        return;
    }
    if (still) {
        auto anim = runtime.stage().findByPath(std::string(kMenu) + ".bkgAnim");
        if (!anim) {
            state.SkipWithError("the start screen has no background animations");
            return;
        }
        puzzleAdventure::tools::Auxx::setAllChildrenStoped(anim.get(), true);
    }
    measureIdleSeconds(state, runtime);
}
BENCHMARK(BM_IdleSecondOnStartScreen)->Arg(0)->Arg(1)->ArgName("animated")->Unit(benchmark::kMillisecond);

void BM_IdleSecondInRoom(benchmark::State& state) {
    const bool paused = state.range(0) == 0;
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-idle-room-bench");
    if (!game.reachMenu() || !game.reachRoom()) {
        state.SkipWithError("the game's first room did not show");
        return;
    }
    if (paused) {
        game.pause();
        if (!game.runtime().stage().findByPath("root.game.PauseScreen")) {
            state.SkipWithError("the pause screen did not show");
            return;
        }
    }
    measureIdleSeconds(state, game.runtime());
}
BENCHMARK(BM_IdleSecondInRoom)->Arg(0)->Arg(1)->ArgName("playing")->Unit(benchmark::kMillisecond);

}  // namespace
