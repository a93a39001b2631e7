// The windvane's frame, open over the story in the real game (sample content, fresh user data, a
// fake clock), mended, its rods faded: vane 7 dragged about, so that per iteration a pointer move
// tests its disc against the other fourteen, verifies every vane's crossings (fifteen vanes, two
// lines each against the twelve that share no vane: 360 segment tests), the game's frame tick
// stretches and turns the fifteen lines and rods, and the scene is drawn into a layout-sized
// frame. Beside it, the same picture drawn with cairo alone: the sky, the fifteen lines, the
// vanes with their blades and numbers laid out once beforehand. The target is at most 1.3 times
// the floor. The verification alone is measured too: its bound is the 360 tests of any layout.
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
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/minigames/windvane/WindvaneLayout.h"
#include "puzzleAdventure/minigames/windvane/WindvaneMG.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace wv = puzzleAdventure::minigames::windvane;

/// The game on the mended windvane: the minigame, or null when it does not get there.
std::shared_ptr<wv::WindvaneMG> openWindvane(StartedGame& game) {
    bench::Opening o;
    o.id = "mgWindvane";
    o.prepare = [](puzzleAdventure::locations::LocationBase&) {
        auto loft = puzzleAdventure::locations::GameFlowMgr::getInstance().getRoom("loft");
        auto repair = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(
            loft ? loft->getItem(wv::WindvaneMG::REPAIR_ITEM) : nullptr);
        if (repair) repair->activateNextState(1);
        return repair != nullptr;
    };
    o.ready = [](const bench::Opened& open) {
        auto mg = open.as<wv::WindvaneMG>();
        return mg && mg->getVanes().size() == 15u;
    };
    o.settleMs = 1500;
    return bench::openMinigame(game, o).as<wv::WindvaneMG>();
}

void BM_WindvaneFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-windvane-bench");
    auto mg = openWindvane(game);
    if (!mg || !mg->repaired()) {
        state.SkipWithError("the windvane did not open mended");
        return;
    }
    auto scene = mg->getView()->content();
    mg->pressVane(7);
    int step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        ++step;
        mg->pointerMove({512 + 200 * std::cos(step * 0.05), 300 + 150 * std::sin(step * 0.07)});
    });
    mg->release();
}

// Every vane's crossings, the work of every pointer move: 360 segment tests whatever the layout.
void BM_WindvaneVerify(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-windvane-bench-verify");
    auto mg = openWindvane(game);
    if (!mg) {
        state.SkipWithError("the windvane did not open");
        return;
    }
    for (auto _ : state) {
        mg->verifyItems();
        benchmark::DoNotOptimize(mg->counts().data());
    }
}

// The windvane's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawWindvane {
public:
    RawWindvane() {
        for (int v : wv::VALUE) values_.push_back(c_.label(std::to_string(v), 20, true, 40));
        mechanism_ = c_.label("Mechanism", 15, false, 180);
        back_ = c_.label("Back", 15, false, 90);
    }

    void drawFrame(int step) {
        cairo_t* cr = c_.begin();
        dim(cr);
        cairo_translate(cr, -128 + wv::ROOM_X, -32 + wv::ROOM_Y);
        cairo_rectangle(cr, 0, 0, 1024, 650);
        setColour(cr, 0x1b2a44, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 640, 1024, 128);
        setColour(cr, 0x2b2233, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, 10, 72, 180, 70);
        setColour(cr, 0x3f7a3a, 0.6);
        cairo_fill(cr);
        show(cr, mechanism_, 10, 144);
        double xs[15], ys[15];
        for (int i = 0; i < 15; ++i) xs[i] = wv::LAYOUT[i][0], ys[i] = wv::LAYOUT[i][1];
        xs[7] = 512 + 200 * std::cos(step * 0.05), ys[7] = 300 + 150 * std::sin(step * 0.07);
        for (int k = 0; k < 15; ++k) {
            const int a = wv::LINKS0[2 * k], b = wv::LINKS0[2 * k + 1];
            cairo_move_to(cr, xs[a], ys[a]);
            cairo_line_to(cr, xs[b], ys[b]);
            setColour(cr, 0x7fe0ff, 0.35);
            cairo_set_line_width(cr, 8);
            cairo_stroke_preserve(cr);
            setColour(cr, 0xe8fbff, 1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 15; ++i) {
            cairo_save(cr);
            cairo_translate(cr, xs[i], ys[i]);
            cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
            setColour(cr, 0x2471a3, 1);
            cairo_fill_preserve(cr);
            stroke(cr, 0x101010, 3);
            cairo_arc(cr, 0, 0, 19, 0, 2 * M_PI);
            setColour(cr, 0x1b2a44, 1);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, 0, -44);
            cairo_rotate(cr, step * 0.3 + i);
            for (int side : {1, -1}) {
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 26 * side, -5);
                cairo_line_to(cr, 26 * side, 5);
                cairo_close_path(cr);
                setColour(cr, 0xf0e6c8, 1);
                cairo_fill_preserve(cr);
                stroke(cr, 0x101010, 1);
            }
            cairo_restore(cr);
            show(cr, values_[i], -20, -14);
            cairo_restore(cr);
        }
        show(cr, back_, 10, 618);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> values_;
    Label mechanism_, back_;
};

void BM_WindvaneFrame_raw_cairo(benchmark::State& state) {
    RawWindvane raw;
    int step = 0;
    bench::timeFloor(state, [&] {
        raw.drawFrame(step++);
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_WindvaneFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindvaneFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindvaneVerify)->Unit(benchmark::kMicrosecond);
