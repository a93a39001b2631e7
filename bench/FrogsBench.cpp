// The frogs minigame's frame, open over the office in the real game (sample content, fresh user
// data, a fake clock): the figures placed, the four frogs on their start cells, the board with
// its 144 cells, the targets, the arrows and the way back. Per iteration the game's frame tick
// runs and the scene is drawn into a layout-sized frame; beside it, the same picture with cairo
// alone (the shapes anew, the numbers laid out once). The target is at most 1.3 times the floor.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/frogs/FrogsLayout.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace frogs = puzzleAdventure::minigames::frogs;
namespace raw = bench::raw;

/// The game on the frogs, their figures placed: the scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObject> openFrogs(StartedGame& game) {
    bench::Opening o;
    o.id = "mgFrogs";
    o.fillContainers = true;
    return bench::openMinigame(game, o).scene;
}

void BM_FrogsFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-frogs-bench");
    auto scene = openFrogs(game);
    if (!scene) {
        state.SkipWithError("the frogs did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
}

// The frogs' picture with cairo alone, in the scene's coordinates.
class RawFrogs {
public:
    RawFrogs() {
        for (int i = 1; i <= 4; ++i) numbers_.push_back(c_.label(std::to_string(i), 20, true, 40));
        backCaption_ = c_.label("Back", 15, false, 90);
        double y = frogs::NEAR_ROW_Y;
        for (int r = frogs::CELL_COUNT_Y - 1; r >= 0; --r) {
            const double scale = std::pow(frogs::COEFFICIENT_OF_RESIZING, frogs::CELL_COUNT_Y - 1 - r);
            const double w = frogs::NEAR_ROW_WIDTH * scale;
            rows_[r] = {frogs::BOARD_CENTER_X - w / 2, y, w, scale};
            y -= frogs::NEAR_ROW_GAP * scale;
        }
    }

    void drawFrame() {
        static constexpr unsigned kColours[4] = {0xd0392b, 0xe5b718, 0x2e9e4f, 0x2f6fd0};
        cairo_t* cr = c_.begin();
        raw::dim(cr);
        cairo_translate(cr, -128 + frogs::ROOM_X, -32 + frogs::ROOM_Y);
        const Row &far = rows_[0], &near = rows_[11];
        const double padFar = far.w / 22 + 14, padNear = near.w / 22 + 14;
        raw::polygon(cr, {{far.x - padFar, far.y - 30 * far.scale},
                          {far.x + far.w + padFar, far.y - 30 * far.scale},
                          {near.x + near.w + padNear, near.y + 30},
                          {near.x - padNear, near.y + 30}});
        raw::fillStroke(cr, 0x5b4a36, 0x2b2118, 4);
        for (int r = 0; r < frogs::CELL_COUNT_Y; ++r) {
            const Row& row = rows_[r];
            const double cw = row.w / 11 - 4 * row.scale, ch = frogs::NEAR_ROW_GAP * row.scale - 4 * row.scale;
            for (int c = 0; c < frogs::CELL_COUNT_X; ++c) {
                bool busy = false;
                for (const auto& cell : frogs::BUSY_CELLS) busy |= cell.column == c && cell.row == r;
                cairo_rectangle(cr, row.x + row.w / 11 * c - cw / 2, row.y - ch + 6 * row.scale, cw, ch);
                raw::fill(cr, busy ? 0x222222 : ((c + r) % 2 ? 0x8fbf6a : 0x7aa95a));
            }
        }
        for (int i = 0; i < 4; ++i) {
            const auto [x, y, s] = point(frogs::FROGS_WIN[i]);
            raw::ellipse(cr, x - 26 * s, y - 34 * s, 52 * s, 36 * s);
            raw::stroke(cr, kColours[i], 5);
        }
        for (int i = 0; i < 4; ++i) {
            const auto [x, y, s] = point(frogs::FROGS_START[i]);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, s * 0.85, s * 0.85);
            raw::ellipse(cr, -26, -44, 52, 40);
            raw::fillStroke(cr, kColours[i], 0x1b1d20, 3);
            for (double ex : {-12.0, 12.0}) {
                raw::circle(cr, ex, -44, 8);
                raw::fillStroke(cr, 0xffffff, 0x1b1d20, 2);
                raw::circle(cr, ex, -44, 3);
                raw::fill(cr, 0x000000);
            }
            cairo_restore(cr);
            raw::show(cr, numbers_[i], x - 20, y - 34);
        }
        const double padX = 905, padY = 420, step = 78;
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : steps) {
            const double ax = padX + d[0] * step, ay = padY + d[1] * step;
            raw::circle(cr, ax, ay, 36);
            raw::fillStroke(cr, 0x3b3f45, 0x1b1d20, 3);
            raw::circle(cr, ax, ay, 38);
            raw::fill(cr, 0xffffff, 0.01);
            cairo_save(cr);
            cairo_translate(cr, ax, ay);
            cairo_rotate(cr, std::atan2(d[1], d[0]));
            raw::polygon(cr, {{32, 0}, {0, -28}, {0, -12}, {-30, -12}, {-30, 12}, {0, 12}, {0, 28}});
            raw::fillStroke(cr, 0xc8a96e, 0x1b1d20, 2);
            cairo_restore(cr);
        }
        raw::back(cr, 480, backCaption_);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    struct Row {
        double x, y, w, scale;
    };
    struct Point {
        double x, y, scale;
    };
    Point point(const frogs::Cell& cell) const {
        const Row& row = rows_[cell.row];
        return {row.x + row.w / 11 * cell.column, row.y, row.scale};
    }

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<raw::Label> numbers_;
    raw::Label backCaption_;
    Row rows_[frogs::CELL_COUNT_Y]{};
};

void BM_FrogsFrame_raw_cairo(benchmark::State& state) {
    RawFrogs picture;
    bench::timeFloor(state, [&] {
        picture.drawFrame();
        return picture.pixels();
    });
}

}  // namespace

BENCHMARK(BM_FrogsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrogsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
