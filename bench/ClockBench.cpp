// The clock minigame's frame, open over the agent's ward in the real game (sample content, fresh
// user data, a fake clock): repaired, its five rings at their start angles, the goal mark, the
// bolt, the used screws and the way back. Per iteration the game's frame tick runs and the
// clock's scene is drawn into a layout-sized frame; beside it, the same picture drawn with cairo
// alone (its floor: the shapes filled and stroked anew, the numbers and captions laid out once
// beforehand). The target is at most 1.3 times the floor. A third case measures a frame of a
// turn: the geared pair moved and every ring's in-place frame refreshed, then the frame drawn.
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
#include "puzzleAdventure/minigames/clock/ClockLayout.h"
#include "puzzleAdventure/minigames/clock/ClockMG.h"
#include "puzzleAdventure/minigames/clock/Part.h"

namespace {

using bench::StartedGame;
namespace clk = puzzleAdventure::minigames::clock;

constexpr int kWidth = 1024, kHeight = 768;

/// The game on the repaired clock: its scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObject> openClock(StartedGame& game) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    if (!flow.setActiveRoom("mgClock")) return nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> scene, room;
    for (int waited = 0; waited < 20000 && !room; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        scene = top && top->getId() == "mgClock" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage())
            room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
    }
    if (!room) return nullptr;
    game.runtime().advance(1000);
    auto clock = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName("clock"));
    auto cover = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("clockAnim1"));
    auto parts = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("clockAnim2"));
    auto screws = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("clockContainer1"));
    auto gap = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("clockContainer2"));
    if (!clock || !cover || !parts || !screws || !gap) return nullptr;
    // As repaired: the cover off, the parts in, the geared rings and the bolt shown.
    cover->gotoAndStop("final");
    parts->gotoAndStop("final");
    screws->gotoAndStop("used");
    gap->gotoAndStop("used");
    for (const char* name : {"part3", "part4", "bolt"})
        if (auto child = clock->getChildByName(name)) child->setVisible(true);
    return scene;
}

void runFrames(benchmark::State& state, bool turning) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-clock-bench");
    auto scene = openClock(game);
    auto mg =
        std::dynamic_pointer_cast<clk::ClockMG>(puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom());
    if (!scene || !mg || mg->getParts().size() != clk::PARTS_VALUE) {
        state.SkipWithError("the clock did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    double step = 1;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (turning) {
            // One frame of a turn of ring 4, back and forth: its picture, ring 3 geared, all refreshed.
            auto& ring4 = *mg->getParts()[4];
            ring4.displacement(-step);
            mg->definingRelation(step, ring4);
            step = -step;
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

void BM_ClockFrame_renderer(benchmark::State& state) { runFrames(state, false); }
void BM_ClockTurnFrame_renderer(benchmark::State& state) { runFrames(state, true); }

// The clock's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawClock {
public:
    RawClock() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int n = 0; n < clk::PARTS_VALUE; ++n) numbers_.push_back(label(cr, std::to_string(n), 15, true, 24));
        twelve_ = label(cr, "12", 22, true, 60);
        screws_ = label(cr, "Screws", 15, false, 710);
        back_ = label(cr, "Back", 15, false, 90);
        cairo_destroy(cr);
    }
    ~RawClock() {
        for (auto* l : {&twelve_, &screws_, &back_}) cairo_scaled_font_destroy(l->font);
        for (auto& l : numbers_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawClock(const RawClock&) = delete;
    RawClock& operator=(const RawClock&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, clk::ROOM_X, clk::ROOM_Y);
        cairo_save(cr);
        cairo_translate(cr, clk::CLOCK_X, clk::CLOCK_Y);
        const double outer = clk::RING_RADII.back() + 30;
        cairo_arc(cr, 0, 0, outer, 0, 2 * M_PI);
        setColour(cr, 0x2b2430, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0xc8a96e, 6);
        triangle(cr, 0, -outer - 22, 14, 26, true);
        fill(cr, 0xf2c14e, 1);
        show(cr, twelve_, -30, -outer - 56, 0xf2c14e);
        for (int n = 0; n < clk::PARTS_VALUE; ++n) {
            const double r = clk::RING_RADII[n];
            const double angle = clk::START_POSITIONS[n];
            const bool lit = angle > -15 && angle < 15;
            cairo_save(cr);
            cairo_rotate(cr, angle * M_PI / 180);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            stroke(cr, lit ? 0x3f9a3a : kColours[n], 22);
            triangle(cr, 0, -r - 10, 10, 18, false);
            fill(cr, 0xffffff, 1);
            show(cr, numbers_[n], r * 0.7 - 12, r * 0.7 - 10, 0xffffff);
            if (n >= 3) {
                cairo_new_path(cr);
                cairo_arc(cr, 0, -r, clk::GRIP / 2, 0, 2 * M_PI);
                setColour(cr, kColours[n], 1);
                cairo_fill_preserve(cr);
                stroke(cr, 0xffffff, 3);
            }
            cairo_restore(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
        setColour(cr, 0xc8a96e, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x2a1f18, 3);
        cairo_restore(cr);
        // The screws, used.
        roundRect(cr, 270, 102, 710, 44, 10);
        setColour(cr, 0x3f7a3a, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0xf2c14e, 2);
        show(cr, screws_, 270, 113, 0xffffff);
        // The way back.
        cairo_save(cr);
        cairo_translate(cr, 40, 560);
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
    static constexpr unsigned kColours[clk::PARTS_VALUE] = {0x839192, 0x7d3c98, 0x2471a3, 0xd68910, 0xc0392b};

    // Glyphs centred in a box `width` wide, their baseline a line's ascent below its top.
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
    // A triangle from its apex `height` down (or up, for the goal mark pointing down).
    static void triangle(cairo_t* cr, double x, double top, double halfWidth, double height, bool down) {
        cairo_new_path(cr);
        if (down) {
            cairo_move_to(cr, x, top + height);
            cairo_line_to(cr, x + halfWidth, top);
            cairo_line_to(cr, x - halfWidth, top);
        } else {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + halfWidth, top + height);
            cairo_line_to(cr, x - halfWidth, top + height);
        }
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

    cairo_surface_t* target_ = nullptr;
    std::vector<Label> numbers_;
    Label twelve_, screws_, back_;
};

void BM_ClockFrame_raw_cairo(benchmark::State& state) {
    RawClock raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_ClockFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockTurnFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockFrame_raw_cairo)->Unit(benchmark::kMillisecond);
