// The lake's plane minigame's frame, open over the hill in the real game (sample content, fresh
// user data, the chapter started as the extras start it, a fake clock), armed: the board, the eight
// sliders (track, place marks and numbers, knob), the four part slots, the hint and the way back.
// Per iteration the game's frame tick runs and the plane's scene is drawn into a layout-sized
// frame; once at rest, once with a knob held and the pointer moving along its track every frame,
// and once with a knob let go every frame (the two-step rule, both ring neighbours, the layout of
// all eight and the win test); beside it, the same picture drawn with cairo alone (its floor: the
// shapes filled anew, the numbers laid out once beforehand). The target is at most 1.3 times the
// floor. Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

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
#include "platform/render/Renderer.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace {

using bench::StartedGame;

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kTrack = 420, kPlace = 60;

/// The chapter on the plane: its scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObjectContainer> openPlane(StartedGame& game) {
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
    if (!inChapter || !GameFlowMgr::getInstance().setActiveRoom("mgPlane")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::getInstance().getActiveRoom();
        auto scene = top && top->getId() == "mgPlane" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            game.runtime().advance(1000);
            // Armed, as once its parts are in: every slider shows.
            if (auto minigame = std::dynamic_pointer_cast<puzzleAdventure::minigames::MinigameBase>(top))
                minigame->onFillContainersCheat();
            game.runtime().advance(3000);
            return scene;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::DisplayObjectContainer> child(const std::shared_ptr<platform::DisplayObjectContainer>& holder,
                                                        const std::string& name) {
    return holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(name)) : nullptr;
}

enum class Play { Rest, Holding, Releasing };

void frames(benchmark::State& state, Play play) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-plane-bench");
    auto scene = openPlane(game);
    // Slider 4 stands at 3, in the middle of its track: a release there moves it two places up
    // or down, so every frame's release is played out in full.
    auto knob = child(child(child(scene, "room"), "slider4"), "gadget");
    if (!knob) {
        state.SkipWithError("the plane did not open");
        return;
    }
    // Armed, the cylinders are in: the sliders they hid show.
    if (auto first = child(child(scene, "room"), "slider0"); !first || first->alpha() < 1) {
        state.SkipWithError("the plane's sliders did not all show");
        return;
    }
    auto& input = game.runtime().input();
    const platform::Point grip = knob->localToGlobal({0, 8});
    if (play == Play::Holding) {
        input.pointerMove(grip.x, grip.y);
        game.runtime().runFrames(1);
        input.pointerDown(grip.x, grip.y);
        game.runtime().runFrames(1);
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    size_t step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (play == Play::Holding) {
            input.pointerMove(grip.x + 150 * std::sin(double(step++) / 10), grip.y);
        } else if (play == Play::Releasing) {
            const platform::Point at = knob->localToGlobal({0, 8});
            input.pointerMove(at.x, at.y);
            input.pointerDown(at.x, at.y);
            // Up and down in turn: the slider goes on swinging between two places.
            const double to = (step++ / 2) % 2 ? at.x - 2 * kPlace : at.x + 2 * kPlace;
            input.pointerMove(to, at.y);
            input.pointerUp(to, at.y);
        }
        game.runtime().runFrames(1);
        const auto ticked = Clock::now();
        frame.fillRect({0, 0, double(kWidth), double(kHeight)}, 0xFF000000);
        platform::Renderer::draw(*scene, frame, scene->concatenatedMatrix());
        benchmark::DoNotOptimize(frame.data());
        ticks += ticked - start;
        draws += Clock::now() - ticked;
    }
    // The releases really moved the slider off its start place.
    if (play == Play::Releasing && std::abs(knob->x() - 3 * kPlace) < 0.5 && state.iterations() % 4 != 0)
        state.SkipWithError("slider 4 did not move");
    const double n = double(state.iterations());
    state.counters["tick_ms"] = std::chrono::duration<double, std::milli>(ticks).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draws).count() / n;
}

void BM_PlaneFrame_renderer(benchmark::State& state) { frames(state, Play::Rest); }
void BM_PlaneFrame_holding(benchmark::State& state) { frames(state, Play::Holding); }
void BM_PlaneFrame_releasing(benchmark::State& state) { frames(state, Play::Releasing); }

