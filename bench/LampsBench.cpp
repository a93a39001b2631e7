// The chapter's lamps minigame's frame, open over the hill in the real game (sample content,
// fresh user data, the chapter started as the extras start it, a fake clock): the board, the
// twelve lamps (the black half lit) and the selector. Per iteration the game's frame tick runs and
// the lamps' scene is drawn into a layout-sized frame; once at rest, once with a click on a lit
// lamp every frame; beside it, the same picture drawn with cairo alone (its floor: the shapes
// filled and stroked anew, the numbers laid out once beforehand). The target is at most 1.3
// times the floor. A click's work is one lamp's step and a look at twelve positions.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/lamps/LampsLogic.h"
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
namespace lamps = Brimwald::script::minigames::lamps;

constexpr int kWidth = 1024, kHeight = 768;

/// The chapter on the lamps: their scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObjectContainer> openLamps(StartedGame& game) {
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
    if (!inChapter || !GameFlowMgr::getInstance().setActiveRoom("mgLamps")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::getInstance().getActiveRoom();
        auto scene = top && top->getId() == "mgLamps" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            game.runtime().advance(1000);
            return scene;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::DisplayObjectContainer> child(const std::shared_ptr<platform::DisplayObjectContainer>& holder,
                                                        const std::string& name) {
    return holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(name)) : nullptr;
}

void frames(benchmark::State& state, bool clicking) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-lamps-bench");
    auto scene = openLamps(game);
    auto field = child(child(scene, "room"), "gameField");
    if (!field) {
        state.SkipWithError("the lamps did not open");
        return;
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> lit;
    for (int n = 1; n < lamps::LAMPS_NUMBER; n += 2) lit.push_back(field->getChildByName("lamp" + std::to_string(n)));
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    size_t step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (clicking && lit[step % lit.size()]) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            lit[step++ % lit.size()]->dispatchEvent(click);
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

void BM_LampsFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_LampsFrame_clicking(benchmark::State& state) { frames(state, true); }

// The lamps' picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawLamps {
public:
    RawLamps() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        // Text laid out once: a program drawing this by hand would not measure it every frame.
        cairo_t* cr = cairo_create(target_);
        for (int p = 1; p <= lamps::PICTURE_NUMBER; ++p) pictures_.push_back(label(cr, std::to_string(p), 34, 100));
        cairo_destroy(cr);
    }
    ~RawLamps() {
        for (auto& l : pictures_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawLamps(const RawLamps&) = delete;
    RawLamps& operator=(const RawLamps&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, 128, 32);
        roundRect(cr, 150, 80, 760, 440, 18);
        fillStroke(cr, 0x5b4a36, 0x2a2218, 4);
        for (int n = 0; n < lamps::LAMPS_NUMBER; ++n) {
            const bool black = n % 2 != 0;
            const double x = 190 + 120 * (n % 6), y = 100 + 170 * (n / 6);
            roundRect(cr, x, y, 100, 130, 14);
            fillStroke(cr, black ? 0x1c1c22 : 0xecebe4, black ? 0x8a8a96 : 0x4a4a52, 4);
            cairo_arc(cr, x + 50, y + 60, black ? 38 : 34, 0, 2 * M_PI);
            if (black) {
                // Lit at the start: the picture at position 0.
                const int picture = lamps::ALL_FRAMES[n][0];
                fillStroke(cr, kPictures[picture - 1], 0xffffff, 4);
                show(cr, pictures_[picture - 1], x, y + 38);
            } else {
                fillStroke(cr, 0x3a3a3a, 0x111111, 3);
            }
        }
        // The selector, the black half lit.
        roundRect(cr, 430, 440, 200, 60, 30);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 3);
        cairo_arc(cr, 470, 470, 24, 0, 2 * M_PI);
        fillStroke(cr, 0x1c1c22, 0xf2c14e, 5);
        cairo_arc(cr, 590, 470, 18, 0, 2 * M_PI);
        fill(cr, 0xecebe4, 0.35);
        cairo_save(cr);
        cairo_translate(cr, 40, 420);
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
    static constexpr unsigned kPictures[lamps::PICTURE_NUMBER] = {0xe74c3c, 0xf39c12, 0xf4d03f, 0x58d68d, 0x5dade2};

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
    static void show(cairo_t* cr, const Label& l, double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_set_scaled_font(cr, l.font);
        setColour(cr, 0x1a1410, 1);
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
    std::vector<Label> pictures_;
};

void BM_LampsFrame_raw_cairo(benchmark::State& state) {
    RawLamps raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_LampsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LampsFrame_clicking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LampsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
