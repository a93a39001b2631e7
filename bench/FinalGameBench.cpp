// The final game's beam: level 3 on its solution but one mirror, over a room of the art's shape
// (the 64 drop areas and the level's mirror clips in "grid", the lamps). Per iteration the beam
// is traced once (`trace`), or a mirror is carried off and dropped back, which traces twice
// (`drop`). The target: a trace well under a millisecond.
//
// The final game's frame, open over the chapter's first room in the real game (sample content,
// fresh user data, a fake clock, the diamonds counted as placed): level 1 with its three mirrors,
// its two lamps, the 64 drop-area spots, the field's frame, the container, the way back and the
// beam on its canvas with the glow and the blur re-applied every frame. Per iteration the game's
// frame tick runs and the scene is drawn into a layout-sized frame; once at rest, once with a
// mirror carried and moved every frame; beside it the same picture with cairo alone (its floor:
// the shapes filled and stroked anew, the texts laid out once beforehand, and the beam drawn on a
// scratch surface of its bounds that is given the same glow and blur by hand: a box of radius 8
// over its alpha, tinted, strength 3, under the beam, then a box of radius 1 over the whole).
// Counters: `tick_ms` and `draw_ms`.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Brimwald/script/minigames/finalgame/FinalGameMG.h"
#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/Graphics.h"

#include "Brimwald/script/minigames/finalgame/game/FinalGameHost.h"
#include "Brimwald/script/minigames/finalgame/game/GameLogic.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Laser.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"

