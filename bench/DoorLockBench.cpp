// The door lock minigame's frame, open over the cable car in the real game (sample content,
// fresh user data, a fake clock): the grid, the seven pieces on their start cells, the goal, the
// bolt and the way back. Per iteration the game's frame tick runs and the lock's scene is drawn
// into a layout-sized frame; once at rest, once with a piece carried (a pointer move each
// frame); beside it, the same picture drawn with cairo alone (its floor: the shapes filled and
// stroked anew, the numbers laid out once beforehand). The target is at most 1.3 times the floor.
// The drop's work (snap, overlap test, grid rebuild, win test) is bounded by the seven pieces
// of at most four squares: `BM_DoorLockDrop` times a whole press, move and release.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockLayout.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockMG.h"
#include "puzzleAdventure/minigames/doorLock/Figure.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace lock = puzzleAdventure::minigames::doorLock;

// Where the art stands the picture in its scene, and its scale.
constexpr double kPictureX = 202, kPictureY = 40, kPictureScale = 0.8;

struct OpenLock {
    std::shared_ptr<platform::DisplayObject> scene;
    std::shared_ptr<lock::DoorLockMG> minigame;
};

/// The game on the door lock: its scene clip and the minigame, or nulls when it does not get there.
OpenLock openLock(StartedGame& game) {
    bench::Opening o;
    o.id = "mgDoorLock";
    auto open = bench::openMinigame(game, o);
    return {open.scene, open.as<lock::DoorLockMG>()};
}

// The stage point of a piece's first square, where a player takes it.
platform::Point grip(const lock::Figure& figure) {
    const auto& square = figure.aSquare.front();
    return figure.content->localToGlobal(
        {lock::SIZE_SQUARE * (square[1] + 0.5), lock::SIZE_SQUARE * (square[0] + 0.5)});
}

void frames(benchmark::State& state, bool carrying) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-door-lock-bench");
    OpenLock open = openLock(game);
    if (!open.scene || !open.minigame || open.minigame->getFigures().size() != 7u) {
        state.SkipWithError("the door lock did not open");
        return;
    }
    auto& input = game.runtime().input();
    platform::Point at{};
    if (carrying) {
        // Piece 3 taken up: from then on every frame moves it.
        at = grip(*open.minigame->getFigures()[2]);
        input.pointerMove(at.x, at.y);
        game.runtime().runFrames(1);
        input.pointerDown(at.x, at.y);
        game.runtime().runFrames(1);
        if (!open.minigame->isDragging()) {
            state.SkipWithError("the piece was not taken up");
            return;
        }
    }
    int step = 0;
    bench::timeFrames(state, game, *open.scene, [&] {
        if (carrying) {
            const double dx = 40 * std::sin(++step * 0.1);
            input.pointerMove(at.x + 100 + dx, at.y + 60);
        }
    });
    if (carrying) input.pointerUp(at.x, at.y);
}

void BM_DoorLockFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_DoorLockFrame_carrying(benchmark::State& state) { frames(state, true); }

// A whole drop, the heaviest a player makes: piece 1 moved by a cell and back, each time
// snapped, tested against the other pieces' squares, the grid rebuilt and the win tested.
void BM_DoorLockDrop(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-door-lock-drop-bench");
    OpenLock open = openLock(game);
    if (!open.minigame || open.minigame->getFigures().size() != 7u) {
        state.SkipWithError("the door lock did not open");
        return;
    }
    auto& input = game.runtime().input();
    const auto& figure = *open.minigame->getFigures()[0];
    bool out = false;
    for (auto _ : state) {
        const platform::Point from = grip(figure);
        const double dy = (out ? -1 : 1) * lock::SIZE_SQUARE * kPictureScale;
        input.pointerMove(from.x, from.y);
        input.pointerDown(from.x, from.y);
        input.pointerMove(from.x, from.y + dy);
        input.pointerUp(from.x, from.y + dy);
        out = !out;
        benchmark::DoNotOptimize(open.minigame->getField());
    }
    state.counters["row"] = figure.currentY;
}

