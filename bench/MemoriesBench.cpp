// The actress's memories' frame, open over the hill in the real game (sample content, fresh user
// data, the chapter started as the extras start it, a fake clock, the containers filled and the
// golden balls rolled in): the board, the chain's track, 40 balls (glow, symbol face, cover), the
// 40 waypoints, the two containers, the room's four stated items, the lever and the way back.
// Per iteration the game's frame tick runs and the scene is drawn into a layout-sized frame; once
// at rest, once with a click on a ball every frame (a cover opening or closing, pairs compared);
// beside it, the same picture drawn with cairo alone (its floor: the shapes filled and stroked
// anew, the texts laid out once beforehand). The target is at most 1.3 times the floor.
// The work that depends on the board is a pair's shift: at most 73 moves (the pair in cells 35
// and 39 of a full chain), each a three-step path; `BM_MemoriesWorstPair` measures that removal
// from its pick to its settle.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/Memories/Ball.h"
#include "Brimwald/script/minigames/Memories/MemoriesMG.h"
#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
using Brimwald::script::minigames::memories::MemoriesMG;

/// The chapter on the memories, playing: the minigame, or null when it does not get there.
std::shared_ptr<MemoriesMG> openMemories(StartedGame& game) {
    bench::Opening o;
    o.id = "mgMemories";
    o.from = bench::From::Chapter;
    o.arrange = [&game](const bench::Opened& open) {
        auto mg = open.as<MemoriesMG>();
        if (!mg) return false;
        mg->onFillContainersCheat();
        mg->onItemUsed("goldenBalls");
        game.runtime().advance(3000);
        return true;
    };
    return bench::openMinigame(game, o).as<MemoriesMG>();
}

void click(const MemoriesMG& mg, int n) {
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    mg.getBalls().at(static_cast<size_t>(n))->content()->dispatchEvent(click);
}

void frames(benchmark::State& state, bool clicking) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-memories-bench");
    auto mg = openMemories(game);
    auto scene = mg ? mg->getView()->content() : nullptr;
    if (!scene || mg->getBalls().size() != 40) {
        state.SkipWithError("the memories did not open");
        return;
    }
    int step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        // Balls 3 and 4 differ: the pair closes again and the next clicks start over.
        if (clicking) click(*mg, 3 + (step++ % 2));
    });
}

void BM_MemoriesFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_MemoriesFrame_clicking(benchmark::State& state) { frames(state, true); }

// The longest shift: the pair of symbol 10 in cells 35 and 39 of the full chain, picked, paused,
// removed with its 73 moves, settled and stored; replay gives the chain back for the next one.
// Only the frames from the removal to the settle are timed.
void BM_MemoriesWorstPair(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-memories-bench");
    auto mg = openMemories(game);
    if (!mg || mg->getBalls().size() != 40) {
        state.SkipWithError("the memories did not open");
        return;
    }
    int moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mg->replay();
        click(*mg, 35);
        click(*mg, 39);
        game.runtime().advance(960);
        state.ResumeTiming();
        while (mg->counter() == 0) game.runtime().runFrames(1);
        moves = mg->counter();
        while (mg->isAnimation()) game.runtime().runFrames(1);
    }
    state.counters["moves"] = moves;
}

// The memories' picture with cairo alone, in the room's coordinates (its room stands at the
// layout's window, 128, 32, of the scene drawn for 1280 x 800); the balls at rest, covered.
class RawMemories {
public:
    RawMemories() {
        for (const char* word : {"Find the pairs of memories", "Chisel", "Golden balls", "Back", "?"})
            words_.push_back(c_.label(word, 15, true, 130));
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        roundRect(cr, 20, 20, 984, 590, 18);
        fillStroke(cr, 0x3b2f3f, 0x1e1622, 4);
        show(cr, words_[0], 60, 34, 0xf2c14e);
        for (int row = 0; row < 4; ++row) {
            roundRect(cr, 170, 105 + 100 * row, 648, 10, 5);
            fill(cr, 0x7d6a84, 1);
        }
        for (int i = 0; i < 40; ++i) {
            const int row = i / 10, col = row % 2 ? 9 - i % 10 : i % 10;
            const double x = 170 + 72 * col, y = 110 + 100 * row;
            cairo_arc(cr, x, y - 40, 3, 0, 2 * M_PI);
            fill(cr, 0x7d6a84, 0.6);
            cairo_arc(cr, x, y, 28, 0, 2 * M_PI);
            fillStroke(cr, 0x9a9aa6, 0x2a2a30, 3);
            show(cr, words_[4], x - 65, y - 14, 0x3a3a44);
        }
        for (int i = 0; i < 2; ++i) {
            roundRect(cr, 330 + 150 * i, 520, 130, 60, 8);
            fillStroke(cr, 0x8a5a2b, 0xf2c14e, 2);
            show(cr, words_[1 + i], 330 + 150 * i, 540, 0xffffff);
        }
        arrow(cr, 40, 440);
        show(cr, words_[3], 20, 528);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> words_;
};

void BM_MemoriesFrame_raw_cairo(benchmark::State& state) {
    RawMemories raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_MemoriesFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriesFrame_clicking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriesFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriesWorstPair)->Unit(benchmark::kMillisecond);
