// The cave house's books' frame, open over the hill in the real game (sample content, fresh user
// data, the chapter started as the extras start it, a fake clock, the containers filled): the
// bookcase, two shelves, 24 spines with their numbers, the two containers, the note and the way
// back. Per iteration the game's frame tick runs and the scene is drawn into a layout-sized frame;
// once at rest, once with a book carried and the pointer moved every frame between two books of
// the top shelf, so that every frame restores the arrangement, opens the gap anew (with its
// overflow check) and lays both shelves out; beside it, the same picture drawn with cairo alone
// (its floor: the shapes filled and stroked anew, the numbers laid out once beforehand). The
// target is at most 1.3 times the floor. A move's work is bounded by the 24 books: one overlap
// test each, one insertion, a hand-over chain of at most 24, a layout of 24.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/books/BooksData.h"
#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;

constexpr int kBooks = 24;
constexpr double kShelfX = 290, kShelfWidth = 500, kShelfY[2] = {260, 500};

// As the art script draws them.
double bookWidth(int id) { return 30 + (5 * id) % 11; }
double bookHeight(int id) { return 120 + (11 * id) % 45; }
unsigned bookColour(int id) {
    const double h = id / double(kBooks) * 6, s = 0.6, v = 0.78;
    const int i = int(h) % 6;
    const double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return unsigned(rgb[i][0] * 255) << 16 | unsigned(rgb[i][1] * 255) << 8 | unsigned(rgb[i][2] * 255);
}

/// The chapter on the books, filled: its scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObjectContainer> openBooks(StartedGame& game) {
    bench::Opening o;
    o.id = "mgBooks";
    o.from = bench::From::Chapter;
    o.prepare = bench::containersFilled;
    return bench::openMinigame(game, o).scene;
}

void send(platform::DisplayObject& target, const platform::DisplayObject& room, const char* type, double x, double y) {
    platform::MouseEvent e(type, true);
    const auto at = room.localToGlobal({x, y});
    e.stageX = at.x, e.stageY = at.y;
    target.dispatchEvent(e);
}

void frames(benchmark::State& state, bool carrying) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-books-bench");
    auto scene = openBooks(game);
    auto room =
        scene ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room")) : nullptr;
    auto carried = room ? room->getChildByName("book23") : nullptr;
    auto first = room ? room->getChildByName("book2") : nullptr,
         second = room ? room->getChildByName("book8") : nullptr;
    if (!carried || !first || !second) {
        state.SkipWithError("the books did not open");
        return;
    }
    const double targets[2][2] = {{first->x(), first->y()}, {second->x(), second->y()}};
    if (carrying) send(*carried, *room, platform::MouseEvent::CLICK, carried->x(), carried->y());
    size_t step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (carrying) {
            const auto& at = targets[step++ % 2];
            send(*room, *room, platform::MouseEvent::MOUSE_MOVE, at[0], at[1]);
        }
    });
}

void BM_BooksFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_BooksFrame_carrying(benchmark::State& state) { frames(state, true); }

// The books' picture with cairo alone, in the room's coordinates (its room stands at the layout's
// window, 128, 32, of the scene drawn for 1280 x 800).
class RawBooks {
public:
    RawBooks() {
        for (int id = 0; id < kBooks; ++id)
            numbers_.push_back(c_.label(std::to_string(id), 13, true, bookWidth(id) - 6));
        for (const char* n : {"13", "10"}) slots_.push_back(c_.label(n, 24, true, 96));
        // The start: even ids rising on the top shelf, odd ones on the bottom one.
        for (int s = 0; s < 2; ++s) {
            double offset = 0;
            for (int id = s; id < kBooks; id += 2) {
                const double w = bookWidth(id) + 2;
                at_.push_back({id, kShelfX - kShelfWidth / 2 + w / 2 + offset, kShelfY[s] - (bookHeight(id) + 2) / 2});
                offset += w;
            }
        }
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        dim(cr);
        roundRect(cr, 16, 56, 548, 480, 10);
        fillStroke(cr, 0x4a3424, 0x2a1a10, 5);
        for (double y : {70.0, 310.0}) {
            cairo_rectangle(cr, 34, y, 512, 206);
            fill(cr, 0x3a2818, 1);
        }
        // The note with its two filled places.
        roundRect(cr, 700, 120, 150, 90, 8);
        fillStroke(cr, 0xefe6c8, 0x6a5a3a, 2);
        for (int k = 0; k < 2; ++k) {
            roundRect(cr, 735 + 50 * k, 135, 30, 60, 3);
            fillStroke(cr, 0x3f7a3a, 0x2a1f18, 3);
        }
        // The shelves' planks.
        for (double y : kShelfY) {
            cairo_rectangle(cr, kShelfX - kShelfWidth / 2, y, kShelfWidth, 16);
            fill(cr, 0x9a6a3a, 1);
        }
        // The containers, both used.
        const double slots[2][2] = {{624, 460}, {548, 160}};
        for (int k = 0; k < 2; ++k) {
            roundRect(cr, slots[k][0], slots[k][1], 96, 120, 8);
            setColour(cr, 0x3f7a3a, 0.7);
            cairo_fill_preserve(cr);
            stroke(cr, bookColour(k == 0 ? 13 : 10), 4);
            show(cr, slots_[k], slots[k][0], slots[k][1] + 44, 0xf8f1de);
        }
        // The spines.
        for (const Spine& b : at_) {
            const double w = bookWidth(b.id), h = bookHeight(b.id);
            roundRect(cr, b.x - w / 2, b.y - h / 2, w, h, 3);
            fillStroke(cr, bookColour(b.id), 0x2a1f18, 2);
            for (double y : {b.y - h / 2 + 10, b.y + h / 2 - 14}) {
                cairo_rectangle(cr, b.x - w / 2 + 4, y, w - 8, 4);
                fill(cr, 0xf2e6c8, 1);
            }
            roundRect(cr, b.x - w / 2 + 3, b.y - 11, w - 6, 22, 3);
            fill(cr, 0xf8f1de, 1);
            show(cr, numbers_[b.id], b.x - w / 2 + 3, b.y - 10, 0x1a1410);
        }
        // The way back.
        arrow(cr, 880, 440);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    struct Spine {
        int id;
        double x, y;
    };

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_, slots_;
    std::vector<Spine> at_;
};

void BM_BooksFrame_raw_cairo(benchmark::State& state) {
    RawBooks raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_BooksFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooksFrame_carrying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooksFrame_raw_cairo)->Unit(benchmark::kMillisecond);
