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

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/books/BooksData.h"
#include "SampleGame.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/render/Renderer.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace {

using bench::StartedGame;

constexpr int kWidth = 1024, kHeight = 768, kBooks = 24;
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
    if (!game.reachMenu()) return nullptr;
    basegame::script::events::GameContainerEvent start("extra_start_game");
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(start);
    using puzzleAdventure::locations::GameFlowMgr;
    bool inChapter = false;
    for (int waited = 0; waited < 40000 && !inChapter; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::exists() ? GameFlowMgr::getInstance().getActiveRoom() : nullptr;
        inChapter = top && top->getId() == "hillBW" && top->getView();
    }
    auto books = inChapter ? GameFlowMgr::getInstance().getRoom("mgBooks") : nullptr;
    auto* record = books ? dynamic_cast<Brimwald::script::minigames::books::BooksData*>(books->getSaveData()) : nullptr;
    if (!record) return nullptr;
    record->setContainersFilled(true);
    if (!GameFlowMgr::getInstance().setActiveRoom("mgBooks")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::getInstance().getActiveRoom();
        auto scene = top && top->getId() == "mgBooks" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            game.runtime().advance(1000);
            return scene;
        }
    }
    return nullptr;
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
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    size_t step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (carrying) {
            const auto& at = targets[step++ % 2];
            send(*room, *room, platform::MouseEvent::MOUSE_MOVE, at[0], at[1]);
        }
        game.runtime().runFrames(1);
        const auto ticked = Clock::now();
        frame.fillRect({0, 0, double(kWidth), double(kHeight)}, 0xFF000000);
        platform::Renderer::draw(*scene, frame, scene->concatenatedMatrix());
        benchmark::DoNotOptimize(frame.data());
        ticks += ticked - start;
        draws += Clock::now() - ticked;
    }
    const double n = double(state.iterations());
    state.counters["tick_ms"] = std::chrono::duration<double, std::milli>(ticks).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draws).count() / n;
}

void BM_BooksFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_BooksFrame_carrying(benchmark::State& state) { frames(state, true); }

// The books' picture with cairo alone, in the room's coordinates (its room stands at the layout's
// window, 128, 32, of the scene drawn for 1280 x 800).
class RawBooks {
public:
    RawBooks() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int id = 0; id < kBooks; ++id) numbers_.push_back(label(cr, std::to_string(id), 13, bookWidth(id) - 6));
        for (const char* n : {"13", "10"}) slots_.push_back(label(cr, n, 24, 96));
        cairo_destroy(cr);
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
    ~RawBooks() {
        for (auto* list : {&numbers_, &slots_})
            for (auto& l : *list) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawBooks(const RawBooks&) = delete;
    RawBooks& operator=(const RawBooks&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, 128, 32);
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
        cairo_save(cr);
        cairo_translate(cr, 880, 440);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, arrow[0][0], arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        setColour(cr, 0x799fad, 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x101010, 2);
        cairo_restore(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

private:
    struct Label {
        cairo_scaled_font_t* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
    };
    struct Spine {
        int id;
        double x, y;
    };

    // Bold glyphs centred in a box `width` wide, their baseline a line's ascent below its top.
    static Label label(cairo_t* cr, const std::string& text, double size, double width) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, size);
        Label l;
        l.font = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
        cairo_text_extents_t te;
        cairo_font_extents_t fe;
        cairo_scaled_font_text_extents(l.font, text.c_str(), &te);
        cairo_scaled_font_extents(l.font, &fe);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_text_to_glyphs(l.font, (width - te.x_advance) / 2, fe.ascent, text.c_str(), -1, &glyphs,
                                         &count, nullptr, nullptr, nullptr);
        l.glyphs.assign(glyphs, glyphs + count);
        cairo_glyph_free(glyphs);
        return l;
    }
    static void show(cairo_t* cr, const Label& l, double x, double y, unsigned rgb) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_set_scaled_font(cr, l.font);
        setColour(cr, rgb, 1);
        cairo_show_glyphs(cr, l.glyphs.data(), int(l.glyphs.size()));
        cairo_restore(cr);
    }
    static void setColour(cairo_t* cr, unsigned rgb, double alpha) {
        cairo_set_source_rgba(cr, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
    }
    static void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }
    static void fill(cairo_t* cr, unsigned rgb, double alpha) {
        setColour(cr, rgb, alpha);
        cairo_fill(cr);
    }
    static void stroke(cairo_t* cr, unsigned rgb, double width) {
        setColour(cr, rgb, 1);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    static void fillStroke(cairo_t* cr, unsigned fillRgb, unsigned lineRgb, double width) {
        setColour(cr, fillRgb, 1);
        cairo_fill_preserve(cr);
        stroke(cr, lineRgb, width);
    }

    cairo_surface_t* target_ = nullptr;
    std::vector<Label> numbers_, slots_;
    std::vector<Spine> at_;
};

void BM_BooksFrame_raw_cairo(benchmark::State& state) {
    RawBooks raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_BooksFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooksFrame_carrying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooksFrame_raw_cairo)->Unit(benchmark::kMillisecond);
