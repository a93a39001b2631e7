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

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/render/Renderer.h"
#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/fountain/FountainData.h"
#include "puzzleAdventure/minigames/fountain/FountainLayout.h"
#include "puzzleAdventure/minigames/fountain/FountainMG.h"

namespace {

using bench::StartedGame;
namespace fo = puzzleAdventure::minigames::fountain;

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kCell = fo::CELL_SIZE, kSide = fo::BOARDS_CELL_COUNT;
const unsigned kPale[4] = {0x9dbdf0, 0xa4dcb0, 0xf0aaa4, 0xf4e0a0};
const char* const kInitials[4] = {"B", "G", "R", "Y"};

std::shared_ptr<fo::FountainMG> openFountain(StartedGame& game, std::shared_ptr<platform::DisplayObject>& scene) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    auto closed = std::dynamic_pointer_cast<fo::FountainMG>(flow.getRoom("mgFountain"));
    if (!closed) return nullptr;
    // The mosaic in and its animation over, as a player leaves it: the container shows its used
    // state (nothing), the start animation its end.
    if (auto* record = dynamic_cast<fo::FountainData*>(closed->getSaveData())) record->setContainersFilled(true);
    auto stated = [&closed](const char* name, const char* label) {
        if (auto item = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(closed->getItem(name)))
            item->activateNextState(item->getStateNumByName(label));
    };
    if (auto container =
            std::dynamic_pointer_cast<puzzleAdventure::items::ActivatedItem>(closed->getItem("fountainContainer"))) {
        container->CheatActivateItem();
        stated("fountainContainer", "used");
    }
    stated("startAnim", "final");
    if (!flow.setActiveRoom("mgFountain")) return nullptr;
    for (int waited = 0; waited < 20000 && !scene; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        auto content = top && top->getId() == "mgFountain" && top->getView() ? top->getView()->content() : nullptr;
        if (content && content->stage()) scene = content;
    }
    if (!scene) return nullptr;
    game.runtime().advance(1000);
    auto mg = std::dynamic_pointer_cast<fo::FountainMG>(flow.getActiveRoom());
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
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    int k = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (carrying && stage) {
            // To and fro over both boards, crossing cell lines and the boards' edges.
            const double x = 60 + (k * 7) % 520, y = 90 + (k * 3) % 220;
            ++k;
            auto move = pointer(platform::MouseEvent::MOUSE_MOVE, x, y);
            stage->dispatchEvent(move);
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
}

void BM_FountainFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_FountainFrame_carrying_renderer(benchmark::State& state) { frames(state, true); }

// The fountain's picture with cairo alone, in the scene's coordinates.
class RawFountain {
public:
    RawFountain() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        for (int n = 1; n <= 12; ++n) numbers_.push_back(label(cr, std::to_string(n), 18, kCell, true));
        for (const char* initial : kInitials) initials_.push_back(label(cr, initial, 11, kCell, false));
        cairo_destroy(cr);
    }
    ~RawFountain() {
        for (auto& l : numbers_) cairo_scaled_font_destroy(l.font);
        for (auto& l : initials_) cairo_scaled_font_destroy(l.font);
        cairo_surface_destroy(target_);
    }
    RawFountain(const RawFountain&) = delete;
    RawFountain& operator=(const RawFountain&) = delete;

    void drawFrame() {
        cairo_t* cr = cairo_create(target_);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        fill(cr, 0x1d2a30, 1);
        roundRect(cr, 20, 20, 590, 330, 16);
        fill(cr, 0x33454d, 1);
        for (const auto& place : fo::BOARD_PLACES) {
            cairo_rectangle(cr, place[0], place[1], kCell * kSide, kCell * kSide);
            fill(cr, 0x6a7a80, 1);
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c)
                    cairo_rectangle(cr, place[0] + c * kCell + 2, place[1] + r * kCell + 2, kCell - 4, kCell - 4);
            fill(cr, 0xd8d2c0, 1);
        }
        roundRect(cr, 870, 510, 100, 50, 1);
        fill(cr, 0xc0c0d0, 1);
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
                    fill(cr, 0x1b1d20, 1);
                    cairo_rectangle(cr, x + 3, y + 3, kCell - 6, kCell - 6);
                    fill(cr, kPale[piece.colour], 1);
                }
                ++column;
            }
            show(cr, numbers_[i], firstX, firstY + 6);
            show(cr, initials_[size_t(piece.colour)], firstX, firstY + 29);
        }
        roundRect(cr, 60, 61, 60, 6, 3);
        fill(cr, 0xffffff, 0.25);
        const double arrow[][2] = {{30, 0}, {60, 0}, {60, 50}, {80, 50}, {45, 85}, {10, 50}, {30, 50}};
        cairo_move_to(cr, 20 + arrow[0][0], 550 + arrow[0][1]);
        for (const auto& p : arrow) cairo_line_to(cr, 20 + p[0], 550 + p[1]);
        cairo_close_path(cr);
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
    static Label label(cairo_t* cr, const std::string& text, double size, double width, bool bold) {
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
    static void show(cairo_t* cr, const Label& l, double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_set_scaled_font(cr, l.font);
        setColour(cr, 0x1b1d20, 1);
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
    std::vector<Label> numbers_, initials_;
};

void BM_FountainFrame_raw_cairo(benchmark::State& state) {
    RawFountain raw;
    for (int i = 0; i < 20; ++i) raw.drawFrame();
    for (auto _ : state) {
        raw.drawFrame();
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_FountainFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FountainFrame_carrying_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FountainFrame_raw_cairo)->Unit(benchmark::kMillisecond);
