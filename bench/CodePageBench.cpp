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

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/minigames/codePage/CodePageLayout.h"
#include "puzzleAdventure/minigames/codePage/CodePageMG.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace cp = puzzleAdventure::minigames::codePage;

// Where the art script puts the board inside the room.
constexpr double kBoardX = 300, kBoardY = 110;

std::shared_ptr<cp::CodePageMG> openPage(StartedGame& game, std::shared_ptr<platform::DisplayObject>& scene) {
    bench::Opening o;
    o.id = "mgCodePage";
    o.arrange = [](const bench::Opened& open) {
        auto start = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("startAnim"));
        auto slot = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName("codePageContainer"));
        if (!start || !slot) return false;
        start->gotoAndStop("final");
        slot->gotoAndStop("used");
        return true;
    };
    auto open = bench::openMinigame(game, o);
    scene = open.scene;
    return open.as<cp::CodePageMG>();
}

void frames(benchmark::State& state, bool tapping) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-codepage-bench");
    std::shared_ptr<platform::DisplayObject> scene;
    auto page = openPage(game, scene);
    if (!page || page->symbols().size() != 25u) {
        state.SkipWithError("the code page did not open");
        return;
    }
    int k = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (tapping) page->symbols()[static_cast<size_t>(6 + (k++ % 3))]->onClick();
    });
}

void BM_CodePageFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_CodePageFrame_tapping_renderer(benchmark::State& state) { frames(state, true); }

// The page's picture with cairo alone, in the scene's coordinates.
class RawPage {
public:
    RawPage() {
        for (int k = 0; k < cp::NUM_SYMBOLS; ++k)
            glyphs_.push_back(c_.label(std::string(1, char('A' + k)), 34, true, 76));
        for (const char* initial : {"R", "Y", "G"}) initials_.push_back(c_.label(initial, 14, true, 20));
    }

    void drawFrame() {
        static constexpr unsigned kColours[] = {0xc0392b, 0xd4ac0d, 0x229954};
        cairo_t* cr = c_.begin();
        dim(cr);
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
        arrow(cr, 40, 485);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> glyphs_, initials_;
};

void BM_CodePageFrame_raw_cairo(benchmark::State& state) {
    RawPage raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_CodePageFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodePageFrame_tapping_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodePageFrame_raw_cairo)->Unit(benchmark::kMillisecond);
