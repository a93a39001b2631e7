// The typewriter minigame's frame, open in the real game (sample content, fresh user data, a
// fake clock) with its machine started: the 23 keys in, half the name typed with an imprint on
// each typed slot, the lever raised, the carriage on slot 7, the plates, the fire and the way
// back. Per iteration the game's frame tick runs and the typewriter's scene is drawn into a
// layout-sized frame; beside it, the same picture drawn with cairo alone (its floor: the shapes
// filled and stroked anew, the letters and captions laid out once beforehand). The target is at
// most 1.3 times the floor.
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
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterLayout.h"
#include "sdk/managers/LibraryMgr.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace tw = puzzleAdventure::minigames::typewriter;

constexpr int kTyped = 6;  // "Rupert" on the paper
constexpr double kKey = 70, kSlotW = 56, kSlotH = 64;
constexpr double kValveX = 160, kValveY = 120, kPaperX = 20, kPaperY = 14;

// The art's key places (scripts/sample_typewriter.py): three rows.
std::pair<double, double> keyCentre(int k) {
    if (k <= 7) return {256 + 86.0 * (k - 1), 335};
    if (k <= 15) return {212.5 + 81.25 * (k - 8), 415};
    return {268 + 83.0 * (k - 16), 495};
}

std::string shown(std::string_view label) {
    if (label == "space") return "";
    if (label == "R(big)") return "R";
    if (label == "B(big)") return "B";
    return std::string(label);
}

/// The game on the typewriter, its machine started and the paper half typed: the scene clip, or
/// null when it does not get there.
std::shared_ptr<platform::DisplayObject> openTypewriter(StartedGame& game) {
    bench::Opening o;
    o.id = "mgTypewriter";
    o.prepare = [](puzzleAdventure::locations::LocationBase& typewriter) {
        auto cache = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(typewriter.getItem("cache"));
        if (!cache || !bench::containersFilled(typewriter)) return false;
        cache->activateNextState(cache->getStateNumByName("final"));
        return true;
    };
    o.arrange = [](const bench::Opened& open) {
        auto clip = [&](const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& name) {
            return in ? std::dynamic_pointer_cast<platform::MovieClip>(in->getChildByName(name)) : nullptr;
        };
        auto valve = clip(open.room, "valve");
        auto enter = clip(open.room, "enter");
        if (!valve || !enter) return false;
        for (int k = 1; k <= tw::NUMBER_BUTTONS; ++k)
            if (auto key = clip(open.room, "button" + std::to_string(k))) key->gotoAndStop("act_1");
        for (int i = 0; i < kTyped; ++i) {
            auto slot = clip(valve, "text" + std::to_string(i + 1));
            if (!slot) return false;
            slot->gotoAndStop(std::string(tw::WIN_TEXT[i]));
            auto made = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("textBack").create();
            if (auto imprint = std::dynamic_pointer_cast<platform::MovieClip>(made)) {
                imprint->gotoAndStop(std::string(tw::WIN_TEXT[i]));
                slot->addChild(imprint);
            }
        }
        valve->gotoAndStop(tw::valveFrame(kTyped + 1));
        enter->gotoAndStop("act_2");
        if (auto bars = clip(open.room, "mechanism")) bars->gotoAndStop("act_6");
        return true;
    };
    return bench::openMinigame(game, o).scene;
}

