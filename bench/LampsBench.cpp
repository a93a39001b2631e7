// The chapter's lamps minigame's frame, open over the hill in the real game (sample content,
// fresh user data, the chapter started as the extras start it, a fake clock): the board, the
// twelve lamps (the black half lit) and the selector. Per iteration the game's frame tick runs and
// the lamps' scene is drawn into a layout-sized frame; once at rest, once with a click on a lit
// lamp every frame; beside it, the same picture drawn with cairo alone (its floor: the shapes
// filled and stroked anew, the numbers laid out once beforehand). The target is at most 1.3
// times the floor. A click's work is one lamp's step and a look at twelve positions.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/lamps/LampsLogic.h"
#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"

namespace {

using namespace bench::raw;

using bench::child;
using bench::StartedGame;
namespace lamps = Brimwald::script::minigames::lamps;

/// The chapter on the lamps: their scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObjectContainer> openLamps(StartedGame& game) {
    bench::Opening o;
    o.id = "mgLamps";
    o.from = bench::From::Chapter;
    return bench::openMinigame(game, o).scene;
}

void frames(benchmark::State& state, bool clicking) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-lamps-bench");
    auto scene = openLamps(game);
    auto field = child(child(scene, "room"), "gameField");
    if (!field) {
        state.SkipWithError("the lamps did not open");
        return;
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> lit;
    for (int n = 1; n < lamps::LAMPS_NUMBER; n += 2) lit.push_back(field->getChildByName("lamp" + std::to_string(n)));
    size_t step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (clicking && lit[step % lit.size()]) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            lit[step++ % lit.size()]->dispatchEvent(click);
        }
    });
}

void BM_LampsFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_LampsFrame_clicking(benchmark::State& state) { frames(state, true); }

// The lamps' picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawLamps {
public:
    RawLamps() {
        for (int p = 1; p <= lamps::PICTURE_NUMBER; ++p)
            pictures_.push_back(c_.label(std::to_string(p), 34, true, 100, 0x1a1410));
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        roundRect(cr, 150, 80, 760, 440, 18);
        fillStroke(cr, 0x5b4a36, 0x2a2218, 4);
        for (int n = 0; n < lamps::LAMPS_NUMBER; ++n) {
            const bool black = n % 2 != 0;
            const double x = 190 + 120 * (n % 6), y = 100 + 170 * (n / 6);
            roundRect(cr, x, y, 100, 130, 14);
            fillStroke(cr, black ? 0x1c1c22 : 0xecebe4, black ? 0x8a8a96 : 0x4a4a52, 4);
            cairo_arc(cr, x + 50, y + 60, black ? 38 : 34, 0, 2 * M_PI);
            if (black) {
                // Lit at the start: the picture at position 0.
                const int picture = lamps::ALL_FRAMES[n][0];
                fillStroke(cr, kPictures[picture - 1], 0xffffff, 4);
                show(cr, pictures_[picture - 1], x, y + 38);
            } else {
                fillStroke(cr, 0x3a3a3a, 0x111111, 3);
            }
        }
        // The selector, the black half lit.
        roundRect(cr, 430, 440, 200, 60, 30);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 3);
        cairo_arc(cr, 470, 470, 24, 0, 2 * M_PI);
        fillStroke(cr, 0x1c1c22, 0xf2c14e, 5);
        cairo_arc(cr, 590, 470, 18, 0, 2 * M_PI);
        fill(cr, 0xecebe4, 0.35);
        arrow(cr, 40, 420);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    static constexpr unsigned kPictures[lamps::PICTURE_NUMBER] = {0xe74c3c, 0xf39c12, 0xf4d03f, 0x58d68d, 0x5dade2};

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> pictures_;
};

void BM_LampsFrame_raw_cairo(benchmark::State& state) {
    RawLamps raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_LampsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LampsFrame_clicking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LampsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