// The plane's picture with cairo alone, in the room's coordinates (the scene drawn for 1280 x 800,
// the layout's window starting at 128, 32, where its room stands).
class RawPlane {
public:
    RawPlane() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        // Text laid out once: a program drawing this by hand would not measure it every frame.
        cairo_t* cr = cairo_create(target_);
        for (int p = 0; p < 8; ++p) places_.push_back(label(cr, std::to_string(p), 13, 20, false));
        for (int k = 0; k < 8; ++k) {
            knobs_.push_back(label(cr, std::to_string(k), 18, 32, true));
            numbers_.push_back(label(cr, std::to_string(k), 20, 40, true));
        }
        for (int k : {0, 7, 3}) captions_.push_back(label(cr, std::to_string(k), 20, 230, true));
        cairo_destroy(cr);
    }
    ~RawPlane() {
        for (auto* list : {&places_, &knobs_, &numbers_, &captions_})
            for (auto& l : *list) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawPlane(const RawPlane&) = delete;
    RawPlane& operator=(const RawPlane&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, 128, 32);
        roundRect(cr, 20, 20, 984, 600, 18);
        fillStroke(cr, 0x3b4a56, 0x1b2228, 4);
        static constexpr int kStart[8] = {1, 1, 1, 0, 3, 1, 4, 0};
        for (int k = 0; k < 8; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 200, 90 + 58 * k);
            show(cr, numbers_[k], -56, -6, kColours[k]);
            cairo_rectangle(cr, 0, 0, kTrack, 16);
            fill(cr, 0x1c2329, 1);
            for (int p = 0; p < 8; ++p) {
                cairo_rectangle(cr, p * kPlace - 1, -6, 2, 28);
                fill(cr, 0xcfd8dc, 1);
                show(cr, places_[p], p * kPlace - 10, 22, 0xcfd8dc);
            }
            cairo_rectangle(cr, kTrack - 6, -8, 12, 32);
            fill(cr, 0xf2c14e, 1);
            const double x = kStart[k] * kPlace;
            roundRect(cr, x - 16, -12, 32, 40, 6);
            fillStroke(cr, kColours[k], 0xffffff, 3);
            show(cr, knobs_[k], x - 16, -4, 0xffffff);
            cairo_restore(cr);
        }
        static constexpr unsigned kSlots[4] = {0xecf0f1, kColours[0], kColours[7], kColours[3]};
        for (int i = 0; i < 4; ++i) {
            const double y = 120 + 110 * i;
            // Used, its part in it.
            roundRect(cr, 680, y, 230, 80, 10);
            fillStroke(cr, 0x2e4a36, kSlots[i], 3);
            cairo_arc(cr, 680 + 195, y + 40, 18, 0, 2 * M_PI);
            fillStroke(cr, kSlots[i], 0xffffff, 3);
            if (i == 0) {
                const double star[][2] = {{115, 8},  {123, 30}, {145, 38}, {123, 46},
                                          {115, 68}, {107, 46}, {85, 38},  {107, 30}};
                path(cr, star, 8, 680, y);
                fillStroke(cr, kSlots[i], 0x101010, 2);
            } else {
                show(cr, captions_[i - 1], 680, y + 6, kSlots[i]);
            }
        }
        roundRect(cr, 680, 560, 230, 30, 6);
        fill(cr, 0x263238, 0.5);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        path(cr, arrow, 7, 40, 440);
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
    static constexpr unsigned kColours[8] = {0xc0392b, 0xd68910, 0xb7950b, 0x229954,
                                             0x17a589, 0x2471a3, 0x7d3c98, 0xb03a6e};

    // Glyphs centred in a box `width` wide, their baseline a line's ascent below its top.
    static Label label(cairo_t* cr, const std::string& text, double size, double width, bool bold) {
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
    static void path(cairo_t* cr, const double (*points)[2], int count, double x, double y) {
        cairo_move_to(cr, x + points[0][0], y + points[0][1]);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, x + points[i][0], y + points[i][1]);
        cairo_close_path(cr);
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
    std::vector<Label> places_, knobs_, numbers_, captions_;
};

void BM_PlaneFrame_raw_cairo(benchmark::State& state) {
    RawPlane raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_PlaneFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneFrame_holding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneFrame_releasing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaneFrame_raw_cairo)->Unit(benchmark::kMillisecond);
