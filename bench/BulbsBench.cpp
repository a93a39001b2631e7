// The bulbs' frame, open over the pharmacist's mind in the real game (sample content, fresh user
// data, a fake clock): the four pieces in, the path lit, the twelve bulbs at their start lamps,
// their wires, the sockets, the goal and the way back. Per iteration the game's frame tick runs
// and the bulbs' scene is drawn into a layout-sized frame; beside it, the same picture drawn with
// cairo alone (its floor: the shapes filled and stroked anew, the numbers laid out once
// beforehand). The target is at most 1.3 times the floor. A second pair taps bulb 0 or bulb 1 as
// soon as the last move has ended, so that switch animations and sparks play: the worst frame.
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
#include "puzzleAdventure/minigames/bulbs/BulbsLayout.h"
#include "puzzleAdventure/minigames/bulbs/BulbsMG.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace bu = puzzleAdventure::minigames::bulbs;

constexpr double kRadius = 34;

std::shared_ptr<bu::BulbsMG> openBulbs(StartedGame& game, std::shared_ptr<platform::DisplayObject>& scene) {
    bench::Opening o;
    o.id = "mgBulbs";
    o.arrange = [](const bench::Opened& open) {
        auto mg = open.as<bu::BulbsMG>();
        if (!mg) return false;
        for (const char* name : {"activateChessCont", "activateChessCont2", "activateChessCont3", "activateChessCont4"})
            if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName(name)))
                c->gotoAndStop("used");
        for (const char* name : {"pathSparks", "cacheStart", "cache1", "cache2", "cache3", "cache4"})
            if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName(name)))
                c->gotoAndStop("final");
        for (const auto& bulb : mg->bulbs()) {
            bulb->content()->setAlpha(1);
            bulb->setEnabled(true);
        }
        return true;
    };
    auto open = bench::openMinigame(game, o);
    scene = open.scene;
    return open.as<bu::BulbsMG>();
}

void frames(benchmark::State& state, bool tapping) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-bulbs-bench");
    std::shared_ptr<platform::DisplayObject> scene;
    auto mg = openBulbs(game, scene);
    if (!mg || mg->bulbs().size() != 12u) {
        state.SkipWithError("the bulbs did not open");
        return;
    }
    int k = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (tapping && !mg->moving()) mg->bulbs()[static_cast<size_t>(k++ % 2)]->onClick();
    });
}

void BM_BulbsFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_BulbsFrame_tapping_renderer(benchmark::State& state) { frames(state, true); }

// The bulbs' picture with cairo alone, in the scene's coordinates.
class RawBulbs {
public:
    RawBulbs() {
        for (int n = 0; n < bu::NUM_BULBS; ++n)
            numbers_.push_back(c_.label(std::to_string(n + 1), 24, true, 2 * kRadius));
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        roundRect(cr, 40, 40, 680, 640, 16);
        fillStroke(cr, 0x1d2430, 0x5a6a80, 4);
        for (unsigned colour : {0x8a94a6u, 0xf7dc6fu}) {
            for (int a = 0; a < bu::NUM_BULBS; ++a)
                for (int b : bu::NEIGHBOR_ARRAY[static_cast<size_t>(a)])
                    if (a < b) {
                        cairo_move_to(cr, bu::BULB_POSITIONS[a][0], bu::BULB_POSITIONS[a][1]);
                        cairo_line_to(cr, bu::BULB_POSITIONS[b][0], bu::BULB_POSITIONS[b][1]);
                    }
            stroke(cr, colour, 5);
        }
        for (int n = 0; n < bu::NUM_BULBS; ++n) {
            const double x = bu::BULB_POSITIONS[n][0], y = bu::BULB_POSITIONS[n][1];
            cairo_arc(cr, x, y, kRadius, 0, 2 * M_PI);
            fillStroke(cr, 0x2c3440, 0xc8ccd4, 3);
            if (bu::START_BULBS_STATE[n]) {
                cairo_arc(cr, x, y, kRadius, 0, 2 * M_PI);
                fillStroke(cr, 0xf7dc6f, 0xfff4c0, 4);
            }
            show(cr, numbers_[n], x - kRadius, y - 15);
        }
        for (int i = 0; i < 4; ++i) {
            roundRect(cr, 760, 110 + 85 * i, 180, 70, 10);
            fillStroke(cr, 0xefe6cf, 0x6b5a3e, 3);
            cairo_arc(cr, 960, 145 + 85 * i, 10, 0, 2 * M_PI);
            fill(cr, 0xa0e8a0, 1);
        }
        roundRect(cr, 760, 450, 136, 80, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        for (int i = 0; i < 12; ++i) {
            cairo_arc(cr, 774 + 22 * (i % 6), 494 + 22 * (i / 6), 7, 0, 2 * M_PI);
            fill(cr, 0xf7dc6f, 1);
        }
        roundRect(cr, 760, 560, 180, 50, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        for (int d = 0; d < 4; ++d) {
            cairo_arc(cr, 790 + 40 * d, 585, 10, 0, 2 * M_PI);
            fill(cr, 0xa0e8a0, 1);
        }
        arrow(cr, 20, 565);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_;
};

void BM_BulbsFrame_raw_cairo(benchmark::State& state) {
    RawBulbs raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_BulbsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulbsFrame_tapping_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulbsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
