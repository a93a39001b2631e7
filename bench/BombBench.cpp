// The bomb minigame's frame, open over the story in the real game (sample content, fresh user
// data, a fake clock): the cover opened, the eight plates on their start cells, the goal, the
// seam and the way back. Per iteration the game's frame tick runs and the bomb's scene is drawn
// into a layout-sized frame; beside it, the same picture drawn with cairo alone (its floor: the
// shapes filled and stroked anew, the numbers and captions laid out once beforehand). The
// target is at most 1.3 times the floor.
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
#include "puzzleAdventure/minigames/bomb/BombLayout.h"

namespace {

using bench::StartedGame;
namespace bomb = puzzleAdventure::minigames::bomb;

constexpr int kWidth = 1024, kHeight = 768;

/// The game on the bomb, its cover open: the bomb's scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObject> openBomb(StartedGame& game) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    if (!flow.setActiveRoom("mgBomb")) return nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> scene, room;
    for (int waited = 0; waited < 20000 && !room; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        scene = top && top->getId() == "mgBomb" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage())
            room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
    }
    if (!room) return nullptr;
    game.runtime().advance(1000);
    auto cover = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("coverAnim"));
    auto seam = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("bombContainer"));
    if (!cover || !seam) return nullptr;
    cover->gotoAndStop("final");
    seam->gotoAndStop("used");
    return scene;
}

void BM_BombFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-bomb-bench");
    auto scene = openBomb(game);
    if (!scene) {
        state.SkipWithError("the bomb did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    for (auto _ : state) {
        const auto start = Clock::now();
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

// The bomb's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawBomb {
public:
    RawBomb() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        // Text laid out once: a program drawing this by hand would not measure it every frame.
        cairo_t* cr = cairo_create(target_);
        for (int i = 0; i < bomb::ITEMS_VALUE; ++i) {
            plateNumbers_.push_back(label(cr, std::to_string(i), 40, true, bomb::CELL));
            goalNumbers_.push_back(label(cr, std::to_string(i), 18, true, 38));
        }
        goalCaption_ = label(cr, "Goal", 16, false, 120);
        seamCaption_ = label(cr, "Seam", 15, false, 160);
        backCaption_ = label(cr, "Back", 15, false, 90);
        cairo_destroy(cr);
    }
    ~RawBomb() {
        for (auto* l : {&goalCaption_, &seamCaption_, &backCaption_}) cairo_scaled_font_destroy(l->font);
        for (auto& l : plateNumbers_) cairo_scaled_font_destroy(l.font);
        for (auto& l : goalNumbers_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawBomb(const RawBomb&) = delete;
    RawBomb& operator=(const RawBomb&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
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
        cairo_save(cr);
        cairo_translate(cr, 40, 560);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, arrow[0][0], arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        setColour(cr, 0x799fad, 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x101010, 2);
        show(cr, backCaption_, 0, 88);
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
    static constexpr unsigned kColours[bomb::ITEMS_VALUE] = {0xc0392b, 0xd68910, 0xb7950b, 0x229954,
                                                             0x17a589, 0x2471a3, 0x7d3c98, 0x839192};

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
    static void triangle(cairo_t* cr, double x, double top, double halfWidth, double height) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + halfWidth, top + height);
        cairo_line_to(cr, x - halfWidth, top + height);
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
    std::vector<Label> plateNumbers_, goalNumbers_;
    Label goalCaption_, seamCaption_, backCaption_;
};

void BM_BombFrame_raw_cairo(benchmark::State& state) {
    RawBomb raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_BombFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BombFrame_raw_cairo)->Unit(benchmark::kMillisecond);
