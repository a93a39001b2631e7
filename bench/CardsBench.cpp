// The ladder's cards' frame, open over the hill in the real game (sample content, fresh user
// data, the chapter started as the extras start it, a fake clock), its cache opened and its three
// decks placed, so that its cloth is lifted: the table, the three row captions, thirty cards and the way back. Per
// iteration the game's frame tick runs and the scene is drawn into a layout-sized frame; once at
// rest, once with a click on a card every frame (trios open, match or turn back after their
// 500 ms); beside it, the same picture drawn with cairo alone (its floor: the shapes filled and
// stroked anew, the texts laid out once beforehand). The target is at most 1.3 times the floor.
// A click's work is one card turned, at most three slots looked at and one timer started.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/render/Renderer.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace {

using bench::StartedGame;

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kCardW = 66, kCardH = 92, kPitch = 76, kCardsX = 150;
constexpr int kRowsY[3] = {120, 240, 360};
constexpr unsigned kRowColours[3] = {0xc0392b, 0x229954, 0xf1c40f};
const char* const kPrefixes[3] = {"r", "g", "y"};

/// The chapter on the cards, their decks placed and their cloth lifted: the scene clip, or null.
std::shared_ptr<platform::DisplayObjectContainer> openCards(StartedGame& game) {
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
    if (!inChapter) return nullptr;
    auto cards = GameFlowMgr::getInstance().getRoom("mgCards");
    if (!cards || !GameFlowMgr::getInstance().setActiveRoom("mgCards")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::getInstance().getActiveRoom();
        auto scene = top && top->getId() == "mgCards" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            // The chain as play leaves it: the cache open, the rope lump gone, the three decks placed
            // (their animations lift the cloth).
            using puzzleAdventure::items::StatedItem;
            for (const char* name : {"cache", "ropeLump"})
                if (auto item = std::dynamic_pointer_cast<StatedItem>(top->getItem(name)))
                    item->activateNextState(item->getStateNumByName("final"));
            game.runtime().advance(500);
            for (const char* name : {"mgContainer1", "mgContainer2", "mgContainer3"})
                if (auto item = std::dynamic_pointer_cast<StatedItem>(top->getItem(name))) item->activateNextState();
            game.runtime().advance(4000);
            return scene;
        }
    }
    return nullptr;
}

void frames(benchmark::State& state, bool clicking) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-cards-bench");
    auto scene = openCards(game);
    auto room =
        scene ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room")) : nullptr;
    std::vector<std::shared_ptr<platform::DisplayObject>> cards;
    for (int i = 0; room && i < 10; ++i)
        for (const char* prefix : kPrefixes)
            if (auto card = room->getChildByName(prefix + std::to_string(i))) cards.push_back(card);
    if (cards.size() != 30) {
        state.SkipWithError("the cards did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    size_t step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (clicking) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            cards[step++ % cards.size()]->dispatchEvent(click);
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

void BM_CardsFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_CardsFrame_clicking(benchmark::State& state) { frames(state, true); }

// The cards' picture with cairo alone, in the room's coordinates (its room stands at the layout's
// window, 128, 32, of the scene drawn for 1280 x 800): every card face down, as at rest. Each
// card clip holds its face under its back, so the floor draws both, as the picture has them.
class RawCards {
public:
    RawCards() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        // Text laid out once: a program drawing this by hand would not measure it every frame.
        cairo_t* cr = cairo_create(target_);
        for (int k = 1; k <= 10; ++k) numbers_.push_back(label(cr, std::to_string(k), 34, kCardW));
        for (const char* word : {"Red", "Green", "Yellow"}) captions_.push_back(label(cr, word, 16, 0));
        back_ = label(cr, "Back", 15, 90);
        cache_ = label(cr, "Cache open", 15, 160);
        cairo_destroy(cr);
    }
    ~RawCards() {
        for (auto* list : {&numbers_, &captions_})
            for (auto& l : *list) cairo_scaled_font_destroy(l.font);
        cairo_scaled_font_destroy(back_.font);
        cairo_scaled_font_destroy(cache_.font);
        cairo_surface_destroy(target_);
    }
    RawCards(const RawCards&) = delete;
    RawCards& operator=(const RawCards&) = delete;

    void drawFrame() {
        static const int deal[3][10] = {
            {7, 3, 6, 8, 10, 2, 4, 9, 5, 1}, {5, 2, 8, 9, 7, 6, 10, 1, 3, 4}, {8, 1, 3, 6, 5, 4, 2, 7, 9, 10}};
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, 128, 32);
        roundRect(cr, 10, 10, 1004, 620, 18);
        fillStroke(cr, 0x2f5a3c, 0x1b2e20, 5);
        for (int row = 0; row < 3; ++row) {
            show(cr, captions_[row], 30, kRowsY[row] + kCardH / 2 - 12, kRowColours[row]);
            for (int i = 0; i < 10; ++i) {
                const double x = kCardsX + kPitch * i, y = kRowsY[row];
                roundRect(cr, x, y, kCardW, kCardH, 8);
                fillStroke(cr, kRowColours[row], 0x1a1410, 2);
                show(cr, numbers_[deal[row][i] - 1], x, y + 24, row == 2 ? 0x1a1410 : 0xffffff);
                roundRect(cr, x, y, kCardW, kCardH, 8);
                fillStroke(cr, 0x34406b, 0xf0e6c8, 3);
                roundRect(cr, x + 10, y + 10, kCardW - 20, kCardH - 20, 4);
                stroke(cr, 0x8a9ad0, 2);
            }
        }
        // The open cache and the way back.
        roundRect(cr, 60, 560, 160, 50, 10);
        fillStroke(cr, 0x4a3620, 0x2b1a0e, 4);
        show(cr, cache_, 60, 564, 0xffffff);
        cairo_save(cr);
        cairo_translate(cr, 920, 460);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, arrow[0][0], arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        setColour(cr, 0x799fad, 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x101010, 2);
        show(cr, back_, 0, 88, 0xffffff);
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

    // Glyphs centred in a box `width` wide (left-aligned without one), their baseline a line's
    // ascent below its top.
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
        const double x = width > 0 ? (width - te.x_advance) / 2 : 0;
        cairo_scaled_font_text_to_glyphs(l.font, x, fe.ascent, text.c_str(), -1, &glyphs, &count, nullptr, nullptr,
                                         nullptr);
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
    std::vector<Label> numbers_, captions_;
    Label back_, cache_;
};

void BM_CardsFrame_raw_cairo(benchmark::State& state) {
    RawCards raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_CardsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardsFrame_clicking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
