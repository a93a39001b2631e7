// The brain strips' frame, the pharmacist's minigame open over the story in the real game (sample
// content, fresh user data, a fake clock), its ten strips at their start and strip 3 dragged by one
// pixel a frame: per iteration a pointer move wraps the strip, the game's frame tick runs and
// the scene is drawn into a layout-sized frame. Beside it, the same picture drawn with cairo
// alone: the case, the twenty strip copies (their bands and brain slices) clipped to the
// window, the numbers laid out once beforehand. The target is at most 1.3 times
// the floor. A win test over the ten strips runs at every release; its cost is measured too.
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
#include "puzzleAdventure/minigames/tycoonBrain/BrainLayout.h"
#include "puzzleAdventure/minigames/tycoonBrain/Image.h"
#include "puzzleAdventure/minigames/tycoonBrain/TycoonBrainMG.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace brain = puzzleAdventure::minigames::tycoonBrain;

/// The game on the pharmacist's strips: the minigame, or null when it does not get there.
std::shared_ptr<brain::TycoonBrainMG> openBrain(StartedGame& game) {
    bench::Opening o;
    o.id = "mgPharmaBrain";
    o.ready = [](const bench::Opened& open) {
        auto mg = open.as<brain::TycoonBrainMG>();
        return mg && mg->getImages().size() == 10u;
    };
    return bench::openMinigame(game, o).as<brain::TycoonBrainMG>();
}

void BM_BrainStripsFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-brain-bench");
    auto mg = openBrain(game);
    if (!mg) {
        state.SkipWithError("the brain strips did not open");
        return;
    }
    auto scene = mg->getView()->content();
    auto& strip = *mg->getImages()[2];
    strip.press();
    double pointer = 300;
    strip.pointerMove(pointer);
    bench::timeFrames(state, game, *scene, [&] { strip.pointerMove(++pointer); });
    strip.release();
}

// The win test over the ten strips, the work of every release.
void BM_BrainStripsWinTest(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-brain-bench-win");
    auto mg = openBrain(game);
    if (!mg) {
        state.SkipWithError("the brain strips did not open");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(mg->chekWin());
}

// The strips' picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawBrain {
public:
    RawBrain() {
        for (int n = 1; n <= brain::STRIPS; ++n) numbers_.push_back(c_.label(std::to_string(n), 20, true, 80));
        back_ = c_.label("Back", 15, false, 90);
        for (int n = 0; n < brain::STRIPS; ++n) {
            ys_.push_back(brain::START_Y[n]);
            ys_.push_back(brain::START_Y[n] + 485 <= 645 ? brain::START_Y[n] + 485 : brain::START_Y[n] - 485);
        }
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        cairo_translate(cr, -128, -32);
        cairo_translate(cr, brain::ROOM_X, brain::ROOM_Y);
        const double x0 = brain::STRIPS_X, w = brain::STRIP_WIDTH, top = 160, h = 485, total = w * brain::STRIPS;
        roundRect(cr, x0 - 40, top - 80, total + 80, h + 120, 18);
        setColour(cr, 0x3a2f45, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x1a1020, 4);
        cairo_save(cr);
        cairo_rectangle(cr, x0, top, total, h);
        cairo_clip(cr);
        const unsigned bands[] = {0x2e4a7d, 0x3f7a8c, 0x4f9a6a, 0xb5a34a, 0xb5664a};
        for (int n = 0; n < brain::STRIPS; ++n)
            for (int copy = 0; copy < 2; ++copy) {
                cairo_save(cr);
                cairo_translate(cr, x0 + n * w, ys_[2 * n + copy]);
                for (int k = 0; k < 5; ++k) {
                    cairo_rectangle(cr, 0, k * h / 5, w, h / 5 + 0.5);
                    setColour(cr, bands[k], 1);
                    cairo_fill(cr);
                }
                slice(cr, n * w, total / 2, h / 2, total * 0.4, h * 0.36, 0xe58fb4);
                slice(cr, n * w, total / 2, h / 2 - h * 0.09, total * 0.28, h * 0.162, 0xf3b6cf);
                cairo_rectangle(cr, 0, h / 2 + h * 0.162, w, 4);
                setColour(cr, 0xffffff, 0.8);
                cairo_fill(cr);
                cairo_rectangle(cr, 0, 0, w, h);
                setColour(cr, 0x20152a, 0.5);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
        cairo_restore(cr);
        cairo_rectangle(cr, x0 - 2, top - 2, total + 4, h + 4);
        stroke(cr, 0xf2c14e, 4);
        for (int n = 0; n < brain::STRIPS; ++n) show(cr, numbers_[n], x0 + n * w, top - 34);
        show(cr, back_, -10, 648);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    // The part of an ellipse inside the strip that starts at `left`, as the art cuts it.
    static void slice(cairo_t* cr, double left, double ex, double ey, double rx, double ry, unsigned rgb) {
        const double lo = std::max(left, ex - rx), hi = std::min(left + 80, ex + rx);
        if (hi - lo < 1) return;
        for (int k = 0; k <= 12; ++k) {
            const double x = lo + (hi - lo) * k / 12;
            const double half = ry * std::sqrt(std::max(0.0, 1 - std::pow((x - ex) / rx, 2)));
            k == 0 ? cairo_move_to(cr, x - left, ey - half) : cairo_line_to(cr, x - left, ey - half);
        }
        for (int k = 12; k >= 0; --k) {
            const double x = lo + (hi - lo) * k / 12;
            const double half = ry * std::sqrt(std::max(0.0, 1 - std::pow((x - ex) / rx, 2)));
            cairo_line_to(cr, x - left, ey + half);
        }
        cairo_close_path(cr);
        setColour(cr, rgb, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x7a2e52, 3);
    }

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_;
    Label back_;
    std::vector<double> ys_;
};

void BM_BrainStripsFrame_raw_cairo(benchmark::State& state) {
    RawBrain raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_BrainStripsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrainStripsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrainStripsWinTest)->Unit(benchmark::kMicrosecond);
