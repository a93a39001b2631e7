// The office's identikit's frame, open over the hill in the real game (sample content, fresh user
// data, the chapter started as the extras start it, a fake clock): the goal card, the note, the
// screen with its six face parts, the six option panels (44 buttons), the three containers and the
// way back. Per iteration the game's frame tick runs and the scene is drawn into a layout-sized
// frame; once at rest, once with a click on an option every frame; beside it, the same picture
// drawn with cairo alone (its floor: the shapes filled and stroked anew, the texts laid out once
// beforehand). The target is at most 1.3 times the floor. A click's work is one part's frame, a
// store of six numbers and a look at six frames.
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
#include "platform/events/InputEvents.h"

namespace {

using namespace bench::raw;

using bench::child;
using bench::StartedGame;

constexpr unsigned kColours[8] = {0xc0392b, 0xd68910, 0xf4d03f, 0x229954, 0x17a589, 0x2471a3, 0x7d3c98, 0xe8e8e8};
// Panel order: the option count of each.
constexpr int kOptions[6] = {6, 8, 6, 8, 8, 8};

/// The chapter on the identikit: its scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObjectContainer> openFaces(StartedGame& game) {
    bench::Opening o;
    o.id = "mgFaces";
    o.from = bench::From::Chapter;
    return bench::openMinigame(game, o).scene;
}

void frames(benchmark::State& state, bool clicking) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-faces-bench");
    auto scene = openFaces(game);
    auto panel = child(child(child(scene, "room"), "controlPanel"), "headPanel");
    if (!panel) {
        state.SkipWithError("the identikit did not open");
        return;
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> buttons;
    for (int k = 0; k < 8; ++k) buttons.push_back(panel->getChildByName("btn" + std::to_string(k)));
    size_t step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (clicking && buttons[step % buttons.size()]) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            buttons[step++ % buttons.size()]->dispatchEvent(click);
        }
    });
}

void BM_FacesFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_FacesFrame_clicking(benchmark::State& state) { frames(state, true); }

// The identikit's picture with cairo alone, in the room's coordinates (its room stands at the
// layout's window, 128, 32, of the scene drawn for 1280 x 800).
class RawFaces {
public:
    RawFaces() {
        for (int k = 1; k <= 8; ++k) numbers_.push_back(c_.label(std::to_string(k), 16, true, 34));
        for (const char* word : {"Hair", "Eyes", "Ears", "Beard", "Nose", "Head"})
            captions_.push_back(c_.label(word, 14, true, 60));
        for (const char* word : {"Photo", "Eye", "Nose", "Back", "Suspect", "The photo is in"})
            words_.push_back(c_.label(word, 14, true, 90));
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        roundRect(cr, 20, 20, 984, 600, 18);
        fillStroke(cr, 0x4a4038, 0x2a2218, 4);
        // The goal card: the screen's back and the target face at half size.
        cairo_save(cr);
        cairo_translate(cr, 60, 80);
        cairo_scale(cr, 0.5, 0.5);
        roundRect(cr, 0, 0, 300, 340, 10);
        fillStroke(cr, 0x1c2630, 0x8aa0b0, 4);
        face(cr, {7, 6, 6, 1, 2, 6}, false);
        cairo_restore(cr);
        show(cr, words_[4], 60, 54, 0xf2c14e);
        // The note.
        roundRect(cr, 40, 300, 180, 90, 8);
        fillStroke(cr, 0xefe6c8, 0x6a5a3a, 2);
        show(cr, words_[5], 85, 322, 0x2a1f18);
        // The screen at the start face.
        cairo_save(cr);
        cairo_translate(cr, 300, 50);
        roundRect(cr, 0, 0, 300, 340, 10);
        fillStroke(cr, 0x1c2630, 0x8aa0b0, 4);
        face(cr, {1, 1, 1, 1, 1, 1}, true);
        cairo_restore(cr);
        // The panels.
        for (int row = 0; row < 6; ++row) {
            const double y = 50 + 60 * row;
            show(cr, captions_[row], 660, y, 0xffffff);
            for (int k = 0; k < kOptions[row]; ++k) {
                roundRect(cr, 660 + 38 * k, y + 20, 34, 34, 6);
                fillStroke(cr, kColours[k], 0x1b1d20, 2);
                show(cr, numbers_[k], 660 + 38 * k, y + 26, 0x000000);
            }
        }
        // The containers.
        for (int i = 0; i < 3; ++i) {
            roundRect(cr, 300 + 105 * i, 460, 90, 60, 8);
            fillStroke(cr, 0x8a5a2b, 0xf2c14e, 2);
            show(cr, words_[i], 300 + 105 * i, 480, 0xffffff);
        }
        // The way back.
        back(cr, 440, words_[3], 40);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    // The six parts back to front (head, ears, eyes, nose, hair, beard) at the given options.
    void face(cairo_t* cr, std::vector<int> o, bool numbered) {
        const int head = o[0], ears = o[1], eyes = o[3], nose = o[4], hair = o[5], beard = o[2];
        cairo_save(cr);
        cairo_translate(cr, 150, 180);
        cairo_scale(cr, 100, 130);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        fillStroke(cr, kColours[head - 1], 0x2a1f18, 3);
        for (double x : {45.0, 255.0}) {
            cairo_arc(cr, x, 180, 28, 0, 2 * M_PI);
            fillStroke(cr, kColours[ears - 1], 0x2a1f18, 3);
        }
        for (double x : {110.0, 190.0}) {
            cairo_arc(cr, x, 150, 20, 0, 2 * M_PI);
            fillStroke(cr, 0xffffff, 0x2a1f18, 2);
            cairo_arc(cr, x, 150, 10, 0, 2 * M_PI);
            fill(cr, kColours[eyes - 1], 1);
        }
        cairo_move_to(cr, 150, 170);
        cairo_line_to(cr, 130, 225);
        cairo_line_to(cr, 170, 225);
        cairo_close_path(cr);
        fillStroke(cr, kColours[nose - 1], 0x2a1f18, 2);
        roundRect(cr, 60, 30, 180, 60, 28);
        fillStroke(cr, kColours[hair - 1], 0x2a1f18, 3);
        cairo_move_to(cr, 80, 250);
        cairo_line_to(cr, 220, 250);
        cairo_line_to(cr, 190, 320);
        cairo_line_to(cr, 110, 320);
        cairo_close_path(cr);
        fillStroke(cr, kColours[beard - 1], 0x2a1f18, 3);
        if (!numbered) return;
        const double at[6][2] = {{135, 300}, {10, 150}, {135, 120}, {180, 195}, {135, 40}, {135, 275}};
        for (const auto& p : at) show(cr, numbers_[0], p[0] - 2, p[1], 0xffffff);
    }

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_, captions_, words_;
};

void BM_FacesFrame_raw_cairo(benchmark::State& state) {
    RawFaces raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_FacesFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacesFrame_clicking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacesFrame_raw_cairo)->Unit(benchmark::kMillisecond);
