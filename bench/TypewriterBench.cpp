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

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/render/Renderer.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/typewriter/TypewriterLayout.h"
#include "sdk/managers/LibraryMgr.h"

namespace {

using bench::StartedGame;
namespace tw = puzzleAdventure::minigames::typewriter;

constexpr int kWidth = 1024, kHeight = 768;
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
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    auto typewriter = flow.getRoom("mgTypewriter");
    auto* record =
        typewriter ? dynamic_cast<puzzleAdventure::data::ActivatingMinigameData*>(typewriter->getSaveData()) : nullptr;
    auto cache = typewriter
                     ? std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(typewriter->getItem("cache"))
                     : nullptr;
    if (!record || !cache) return nullptr;
    record->setContainersFilled(true);
    cache->activateNextState(cache->getStateNumByName("final"));
    if (!flow.setActiveRoom("mgTypewriter")) return nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> scene, room;
    for (int waited = 0; waited < 20000 && !room; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        scene = top && top->getId() == "mgTypewriter" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage())
            room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
    }
    if (!room) return nullptr;
    game.runtime().advance(1000);
    auto clip = [&](const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& name) {
        return in ? std::dynamic_pointer_cast<platform::MovieClip>(in->getChildByName(name)) : nullptr;
    };
    auto valve = clip(room, "valve");
    auto enter = clip(room, "enter");
    if (!valve || !enter) return nullptr;
    for (int k = 1; k <= tw::NUMBER_BUTTONS; ++k)
        if (auto key = clip(room, "button" + std::to_string(k))) key->gotoAndStop("act_1");
    for (int i = 0; i < kTyped; ++i) {
        auto slot = clip(valve, "text" + std::to_string(i + 1));
        if (!slot) return nullptr;
        slot->gotoAndStop(std::string(tw::WIN_TEXT[i]));
        auto made = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("textBack").create();
        if (auto imprint = std::dynamic_pointer_cast<platform::MovieClip>(made)) {
            imprint->gotoAndStop(std::string(tw::WIN_TEXT[i]));
            slot->addChild(imprint);
        }
    }
    valve->gotoAndStop(tw::valveFrame(kTyped + 1));
    enter->gotoAndStop("act_2");
    if (auto bars = clip(room, "mechanism")) bars->gotoAndStop("act_6");
    return scene;
}

void BM_TypewriterFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-typewriter-bench");
    auto scene = openTypewriter(game);
    if (!scene) {
        state.SkipWithError("the typewriter did not open");
        return;
    }
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    for (auto _ : state) {
        const auto start = Clock::now();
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
}

// The typewriter's picture with cairo alone, in the room's coordinates (the scene drawn for
// 1280 x 800, its room at the layout's window, 128, 32).
class RawTypewriter {
public:
    RawTypewriter() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int k = 1; k <= tw::NUMBER_BUTTONS; ++k) {
            const int index = tw::BUTTON_POSITION[k - 1];
            static const char* forms[] = {"\u25c0", "\u25b6", "\u25cf"};
            static const char* letters[] = {"a", "B", "e", "R", "r"};
            const std::string sign = index <= 9 ? forms[(index - 1) / 3] : letters[index - 10];
            const unsigned colour = index <= 9 ? kKeyColours[(index - 1) % 3] : kLetterKeyColours[index - 10];
            const unsigned ink = colour == 0xece6d6 ? 0x2a1f18 : 0xffffff;
            keys_.push_back(
                {label(cr, sign, 30, true, kKey), label(cr, std::to_string(k), 13, false, kKey), colour, ink});
        }
        for (int i = 0; i < kTyped; ++i) letters_.push_back(label(cr, shown(tw::WIN_TEXT[i]), 34, true, kSlotW));
        goal_ = label(cr, "Rupert Brads", 26, true, 700);
        undo_ = label(cr, "\u21b6", 22, true, 90);
        bar_ = label(cr, "t", 34, true, 120);
        ready_ = label(cr, "\u2713", 24, true, 150);
        cairo_destroy(cr);
    }
    ~RawTypewriter() {
        for (auto& k : keys_) {
            cairo_scaled_font_destroy(k.sign.font);
            cairo_scaled_font_destroy(k.number.font);
        }
        for (auto& l : letters_) cairo_scaled_font_destroy(l.font);
        for (auto* l : {&goal_, &undo_, &bar_, &ready_}) cairo_scaled_font_destroy(l->font);
        cairo_surface_destroy(target_);
    }
    RawTypewriter(const RawTypewriter&) = delete;
    RawTypewriter& operator=(const RawTypewriter&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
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
        cairo_save(cr);
        cairo_translate(cr, 20, 540);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, arrow[0][0], arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        setColour(cr, 0x799fad, 0.85);
        cairo_fill_preserve(cr);
        stroke(cr, 0x101010, 2);
        cairo_restore(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target_);
    }
    const unsigned char* pixels() const { return cairo_image_surface_get_data(target_); }

private:
    struct Label {
        cairo_scaled_font_t* font = nullptr;
        std::vector<cairo_glyph_t> glyphs;
    };
    struct Key {
        Label sign, number;
        unsigned colour, ink;
    };
    static constexpr unsigned kKeyColours[3] = {0x2f6fb5, 0xb03a2e, 0xece6d6};
    static constexpr unsigned kLetterKeyColours[5] = {0xece6d6, 0x2f6fb5, 0xb03a2e, 0xb03a2e, 0xb03a2e};

    // Glyphs centred in a box `width` wide, their baseline a line's ascent below its top.
    static Label label(cairo_t* cr, const std::string& text, double size, bool bold, double width) {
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
    static void show(cairo_t* cr, const Label& l, double x, double y, unsigned rgb, double alpha = 1) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_set_scaled_font(cr, l.font);
        setColour(cr, rgb, alpha);
        cairo_show_glyphs(cr, l.glyphs.data(), int(l.glyphs.size()));
        cairo_restore(cr);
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
    std::vector<Key> keys_;
    std::vector<Label> letters_;
    Label goal_, undo_, bar_, ready_;
};

void BM_TypewriterFrame_raw_cairo(benchmark::State& state) {
    RawTypewriter raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_TypewriterFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypewriterFrame_raw_cairo)->Unit(benchmark::kMillisecond);
