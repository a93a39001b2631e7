// The brain strips' frame, the pharmacist's minigame open over the story in the real game (sample
// content, fresh user data, a fake clock), its ten strips at their start and strip 3 dragged by one
// pixel a frame: per iteration a pointer move wraps the strip, the game's frame tick runs and
// the scene is drawn into a layout-sized frame. Beside it, the same picture drawn with cairo
// alone: the case, the twenty strip copies (their bands and brain slices) clipped to the
// window, the numbers laid out once beforehand. The target is at most 1.3 times
// the floor. A win test over the ten strips runs at every release; its cost is measured too.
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
#include "puzzleAdventure/minigames/tycoonBrain/BrainLayout.h"
#include "puzzleAdventure/minigames/tycoonBrain/Image.h"
#include "puzzleAdventure/minigames/tycoonBrain/TycoonBrainMG.h"

namespace {

using bench::StartedGame;
namespace brain = puzzleAdventure::minigames::tycoonBrain;

constexpr int kWidth = 1024, kHeight = 768;

/// The game on the pharmacist's strips: the minigame, or null when it does not get there.
std::shared_ptr<brain::TycoonBrainMG> openBrain(StartedGame& game) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    if (!flow.setActiveRoom("mgPharmaBrain")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = std::dynamic_pointer_cast<brain::TycoonBrainMG>(flow.getActiveRoom());
        if (top && top->getView() && top->getView()->content() && top->getView()->content()->stage() &&
            top->getImages().size() == 10u) {
            game.runtime().advance(1000);
            return top;
        }
    }
    return nullptr;
}

void BM_BrainStripsFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-brain-bench");
    auto mg = openBrain(game);
    if (!mg) {
        state.SkipWithError("the brain strips did not open");
        return;
    }
    auto scene = mg->getView()->content();
    auto& strip = *mg->getImages()[2];
    strip.press();
    double pointer = 300;
    strip.pointerMove(pointer);
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    for (auto _ : state) {
        const auto start = Clock::now();
        strip.pointerMove(++pointer);
        game.runtime().runFrames(1);
        const auto ticked = Clock::now();
        frame.fillRect({0, 0, double(kWidth), double(kHeight)}, 0xFF000000);
        platform::Renderer::draw(*scene, frame, scene->concatenatedMatrix());
        benchmark::DoNotOptimize(frame.data());
        ticks += ticked - start;
        draws += Clock::now() - ticked;
    }
    strip.release();
    const double n = double(state.iterations());
    state.counters["tick_ms"] = std::chrono::duration<double, std::milli>(ticks).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draws).count() / n;
}

// The win test over the ten strips, the work of every release.
void BM_BrainStripsWinTest(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-brain-bench-win");
    auto mg = openBrain(game);
    if (!mg) {
        state.SkipWithError("the brain strips did not open");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(mg->chekWin());
}

// The strips' picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawBrain {
public:
    RawBrain() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int n = 1; n <= brain::STRIPS; ++n) numbers_.push_back(label(cr, std::to_string(n), 20, true, 80));
        back_ = label(cr, "Back", 15, false, 90);
        cairo_destroy(cr);
        for (int n = 0; n < brain::STRIPS; ++n) {
            ys_.push_back(brain::START_Y[n]);
            ys_.push_back(brain::START_Y[n] + 485 <= 645 ? brain::START_Y[n] + 485 : brain::START_Y[n] - 485);
        }
    }
    ~RawBrain() {
        for (auto& l : numbers_) cairo_scaled_font_destroy(l.font);
        cairo_scaled_font_destroy(back_.font);
        cairo_surface_destroy(target_);
    }
    RawBrain(const RawBrain&) = delete;
    RawBrain& operator=(const RawBrain&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        setColour(cr, 0x000000, 0.6);
        cairo_fill(cr);
        cairo_translate(cr, brain::ROOM_X, brain::ROOM_Y);
        const double x0 = brain::STRIPS_X, w = brain::STRIP_WIDTH, top = 160, h = 485, total = w * brain::STRIPS;
        roundRect(cr, x0 - 40, top - 80, total + 80, h + 120, 18);
        setColour(cr, 0x3a2f45, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x1a1020, 4);
        cairo_save(cr);
        cairo_rectangle(cr, x0, top, total, h);
        cairo_clip(cr);
        const unsigned bands[] = {0x2e4a7d, 0x3f7a8c, 0x4f9a6a, 0xb5a34a, 0xb5664a};
        for (int n = 0; n < brain::STRIPS; ++n)
            for (int copy = 0; copy < 2; ++copy) {
                cairo_save(cr);
                cairo_translate(cr, x0 + n * w, ys_[2 * n + copy]);
                for (int k = 0; k < 5; ++k) {
                    cairo_rectangle(cr, 0, k * h / 5, w, h / 5 + 0.5);
                    setColour(cr, bands[k], 1);
                    cairo_fill(cr);
                }
                slice(cr, n * w, total / 2, h / 2, total * 0.4, h * 0.36, 0xe58fb4);
                slice(cr, n * w, total / 2, h / 2 - h * 0.09, total * 0.28, h * 0.162, 0xf3b6cf);
                cairo_rectangle(cr, 0, h / 2 + h * 0.162, w, 4);
                setColour(cr, 0xffffff, 0.8);
                cairo_fill(cr);
                cairo_rectangle(cr, 0, 0, w, h);
                setColour(cr, 0x20152a, 0.5);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
        cairo_restore(cr);
        cairo_rectangle(cr, x0 - 2, top - 2, total + 4, h + 4);
        stroke(cr, 0xf2c14e, 4);
        for (int n = 0; n < brain::STRIPS; ++n) show(cr, numbers_[n], x0 + n * w, top - 34);
        show(cr, back_, -10, 648);
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

private:
    struct Label {
        cairo_scaled_font_t* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
    };
    // The part of an ellipse inside the strip that starts at `left`, as the art cuts it.
    static void slice(cairo_t* cr, double left, double ex, double ey, double rx, double ry, unsigned rgb) {
        const double lo = std::max(left, ex - rx), hi = std::min(left + 80, ex + rx);
        if (hi - lo < 1) return;
        for (int k = 0; k <= 12; ++k) {
            const double x = lo + (hi - lo) * k / 12;
            const double half = ry * std::sqrt(std::max(0.0, 1 - std::pow((x - ex) / rx, 2)));
            k == 0 ? cairo_move_to(cr, x - left, ey - half) : cairo_line_to(cr, x - left, ey - half);
        }
        for (int k = 12; k >= 0; --k) {
            const double x = lo + (hi - lo) * k / 12;
            const double half = ry * std::sqrt(std::max(0.0, 1 - std::pow((x - ex) / rx, 2)));
            cairo_line_to(cr, x - left, ey + half);
        }
        cairo_close_path(cr);
        setColour(cr, rgb, 1);
        cairo_fill_preserve(cr);
        stroke(cr, 0x7a2e52, 3);
    }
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
    static void stroke(cairo_t* cr, unsigned rgb, double width) {
        setColour(cr, rgb, 1);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }

    cairo_surface_t* target_ = nullptr;
    std::vector<Label> numbers_;
    Label back_;
    std::vector<double> ys_;
};

void BM_BrainStripsFrame_raw_cairo(benchmark::State& state) {
    RawBrain raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_BrainStripsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrainStripsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrainStripsWinTest)->Unit(benchmark::kMicrosecond);
