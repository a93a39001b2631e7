// The island's shed door's frame, open over the chapter's first room in the real game (sample
// content, fresh user data, a fake clock, both plates counted as placed): the door, its sixteen
// tiles on the start board (a picture and its number each, the four key pictures marked), the
// centre's frame, the lock with its two plates and the way back. Per iteration the game's frame
// tick runs and the scene is drawn into a layout-sized frame; once at rest, once with a centre
// tile clicked whenever the last turn has ended; beside it the same picture drawn with cairo alone
// (its floor: the shapes filled and stroked anew, the texts laid out once beforehand). The
// opening is played frame by frame: `opening_ms` is its longest frame, to stay under 40 ms.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Brimwald/script/minigames/shedDoor/ShedDoorBoard.h"
#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/events/InputEvents.h"

namespace {

using bench::child;
using namespace bench::raw;

constexpr int kCell = 100, kTile = 96, kBoardX = 440, kBoardY = 130;
constexpr unsigned kColours[10] = {0xc0392b, 0xd68910, 0x229954, 0x2471a3, 0x7d3c98,
                                   0x17a589, 0xf1c40f, 0xe67e22, 0xecf0f1, 0x95a5a6};

void frames(benchmark::State& state, bool turning) {
    bench::StartedGame game(std::filesystem::temp_directory_path() / "hopa-shed-door-bench");
    auto open = bench::openMinigame(game, bench::filledInChapter("mgShedDoor"));
    auto scene = open.scene;
    const double opening = open.longestFrameMs;
    auto room = child(scene, "room");
    // Tile 5 is a centre tile: a click turns its ring.
    auto tile = room ? room->getChildByName("tile5") : nullptr;
    if (!tile) {
        state.SkipWithError("the shed door did not open");
        return;
    }
    size_t step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        // A turn lasts the rotator's eight frames; a click every ten frames starts the next.
        if (turning && step++ % 10 == 0) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            tile->dispatchEvent(click);
        }
    });
    state.counters["opening_ms"] = opening;
}

void BM_ShedDoorFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_ShedDoorFrame_turning(benchmark::State& state) { frames(state, true); }

// The door's picture with cairo alone, in the scene's coordinates (the scene stands at (-128, -32)
// of the layout's frame, its room at the scene's origin).
class RawShedDoor {
public:
    RawShedDoor() {
        for (int p = 1; p <= 10; ++p) numbers_.push_back(c_.label(std::to_string(p), 40, true, kTile));
        key_ = c_.label("KEY", 14, true, kTile);
        lock_ = c_.label("Lock: two plates", 15, false, 170);
        back_ = c_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        using namespace bench::raw;
        cairo_t* cr = c_.begin();
        dim(cr);
        cairo_translate(cr, -128, -32);
        roundRect(cr, kBoardX - 30, kBoardY - 30, 4 * kCell + 60, 4 * kCell + 60, 14);
        fillStroke(cr, 0x6b4a2b, 0x2b1a0e, 5);
        using Brimwald::script::minigames::shedDoor::FIN_POSITION;
        using Brimwald::script::minigames::shedDoor::START_POSITION;
        for (int i = 0; i < 16; ++i) {
            const int p = START_POSITION[size_t(i)];
            bool isKey = false;
            for (int k : FIN_POSITION) isKey = isKey || k == p;
            const double x = kBoardX + kCell * (i % 4), y = kBoardY + kCell * (i / 4);
            roundRect(cr, x, y, kTile, kTile, 10);
            fillStroke(cr, kColours[p - 1], isKey ? 0xf2c14e : 0x1a1410, isKey ? 6 : 2);
            show(cr, numbers_[size_t(p - 1)], x, y + (isKey ? 12 : 18), p == 7 || p == 9 ? 0x1a1410 : 0xffffff);
            if (isKey) show(cr, key_, x, y + 64, 0x1a1410);
        }
        roundRect(cr, kBoardX + kCell - 4, kBoardY + kCell - 4, 2 * kCell + 4, 2 * kCell + 4, 8);
        stroke(cr, 0xf2c14e, 4);
        // The lock with both plates in.
        const double lockX = kBoardX + 4 * kCell + 60, lockY = kBoardY + 100;
        roundRect(cr, lockX, lockY, 170, 150, 12);
        fillStroke(cr, 0x4a4038, 0xc8a96e, 3);
        show(cr, lock_, lockX, lockY + 8);
        for (const auto& [dx, colour] : {std::pair{15.0, 0xb08850u}, std::pair{95.0, 0x8aa0b8u}}) {
            roundRect(cr, lockX + dx, lockY + 40, 60, 80, 6);
            fillStroke(cr, colour, 0x1a1410, 2);
        }
        cairo_save(cr);
        cairo_translate(cr, kBoardX - 180 - 40, 0);
        back(cr, 300, back_);
        cairo_restore(cr);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<bench::raw::Label> numbers_;
    bench::raw::Label key_, lock_, back_;
};

void BM_ShedDoorFrame_raw_cairo(benchmark::State& state) {
    RawShedDoor raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_ShedDoorFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShedDoorFrame_turning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShedDoorFrame_raw_cairo)->Unit(benchmark::kMillisecond);
