// The ladder's cards' frame, open over the hill in the real game (sample content, fresh user
// data, the chapter started as the extras start it, a fake clock), its cache opened and its three
// decks placed, so that its cloth is lifted: the table, the three row captions, thirty cards and the way back. Per
// iteration the game's frame tick runs and the scene is drawn into a layout-sized frame; once at
// rest, once with a click on a card every frame (trios open, match or turn back after their
// 500 ms); beside it, the same picture drawn with cairo alone (its floor: the shapes filled and
// stroked anew, the texts laid out once beforehand). The target is at most 1.3 times the floor.
// A click's work is one card turned, at most three slots looked at and one timer started.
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
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/items/StatedItem.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;

constexpr int kCardW = 66, kCardH = 92, kPitch = 76, kCardsX = 150;
constexpr int kRowsY[3] = {120, 240, 360};
constexpr unsigned kRowColours[3] = {0xc0392b, 0x229954, 0xf1c40f};
const char* const kPrefixes[3] = {"r", "g", "y"};

/// The chapter on the cards, their decks placed and their cloth lifted: the scene clip, or null.
std::shared_ptr<platform::DisplayObjectContainer> openCards(StartedGame& game) {
    bench::Opening o;
    o.id = "mgCards";
    o.from = bench::From::Chapter;
    o.settleMs = 0;
    // The chain as play leaves it: the cache open, the rope lump gone, the three decks placed
    // (their animations lift the cloth).
    o.arrange = [&game](const bench::Opened& open) {
        using puzzleAdventure::items::StatedItem;
        for (const char* name : {"cache", "ropeLump"})
            if (auto item = std::dynamic_pointer_cast<StatedItem>(open.minigame->getItem(name)))
                item->activateNextState(item->getStateNumByName("final"));
        game.runtime().advance(500);
        for (const char* name : {"mgContainer1", "mgContainer2", "mgContainer3"})
            if (auto item = std::dynamic_pointer_cast<StatedItem>(open.minigame->getItem(name)))
                item->activateNextState();
        game.runtime().advance(4000);
        return true;
    };
    return bench::openMinigame(game, o).scene;
}

void frames(benchmark::State& state, bool clicking) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-cards-bench");
    auto scene = openCards(game);
    auto room =
        scene ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room")) : nullptr;
    std::vector<std::shared_ptr<platform::DisplayObject>> cards;
    for (int i = 0; room && i < 10; ++i)
        for (const char* prefix : kPrefixes)
            if (auto card = room->getChildByName(prefix + std::to_string(i))) cards.push_back(card);
    if (cards.size() != 30) {
        state.SkipWithError("the cards did not open");
        return;
    }
    size_t step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (clicking) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            cards[step++ % cards.size()]->dispatchEvent(click);
        }
    });
}

void BM_CardsFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_CardsFrame_clicking(benchmark::State& state) { frames(state, true); }

// The cards' picture with cairo alone, in the room's coordinates (its room stands at the layout's
// window, 128, 32, of the scene drawn for 1280 x 800): every card face down, as at rest. Each
// card clip holds its face under its back, so the floor draws both, as the picture has them.
class RawCards {
public:
    RawCards() {
        for (int k = 1; k <= 10; ++k) numbers_.push_back(c_.label(std::to_string(k), 34, true, kCardW));
        for (const char* word : {"Red", "Green", "Yellow"}) captions_.push_back(c_.label(word, 16, true, 0));
        back_ = c_.label("Back", 15, true, 90);
        cache_ = c_.label("Cache open", 15, true, 160);
    }

    void drawFrame() {
        static const int deal[3][10] = {
            {7, 3, 6, 8, 10, 2, 4, 9, 5, 1}, {5, 2, 8, 9, 7, 6, 10, 1, 3, 4}, {8, 1, 3, 6, 5, 4, 2, 7, 9, 10}};
        cairo_t* cr = c_.begin();
        dim(cr);
        roundRect(cr, 10, 10, 1004, 620, 18);
        fillStroke(cr, 0x2f5a3c, 0x1b2e20, 5);
        for (int row = 0; row < 3; ++row) {
            show(cr, captions_[row], 30, kRowsY[row] + kCardH / 2 - 12, kRowColours[row]);
            for (int i = 0; i < 10; ++i) {
                const double x = kCardsX + kPitch * i, y = kRowsY[row];
                roundRect(cr, x, y, kCardW, kCardH, 8);
                fillStroke(cr, kRowColours[row], 0x1a1410, 2);
                show(cr, numbers_[deal[row][i] - 1], x, y + 24, row == 2 ? 0x1a1410 : 0xffffff);
                roundRect(cr, x, y, kCardW, kCardH, 8);
                fillStroke(cr, 0x34406b, 0xf0e6c8, 3);
                roundRect(cr, x + 10, y + 10, kCardW - 20, kCardH - 20, 4);
                stroke(cr, 0x8a9ad0, 2);
            }
        }
        // The open cache and the way back.
        roundRect(cr, 60, 560, 160, 50, 10);
        fillStroke(cr, 0x4a3620, 0x2b1a0e, 4);
        show(cr, cache_, 60, 564, 0xffffff);
        back(cr, 460, back_, 920);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_, captions_;
    Label back_, cache_;
};

void BM_CardsFrame_raw_cairo(benchmark::State& state) {
    RawCards raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_CardsFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardsFrame_clicking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardsFrame_raw_cairo)->Unit(benchmark::kMillisecond);
