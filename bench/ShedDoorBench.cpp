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

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Brimwald/script/minigames/shedDoor/ShedDoorBoard.h"
#include "ChapterMinigame.h"
#include "MinigameRaw.h"
#include "platform/display/BitmapData.h"
#include "platform/events/InputEvents.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kCell = 100, kTile = 96, kBoardX = 440, kBoardY = 130;
constexpr unsigned kColours[10] = {0xc0392b, 0xd68910, 0x229954, 0x2471a3, 0x7d3c98,
                                   0x17a589, 0xf1c40f, 0xe67e22, 0xecf0f1, 0x95a5a6};

std::shared_ptr<platform::DisplayObjectContainer> child(const std::shared_ptr<platform::DisplayObjectContainer>& holder,
                                                        const std::string& name) {
    return holder ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName(name)) : nullptr;
}

void frames(benchmark::State& state, bool turning) {
    bench::StartedGame game(std::filesystem::temp_directory_path() / "hopa-shed-door-bench");
    double opening = 0;
    auto scene = bench::openChapterMinigame(game, "mgShedDoor", true, &opening);
    auto room = child(scene, "room");
    // Tile 5 is a centre tile: a click turns its ring.
    auto tile = room ? room->getChildByName("tile5") : nullptr;
    if (!tile) {
        state.SkipWithError("the shed door did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    size_t step = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // A turn lasts the rotator's eight frames; a click every ten frames starts the next.
        if (turning && step++ % 10 == 0) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            tile->dispatchEvent(click);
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
    state.counters["opening_ms"] = opening;
}

void BM_ShedDoorFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_ShedDoorFrame_turning(benchmark::State& state) { frames(state, true); }

// The door's picture with cairo alone, in the scene's coordinates (the scene stands at (-128, -32)
// of the layout's frame, its room at the scene's origin).
class RawShedDoor {
public:
    RawShedDoor() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int p = 1; p <= 10; ++p) numbers_.push_back(bench::raw::label(cr, std::to_string(p), 40, true, kTile));
        key_ = bench::raw::label(cr, "KEY", 14, true, kTile);
        lock_ = bench::raw::label(cr, "Lock: two plates", 15, false, 170);
        back_ = bench::raw::label(cr, "Back", 15, false, 90);
        cairo_destroy(cr);
    }
    ~RawShedDoor() {
        for (auto& l : numbers_) cairo_scaled_font_destroy(l.font);
        for (auto* l : {&key_, &lock_, &back_}) cairo_scaled_font_destroy(l->font);
        cairo_surface_destroy(target_);
    }
    RawShedDoor(const RawShedDoor&) = delete;
    RawShedDoor& operator=(const RawShedDoor&) = delete;

    void drawFrame() {
        using namespace bench::raw;
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.6);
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
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

private:
    cairo_surface_t* target_ = nullptr;
    std::vector<bench::raw::Label> numbers_;
    bench::raw::Label key_, lock_, back_;
};

void BM_ShedDoorFrame_raw_cairo(benchmark::State& state) {
    RawShedDoor raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_ShedDoorFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShedDoorFrame_turning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShedDoorFrame_raw_cairo)->Unit(benchmark::kMillisecond);
