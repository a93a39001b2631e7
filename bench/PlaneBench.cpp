// The lake's plane minigame's frame, open over the hill in the real game (sample content, fresh
// user data, the chapter started as the extras start it, a fake clock), armed: the board, the eight
// sliders (track, place marks and numbers, knob), the four part slots, the hint and the way back.
// Per iteration the game's frame tick runs and the plane's scene is drawn into a layout-sized
// frame; once at rest, once with a knob held and the pointer moving along its track every frame,
// and once with a knob let go every frame (the two-step rule, both ring neighbours, the layout of
// all eight and the win test); beside it, the same picture drawn with cairo alone (its floor: the
// shapes filled anew, the numbers laid out once beforehand). The target is at most 1.3 times the
// floor. Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"

namespace {

using bench::child;
using bench::StartedGame;

constexpr double kTrack = 420, kPlace = 60;
constexpr unsigned kColours[8] = {0xc0392b, 0xd68910, 0xb7950b, 0x229954, 0x17a589, 0x2471a3, 0x7d3c98, 0xb03a6e};

enum class Play { Rest, Holding, Releasing };

void frames(benchmark::State& state, Play play) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-plane-bench");
    // Armed, as once its parts are in: every slider shows.
    bench::Opening o;
    o.id = "mgPlane";
    o.from = bench::From::Chapter;
    o.fillContainers = true;
    auto open = bench::openMinigame(game, o);
    // Slider 4 stands at 3, in the middle of its track: a release there moves it two places up
    // or down, so every frame's release is played out in full.
    auto knob = child(child(open.room, "slider4"), "gadget");
    if (!knob) {
        state.SkipWithError("the plane did not open");
        return;
    }
    // Armed, the cylinders are in: the sliders they hid show.
    if (auto first = child(open.room, "slider0"); !first || first->alpha() < 1) {
        state.SkipWithError("the plane's sliders did not all show");
        return;
    }
    auto& input = game.runtime().input();
    const platform::Point grip = knob->localToGlobal({0, 8});
    if (play == Play::Holding) {
        input.pointerMove(grip.x, grip.y);
        game.runtime().runFrames(1);
        input.pointerDown(grip.x, grip.y);
        game.runtime().runFrames(1);
    }
    size_t step = 0;
    bench::timeFrames(state, game, *open.scene, [&] {
        if (play == Play::Holding) {
            input.pointerMove(grip.x + 150 * std::sin(double(step++) / 10), grip.y);
        } else if (play == Play::Releasing) {
            const platform::Point at = knob->localToGlobal({0, 8});
            input.pointerMove(at.x, at.y);
            input.pointerDown(at.x, at.y);
            // Up and down in turn: the slider goes on swinging between two places.
            const double to = (step++ / 2) % 2 ? at.x - 2 * kPlace : at.x + 2 * kPlace;
            input.pointerMove(to, at.y);
            input.pointerUp(to, at.y);
        }
    });
    // The releases really moved the slider off its start place.
    if (play == Play::Releasing && std::abs(knob->x() - 3 * kPlace) < 0.5 && state.iterations() % 4 != 0)
        state.SkipWithError("slider 4 did not move");
}

void BM_PlaneFrame_renderer(benchmark::State& state) { frames(state, Play::Rest); }
void BM_PlaneFrame_holding(benchmark::State& state) { frames(state, Play::Holding); }
void BM_PlaneFrame_releasing(benchmark::State& state) { frames(state, Play::Releasing); }

// The plane's picture with cairo alone, in the room's coordinates (the scene drawn for 1280 x 800,
// the layout's window starting at 128, 32, where its room stands).
class RawPlane {
public:
    RawPlane() : c_(bench::kFrameWidth, bench::kFrameHeight) {
        for (int p = 0; p < 8; ++p) places_.push_back(c_.label(std::to_string(p), 13, false, 20));
        for (int k = 0; k < 8; ++k) {
            knobs_.push_back(c_.label(std::to_string(k), 18, true, 32));
            numbers_.push_back(c_.label(std::to_string(k), 20, true, 40));
        }
        for (int k : {0, 7, 3}) captions_.push_back(c_.label(std::to_string(k), 20, true, 230));
    }

    void drawFrame() {
        using namespace bench::raw;
        cairo_t* cr = c_.begin();
        dim(cr);
        roundRect(cr, 20, 20, 984, 600, 18);
        fillStroke(cr, 0x3b4a56, 0x1b2228, 4);
        static constexpr int kStart[8] = {1, 1, 1, 0, 3, 1, 4, 0};
        for (int k = 0; k < 8; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 200, 90 + 58 * k);
            show(cr, numbers_[k], -56, -6, kColours[k]);
            cairo_rectangle(cr, 0, 0, kTrack, 16);
            fill(cr, 0x1c2329);
            for (int p = 0; p < 8; ++p) {
                cairo_rectangle(cr, p * kPlace - 1, -6, 2, 28);
                fill(cr, 0xcfd8dc);
                show(cr, places_[p], p * kPlace - 10, 22, 0xcfd8dc);
            }
            cairo_rectangle(cr, kTrack - 6, -8, 12, 32);
            fill(cr, 0xf2c14e);
            const double x = kStart[k] * kPlace;
            roundRect(cr, x - 16, -12, 32, 40, 6);
            fillStroke(cr, kColours[k], 0xffffff, 3);
            show(cr, knobs_[k], x - 16, -4, 0xffffff);
            cairo_restore(cr);
        }
        static constexpr unsigned kSlots[4] = {0xecf0f1, kColours[0], kColours[7], kColours[3]};
        for (int i = 0; i < 4; ++i) {
            const double y = 120 + 110 * i;
            // Used, its part in it.
            roundRect(cr, 680, y, 230, 80, 10);
            fillStroke(cr, 0x2e4a36, kSlots[i], 3);
            cairo_arc(cr, 680 + 195, y + 40, 18, 0, 2 * M_PI);
            fillStroke(cr, kSlots[i], 0xffffff, 3);
            if (i == 0) {
                polygon(cr, {{115, 8}, {123, 30}, {145, 38}, {123, 46}, {115, 68}, {107, 46}, {85, 38}, {107, 30}}, 680,
                        y);
                fillStroke(cr, kSlots[i], 0x101010, 2);
            } else {
                show(cr, captions_[i - 1], 680, y + 6, kSlots[i]);
            }
        }
        roundRect(cr, 680, 560, 230, 30, 6);
        fill(cr, 0x263238, 0.5);
        arrow(cr, 40, 440);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_;
    std::vector<bench::raw::Label> places_, knobs_, numbers_, captions_;
};

void BM_PlaneFrame_raw_cairo(benchmark::State& state) {
    RawPlane raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_PlaneFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneFrame_holding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneFrame_releasing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneFrame_raw_cairo)->Unit(benchmark::kMillisecond);