// The lock's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32; the picture at four fifths).
class RawLock {
public:
    RawLock() {
        for (int i = 0; i < lock::FIGURES; ++i) {
            pieceNumbers_.push_back(c_.label(std::to_string(i + 1), 40, true, lock::SIZE_SQUARE));
            goalNumbers_.push_back(c_.label(std::to_string(i + 1), 14, true, 28));
        }
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        cairo_translate(cr, -128, -32);
        cairo_translate(cr, kPictureX, kPictureY);
        cairo_scale(cr, kPictureScale, kPictureScale);
        const double fx = lock::FIELD_X, fy = lock::FIELD_Y, side = lock::SIZE_SQUARE;
        // The case, its cells (the three lower ones lighter) and the line above them.
        roundRect(cr, fx - 24, fy - 24, lock::COLUMNS * side + 48, lock::ROWS * side + 48, 18);
        fillStroke(cr, 0x6b5a3e, 0x2a2218, 4);
        for (int r = 0; r < lock::ROWS; ++r)
            for (int c = 0; c < lock::COLUMNS; ++c) {
                cairo_rectangle(cr, fx + c * side, fy + r * side, side, side);
                fillStroke(cr, r >= lock::ROWS - 3 ? 0x4a4f57 : 0x2c3036, 0x15171a, 2);
            }
        cairo_rectangle(cr, fx, fy + (lock::ROWS - 3) * side - 2, lock::COLUMNS * side, 4);
        fill(cr, 0xf2c14e, 1);
        // The goal.
        const double small = 28, gx = 20, gy = fy + (lock::ROWS - 3) * side + 8;
        roundRect(cr, gx - 8, gy - 8, lock::COLUMNS * small + 16, 3 * small + 16, 8);
        fillStroke(cr, 0x2b2430, 0xf2c14e, 2);
        for (int i = 0; i < lock::FIGURES; ++i) {
            const auto& shape = lock::SHAPES[i];
            const auto& win = lock::WIN_POSITION[i];
            for (int k = 0; k < shape.count; ++k) {
                cairo_rectangle(cr, gx + (win[1] + shape.squares[k][1]) * small,
                                gy + (win[0] + shape.squares[k][0] - (lock::ROWS - 3)) * small, small, small);
                fillStroke(cr, kColours[i], 0x101010, 1);
            }
            show(cr, goalNumbers_[i], gx + (win[1] + shape.squares[0][1]) * small,
                 gy + (win[0] + shape.squares[0][0] - (lock::ROWS - 3)) * small + 4);
        }
        // The pieces on their start cells.
        for (int i = 0; i < lock::FIGURES; ++i) {
            const auto& shape = lock::SHAPES[i];
            const auto& start = lock::START_POSITION[i];
            const double px = fx + side * start.column, py = fy + side * start.row;
            for (int k = 0; k < shape.count; ++k) {
                roundRect(cr, px + shape.squares[k][1] * side + 2, py + shape.squares[k][0] * side + 2, side - 4,
                          side - 4, 6);
                fillStroke(cr, kColours[i], 0x101010, 3);
            }
            show(cr, pieceNumbers_[i], px + shape.squares[0][1] * side,
                 py + shape.squares[0][0] * side + side / 2 - 26);
        }
        // The bolt and the way back.
        roundRect(cr, fx + lock::COLUMNS * side + 2, fy + lock::ROWS * side / 2 - 18, 44, 36, 8);
        fillStroke(cr, 0xc9ced6, 0x2b2e33, 3);
        arrow(cr, -55, 527);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    static constexpr unsigned kColours[lock::FIGURES] = {0xc0392b, 0xd68910, 0x229954, 0x2471a3,
                                                         0x7d3c98, 0x17a589, 0xb03a6e};

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> pieceNumbers_, goalNumbers_;
};

void BM_DoorLockFrame_raw_cairo(benchmark::State& state) {
    RawLock raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_DoorLockFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorLockFrame_carrying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorLockFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorLockDrop)->Unit(benchmark::kMicrosecond);
