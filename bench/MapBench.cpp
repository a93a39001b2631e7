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

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"

namespace {

using bench::child;
using bench::StartedGame;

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

/// The chapter on the map, armed and every flag shown.
bench::Opened openMap(StartedGame& game) {
    bench::Opening o;
    o.id = "mgMap";
    o.from = bench::From::Chapter;
    o.fillContainers = true;
    // The developer's fill uses no bundle, so no flag fades in: they are shown as the bundles'
    // use would have shown them.
    o.arrange = [](const bench::Opened& open) {
        if (auto flags = child(open.room, "flagsContainer"))
            for (int n = 1; n <= kFlags; ++n)
                if (auto flag = flags->getChildByName("flag_" + std::to_string(n))) flag->setAlpha(1);
        return true;
    };
    return bench::openMinigame(game, o);
}

enum class Play { Rest, Carrying, Dropping };

void frames(benchmark::State& state, Play play) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-map-bench");
    auto open = openMap(game);
    auto room = open.room;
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
    size_t step = 0;
    bench::timeFrames(state, game, *open.scene, [&] {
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
    });
    // The drops really landed: flag 1 stands on one of its two holes.
    if (play == Play::Dropping && std::abs(flag->x() - kHoles[1][0]) > 0.5 && std::abs(flag->x() - kHoles[6][0]) > 0.5)
        state.SkipWithError("flag 1 did not go into its holes");
}

void BM_MapFrame_renderer(benchmark::State& state) { frames(state, Play::Rest); }
void BM_MapFrame_carrying(benchmark::State& state) { frames(state, Play::Carrying); }
void BM_MapFrame_dropping(benchmark::State& state) { frames(state, Play::Dropping); }

// The map's picture with cairo alone, in the room's coordinates (the scene drawn for 1280 x 800,
// the layout's window starting at 128, 32, where its room stands).
class RawMap {
public:
    RawMap() : c_(bench::kFrameWidth, bench::kFrameHeight) {
        for (int n = 1; n <= kFlags; ++n) {
            flagNumbers_.push_back(c_.label(std::to_string(n), 15, true, 36));
            holeNumbers_.push_back(c_.label(std::to_string(n), 13, true, 30));
            names_.push_back(c_.label(kNames[n - 1], 11, true, 72));
        }
    }

    void drawFrame() {
        using namespace bench::raw;
        cairo_t* cr = c_.begin();
        dim(cr);
        // The used sheet, both bundles on it.
        roundRect(cr, 30, 64, 700, 560, 14);
        fillStroke(cr, 0xefe2bd, 0x3f7a3a, 5);
        polygon(cr, {{40, 500}, {200, 320}, {330, 410}, {520, 190}, {680, 360}, {680, 540}, {40, 540}}, 30, 64);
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
            fill(cr, 0x4a3b2a);
            polygon(cr, {{2, -62}, {40, -62}, {32, -50}, {40, -38}, {2, -38}});
            fillStroke(cr, kColours[n - 1], 0x101010, 2);
            show(cr, flagNumbers_[n - 1], 3, -60, 0xffffff);
            roundRect(cr, -36, 6, 72, 16, 4);
            fill(cr, 0xfdfefe, 0.85);
            show(cr, names_[n - 1], -36, 6, 0x1a1410);
            cairo_restore(cr);
        }
        arrow(cr, 40, 440);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_;
    std::vector<bench::raw::Label> flagNumbers_, holeNumbers_, names_;
};

void BM_MapFrame_raw_cairo(benchmark::State& state) {
    RawMap raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_MapFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrame_carrying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrame_dropping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrame_raw_cairo)->Unit(benchmark::kMillisecond);
