// The bulbs' frame, open over the pharmacist's mind in the real game (sample content, fresh user
// data, a fake clock): the four pieces in, the path lit, the twelve bulbs at their start lamps,
// their wires, the sockets, the goal and the way back. Per iteration the game's frame tick runs
// and the bulbs' scene is drawn into a layout-sized frame; beside it, the same picture drawn with
// cairo alone (its floor: the shapes filled and stroked anew, the numbers laid out once
// beforehand). The target is at most 1.3 times the floor. A second pair taps bulb 0 or bulb 1 as
// soon as the last move has ended, so that switch animations and sparks play: the worst frame.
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
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/bulbs/BulbsLayout.h"
#include "puzzleAdventure/minigames/bulbs/BulbsMG.h"

namespace {

using bench::StartedGame;
namespace bu = puzzleAdventure::minigames::bulbs;

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kRadius = 34;

std::shared_ptr<bu::BulbsMG> openBulbs(StartedGame& game, std::shared_ptr<platform::DisplayObject>& scene) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    if (!flow.setActiveRoom("mgBulbs")) return nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> room;
    for (int waited = 0; waited < 20000 && !room; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        auto content = top && top->getId() == "mgBulbs" && top->getView() ? top->getView()->content() : nullptr;
        if (content && content->stage()) {
            scene = content;
            room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content->getChildByName("room"));
        }
    }
    if (!room) return nullptr;
    game.runtime().advance(1000);
    auto mg = std::dynamic_pointer_cast<bu::BulbsMG>(flow.getActiveRoom());
    if (!mg) return nullptr;
    for (const char* name : {"activateChessCont", "activateChessCont2", "activateChessCont3", "activateChessCont4"})
        if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(name))) c->gotoAndStop("used");
    for (const char* name : {"pathSparks", "cacheStart", "cache1", "cache2", "cache3", "cache4"})
        if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(name)))
            c->gotoAndStop("final");
    for (const auto& bulb : mg->bulbs()) {
        bulb->content()->setAlpha(1);
        bulb->setEnabled(true);
    }
    return mg;
}

void frames(benchmark::State& state, bool tapping) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-bulbs-bench");
    std::shared_ptr<platform::DisplayObject> scene;
    auto mg = openBulbs(game, scene);
    if (!mg || mg->bulbs().size() != 12u) {
        state.SkipWithError("the bulbs did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    int k = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (tapping && !mg->moving()) mg->bulbs()[static_cast<size_t>(k++ % 2)]->onClick();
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

void BM_BulbsFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_BulbsFrame_tapping_renderer(benchmark::State& state) { frames(state, true); }

// The bulbs' picture with cairo alone, in the scene's coordinates.
class RawBulbs {
public:
    RawBulbs() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int n = 0; n < bu::NUM_BULBS; ++n) numbers_.push_back(label(cr, std::to_string(n + 1), 24, 2 * kRadius));
        cairo_destroy(cr);
    }
    ~RawBulbs() {
        for (auto& l : numbers_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawBulbs(const RawBulbs&) = delete;
    RawBulbs& operator=(const RawBulbs&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        fill(cr, 0x000000, 0.6);
        roundRect(cr, 40, 40, 680, 640, 16);
        fillStroke(cr, 0x1d2430, 0x5a6a80, 4);
        for (unsigned colour : {0x8a94a6u, 0xf7dc6fu}) {
            for (int a = 0; a < bu::NUM_BULBS; ++a)
                for (int b : bu::NEIGHBOR_ARRAY[static_cast<size_t>(a)])
                    if (a < b) {
                        cairo_move_to(cr, bu::BULB_POSITIONS[a][0], bu::BULB_POSITIONS[a][1]);
                        cairo_line_to(cr, bu::BULB_POSITIONS[b][0], bu::BULB_POSITIONS[b][1]);
                    }
            stroke(cr, colour, 5);
        }
        for (int n = 0; n < bu::NUM_BULBS; ++n) {
            const double x = bu::BULB_POSITIONS[n][0], y = bu::BULB_POSITIONS[n][1];
            cairo_arc(cr, x, y, kRadius, 0, 2 * M_PI);
            fillStroke(cr, 0x2c3440, 0xc8ccd4, 3);
            if (bu::START_BULBS_STATE[n]) {
                cairo_arc(cr, x, y, kRadius, 0, 2 * M_PI);
                fillStroke(cr, 0xf7dc6f, 0xfff4c0, 4);
            }
            show(cr, numbers_[n], x - kRadius, y - 15);
        }
        for (int i = 0; i < 4; ++i) {
            roundRect(cr, 760, 110 + 85 * i, 180, 70, 10);
            fillStroke(cr, 0xefe6cf, 0x6b5a3e, 3);
            cairo_arc(cr, 960, 145 + 85 * i, 10, 0, 2 * M_PI);
            fill(cr, 0xa0e8a0, 1);
        }
        roundRect(cr, 760, 450, 136, 80, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        for (int i = 0; i < 12; ++i) {
            cairo_arc(cr, 774 + 22 * (i % 6), 494 + 22 * (i / 6), 7, 0, 2 * M_PI);
            fill(cr, 0xf7dc6f, 1);
        }
        roundRect(cr, 760, 560, 180, 50, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        for (int d = 0; d < 4; ++d) {
            cairo_arc(cr, 790 + 40 * d, 585, 10, 0, 2 * M_PI);
            fill(cr, 0xa0e8a0, 1);
        }
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, 20 + arrow[0][0], 565 + arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, 20 + p[0], 565 + p[1]);
        cairo_close_path(cr);
        setColour(cr, 0x799fad, 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x101010, 2);
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

private:
    struct Label {
        cairo_scaled_font_t* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
    };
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
        setColour(cr, 0xffffff, 1);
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
    std::vector<Label> numbers_;
};

void BM_BulbsFrame_raw_cairo(benchmark::State& state) {
    RawBulbs raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_BulbsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulbsFrame_tapping_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulbsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
