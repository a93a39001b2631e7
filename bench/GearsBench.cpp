// The café's gears' frame, open over the chapter's first room in the real game (sample content,
// fresh user data, a fake clock, the cog counted as placed): the wall, the shelf and the rails,
// thirteen gears (shadow, rim with sixteen teeth, four tinted quadrants, highlight, pin, number),
// the first of them turning, the socket and the way back. Per iteration the game's frame tick
// runs and the scene is drawn into a layout-sized frame; beside it the same picture drawn with
// cairo alone (its floor: the gears where the game has them, their colours read once, the first
// turned a step a frame, the shapes filled and stroked anew, the numbers laid out once
// beforehand). The opening is played frame by frame: `opening_ms` is its longest frame, to stay
// under 40 ms. Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/gears/Gear.h"
#include "Brimwald/script/minigames/gears/GearsMG.h"
#include "Brimwald/script/minigames/gears/Sector.h"
#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"

namespace {

using namespace bench::raw;

namespace gears = Brimwald::script::minigames::gears;

// What the floor draws of a gear: where the game has it, at the start of the measure.
struct GearPicture {
    double x, y, radius, rotation, shadow;
    unsigned colours[4];
    int number;
};

std::vector<GearPicture> gearPictures() {
    std::vector<GearPicture> out;
    auto mg = std::dynamic_pointer_cast<gears::GearsMG>(
        puzzleAdventure::locations::GameFlowMgr::getInstance().getRoom("mgGears"));
    if (!mg) return out;
    int number = 0;
    for (const auto& gear : mg->getGears()) {
        GearPicture p{};
        const platform::Point at = gear->content()->localToGlobal({0, 0});
        p.x = at.x, p.y = at.y, p.radius = gear->radius(), p.rotation = gear->rotation();
        auto shadow = gear->child("shadow");
        p.shadow = shadow ? shadow->width() / 2 : gear->radius();
        for (size_t i = 0; i < 4 && i < gear->sectors().size(); ++i) p.colours[i] = gear->sectors()[i].getColor();
        p.number = ++number;
        out.push_back(p);
    }
    return out;
}

void frames(benchmark::State& state) {
    bench::StartedGame game(std::filesystem::temp_directory_path() / "hopa-gears-bench");
    auto open = bench::openMinigame(game, bench::filledInChapter("mgGears"));
    auto scene = open.scene;
    const double opening = open.longestFrameMs;
    if (!scene) {
        state.SkipWithError("the gears did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
    state.counters["opening_ms"] = opening;
}

void BM_GearsFrame_renderer(benchmark::State& state) { frames(state); }

// The café's picture with cairo alone: the room at the scene's origin, the scene at (-128, -32)
// of the layout's frame; the gears in stage points, as read.
class RawGears {
public:
    explicit RawGears(std::vector<GearPicture> gears) : gears_(std::move(gears)) {
        for (const auto& g : gears_) numbers_.push_back(c_.label(std::to_string(g.number), 20, true, 40));
        socket_ = c_.label("Cog socket", 15, false, 170);
        back_ = c_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        using namespace bench::raw;
        if (!gears_.empty()) gears_[0].rotation += 2;
        cairo_t* cr = c_.begin();
        cairo_save(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x2d2620);
        cairo_rectangle(cr, 0, 40, 4200, 420);
        fill(cr, 0x4a3d30);
        for (int x = 0; x < 30; ++x) {
            cairo_rectangle(cr, x * 140, 40, 6, 420);
            fill(cr, 0x3e3329);
        }
        cairo_rectangle(cr, 0, 470, 1280, 176);
        fillStroke(cr, 0x3a2f26, 0xc8a96e, 2);
        cairo_rectangle(cr, 0, 140, 4200, 8);
        fill(cr, 0x3f6fb0);
        cairo_rectangle(cr, 0, 420, 4200, 8);
        fill(cr, 0x3f9a52);
        roundRect(cr, 434, 380, 170, 56, 10);
        fillStroke(cr, 0x3f7a3a, 0xf2c14e, 2);
        show(cr, socket_, 434, 397);
        cairo_restore(cr);
        for (size_t i = 0; i < gears_.size(); ++i) gear(cr, gears_[i], numbers_[i]);
        cairo_translate(cr, -128 + 1068 - 40, -32);
        back(cr, 250, back_);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    static void gear(cairo_t* cr, const GearPicture& g, const bench::raw::Label& number) {
        using namespace bench::raw;
        cairo_save(cr);
        circle(cr, g.x + 10, g.y + 10, g.shadow);
        fill(cr, 0x000000, 0.5);
        cairo_translate(cr, g.x, g.y);
        cairo_rotate(cr, g.rotation * M_PI / 180);
        const double r = g.radius;
        circle(cr, 0, 0, r);
        fillStroke(cr, 0x5a5048, 0x2a221c, 3);
        for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8, c = std::cos(a), s = std::sin(a);
            polygon(cr, {{(r - 4) * c - 7 * s, (r - 4) * s + 7 * c},
                         {(r + 9) * c - 5 * s, (r + 9) * s + 5 * c},
                         {(r + 9) * c + 5 * s, (r + 9) * s - 5 * c},
                         {(r - 4) * c + 7 * s, (r - 4) * s - 7 * c}});
            fill(cr, 0x5a5048);
        }
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, r - 8, i * M_PI / 2, (i + 1) * M_PI / 2);
            cairo_close_path(cr);
            fill(cr, g.colours[i]);
        }
        show(cr, number, -20, r * 0.45 - 14, 0x1a1410);
        cairo_rotate(cr, -g.rotation * M_PI / 180);
        circle(cr, -r * 0.35, -r * 0.35, r * 0.22);
        fill(cr, 0xffffff, 0.35);
        circle(cr, 0, 0, 12);
        fillStroke(cr, 0xd8c9a0, 0x2a221c, 3);
        cairo_rectangle(cr, -2, -10, 4, 20);
        fill(cr, 0x2a221c);
        cairo_restore(cr);
    }

    std::vector<GearPicture> gears_;
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<bench::raw::Label> numbers_;
    bench::raw::Label socket_, back_;
};

void BM_GearsFrame_raw_cairo(benchmark::State& state) {
    // The gears where the game puts them: the game is opened once to read them.
    std::vector<GearPicture> pictures;
    {
        bench::StartedGame game(std::filesystem::temp_directory_path() / "hopa-gears-bench-raw");
        if (bench::openMinigame(game, bench::filledInChapter("mgGears"))) pictures = gearPictures();
    }
    if (pictures.empty()) {
        state.SkipWithError("the gears did not open");
        return;
    }
    RawGears raw(std::move(pictures));
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_GearsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GearsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
