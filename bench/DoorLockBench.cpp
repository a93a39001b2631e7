// The door lock minigame's frame, open over the cable car in the real game (sample content,
// fresh user data, a fake clock): the grid, the seven pieces on their start cells, the goal, the
// bolt and the way back. Per iteration the game's frame tick runs and the lock's scene is drawn
// into a layout-sized frame; once at rest, once with a piece carried (a pointer move each
// frame); beside it, the same picture drawn with cairo alone (its floor: the shapes filled and
// stroked anew, the numbers laid out once beforehand). The target is at most 1.3 times the floor.
// The drop's work (snap, overlap test, grid rebuild, win test) is bounded by the seven pieces
// of at most four squares: `BM_DoorLockDrop` times a whole press, move and release.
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
#include "puzzleAdventure/minigames/doorLock/DoorLockLayout.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockMG.h"
#include "puzzleAdventure/minigames/doorLock/Figure.h"

namespace {

using bench::StartedGame;
namespace lock = puzzleAdventure::minigames::doorLock;

constexpr int kWidth = 1024, kHeight = 768;
// Where the art stands the picture in its scene, and its scale.
constexpr double kPictureX = 202, kPictureY = 40, kPictureScale = 0.8;

struct OpenLock {
    std::shared_ptr<platform::DisplayObject> scene;
    std::shared_ptr<lock::DoorLockMG> minigame;
};

/// The game on the door lock: its scene clip and the minigame, or nulls when it does not get there.
OpenLock openLock(StartedGame& game) {
    if (!game.reachMenu() || !game.reachRoom()) return {};
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    if (!flow.setActiveRoom("mgDoorLock")) return {};
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        auto scene = top && top->getId() == "mgDoorLock" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            game.runtime().advance(1000);
            return {scene, std::dynamic_pointer_cast<lock::DoorLockMG>(top)};
        }
    }
    return {};
}

// The stage point of a piece's first square, where a player takes it.
platform::Point grip(const lock::Figure& figure) {
    const auto& square = figure.aSquare.front();
    return figure.content->localToGlobal(
        {lock::SIZE_SQUARE * (square[1] + 0.5), lock::SIZE_SQUARE * (square[0] + 0.5)});
}

void frames(benchmark::State& state, bool carrying) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-door-lock-bench");
    OpenLock open = openLock(game);
    if (!open.scene || !open.minigame || open.minigame->getFigures().size() != 7u) {
        state.SkipWithError("the door lock did not open");
        return;
    }
    auto& input = game.runtime().input();
    platform::Point at{};
    if (carrying) {
        // Piece 3 taken up: from then on every frame moves it.
        at = grip(*open.minigame->getFigures()[2]);
        input.pointerMove(at.x, at.y);
        game.runtime().runFrames(1);
        input.pointerDown(at.x, at.y);
        game.runtime().runFrames(1);
        if (!open.minigame->isDragging()) {
            state.SkipWithError("the piece was not taken up");
            return;
        }
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    int step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (carrying) {
            const double dx = 40 * std::sin(++step * 0.1);
            input.pointerMove(at.x + 100 + dx, at.y + 60);
        }
        game.runtime().runFrames(1);
        const auto ticked = Clock::now();
        frame.fillRect({0, 0, double(kWidth), double(kHeight)}, 0xFF000000);
        platform::Renderer::draw(*open.scene, frame, open.scene->concatenatedMatrix());
        benchmark::DoNotOptimize(frame.data());
        ticks += ticked - start;
        draws += Clock::now() - ticked;
    }
    if (carrying) input.pointerUp(at.x, at.y);
    const double n = double(state.iterations());
    state.counters["tick_ms"] = std::chrono::duration<double, std::milli>(ticks).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draws).count() / n;
}

void BM_DoorLockFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_DoorLockFrame_carrying(benchmark::State& state) { frames(state, true); }

// A whole drop, the heaviest a player makes: piece 1 moved by a cell and back, each time
// snapped, tested against the other pieces' squares, the grid rebuilt and the win tested.
void BM_DoorLockDrop(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-door-lock-drop-bench");
    OpenLock open = openLock(game);
    if (!open.minigame || open.minigame->getFigures().size() != 7u) {
        state.SkipWithError("the door lock did not open");
        return;
    }
    auto& input = game.runtime().input();
    const auto& figure = *open.minigame->getFigures()[0];
    bool out = false;
    for (auto _ : state) {
        const platform::Point from = grip(figure);
        const double dy = (out ? -1 : 1) * lock::SIZE_SQUARE * kPictureScale;
        input.pointerMove(from.x, from.y);
        input.pointerDown(from.x, from.y);
        input.pointerMove(from.x, from.y + dy);
        input.pointerUp(from.x, from.y + dy);
        out = !out;
        benchmark::DoNotOptimize(open.minigame->getField());
    }
    state.counters["row"] = figure.currentY;
}