void BM_TypewriterFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-typewriter-bench");
    auto scene = openTypewriter(game);
    if (!scene) {
        state.SkipWithError("the typewriter did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
}

// The typewriter's picture with cairo alone, in the room's coordinates (the scene drawn for
// 1280 x 800, its room at the layout's window, 128, 32).
class RawTypewriter {
public:
    RawTypewriter() {
        for (int k = 1; k <= tw::NUMBER_BUTTONS; ++k) {
            const int index = tw::BUTTON_POSITION[k - 1];
            static const char* forms[] = {"\u25c0", "\u25b6", "\u25cf"};
            static const char* letters[] = {"a", "B", "e", "R", "r"};
            const std::string sign = index <= 9 ? forms[(index - 1) / 3] : letters[index - 10];
            const unsigned colour = index <= 9 ? kKeyColours[(index - 1) % 3] : kLetterKeyColours[index - 10];
            const unsigned ink = colour == 0xece6d6 ? 0x2a1f18 : 0xffffff;
            keys_.push_back(
                {c_.label(sign, 30, true, kKey), c_.label(std::to_string(k), 13, false, kKey), colour, ink});
        }
        for (int i = 0; i < kTyped; ++i) letters_.push_back(c_.label(shown(tw::WIN_TEXT[i]), 34, true, kSlotW));
        goal_ = c_.label("Rupert Brads", 26, true, 700);
        undo_ = c_.label("\u21b6", 22, true, 90);
        bar_ = c_.label("t", 34, true, 120);
        ready_ = c_.label("\u2713", 24, true, 150);
    }

    void drawFrame() {
        cairo_t* cr = c_.begin();
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.65);
        cairo_translate(cr, 128, 32);
        roundRect(cr, 120, 100, 800, 560, 24);
        fillStroke(cr, 0x3b2f2a, 0x1a1210, 4);
        show(cr, goal_, 160, 232, 0xf2c14e);
        cairo_move_to(cr, 30, 490);
        const double flame[][2] = {{20, 10}, {32, 34}, {44, 0}, {60, 40}, {70, 20}, {80, 60}, {0, 60}};
        cairo_move_to(cr, 30, 490);
        for (const auto& p : flame) cairo_line_to(cr, 30 + p[0], 430 + p[1]);
        cairo_close_path(cr);
        fillStroke(cr, 0xe67e22, 0xc0392b, 2);
        // the plates
        roundRect(cr, 860, 360, 150, 44, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        show(cr, ready_, 860, 366, 0xa0e8a0);
        roundRect(cr, 860, 414, 150, 44, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        for (int d = 0; d < 5; ++d) {
            cairo_arc(cr, 860 + 27 + 24 * d, 436, 7, 0, 2 * M_PI);
            stroke(cr, 0xf2c14e, 2);
            cairo_arc(cr, 860 + 27 + 24 * d, 436, 7, 0, 2 * M_PI);
            fill(cr, 0xf2c14e, 1);
        }
        roundRect(cr, 880, 250, 120, 90, 8);
        fillStroke(cr, 0x2b2430, 0xc8a96e, 2);
        show(cr, bar_, 880, 282, 0xf2c14e);
        // the eraser in its holder
        roundRect(cr, 505, 72, 100, 28, 10);
        fillStroke(cr, 0xac5bab, 0x2a1f18, 2);
        // the caps under the keys, and the keys
        for (int index : tw::BUTTON_CONTAINERS) {
            const auto [x, y] = keyCentre(index + 1);
            cairo_arc(cr, x, y, kKey / 2, 0, 2 * M_PI);
            fillStroke(cr, 0xd8cfb8, 0x1a1210, 3);
        }
        // the carriage: the paper, its slots, the letters and their imprints, the marker
        cairo_save(cr);
        cairo_translate(cr, kValveX, kValveY);
        roundRect(cr, 0, 0, kPaperX * 2 + kSlotW * 12, kSlotH + 28, 4);
        fillStroke(cr, 0xf7f1e1, 0x8a7a60, 2);
        for (int i = 0; i < 12; ++i) {
            cairo_rectangle(cr, kPaperX + kSlotW * i + 6, kPaperY + kSlotH - 4, kSlotW - 12, 2);
            fill(cr, 0xb8a888, 1);
        }
        for (int i = 0; i < kTyped; ++i) {
            show(cr, letters_[i], kPaperX + kSlotW * i, kPaperY + 10, 0x1a1a1a);
            show(cr, letters_[i], kPaperX + kSlotW * i + 2, kPaperY + 12, 0x7a6a5a, 0.45);
        }
        const double mx = kPaperX + kSlotW / 2 + kSlotW * kTyped, my = kSlotH + 44;
        cairo_move_to(cr, mx - 12, my);
        cairo_line_to(cr, mx + 12, my);
        cairo_line_to(cr, mx, my - 16);
        cairo_close_path(cr);
        fillStroke(cr, 0xd35400, 0x3b2f2a, 1);
        cairo_restore(cr);
        for (int k = 1; k <= tw::NUMBER_BUTTONS; ++k) {
            const auto [x, y] = keyCentre(k);
            const Key& key = keys_[k - 1];
            cairo_arc(cr, x, y, kKey / 2, 0, 2 * M_PI);
            fillStroke(cr, key.colour, 0x1a1210, 3);
            show(cr, key.sign, x - kKey / 2, y - 24, key.ink);
            show(cr, key.number, x - kKey / 2, y + 12, key.ink);
        }
        // the lever, raised
        cairo_save(cr);
        cairo_translate(cr, 900, 150);
        roundRect(cr, -30, 40, 60, 24, 6);
        fillStroke(cr, 0x5d4a3c, 0x1a1210, 2);
        roundRect(cr, -6, -40, 12, 80, 4);
        fillStroke(cr, 0xb9a27a, 0x1a1210, 2);
        cairo_arc(cr, 0, -46, 14, 0, 2 * M_PI);
        fillStroke(cr, 0xf2c14e, 0x1a1210, 2);
        show(cr, undo_, -45, 68, 0xe8dcc0);
        cairo_restore(cr);
        // the way back
        arrow(cr, 20, 540);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    struct Key {
        Label sign, number;
        unsigned colour, ink;
    };
    static constexpr unsigned kKeyColours[3] = {0x2f6fb5, 0xb03a2e, 0xece6d6};
    static constexpr unsigned kLetterKeyColours[5] = {0xece6d6, 0x2f6fb5, 0xb03a2e, 0xb03a2e, 0xb03a2e};

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Key> keys_;
    std::vector<Label> letters_;
    Label goal_, undo_, bar_, ready_;
};

void BM_TypewriterFrame_raw_cairo(benchmark::State& state) {
    RawTypewriter raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_TypewriterFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypewriterFrame_raw_cairo)->Unit(benchmark::kMillisecond);
