// The shed's map minigame's frame, open over the hill in the real game (sample content, fresh
// user data, the chapter started as the extras start it, a fake clock), armed: the sheet, its
// fifteen numbered holes and the fifteen flags (pole, numbered banner, name), the way back. Per
// iteration the game's frame tick runs and the map's scene is drawn into a layout-sized frame;
// once at rest, once with a flag carried and the pointer moving over the map every frame, and
// once with a flag picked up and dropped into a hole every frame (the hole test against fifteen
// holes, the win test, the drawing-order fix of the pair it lands in); beside it, the same picture
// drawn with cairo alone (its floor: the shapes filled anew, the texts laid out once beforehand).
// The target is at most 1.3 times the floor. Counters: `tick_ms` and `draw_ms`, the mean of each
// half of the renderer's frame.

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
constexpr int kFlags = 15;
// Where the holes lie (room coordinates) and where the flags stand at the start, as the art has them.
constexpr double kHoles[kFlags][2] = {{150, 170}, {330, 140}, {500, 180}, {650, 150}, {190, 320},
                                      {410, 280}, {350, 195}, {550, 320}, {590, 360}, {280, 440},
                                      {480, 450}, {160, 490}, {650, 480}, {200, 540}, {320, 575}};
constexpr unsigned kColours[kFlags] = {0xc0392b, 0xd68910, 0xb7950b, 0x229954, 0x17a589, 0x2471a3, 0x7d3c98, 0xb03a6e,
                                       0x6e2c00, 0x1abc9c, 0x5d6d7e, 0xe67e22, 0x3498db, 0x8e44ad, 0x27ae60};
const char* const kNames[kFlags] = {"Mill", "Well", "Church", "Bridge",  "Forge",  "Inn",    "Tower", "Chapel",
                                    "Farm", "Lake", "Quarry", "Harbour", "Market", "Bakery", "Castle"};

double startX(int n) { return 734 + 72 * ((n - 1) % 3); }
double startY(int n) { return 150 + 105 * ((n - 1) / 3); }

std::shared_ptr<platform::DisplayObjectContainer> child(const std::shared_ptr<platform::DisplayObjectContainer>& holder,
                                                        const std::string& name) {
    return holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(name)) : nullptr;
}

/// The chapter on the map, armed and every flag shown: its scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObjectContainer> openMap(StartedGame& game) {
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
    if (!inChapter || !GameFlowMgr::getInstance().setActiveRoom("mgMap")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        auto top = GameFlowMgr::getInstance().getActiveRoom();
        auto scene = top && top->getId() == "mgMap" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage() && scene->getChildByName("room")) {
            game.runtime().advance(1000);
            if (auto minigame = std::dynamic_pointer_cast<puzzleAdventure::minigames::MinigameBase>(top))
                minigame->onFillContainersCheat();
            game.runtime().advance(3000);
            // The developer's fill uses no bundle, so no flag fades in: they are shown as the
            // bundles' use would have shown them.
            if (auto flags = child(child(scene, "room"), "flagsContainer"))
                for (int n = 1; n <= kFlags; ++n)
                    if (auto flag = flags->getChildByName("flag_" + std::to_string(n))) flag->setAlpha(1);
            return scene;
        }
    }
    return nullptr;
}

enum class Play { Rest, Carrying, Dropping };

