// The windvane's frame, open over the story in the real game (sample content, fresh user data, a
// fake clock), mended, its rods faded: vane 7 dragged about, so that per iteration a pointer move
// tests its disc against the other fourteen, verifies every vane's crossings (fifteen vanes, two
// lines each against the twelve that share no vane: 360 segment tests), the game's frame tick
// stretches and turns the fifteen lines and rods, and the scene is drawn into a layout-sized
// frame. Beside it, the same picture drawn with cairo alone: the sky, the fifteen lines, the
// vanes with their blades and numbers laid out once beforehand. The target is at most 1.3 times
// the floor. The verification alone is measured too: its bound is the 360 tests of any layout.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/render/Renderer.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/windvane/WindvaneLayout.h"
#include "puzzleAdventure/minigames/windvane/WindvaneMG.h"

namespace {

using bench::StartedGame;
namespace wv = puzzleAdventure::minigames::windvane;

constexpr int kWidth = 1024, kHeight = 768;

/// The game on the mended windvane: the minigame, or null when it does not get there.
std::shared_ptr<wv::WindvaneMG> openWindvane(StartedGame& game) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    auto loft = flow.getRoom("loft");
    auto repair = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(
        loft ? loft->getItem(wv::WindvaneMG::REPAIR_ITEM) : nullptr);
    if (!repair) return nullptr;
    repair->activateNextState(1);
    if (!flow.setActiveRoom("mgWindvane")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = std::dynamic_pointer_cast<wv::WindvaneMG>(flow.getActiveRoom());
        if (top && top->getView() && top->getView()->content() && top->getView()->content()->stage() &&
            top->getVanes().size() == 15u) {
            game.runtime().advance(1500);
            return top;
        }
    }
    return nullptr;
}

void BM_WindvaneFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-windvane-bench");
    auto mg = openWindvane(game);
    if (!mg || !mg->repaired()) {
        state.SkipWithError("the windvane did not open mended");
        return;
    }
    auto scene = mg->getView()->content();
    mg->pressVane(7);
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    int step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ++step;
        mg->pointerMove({512 + 200 * std::cos(step * 0.05), 300 + 150 * std::sin(step * 0.07)});
        game.runtime().runFrames(1);
        const auto ticked = Clock::now();
        frame.fillRect({0, 0, double(kWidth), double(kHeight)}, 0xFF000000);
        platform::Renderer::draw(*scene, frame, scene->concatenatedMatrix());
        benchmark::DoNotOptimize(frame.data());
        ticks += ticked - start;
        draws += Clock::now() - ticked;
    }
    mg->release();
    const double n = double(state.iterations());
    state.counters["tick_ms"] = std::chrono::duration<double, std::milli>(ticks).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draws).count() / n;
}

// Every vane's crossings, the work of every pointer move: 360 segment tests whatever the layout.
void BM_WindvaneVerify(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-windvane-bench-verify");
    auto mg = openWindvane(game);
    if (!mg) {
        state.SkipWithError("the windvane did not open");
        return;
    }
    for (auto _ : state) {
        mg->verifyItems();
        benchmark::DoNotOptimize(mg->counts().data());
    }
}

// The windvane's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawWindvane {
public:
    RawWindvane() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int v : wv::VALUE) values_.push_back(label(cr, std::to_string(v), 20, true, 40));
        mechanism_ = label(cr, "Mechanism", 15, false, 180);
        back_ = label(cr, "Back", 15, false, 90);
        cairo_destroy(cr);
    }
    ~RawWindvane() {
        for (auto& l : values_) cairo_scaled_font_destroy(l.font);
        cairo_scaled_font_destroy(mechanism_.font);
        cairo_scaled_font_destroy(back_.font);
        cairo_surface_destroy(target_);
    }
    RawWindvane(const RawWindvane&) = delete;
    RawWindvane& operator=(const RawWindvane&) = delete;

    void drawFrame(int step) {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        setColour(cr, 0x000000, 0.6);
        cairo_fill(cr);
        cairo_translate(cr, wv::ROOM_X, wv::ROOM_Y);
        cairo_rectangle(cr, 0, 0, 1024, 650);
        setColour(cr, 0x1b2a44, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 640, 1024, 128);
        setColour(cr, 0x2b2233, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, 10, 72, 180, 70);
        setColour(cr, 0x3f7a3a, 0.6);
        cairo_fill(cr);
        show(cr, mechanism_, 10, 144);
        double xs[15], ys[15];
        for (int i = 0; i < 15; ++i) xs[i] = wv::LAYOUT[i][0], ys[i] = wv::LAYOUT[i][1];
        xs[7] = 512 + 200 * std::cos(step * 0.05), ys[7] = 300 + 150 * std::sin(step * 0.07);
        for (int k = 0; k < 15; ++k) {
            const int a = wv::LINKS0[2 * k], b = wv::LINKS0[2 * k + 1];
            cairo_move_to(cr, xs[a], ys[a]);
            cairo_line_to(cr, xs[b], ys[b]);
            setColour(cr, 0x7fe0ff, 0.35);
            cairo_set_line_width(cr, 8);
            cairo_stroke_preserve(cr);
            setColour(cr, 0xe8fbff, 1);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 15; ++i) {
            cairo_save(cr);
            cairo_translate(cr, xs[i], ys[i]);
            cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
            setColour(cr, 0x2471a3, 1);
            cairo_fill_preserve(cr);
            stroke(cr, 0x101010, 3);
            cairo_arc(cr, 0, 0, 19, 0, 2 * M_PI);
            setColour(cr, 0x1b2a44, 1);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, 0, -44);
            cairo_rotate(cr, step * 0.3 + i);
            for (int side : {1, -1}) {
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 26 * side, -5);
                cairo_line_to(cr, 26 * side, 5);
                cairo_close_path(cr);
                setColour(cr, 0xf0e6c8, 1);
                cairo_fill_preserve(cr);
                stroke(cr, 0x101010, 1);
            }
            cairo_restore(cr);
            show(cr, values_[i], -20, -14);
            cairo_restore(cr);
        }
        show(cr, back_, 10, 618);
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

private:
    struct Label {
        cairo_scaled_font_t* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
    };
    static Label label(cairo_t* cr, const std::string& text, double size, bool bold, double width) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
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
        setColour(cr, 0xffffff, 1);
        cairo_show_glyphs(cr, l.glyphs.data(), int(l.glyphs.size()));
        cairo_restore(cr);
    }
    static void setColour(cairo_t* cr, unsigned rgb, double alpha) {
        cairo_set_source_rgba(cr, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
    }
    static void stroke(cairo_t* cr, unsigned rgb, double width) {
        setColour(cr, rgb, 1);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }

    cairo_surface_t* target_ = nullptr;
    std::vector<Label> values_;
    Label mechanism_, back_;
};

void BM_WindvaneFrame_raw_cairo(benchmark::State& state) {
    RawWindvane raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame(i);
    int step = 0;
    for (auto _ : state) {
        raw.drawFrame(++step);
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_WindvaneFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindvaneFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindvaneVerify)->Unit(benchmark::kMicrosecond);
