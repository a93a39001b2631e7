// The actress's memories' frame, open over the hill in the real game (sample content, fresh user
// data, the chapter started as the extras start it, a fake clock, the containers filled and the
// golden balls rolled in): the board, the chain's track, 40 balls (glow, symbol face, cover), the
// 40 waypoints, the two containers, the room's four stated items, the lever and the way back.
// Per iteration the game's frame tick runs and the scene is drawn into a layout-sized frame; once
// at rest, once with a click on a ball every frame (a cover opening or closing, pairs compared);
// beside it, the same picture drawn with cairo alone (its floor: the shapes filled and stroked
// anew, the texts laid out once beforehand). The target is at most 1.3 times the floor.
// The work that depends on the board is a pair's shift: at most 73 moves (the pair in cells 35
// and 39 of a full chain), each a three-step path; `BM_MemoriesWorstPair` measures that removal
// from its pick to its settle.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/Memories/Ball.h"
#include "Brimwald/script/minigames/Memories/MemoriesMG.h"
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
using Brimwald::script::minigames::memories::MemoriesMG;

constexpr int kWidth = 1024, kHeight = 768;

/// The chapter on the memories, playing: the minigame, or null when it does not get there.
std::shared_ptr<MemoriesMG> openMemories(StartedGame& game) {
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
    if (!inChapter || !GameFlowMgr::getInstance().setActiveRoom("mgMemories")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto mg = std::dynamic_pointer_cast<MemoriesMG>(GameFlowMgr::getInstance().getActiveRoom());
        auto scene = mg && mg->getView() ? mg->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            game.runtime().advance(1000);
            mg->onFillContainersCheat();
            mg->onItemUsed("goldenBalls");
            game.runtime().advance(3000);
            return mg;
        }
    }
    return nullptr;
}

void click(const MemoriesMG& mg, int n) {
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    mg.getBalls().at(static_cast<size_t>(n))->content()->dispatchEvent(click);
}

void frames(benchmark::State& state, bool clicking) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-memories-bench");
    auto mg = openMemories(game);
    auto scene = mg ? mg->getView()->content() : nullptr;
    if (!scene || mg->getBalls().size() != 40) {
        state.SkipWithError("the memories did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    int step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Balls 3 and 4 differ: the pair closes again and the next clicks start over.
        if (clicking) click(*mg, 3 + (step++ % 2));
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

void BM_MemoriesFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_MemoriesFrame_clicking(benchmark::State& state) { frames(state, true); }

// The longest shift: the pair of symbol 10 in cells 35 and 39 of the full chain, picked, paused,
// removed with its 73 moves, settled and stored; replay gives the chain back for the next one.
// Only the frames from the removal to the settle are timed.
void BM_MemoriesWorstPair(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-memories-bench");
    auto mg = openMemories(game);
    if (!mg || mg->getBalls().size() != 40) {
        state.SkipWithError("the memories did not open");
        return;
    }
    int moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mg->replay();
        click(*mg, 35);
        click(*mg, 39);
        game.runtime().advance(960);
        state.ResumeTiming();
        while (mg->counter() == 0) game.runtime().runFrames(1);
        moves = mg->counter();
        while (mg->isAnimation()) game.runtime().runFrames(1);
    }
    state.counters["moves"] = moves;
}

// The memories' picture with cairo alone, in the room's coordinates (its room stands at the
// layout's window, 128, 32, of the scene drawn for 1280 x 800); the balls at rest, covered.
class RawMemories {
public:
    RawMemories() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (const char* word : {"Find the pairs of memories", "Chisel", "Golden balls", "Back", "?"})
            words_.push_back(label(cr, word, 15, 130));
        cairo_destroy(cr);
    }
    ~RawMemories() {
        for (auto& l : words_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawMemories(const RawMemories&) = delete;
    RawMemories& operator=(const RawMemories&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, 128, 32);
        roundRect(cr, 20, 20, 984, 590, 18);
        fillStroke(cr, 0x3b2f3f, 0x1e1622, 4);
        show(cr, words_[0], 60, 34, 0xf2c14e);
        for (int row = 0; row < 4; ++row) {
            roundRect(cr, 170, 105 + 100 * row, 648, 10, 5);
            fill(cr, 0x7d6a84, 1);
        }
        for (int i = 0; i < 40; ++i) {
            const int row = i / 10, col = row % 2 ? 9 - i % 10 : i % 10;
            const double x = 170 + 72 * col, y = 110 + 100 * row;
            cairo_arc(cr, x, y - 40, 3, 0, 2 * M_PI);
            fill(cr, 0x7d6a84, 0.6);
            cairo_arc(cr, x, y, 28, 0, 2 * M_PI);
            fillStroke(cr, 0x9a9aa6, 0x2a2a30, 3);
            show(cr, words_[4], x - 65, y - 14, 0x3a3a44);
        }
        for (int i = 0; i < 2; ++i) {
            roundRect(cr, 330 + 150 * i, 520, 130, 60, 8);
            fillStroke(cr, 0x8a5a2b, 0xf2c14e, 2);
            show(cr, words_[1 + i], 330 + 150 * i, 540, 0xffffff);
        }
        cairo_save(cr);
        cairo_translate(cr, 40, 440);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, arrow[0][0], arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        setColour(cr, 0x799fad, 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x101010, 2);
        show(cr, words_[3], -20, 88, 0xffffff);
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
    std::vector<Label> words_;
};

void BM_MemoriesFrame_raw_cairo(benchmark::State& state) {
    RawMemories raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_MemoriesFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriesFrame_clicking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriesFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoriesWorstPair)->Unit(benchmark::kMillisecond);