void frames(benchmark::State& state, Play play) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-map-bench");
    auto scene = openMap(game);
    auto room = child(scene, "room");
    auto flag = child(child(room, "flagsContainer"), "flag_1");
    if (!flag) {
        state.SkipWithError("the map did not open");
        return;
    }
    // Armed, every flag shows.
    if (auto last = child(child(room, "flagsContainer"), "flag_15"); !last || last->alpha() < 1) {
        state.SkipWithError("the map's flags did not all show");
        return;
    }
    // The flag is taken by its banner, above and right of its foot.
    const auto grip = [&] { return flag->localToGlobal({18, -40}); };
    const auto hole = [&](int n) { return room->localToGlobal({kHoles[n - 1][0], kHoles[n - 1][1]}); };
    auto& input = game.runtime().input();
    if (play == Play::Carrying) {
        const platform::Point at = grip();
        input.pointerMove(at.x, at.y);
        game.runtime().runFrames(1);
        input.pointerDown(at.x, at.y);
        game.runtime().runFrames(1);
    }
    const platform::Point centre = room->localToGlobal({380, 330});
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    size_t step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (play == Play::Carrying) {
            const double t = double(step++) / 10;
            input.pointerMove(centre.x + 250 * std::sin(t), centre.y + 180 * std::cos(t));
        } else if (play == Play::Dropping) {
            // Flag 1 between holes 2 and 7, a pair of the drawing-order table.
            const platform::Point from = grip(), to = hole(step++ % 2 ? 7 : 2);
            input.pointerMove(from.x, from.y);
            input.pointerDown(from.x, from.y);
            input.pointerMove(to.x, to.y);
            input.pointerUp(to.x, to.y);
        }
        game.runtime().runFrames(1);
        const auto ticked = Clock::now();
        frame.fillRect({0, 0, double(kWidth), double(kHeight)}, 0xFF000000);
        platform::Renderer::draw(*scene, frame, scene->concatenatedMatrix());
        benchmark::DoNotOptimize(frame.data());
        ticks += ticked - start;
        draws += Clock::now() - ticked;
    }
    // The drops really landed: flag 1 stands on one of its two holes.
    if (play == Play::Dropping && std::abs(flag->x() - kHoles[1][0]) > 0.5 && std::abs(flag->x() - kHoles[6][0]) > 0.5)
        state.SkipWithError("flag 1 did not go into its holes");
    const double n = double(state.iterations());
    state.counters["tick_ms"] = std::chrono::duration<double, std::milli>(ticks).count() / n;
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(draws).count() / n;
}

void BM_MapFrame_renderer(benchmark::State& state) { frames(state, Play::Rest); }
void BM_MapFrame_carrying(benchmark::State& state) { frames(state, Play::Carrying); }
void BM_MapFrame_dropping(benchmark::State& state) { frames(state, Play::Dropping); }

// The map's picture with cairo alone, in the room's coordinates (the scene drawn for 1280 x 800,
// the layout's window starting at 128, 32, where its room stands).
class RawMap {
public:
    RawMap() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        // Text laid out once: a program drawing this by hand would not measure it every frame.
        cairo_t* cr = cairo_create(target_);
        for (int n = 1; n <= kFlags; ++n) {
            flagNumbers_.push_back(label(cr, std::to_string(n), 15, 36));
            holeNumbers_.push_back(label(cr, std::to_string(n), 13, 30));
            names_.push_back(label(cr, kNames[n - 1], 11, 72));
        }
        cairo_destroy(cr);
    }
    ~RawMap() {
        for (auto* list : {&flagNumbers_, &holeNumbers_, &names_})
            for (auto& l : *list) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawMap(const RawMap&) = delete;
    RawMap& operator=(const RawMap&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
        cairo_translate(cr, 128, 32);
        // The used sheet, both bundles on it.
        roundRect(cr, 30, 64, 700, 560, 14);
        fillStroke(cr, 0xefe2bd, 0x3f7a3a, 5);
        const double land[][2] = {{40, 500}, {200, 320}, {330, 410}, {520, 190}, {680, 360}, {680, 540}, {40, 540}};
        path(cr, land, 7, 30, 64);
        fill(cr, 0xc9b98a, 0.6);
        for (int n = 1; n <= kFlags; ++n) {
            const double x = kHoles[n - 1][0], y = kHoles[n - 1][1];
            cairo_arc(cr, x, y, 16, 0, 2 * M_PI);
            fillStroke(cr, 0x3b2a14, 0x7a5c2e, 3);
            show(cr, holeNumbers_[n - 1], x - 15, y + 16, 0x1a1410);
        }
        for (int n = 1; n <= kFlags; ++n) {
            cairo_save(cr);
            cairo_translate(cr, startX(n), startY(n));
            cairo_rectangle(cr, -2, -62, 4, 62);
            fill(cr, 0x4a3b2a, 1);
            const double banner[][2] = {{2, -62}, {40, -62}, {32, -50}, {40, -38}, {2, -38}};
            path(cr, banner, 5, 0, 0);
            fillStroke(cr, kColours[n - 1], 0x101010, 2);
            show(cr, flagNumbers_[n - 1], 3, -60, 0xffffff);
            roundRect(cr, -36, 6, 72, 16, 4);
            fill(cr, 0xfdfefe, 0.85);
            show(cr, names_[n - 1], -36, 6, 0x1a1410);
            cairo_restore(cr);
        }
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
    std::vector<Label> flagNumbers_, holeNumbers_, names_;
};

void BM_MapFrame_raw_cairo(benchmark::State& state) {
    RawMap raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_MapFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrame_carrying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrame_dropping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrame_raw_cairo)->Unit(benchmark::kMillisecond);
