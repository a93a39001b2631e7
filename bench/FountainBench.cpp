// The fountain's frame, open over the garden in the real game (sample content, fresh user data, a
// fake clock): the mosaic used (its container showing nothing more), the two boards and the
// twelve pieces on the table, the cache over the key, and the way back. Per iteration the game's
// frame tick runs and the fountain's scene is drawn into a layout-sized frame; beside it, the same
// picture drawn with cairo alone (its floor: the cells filled anew, the numbers laid out once
// beforehand). The target is at most 1.3 times the floor. A second pair carries a piece over the
// boards, one pointer move a frame, so that every frame re-centres it and runs its spot test: the
// worst frame while playing.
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
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/minigames/fountain/FountainData.h"
#include "puzzleAdventure/minigames/fountain/FountainLayout.h"
#include "puzzleAdventure/minigames/fountain/FountainMG.h"

namespace {

using bench::StartedGame;
namespace fo = puzzleAdventure::minigames::fountain;

constexpr int kCell = fo::CELL_SIZE, kSide = fo::BOARDS_CELL_COUNT;
const unsigned kPale[4] = {0x9dbdf0, 0xa4dcb0, 0xf0aaa4, 0xf4e0a0};
const char* const kInitials[4] = {"B", "G", "R", "Y"};

std::shared_ptr<fo::FountainMG> openFountain(StartedGame& game, std::shared_ptr<platform::DisplayObject>& scene) {
    bench::Opening o;
    o.id = "mgFountain";
    // The mosaic in and its animation over, as a player leaves it: the container shows its used
    // state (nothing), the start animation its end.
    o.prepare = [](puzzleAdventure::locations::LocationBase& closed) {
        if (!bench::containersFilled(closed)) return false;
        auto stated = [&closed](const char* name, const char* label) {
            if (auto item = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(closed.getItem(name)))
                item->activateNextState(item->getStateNumByName(label));
        };
        if (auto container =
                std::dynamic_pointer_cast<puzzleAdventure::items::ActivatedItem>(closed.getItem("fountainContainer"))) {
            container->CheatActivateItem();
            stated("fountainContainer", "used");
        }
        stated("startAnim", "final");
        return true;
    };
    auto open = bench::openMinigame(game, o);
    auto mg = open.as<fo::FountainMG>();
    scene = open.scene;
    return mg && mg->started() ? mg : nullptr;
}

void frames(benchmark::State& state, bool carrying) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-fountain-bench");
    std::shared_ptr<platform::DisplayObject> scene;
    auto mg = openFountain(game, scene);
    if (!mg || mg->mosaicParts.size() != 12u) {
        state.SkipWithError("the fountain did not open");
        return;
    }
    auto* stage = scene->stage();
    auto pointer = [&](const char* type, double x, double y) {
        const platform::Point at = mg->room->localToGlobal({x, y});
        platform::MouseEvent e(type);
        e.stageX = at.x, e.stageY = at.y;
        return e;
    };
    if (carrying) {
        // Piece 8, the widest, pressed and picked up.
        const auto& clip = mg->mosaicParts[7]->mc;
        auto down = pointer(platform::MouseEvent::MOUSE_DOWN, clip->x() + 94, clip->y() + 70);
        clip->dispatchEvent(down);
        game.runtime().advance(200);
        if (!mg->mosaicParts[7]->IsMooving) {
            state.SkipWithError("the piece was not picked up");
            return;
        }
    }
    int k = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (carrying && stage) {
            // To and fro over both boards, crossing cell lines and the boards' edges.
            const double x = 60 + (k * 7) % 520, y = 90 + (k * 3) % 220;
            ++k;
            auto move = pointer(platform::MouseEvent::MOUSE_MOVE, x, y);
            stage->dispatchEvent(move);
        }
    });
}

void BM_FountainFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_FountainFrame_carrying_renderer(benchmark::State& state) { frames(state, true); }

// The fountain's picture with cairo alone, in the scene's coordinates.
class RawFountain {
public:
    RawFountain() : c_(bench::kFrameWidth, bench::kFrameHeight) {
        for (int n = 1; n <= 12; ++n) numbers_.push_back(c_.label(std::to_string(n), 18, true, kCell, kInk));
        for (const char* initial : kInitials) initials_.push_back(c_.label(initial, 11, false, kCell, kInk));
    }

    void drawFrame() {
        using namespace bench::raw;
        cairo_t* cr = c_.begin();
        cairo_rectangle(cr, 0, 0, bench::kFrameWidth, bench::kFrameHeight);
        fill(cr, 0x1d2a30);
        roundRect(cr, 20, 20, 590, 330, 16);
        fill(cr, 0x33454d);
        for (const auto& place : fo::BOARD_PLACES) {
            cairo_rectangle(cr, place[0], place[1], kCell * kSide, kCell * kSide);
            fill(cr, 0x6a7a80);
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c)
                    cairo_rectangle(cr, place[0] + c * kCell + 2, place[1] + r * kCell + 2, kCell - 4, kCell - 4);
            fill(cr, 0xd8d2c0);
        }
        roundRect(cr, 870, 510, 100, 50, 1);
        fill(cr, 0xc0c0d0);
        roundRect(cr, 860, 500, 120, 70, 8);
        fillStroke(cr, 0x6a5a4a, 0x2a1f18, 3);
        for (size_t i = 0; i < fo::PIECES.size(); ++i) {
            const auto& piece = fo::PIECES[i];
            int row = 0, column = 0, firstX = -1, firstY = -1;
            for (char ch : piece.shape) {
                if (ch == '/') {
                    ++row, column = 0;
                    continue;
                }
                if (ch == '1') {
                    const double x = piece.tableX + column * kCell, y = piece.tableY + row * kCell;
                    if (firstX < 0) firstX = int(x), firstY = int(y);
                    cairo_rectangle(cr, x, y, kCell, kCell);
                    fill(cr, kInk);
                    cairo_rectangle(cr, x + 3, y + 3, kCell - 6, kCell - 6);
                    fill(cr, kPale[piece.colour]);
                }
                ++column;
            }
            show(cr, numbers_[i], firstX, firstY + 6);
            show(cr, initials_[size_t(piece.colour)], firstX, firstY + 29);
        }
        roundRect(cr, 60, 61, 60, 6, 3);
        fill(cr, 0xffffff, 0.25);
        arrow(cr, 20, 550);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    static constexpr unsigned kInk = 0x1b1d20;
    bench::raw::Canvas c_;
    std::vector<bench::raw::Label> numbers_, initials_;
};

void BM_FountainFrame_raw_cairo(benchmark::State& state) {
    RawFountain raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_FountainFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FountainFrame_carrying_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FountainFrame_raw_cairo)->Unit(benchmark::kMillisecond);