namespace {

using namespace bench::raw;

namespace fg = Brimwald::script::minigames::finalgame;

std::shared_ptr<platform::MovieClip> clip(int frames, const std::string& name) {
    auto timeline = std::make_shared<platform::TimelineData>();
    timeline->totalFrames = frames;
    auto made = std::make_shared<platform::MovieClip>(timeline);
    made->setName(name);
    return made;
}

std::shared_ptr<platform::Shape> square(double half, const std::string& name) {
    auto shape = std::make_shared<platform::Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(-half, -half, 2 * half, 2 * half);
    shape->graphics().endFill();
    return shape;
}

std::shared_ptr<platform::MovieClip> room() {
    auto made = clip(1, "room");
    made->addChild(clip(3, "coverMask"));
    auto grid = clip(1, "grid");
    for (int k = 0; k < 64; ++k) {
        auto area = square(21.25, "d" + std::to_string(k));
        const fg::Vector2D cell = fg::DraggedBarrier::calcPosByIndex(k);
        area->setPosition(21.25 * cell.y, 21.25 * cell.x);
        grid->addChild(area);
    }
    for (const auto& row : fg::GameLogicLevel::table(3).mirrors) {
        auto mirror = clip(1, row.clip);
        mirror->addChild(square(53.125, "hitMirror"));
        grid->addChild(mirror);
    }
    made->addChild(grid);
    auto box = clip(1, fg::GameLogicLevel::table(3).container);
    for (const auto& lamp : fg::GameLogicLevel::table(3).lamps) box->addChild(clip(2, lamp.clip));
    made->addChild(box);
    return made;
}

// A host that never ends the game, so that the level stays to be measured.
class Host : public fg::FinalGameHost {
public:
    void setLevel(int) override {}
    int level() const override { return 3; }
    void startSecondLevel() override {}
    void startThirdLevel() override {}
    void showLevelContent(int, bool) override {}
    void theEnd() override {}
    std::shared_ptr<platform::DisplayObjectContainer> room() const override { return nullptr; }
    void playLevelAnim() override {}
    puzzleAdventure::minigames::MinigameServices* hostServices() override { return nullptr; }
};

platform::Value almostSolved() {
    const int areas[] = {15, 39, 56, 6, 61, 20, 36, 54};
    platform::Value state = platform::Value::newRecord();
    const auto& rows = fg::GameLogicLevel::table(3).mirrors;
    for (size_t i = 0; i < rows.size(); ++i) {
        const fg::Vector2D cell = fg::DraggedBarrier::calcPosByIndex(areas[i]);
        platform::Value xy = platform::Value::newRecord();
        xy.set("x", platform::Value(cell.x));
        xy.set("y", platform::Value(cell.y));
        state.set(rows[i].key, xy);
    }
    return state;
}

void BM_FinalGame_trace(benchmark::State& state) {
    Host host;
    auto level = std::make_shared<fg::GameLogicThirdLevel>(host);
    level->init(room());
    level->setGameState(almostSolved());
    for (auto _ : state) {
        level->laser()->update();
        benchmark::DoNotOptimize(level->laser()->numLamps);
    }
    state.counters["steps"] = level->laser()->lastSteps();
    level->destroy();
}
BENCHMARK(BM_FinalGame_trace)->Unit(benchmark::kMicrosecond);

void BM_FinalGame_drop(benchmark::State& state) {
    Host host;
    auto level = std::make_shared<fg::GameLogicThirdLevel>(host);
    level->init(room());
    level->setGameState(almostSolved());
    auto& mirror = *level->mirrors()[7];
    auto drag = level->dragMgr();
    for (auto _ : state) {
        const auto at = mirror.content->localToGlobal({0, 0});
        drag->onMouseDown(mirror.content, at);
        drag->onMouseUp();
        drag->onMouseUp();
        benchmark::DoNotOptimize(level->laser()->numLamps);
    }
    level->destroy();
}
BENCHMARK(BM_FinalGame_drop)->Unit(benchmark::kMicrosecond);

void frames(benchmark::State& state, bool carrying) {
    bench::StartedGame game(std::filesystem::temp_directory_path() / "hopa-finalgame-bench");
    auto scene = bench::openMinigame(game, bench::filledInChapter("mgFinalgame")).scene;
    auto mg = std::dynamic_pointer_cast<fg::FinalGameMG>(
        puzzleAdventure::locations::GameFlowMgr::getInstance().getRoom("mgFinalgame"));
    auto* level = mg ? mg->gameLogic() : nullptr;
    if (!scene || !level || level->mirrors().empty()) {
        state.SkipWithError("the final game did not open");
        return;
    }
    auto& mirror = *level->mirrors()[0];
    const platform::Point at = mirror.content->localToGlobal({0, 0});
    if (carrying) {
        level->dragMgr()->onMouseDown(mirror.content, at);
        level->dragMgr()->onMouseUp();
    }
    size_t step = 0;
    bench::timeFrames(state, game, *scene, [&] {
        if (carrying) level->dragMgr()->onPointerMove({at.x + double(step++ % 40), at.y});
    });
}

void BM_FinalGameFrame_renderer(benchmark::State& state) { frames(state, false); }
void BM_FinalGameFrame_carrying(benchmark::State& state) { frames(state, true); }

// Level 1's picture with cairo alone, in the scene's coordinates: the scene stands at (-128, -32)
// of the layout's frame, its room at (210, 32) scaled by 0.84, the field at (212, -18) in it.
class RawFinalGame {
public:
    explicit RawFinalGame(std::vector<std::pair<platform::Point, platform::Point>> beam) : beam_(std::move(beam)) {
        caption_ = c_.label("Level 1", 20, false, 160);
        diamonds_ = c_.label("Diamonds", 14, false, 150);
        back_ = c_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        using namespace bench::raw;
        cairo_t* cr = c_.begin();
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x000000, 0.7);
        cairo_translate(cr, 210, 32);
        cairo_scale(cr, 0.84, 0.84);
        cairo_rectangle(cr, 0, 0, 1024, 768);
        fill(cr, 0x141a24);
        for (int k = 0; k < 64; ++k) {
            circle(cr, kGx + kStep * (20 - 2 * (k / 8) + 2 * (k % 8)), kGy + kStep * (6 + 2 * (k / 8) + 2 * (k % 8)),
                   5);
            fill(cr, 0x3c4a5e);
        }
        cairo_save(cr);
        cairo_translate(cr, kGx, kGy);
        for (const auto& lamp : {std::pair{7, 27}, std::pair{27, 6}}) {
            circle(cr, kStep * lamp.second, kStep * lamp.first, 12);
            fillStroke(cr, 0x4a4a52, 0x101010, 3);
        }
        mirror(cr, 14, 16, 0xb8c8d8, false);
        mirror(cr, 10, 20, 0xb8c8d8, false);
        mirror(cr, 20, 22, 0x7fd6e8, true);
        cairo_restore(cr);
        // The beam, cell by cell as the trace draws it, with its glow and blur.
        cairo_save(cr);
        cairo_translate(cr, 212, -18);
        glowingBeam(cr);
        cairo_restore(cr);
        // The field's frame: the caption and the laser.
        show(cr, caption_, 24, 20, 0xf2c14e);
        roundRect(cr, kGx + kStep * 0 - 12 - 10, kGy + kStep * 21 - 12, 24, 24, 4);
        fillStroke(cr, 0xd23728, 0xffffff, 2);
        // The container with its diamonds, and the way back.
        roundRect(cr, 24, 120, 150, 60, 10);
        fillStroke(cr, 0x2b3544, 0x9fb3c8, 3);
        for (double x : {40.0, 80.0}) {
            polygon(cr, {{24 + x, 150}, {24 + x + 15, 135}, {24 + x + 30, 150}, {24 + x + 15, 165}});
            fill(cr, 0xbfefff);
        }
        show(cr, diamonds_, 24, 184);
        back(cr, 440, back_);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }
    double scratchPixels = 0;

private:
    static constexpr double kStep = 21.25, kGx = 212, kGy = -18;

