// The code page's frame, open over the meadow in the real game (sample content, fresh user data,
// a fake clock): the page opened, the 25 symbols at their start colours, the goal, the code's
// slot and the way back. Per iteration the game's frame tick runs and the page's scene is drawn
// into a layout-sized frame; beside it, the same picture drawn with cairo alone (its floor: the
// shapes filled and stroked anew, the glyphs laid out once beforehand). The target is at most
// 1.3 times the floor. A second pair taps a symbol every frame, so that five change effects
// play: the board's worst frame.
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
#include "puzzleAdventure/minigames/codePage/CodePageLayout.h"
#include "puzzleAdventure/minigames/codePage/CodePageMG.h"

namespace {

using bench::StartedGame;
namespace cp = puzzleAdventure::minigames::codePage;

constexpr int kWidth = 1024, kHeight = 768;
// Where the art script puts the board inside the room.
constexpr double kBoardX = 300, kBoardY = 110;

std::shared_ptr<cp::CodePageMG> openPage(StartedGame& game, std::shared_ptr<platform::DisplayObject>& scene) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    if (!flow.setActiveRoom("mgCodePage")) return nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> room;
    for (int waited = 0; waited < 20000 && !room; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        auto content = top && top->getId() == "mgCodePage" && top->getView() ? top->getView()->content() : nullptr;
        if (content && content->stage()) {
            scene = content;
            room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content->getChildByName("room"));
        }
    }
    if (!room) return nullptr;
    game.runtime().advance(1000);
    auto start = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("startAnim"));
    auto slot = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("codePageContainer"));
    if (!start || !slot) return nullptr;
    start->gotoAndStop("final");
    slot->gotoAndStop("used");
    return std::dynamic_pointer_cast<cp::CodePageMG>(flow.getActiveRoom());
}

void frames(benchmark::State& state, bool tapping) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-codepage-bench");
    std::shared_ptr<platform::DisplayObject> scene;
    auto page = openPage(game, scene);
    if (!page || page->symbols().size() != 25u) {
        state.SkipWithError("the code page did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    int k = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (tapping) page->symbols()[static_cast<size_t>(6 + (k++ % 3))]->onClick();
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

void BM_CodePageFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_CodePageFrame_tapping_renderer(benchmark::State& state) { frames(state, true); }

// The page's picture with cairo alone, in the scene's coordinates.
class RawPage {
public:
    RawPage() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int k = 0; k < cp::NUM_SYMBOLS; ++k) glyphs_.push_back(label(cr, std::string(1, char('A' + k)), 34, 76));
        for (const char* initial : {"R", "Y", "G"}) initials_.push_back(label(cr, initial, 14, 20));
        cairo_destroy(cr);
    }
    ~RawPage() {
        for (auto& l : glyphs_) cairo_scaled_font_destroy(l.font);
        for (auto& l : initials_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawPage(const RawPage&) = delete;
    RawPage& operator=(const RawPage&) = delete;

    void drawFrame() {
        static constexpr unsigned kColours[] = {0xc0392b, 0xd4ac0d, 0x229954};
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        fill(cr, 0x000000, 0.6);
        const double span = cp::SYMBOL_STEP * 4 + cp::SYMBOL_SIZE;
        roundRect(cr, kBoardX - 40, kBoardY - 40, span + 80, span + 80, 14);
        fillStroke(cr, 0xefe6cf, 0x6b5a3e, 4);
        roundRect(cr, kBoardX - 8, kBoardY - 8, span + 16, span + 16, 10);
        fill(cr, 0x3b3f45, 1);
        for (int r = 0; r < cp::SIDE; ++r)
            for (int c = 0; c < cp::SIDE; ++c) {
                const int k = cp::SIDE * r + c, colour = cp::START_SYMBOLS_STATE[r][c] - 1;
                const double x = kBoardX + cp::SYMBOL_STEP * c, y = kBoardY + cp::SYMBOL_STEP * r;
                roundRect(cr, x, y, cp::SYMBOL_SIZE, cp::SYMBOL_SIZE, 10);
                fillStroke(cr, kColours[colour], 0x1b1d20, 3);
                show(cr, initials_[colour], x + cp::SYMBOL_SIZE - 22, y + cp::SYMBOL_SIZE - 20);
                show(cr, glyphs_[k], x, y + cp::SYMBOL_SIZE / 2 - 24);
            }
        // The goal: every symbol green.
        const double gx = kBoardX + span + 70, gy = kBoardY + 40;
        roundRect(cr, gx - 10, gy - 40, 22 * 5 + 16, 22 * 5 + 50, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        for (int i = 0; i < 25; ++i) {
            cairo_rectangle(cr, gx + 22 * (i % 5), gy + 22 * (i / 5), 18, 18);
            fill(cr, 0x229954, 1);
        }
        roundRect(cr, gx, kBoardY + 220, 200, 70, 8);
        fillStroke(cr, 0xefe6cf, 0x6b5a3e, 2);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, 40 + arrow[0][0], 485 + arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, 40 + p[0], 485 + p[1]);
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
    std::vector<Label> glyphs_, initials_;
};

void BM_CodePageFrame_raw_cairo(benchmark::State& state) {
    RawPage raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_CodePageFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodePageFrame_tapping_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodePageFrame_raw_cairo)->Unit(benchmark::kMillisecond);