// The lock's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32; the picture at four fifths).
class RawLock {
public:
    RawLock() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        // Text laid out once: a program drawing this by hand would not measure it every frame.
        cairo_t* cr = cairo_create(target_);
        for (int i = 0; i < lock::FIGURES; ++i) {
            pieceNumbers_.push_back(label(cr, std::to_string(i + 1), 40, lock::SIZE_SQUARE));
            goalNumbers_.push_back(label(cr, std::to_string(i + 1), 14, 28));
        }
        cairo_destroy(cr);
    }
    ~RawLock() {
        for (auto& l : pieceNumbers_) cairo_scaled_font_destroy(l.font);
        for (auto& l : goalNumbers_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawLock(const RawLock&) = delete;
    RawLock& operator=(const RawLock&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, kPictureX, kPictureY);
        cairo_scale(cr, kPictureScale, kPictureScale);
        const double fx = lock::FIELD_X, fy = lock::FIELD_Y, side = lock::SIZE_SQUARE;
        // The case, its cells (the three lower ones lighter) and the line above them.
        roundRect(cr, fx - 24, fy - 24, lock::COLUMNS * side + 48, lock::ROWS * side + 48, 18);
        fillStroke(cr, 0x6b5a3e, 0x2a2218, 4);
        for (int r = 0; r < lock::ROWS; ++r)
            for (int c = 0; c < lock::COLUMNS; ++c) {
                cairo_rectangle(cr, fx + c * side, fy + r * side, side, side);
                fillStroke(cr, r >= lock::ROWS - 3 ? 0x4a4f57 : 0x2c3036, 0x15171a, 2);
            }
        cairo_rectangle(cr, fx, fy + (lock::ROWS - 3) * side - 2, lock::COLUMNS * side, 4);
        fill(cr, 0xf2c14e, 1);
        // The goal.
        const double small = 28, gx = 20, gy = fy + (lock::ROWS - 3) * side + 8;
        roundRect(cr, gx - 8, gy - 8, lock::COLUMNS * small + 16, 3 * small + 16, 8);
        fillStroke(cr, 0x2b2430, 0xf2c14e, 2);
        for (int i = 0; i < lock::FIGURES; ++i) {
            const auto& shape = lock::SHAPES[i];
            const auto& win = lock::WIN_POSITION[i];
            for (int k = 0; k < shape.count; ++k) {
                cairo_rectangle(cr, gx + (win[1] + shape.squares[k][1]) * small,
                                gy + (win[0] + shape.squares[k][0] - (lock::ROWS - 3)) * small, small, small);
                fillStroke(cr, kColours[i], 0x101010, 1);
            }
            show(cr, goalNumbers_[i], gx + (win[1] + shape.squares[0][1]) * small,
                 gy + (win[0] + shape.squares[0][0] - (lock::ROWS - 3)) * small + 4);
        }
        // The pieces on their start cells.
        for (int i = 0; i < lock::FIGURES; ++i) {
            const auto& shape = lock::SHAPES[i];
            const auto& start = lock::START_POSITION[i];
            const double px = fx + side * start.column, py = fy + side * start.row;
            for (int k = 0; k < shape.count; ++k) {
                roundRect(cr, px + shape.squares[k][1] * side + 2, py + shape.squares[k][0] * side + 2, side - 4,
                          side - 4, 6);
                fillStroke(cr, kColours[i], 0x101010, 3);
            }
            show(cr, pieceNumbers_[i], px + shape.squares[0][1] * side,
                 py + shape.squares[0][0] * side + side / 2 - 26);
        }
        // The bolt and the way back.
        roundRect(cr, fx + lock::COLUMNS * side + 2, fy + lock::ROWS * side / 2 - 18, 44, 36, 8);
        fillStroke(cr, 0xc9ced6, 0x2b2e33, 3);
        cairo_save(cr);
        cairo_translate(cr, -55, 527);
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
    static constexpr unsigned kColours[lock::FIGURES] = {0xc0392b, 0xd68910, 0x229954, 0x2471a3,
                                                         0x7d3c98, 0x17a589, 0xb03a6e};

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
    std::vector<Label> pieceNumbers_, goalNumbers_;
};

void BM_DoorLockFrame_raw_cairo(benchmark::State& state) {
    RawLock raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_DoorLockFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorLockFrame_carrying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorLockFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoorLockDrop)->Unit(benchmark::kMicrosecond);