    static void mirror(cairo_t* cr, int row, int col, unsigned colour, bool glass) {
        using namespace bench::raw;
        const double x = kStep * col, y = kStep * row, edge = 2.5 * kStep - 3;
        polygon(cr, {{x, y - edge}, {x + edge, y}, {x, y + edge}, {x - edge, y}});
        fillStroke(cr, colour, 0x0b0f14, 3, 0.85);
        polygon(cr, {{x, y - kStep}, {x + kStep, y}, {x, y + kStep}, {x - kStep, y}});
        fill(cr, 0x2b3544);
        if (!glass) return;
        polygon(cr, {{x - kStep - 3, y + kStep - 3},
                     {x + kStep * 1.5 + 3, y + kStep - 3},
                     {x + kStep * 1.5 + 3, y + kStep + 3},
                     {x - kStep - 3, y + kStep + 3}});
        fill(cr, 0xffffff, 0.8);
    }
    // The beam's segments as the trace drew them, one a cell.
    void beam(cairo_t* cr) const {
        for (const auto& [from, to] : beam_) {
            cairo_move_to(cr, from.x, from.y);
            cairo_line_to(cr, to.x, to.y);
        }
    }

    // The beam drawn into a scratch surface of its device bounds with the filters' margin, the glow
    // and the blur worked on its pixels, the result painted where the beam lies.
    void glowingBeam(cairo_t* cr) {
        beam(cr);
        cairo_set_line_width(cr, 5);
        double x0, y0, x1, y1;
        cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
        cairo_user_to_device(cr, &x0, &y0);
        cairo_user_to_device(cr, &x1, &y1);
        cairo_new_path(cr);
        const int margin = 10;
        // Only what the frame shows is worked on: the beam runs on beyond the board to the field's edge.
        const int left = std::max(int(std::floor(x0)) - margin, -margin);
        const int top = std::max(int(std::floor(y0)) - margin, -margin);
        const int w = std::min(int(std::ceil(x1)) + margin, bench::kFrameWidth + margin) - left;
        const int h = std::min(int(std::ceil(y1)) + margin, bench::kFrameHeight + margin) - top;
        if (w <= 0 || h <= 0) return;
        scratchPixels = double(w) * h;
        if (!scratch_ || cairo_image_surface_get_width(scratch_) != w ||
            cairo_image_surface_get_height(scratch_) != h) {
            if (scratch_) cairo_surface_destroy(scratch_);
            scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        }
        cairo_t* s = cairo_create(scratch_);
        cairo_set_operator(s, CAIRO_OPERATOR_CLEAR);
        cairo_paint(s);
        cairo_set_operator(s, CAIRO_OPERATOR_OVER);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        m.x0 -= left, m.y0 -= top;
        cairo_set_matrix(s, &m);
        beam(s);
        bench::raw::stroke(s, 0xffffff, 5);
        cairo_destroy(s);
        cairo_surface_flush(scratch_);
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(scratch_));
        const int stride = cairo_image_surface_get_stride(scratch_) / 4;
        // The glow: the alpha spread by a box of radius 8 each way, tinted, under the beam.
        plane_.assign(size_t(w) * size_t(h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) plane_[size_t(y * w + x)] = std::uint16_t(px[y * stride + x] >> 24);
        box(plane_.data(), w, h, 1, 8);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t& p = px[y * stride + x];
                const double g = std::min(255.0, plane_[size_t(y * w + x)] * 3.0) / 255.0;
                const double sa = (p >> 24) / 255.0, ga = g * (1 - sa);
                const auto ch = [&](int shift, int colour) {
                    return std::min(255, int(ga * colour + ((p >> shift) & 0xff) + 0.5));
                };
                const int a = std::min(255, int(ga * 255 + (p >> 24) + 0.5));
                p = std::uint32_t(a) << 24 | std::uint32_t(std::min(a, ch(16, 0xd2))) << 16 |
                    std::uint32_t(std::min(a, ch(8, 0x37))) << 8 | std::uint32_t(std::min(a, ch(0, 0x28)));
            }
        // The blur: a box of radius 1 over the four channels.
        rgba_.assign(size_t(w) * size_t(h) * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    rgba_[size_t((y * w + x) * 4 + c)] = std::uint16_t((px[y * stride + x] >> (8 * c)) & 0xff);
        box(rgba_.data(), w, h, 4, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t p = 0;
                for (int c = 0; c < 4; ++c) p |= std::uint32_t(rgba_[size_t((y * w + x) * 4 + c)]) << (8 * c);
                px[y * stride + x] = p;
            }
        cairo_surface_mark_dirty(scratch_);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, scratch_, left, top);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // One box pass of radius r along the rows and then the columns, transparent beyond the edges;
    // the columns are summed a row at a time, so that the pass reads the memory in order.
    void box(std::uint16_t* data, int w, int h, int channels, int r) {
        const int rowLength = w * channels;
        const float inv = 1.0f / float(2 * r + 1);
        const auto mean = [inv](std::uint32_t sum) { return std::uint16_t(float(sum) * inv + 0.5f); };
        line_.resize(size_t(rowLength));
        for (int y = 0; y < h; ++y) {
            std::uint16_t* row = data + size_t(y) * size_t(rowLength);
            for (int c = 0; c < channels; ++c) {
                std::uint32_t sum = 0;
                for (int k = 0; k <= std::min(r, w - 1); ++k) sum += row[k * channels + c];
                for (int x = 0; x < w; ++x) {
                    line_[size_t(x * channels + c)] = mean(sum);
                    if (x + r + 1 < w) sum += row[(x + r + 1) * channels + c];
                    if (x - r >= 0) sum -= row[(x - r) * channels + c];
                }
            }
            std::copy(line_.begin(), line_.end(), row);
        }
        sums_.assign(size_t(rowLength), 0);
        copy_.assign(data, data + size_t(rowLength) * size_t(h));
        for (int k = 0; k <= std::min(r, h - 1); ++k)
            for (int i = 0; i < rowLength; ++i) sums_[size_t(i)] += copy_[size_t(k) * size_t(rowLength) + size_t(i)];
        for (int y = 0; y < h; ++y) {
            std::uint16_t* out = data + size_t(y) * size_t(rowLength);
            for (int i = 0; i < rowLength; ++i) out[i] = mean(sums_[size_t(i)]);
            if (y + r + 1 < h) {
                const std::uint16_t* in = copy_.data() + size_t(y + r + 1) * size_t(rowLength);
                for (int i = 0; i < rowLength; ++i) sums_[size_t(i)] += in[i];
            }
            if (y - r >= 0) {
                const std::uint16_t* gone = copy_.data() + size_t(y - r) * size_t(rowLength);
                for (int i = 0; i < rowLength; ++i) sums_[size_t(i)] -= gone[i];
            }
        }
    }

