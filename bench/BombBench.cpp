// The bomb minigame's frame, open over the story in the real game (sample content, fresh user
// data, a fake clock): the cover opened, the eight plates on their start cells, the goal, the
// seam and the way back. Per iteration the game's frame tick runs and the bomb's scene is drawn
// into a layout-sized frame; beside it, the same picture drawn with cairo alone (its floor: the
// shapes filled and stroked anew, the numbers and captions laid out once beforehand). The
// target is at most 1.3 times the floor.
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
#include "puzzleAdventure/minigames/bomb/BombLayout.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace bomb = puzzleAdventure::minigames::bomb;

/// The game on the bomb, its cover open: the bomb's scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObject> openBomb(StartedGame& game) {
    bench::Opening o;
    o.id = "mgBomb";
    o.arrange = [](const bench::Opened& open) {
        auto cover = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("coverAnim"));
        auto seam = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("bombContainer"));
        if (!cover || !seam) return false;
        cover->gotoAndStop("final");
        seam->gotoAndStop("used");
        return true;
    };
    return bench::openMinigame(game, o).scene;
}

void BM_BombFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-bomb-bench");
    auto scene = openBomb(game);
    if (!scene) {
        state.SkipWithError("the bomb did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
}

// The bomb's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawBomb {
public:
    RawBomb() {
        for (int i = 0; i < bomb::ITEMS_VALUE; ++i) {
            plateNumbers_.push_back(c_.label(std::to_string(i), 40, true, bomb::CELL));
            goalNumbers_.push_back(c_.label(std::to_string(i), 18, true, 38));
        }
        goalCaption_ = c_.label("Goal", 16, false, 120);
        seamCaption_ = c_.label("Seam", 15, false, 160);
        backCaption_ = c_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        cairo_translate(cr, -128, -32);
        cairo_translate(cr, bomb::ROOM_X, bomb::ROOM_Y);
        const double fx = bomb::FIELD_X, fy = bomb::FIELD_Y, cell = bomb::CELL, half = cell / 2;
        roundRect(cr, fx - 40, fy - 40, 3 * cell + 80, 3 * cell + 80, 18);
        fillStroke(cr, 0x3b3f45, 0x1b1d20, 4);
        cairo_rectangle(cr, fx, fy, 3 * cell, 3 * cell);
        fill(cr, 0x15181c, 1);
        for (int i = 0; i < bomb::ITEMS_VALUE; ++i) {
            cairo_save(cr);
            cairo_translate(cr, fx + half + cell * bomb::START_CELLS[i][0], fy + half + cell * bomb::START_CELLS[i][1]);
            cairo_rotate(cr, M_PI);
            cairo_rectangle(cr, -half, -half, cell, cell);
            fill(cr, kColours[i], 1);
            roundRect(cr, -half + 6, -half + 6, cell - 12, cell - 12, 6);
            stroke(cr, 0x1b1d20, 2);
            triangle(cr, 0, -half + 8, 10, 14);
            fill(cr, 0xffffff, 0.9);
            show(cr, plateNumbers_[i], -half, -26);
            cairo_restore(cr);
        }
        // The goal beside the field.
        const double gx = fx + 3 * cell + 90, gy = fy + 40, small = 40;
        roundRect(cr, gx - 10, gy - 40, 3 * small + 20, 3 * small + 50, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        show(cr, goalCaption_, gx, gy - 34);
        for (int i = 0; i < bomb::ITEMS_VALUE; ++i) {
            const auto& place = bomb::FIN_POSITIONS[i];
            cairo_save(cr);
            cairo_translate(cr, gx + small / 2 + small * place.column, gy + small / 2 + small * place.row);
            cairo_rotate(cr, place.orientation * M_PI / 180);
            cairo_rectangle(cr, -19, -19, 38, 38);
            fill(cr, kColours[i], 1);
            triangle(cr, 0, -17, 5, 7);
            fill(cr, 0xffffff, 1);
            show(cr, goalNumbers_[i], -19, -11);
            cairo_restore(cr);
        }
        // The seam, used.
        const double sx = fx + 1.5 * cell - 80, sy = fy + 3 * cell + 45;
        roundRect(cr, sx, sy, 160, 50, 8);
        fillStroke(cr, 0x3f7a3a, 0xf2c14e, 2);
        show(cr, seamCaption_, sx, sy + 14);
        // The way back.
        back(cr, 560, backCaption_, 40);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    static constexpr unsigned kColours[bomb::ITEMS_VALUE] = {0xc0392b, 0xd68910, 0xb7950b, 0x229954,
                                                             0x17a589, 0x2471a3, 0x7d3c98, 0x839192};

    static void triangle(cairo_t* cr, double x, double top, double halfWidth, double height) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + halfWidth, top + height);
        cairo_line_to(cr, x - halfWidth, top + height);
        cairo_close_path(cr);
    }

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> plateNumbers_, goalNumbers_;
    Label goalCaption_, seamCaption_, backCaption_;
};

void BM_BombFrame_raw_cairo(benchmark::State& state) {
    RawBomb raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_BombFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BombFrame_raw_cairo)->Unit(benchmark::kMillisecond);
