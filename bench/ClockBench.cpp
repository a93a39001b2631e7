// The clock minigame's frame, open over the agent's ward in the real game (sample content, fresh
// user data, a fake clock): repaired, its five rings at their start angles, the goal mark, the
// bolt, the used screws and the way back. Per iteration the game's frame tick runs and the
// clock's scene is drawn into a layout-sized frame; beside it, the same picture drawn with cairo
// alone (its floor: the shapes filled and stroked anew, the numbers and captions laid out once
// beforehand). The target is at most 1.3 times the floor. A third case measures a frame of a
// turn: the geared pair moved and every ring's in-place frame refreshed, then the frame drawn.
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
#include "puzzleAdventure/minigames/clock/ClockLayout.h"
#include "puzzleAdventure/minigames/clock/ClockMG.h"
#include "puzzleAdventure/minigames/clock/Part.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace clk = puzzleAdventure::minigames::clock;

/// The game on the repaired clock: its scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObject> openClock(StartedGame& game) {
    bench::Opening o;
    o.id = "mgClock";
    o.arrange = [](const bench::Opened& open) {
        auto clock = bench::child(open.room, "clock");
        auto cover = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("clockAnim1"));
        auto parts = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("clockAnim2"));
        auto screws = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("clockContainer1"));
        auto gap = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("clockContainer2"));
        if (!clock || !cover || !parts || !screws || !gap) return false;
        // As repaired: the cover off, the parts in, the geared rings and the bolt shown.
        cover->gotoAndStop("final");
        parts->gotoAndStop("final");
        screws->gotoAndStop("used");
        gap->gotoAndStop("used");
        for (const char* name : {"part3", "part4", "bolt"})
            if (auto child = clock->getChildByName(name)) child->setVisible(true);
        return true;
    };
    return bench::openMinigame(game, o).scene;
}

void runFrames(benchmark::State& state, bool turning) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-clock-bench");
    auto scene = openClock(game);
    auto mg =
        std::dynamic_pointer_cast<clk::ClockMG>(puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom());
    if (!scene || !mg || mg->getParts().size() != clk::PARTS_VALUE) {
        state.SkipWithError("the clock did not open");
        return;
    }
    double step = 1;
    bench::timeFrames(state, game, *scene, [&] {
        if (turning) {
            // One frame of a turn of ring 4, back and forth: its picture, ring 3 geared, all refreshed.
            auto& ring4 = *mg->getParts()[4];
            ring4.displacement(-step);
            mg->definingRelation(step, ring4);
            step = -step;
        }
    });
}

void BM_ClockFrame_renderer(benchmark::State& state) { runFrames(state, false); }
void BM_ClockTurnFrame_renderer(benchmark::State& state) { runFrames(state, true); }

// The clock's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawClock {
public:
    RawClock() {
        for (int n = 0; n < clk::PARTS_VALUE; ++n) numbers_.push_back(c_.label(std::to_string(n), 15, true, 24));
        twelve_ = c_.label("12", 22, true, 60);
        screws_ = c_.label("Screws", 15, false, 710);
        back_ = c_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        cairo_translate(cr, -128, -32);
        cairo_translate(cr, clk::ROOM_X, clk::ROOM_Y);
        cairo_save(cr);
        cairo_translate(cr, clk::CLOCK_X, clk::CLOCK_Y);
        const double outer = clk::RING_RADII.back() + 30;
        cairo_arc(cr, 0, 0, outer, 0, 2 * M_PI);
        setColour(cr, 0x2b2430, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0xc8a96e, 6);
        triangle(cr, 0, -outer - 22, 14, 26, true);
        fill(cr, 0xf2c14e, 1);
        show(cr, twelve_, -30, -outer - 56, 0xf2c14e);
        for (int n = 0; n < clk::PARTS_VALUE; ++n) {
            const double r = clk::RING_RADII[n];
            const double angle = clk::START_POSITIONS[n];
            const bool lit = angle > -15 && angle < 15;
            cairo_save(cr);
            cairo_rotate(cr, angle * M_PI / 180);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            stroke(cr, lit ? 0x3f9a3a : kColours[n], 22);
            triangle(cr, 0, -r - 10, 10, 18, false);
            fill(cr, 0xffffff, 1);
            show(cr, numbers_[n], r * 0.7 - 12, r * 0.7 - 10, 0xffffff);
            if (n >= 3) {
                cairo_new_path(cr);
                cairo_arc(cr, 0, -r, clk::GRIP / 2, 0, 2 * M_PI);
                setColour(cr, kColours[n], 1);
                cairo_fill_preserve(cr);
                stroke(cr, 0xffffff, 3);
            }
            cairo_restore(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
        setColour(cr, 0xc8a96e, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x2a1f18, 3);
        cairo_restore(cr);
        // The screws, used.
        roundRect(cr, 270, 102, 710, 44, 10);
        setColour(cr, 0x3f7a3a, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0xf2c14e, 2);
        show(cr, screws_, 270, 113, 0xffffff);
        // The way back.
        back(cr, 560, back_, 40);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    static constexpr unsigned kColours[clk::PARTS_VALUE] = {0x839192, 0x7d3c98, 0x2471a3, 0xd68910, 0xc0392b};

    // A triangle from its apex `height` down (or up, for the goal mark pointing down).
    static void triangle(cairo_t* cr, double x, double top, double halfWidth, double height, bool down) {
        cairo_new_path(cr);
        if (down) {
            cairo_move_to(cr, x, top + height);
            cairo_line_to(cr, x + halfWidth, top);
            cairo_line_to(cr, x - halfWidth, top);
        } else {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + halfWidth, top + height);
            cairo_line_to(cr, x - halfWidth, top + height);
        }
        cairo_close_path(cr);
    }

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_;
    Label twelve_, screws_, back_;
};

void BM_ClockFrame_raw_cairo(benchmark::State& state) {
    RawClock raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_ClockFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockTurnFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockFrame_raw_cairo)->Unit(benchmark::kMillisecond);
