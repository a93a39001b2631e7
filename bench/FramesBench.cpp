// The frames minigame's frame, open over the actress's second mind scene in the real game (sample
// content, fresh user data, a fake clock): the nine frames on their start cells under the board's
// mask, the twelve buttons, the column signs, the goal, the locked niche and the way back. Per
// iteration the game's frame tick runs and the scene is drawn into a layout-sized frame; beside it,
// the same picture drawn with cairo alone (its floor). The target is at most 1.3 times the floor.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "puzzleAdventure/minigames/frames/FramesLayout.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace fr = puzzleAdventure::minigames::frames;

constexpr unsigned kColours[3] = {0xc0392b, 0x229954, 0x2471a3};
constexpr const char* kLetters[3] = {"Q", "A", "K"};

std::shared_ptr<platform::DisplayObject> openFrames(StartedGame& game) {
    bench::Opening o;
    o.id = "mgFrames";
    return bench::openMinigame(game, o).scene;
}

void BM_FramesFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-frames-bench");
    auto scene = openFrames(game);
    if (!scene) {
        state.SkipWithError("the frames did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
}

// The frames' picture with cairo alone, in the scene's coordinates.
class RawFrames {
public:
    RawFrames() : p_(bench::kFrameWidth, bench::kFrameHeight) {
        for (const char* letter : kLetters) {
            big_.push_back(p_.label(letter, 56, true, fr::CELL));
            small_.push_back(p_.label(letter, 20, true, 40));
            sign_.push_back(p_.label(letter, 22, true, 80));
        }
        goal_ = p_.label("Goal", 16, false, 132, 0xf2c14e);
        locked_ = p_.label("Locked", 14, false, 120, 0xf2c14e);
        back_ = p_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        namespace P = bench::raw;
        cairo_t* cr = p_.begin();
        P::dim(cr);
        const double cell = fr::CELL, bx = fr::CONTAINER_X + cell, by = fr::CONTAINER_Y + cell;
        const double margin = (cell - fr::FRAME) / 2;
        P::roundRect(cr, bx - 80, by - 100, 3 * cell + 160, 3 * cell + 180, 14);
        P::fillStroke(cr, 0x3b2f3f, 0xc8a96e, 4);
        cairo_rectangle(cr, bx, by, 3 * cell, 3 * cell);
        P::fill(cr, 0x15121a);
        // The frames, cut to the board as the mask cuts them.
        cairo_save(cr);
        cairo_rectangle(cr, bx, by, 3 * cell, 3 * cell);
        cairo_clip(cr);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int state = fr::START_STATES[r][c];
                const double x = bx + c * cell, y = by + r * cell;
                P::roundRect(cr, x + margin, y + margin, fr::FRAME, fr::FRAME, 8);
                P::fillStroke(cr, kColours[(state - 1) % 3], 0xf4ecd8, 3);
                P::show(cr, big_[(state - 1) / 3], x, y + cell / 2 - 35);
            }
        cairo_restore(cr);
        // The buttons beside the lines, the column signs above them.
        for (int i = 0; i < 12; ++i) {
            const int kind = i / 3, line = i % 3;
            double x = 0, y = 0, w = 50, h = 60;
            if (kind == 0) x = bx - 60, y = by + line * cell + (cell - 60) / 2;
            if (kind == 1) x = bx + 3 * cell + 10, y = by + line * cell + (cell - 60) / 2;
            if (kind >= 2) w = 60, h = 50, x = bx + line * cell + (cell - 60) / 2;
            if (kind == 2) y = by - 60;
            if (kind == 3) y = by + 3 * cell + 10;
            P::roundRect(cr, x, y, w, h, 8);
            P::fillStroke(cr, 0x5a4a66, 0xc8a96e, 2);
            if (kind == 0) P::polygon(cr, {{6, 30}, {44, 6}, {44, 54}}, x, y);
            if (kind == 1) P::polygon(cr, {{44, 30}, {6, 6}, {6, 54}}, x, y);
            if (kind == 2) P::polygon(cr, {{30, 6}, {6, 44}, {54, 44}}, x, y);
            if (kind == 3) P::polygon(cr, {{30, 54}, {6, 16}, {54, 16}}, x, y);
            P::fill(cr, 0xf2c14e);
        }
        for (int c = 0; c < 3; ++c) {
            const double x = bx + c * cell + (cell - 80) / 2, y = by - 110;
            P::roundRect(cr, x, y, 80, 36, 8);
            P::fillStroke(cr, 0x4a4250, 0x9a8fa3, 2);
            P::show(cr, sign_[c], x, y + 3);
        }
        // The goal, the niche, the way back.
        const double gx = bx + 3 * cell + 110, gy = by + 44, small = 44;
        P::roundRect(cr, gx - 12, gy - 44, 3 * small + 20, 3 * small + 56, 8);
        P::fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        P::show(cr, goal_, gx, gy - 38);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int state = fr::WIN_STATES[r][c];
                P::roundRect(cr, gx + c * small, gy + r * small, small - 4, small - 4, 4);
                P::fillStroke(cr, kColours[(state - 1) % 3], 0xf4ecd8, 1);
                P::show(cr, small_[(state - 1) / 3], gx + c * small, gy + r * small + 6);
            }
        const double nx = bx + 3 * cell + 130, ny = by + 3 * cell - 150;
        P::roundRect(cr, nx + 1.5, ny + 1.5, 117, 177, 8);
        P::fillStroke(cr, 0x4a3c52, 0xc8a96e, 3);
        cairo_arc(cr, nx + 60, ny + 90, 10, 0, 2 * M_PI);
        P::fill(cr, 0xc8a96e);
        P::show(cr, locked_, nx, ny + 120);
        P::back(cr, 520, back_, 60);
        p_.end(cr);
    }
    const unsigned char* pixels() const { return p_.pixels(); }

private:
    bench::raw::Canvas p_;
    std::vector<bench::raw::Label> big_, small_, sign_;
    bench::raw::Label goal_, locked_, back_;
};

void BM_FramesFrame_raw_cairo(benchmark::State& state) {
    RawFrames raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_FramesFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesFrame_raw_cairo)->Unit(benchmark::kMillisecond);