    std::vector<std::pair<platform::Point, platform::Point>> beam_;
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    cairo_surface_t* scratch_ = nullptr;
    std::vector<std::uint16_t> plane_, rgba_, line_, copy_;
    std::vector<std::uint32_t> sums_;
    bench::raw::Label caption_, diamonds_, back_;
};

void BM_FinalGameFrame_raw_cairo(benchmark::State& state) {
    // The beam where the game traces it: the game is opened once to read its segments.
    std::vector<std::pair<platform::Point, platform::Point>> beam;
    {
        bench::StartedGame game(std::filesystem::temp_directory_path() / "hopa-finalgame-bench-raw");
        bench::openMinigame(game, bench::filledInChapter("mgFinalgame"));
        auto mg = std::dynamic_pointer_cast<fg::FinalGameMG>(
            puzzleAdventure::locations::GameFlowMgr::getInstance().getRoom("mgFinalgame"));
        auto* level = mg ? mg->gameLogic() : nullptr;
        platform::Point from{};
        if (level && level->canvas())
            for (const auto& c : level->canvas()->graphics().commands()) {
                using Op = platform::Graphics::Command::Op;
                if (c.op == Op::MoveTo) from = {c.v[0], c.v[1]};
                if (c.op == Op::LineTo) beam.push_back({from, {c.v[0], c.v[1]}}), from = {c.v[0], c.v[1]};
            }
    }
    if (beam.empty()) {
        state.SkipWithError("the final game did not open");
        return;
    }
    state.counters["segments"] = double(beam.size());
    RawFinalGame raw(std::move(beam));
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
    state.counters["filtered_px"] = raw.scratchPixels;
}

}  // namespace

BENCHMARK(BM_FinalGameFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalGameFrame_carrying)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalGameFrame_raw_cairo)->Unit(benchmark::kMillisecond);
