// The book shelf minigame's frame, open over the living room in the real game (sample content,
// fresh user data, a fake clock): its container filled, the plates and the die in place, the die
// on its start cell with its two arrows, the goal, the locked compartment, the hit area and the
// way back. Per iteration the game's frame tick runs and the scene is drawn into a layout-sized
// frame; beside it, the same picture drawn with cairo alone (its floor). The target is at most
// 1.3 times the floor. Counters: `tick_ms` and `draw_ms`, the mean of each half of the frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/minigames/bookShelf/BookShelfLayout.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace shelf = puzzleAdventure::minigames::bookShelf;

/// The game on the book shelf, its container filled: the scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObject> openShelf(StartedGame& game) {
    bench::Opening o;
    o.id = "mgBookShelf";
    o.prepare = [](puzzleAdventure::locations::LocationBase& mg) {
        if (!bench::containersFilled(mg)) return false;
        for (const char* placed : {"cubeAnim", "plateAnim1", "plateAnim2"})
            if (auto item = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(mg.getItem(placed)))
                if (auto* data = dynamic_cast<puzzleAdventure::data::StatedItemData*>(item->getSaveData()))
                    data->setState(2);
        return true;
    };
    o.settleMs = 3000;
    return bench::openMinigame(game, o).scene;
}

void BM_BookShelfFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-bookshelf-bench");
    auto scene = openShelf(game);
    if (!scene) {
        state.SkipWithError("the book shelf did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
}

// The shelf's picture with cairo alone, in the scene's coordinates.
class RawShelf {
public:
    RawShelf() : p_(bench::kFrameWidth, bench::kFrameHeight) {
        caption_ = p_.label("Book shelf", 20, false, 380);
        for (const char* name : {"Plate 1", "Plate 2", "Die"})
            places_.push_back(p_.label(name, 15, true, 120, 0x2a1f18));
        goal_ = p_.label(std::to_string(shelf::WIN_FACE), 44, true, shelf::CELL, 0xf2c14e);
        goalCaption_ = p_.label("Goal: 5 on top in the gold cell", 18, false, 3 * shelf::CELL + 100, 0xf2c14e);
        top_ = p_.label("1", 36, true, shelf::CELL);
        for (int n : {4, 3, 2, 5}) sides_.push_back(p_.label(std::to_string(n), 13, true, 22, 0x2a1f18));
        locked_ = p_.label("Locked", 14, false, 140, 0xf2c14e);
        help_ = p_.label("Look closer", 16, false, 150);
        letter_ = p_.label("Letter part", 14, false, 120);
        back_ = p_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        namespace P = bench::raw;
        cairo_t* cr = p_.begin();
        P::dim(cr);
        const double sx = 60, sy = 100, fx = shelf::FIELD_X, fy = shelf::FIELD_Y, cell = shelf::CELL;
        P::roundRect(cr, sx + 2, sy + 2, 376, 456, 10);
        P::fillStroke(cr, 0x6b4a2b, 0x2a1a0e, 4);
        cairo_rectangle(cr, sx + 20, sy + 150, 340, 14);
        cairo_rectangle(cr, sx + 20, sy + 300, 340, 14);
        P::fill(cr, 0x3e2a17);
        P::show(cr, caption_, sx, sy - 34);
        const double placeAt[][2] = {{sx + 30, sy + 40}, {sx + 230, sy + 40}, {sx + 130, sy + 185}};
        const unsigned placeFill[] = {0xc8a96e, 0x9aa0a8, 0xf4ecd8};
        for (int i = 0; i < 3; ++i) {
            P::roundRect(cr, placeAt[i][0], placeAt[i][1], 120, 90, 8);
            P::fillStroke(cr, placeFill[i], 0x2a1a0e, 3);
            P::show(cr, places_[i], placeAt[i][0], placeAt[i][1] + 34);
        }
        cairo_rectangle(cr, sx + 1.5, sy + 1.5, 377, 287);
        P::fillStroke(cr, 0xffffff, 0xf2c14e, 3, 0.01);
        // The board, its goal cell, the die and its two arrows.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) {
                cairo_rectangle(cr, fx + c * cell, fy + r * cell, cell, cell);
                P::fillStroke(cr, (c + r) % 2 ? 0x3a2f25 : 0x4a3c2f, 0x1a140e, 2);
            }
        cairo_rectangle(cr, fx + 4, fy + 4, cell - 8, cell - 8);
        P::stroke(cr, 0xf2c14e, 5);
        P::show(cr, goal_, fx, fy + cell / 2 - 28);
        P::show(cr, goalCaption_, fx - 50, fy + 3 * cell + 20);
        const double dx = fx + 2 * cell, dy = fy + 2 * cell, half = cell / 2;
        P::roundRect(cr, dx + 1.5, dy + 1.5, cell - 3, cell - 3, 12);
        P::fillStroke(cr, 0xf4ecd8, 0x2a1f18, 3);
        P::roundRect(cr, dx + 22, dy + 22, cell - 44, cell - 44, 10);
        P::fill(cr, 0xc0392b);
        P::show(cr, top_, dx, dy + half - 23);
        const double sideAt[][2] = {{half - 11, 2}, {half - 11, cell - 20}, {2, half - 9}, {cell - 24, half - 9}};
        for (int i = 0; i < 4; ++i) P::show(cr, sides_[i], dx + sideAt[i][0], dy + sideAt[i][1]);
        const double arrowAt[][2] = {{fx + cell, fy + 2 * cell}, {fx + 2 * cell, fy + cell}};
        for (int i = 0; i < 2; ++i) {
            const double ax = arrowAt[i][0], ay = arrowAt[i][1];
            P::roundRect(cr, ax + 1, ay + 1, cell - 2, cell - 2, 8);
            P::fillStroke(cr, 0xf2c14e, 0xf2c14e, 2, 0.25);
            if (i == 0) P::polygon(cr, {{18, half}, {62, half - 30}, {62, half + 30}}, ax, ay);
            else P::polygon(cr, {{half, 18}, {half - 30, 62}, {half + 30, 62}}, ax, ay);
            P::fill(cr, 0xf2c14e);
        }
        // The letter part under its locked compartment, the hit area, the way back.
        cairo_rectangle(cr, sx + 230, sy + 320, 120, 80);
        P::fillStroke(cr, 0xf4ecd8, 0x2a1f18, 2);
        cairo_rectangle(cr, sx + 244, sy + 338, 90, 6);
        cairo_rectangle(cr, sx + 244, sy + 356, 70, 6);
        P::fill(cr, 0x8a7a66);
        P::show(cr, letter_, sx + 230, sy + 404);
        P::roundRect(cr, sx + 221.5, sy + 316.5, 137, 117, 6);
        P::fillStroke(cr, 0x4a321c, 0x2a1a0e, 3);
        cairo_arc(cr, sx + 290, sy + 375, 8, 0, 2 * M_PI);
        P::fill(cr, 0xc8a96e);
        P::show(cr, locked_, sx + 220, sy + 399);
        P::roundRect(cr, sx + 30, sy + 340, 150, 44, 10);
        P::fillStroke(cr, 0x3f7a3a, 0xffffff, 2);
        P::show(cr, help_, sx + 30, sy + 350);
        P::back(cr, 530, back_, 470);
        p_.end(cr);
    }
    const unsigned char* pixels() const { return p_.pixels(); }

private:
    bench::raw::Canvas p_;
    bench::raw::Label caption_, goal_, goalCaption_, top_, locked_, help_, letter_, back_;
    std::vector<bench::raw::Label> places_, sides_;
};

void BM_BookShelfFrame_raw_cairo(benchmark::State& state) {
    RawShelf raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_BookShelfFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookShelfFrame_raw_cairo)->Unit(benchmark::kMillisecond);
