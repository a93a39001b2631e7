// The glass tiles of the swimming pool. Two pairs of benchmarks:
// - the physics world's frame, `PhysicalWorld::updateWorld` (one step of 1/30 s with 10
//   iterations, then the 48 clips put on their bodies), against raw Box2D stepping the same 52
//   bodies and 48 joints (its floor: the engine alone, nothing read back). The argument is how
//   many frames pass between gusts: 100 lets the chains settle and sleep between them, 10 keeps
//   every body awake.
// - the minigame's frame, open over the pool in the real game (sample content, fresh user data, a
//   fake clock) with both sets hanging and the chains swinging: the game's frame tick and the
//   scene drawn into a layout-sized frame, against the same picture drawn with cairo alone at the
//   poses of raw Box2D chains swung alike (the numbers laid out once beforehand).
// The target is at most 1.3 times each floor. Counters: `tick_ms` and `draw_ms`, the mean of each
// half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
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
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/numbers/NumbersMG.h"
#include "puzzleAdventure/minigames/numbers/PhysicalWorld.h"
#include "sdk/utils/timers/TimerContinuing.h"

namespace {

using bench::StartedGame;
using puzzleAdventure::minigames::numbers::NumbersMG;
using puzzleAdventure::minigames::numbers::PhysicalWorld;

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kGustEvery = 100;

// --- physics ---

void BM_NumbersWorld_stepAndSync(benchmark::State& state) {
    // The gusts' timer wants a clock; it never comes due here, the gusts are sent by hand.
    platform::FakeClock clock;
    platform::Scheduler scheduler;
    platform::TimeSource::install(&clock, &scheduler);
    auto scene = std::make_shared<platform::MovieClip>();
    PhysicalWorld world;
    world.init(scene);
    std::vector<std::shared_ptr<platform::MovieClip>> clips;
    for (int i = 0; i < PhysicalWorld::CHAINS; ++i)
        for (int j = 0; j < PhysicalWorld::TILES_PER_CHAIN; ++j)
            for (auto* table : {&world.matrixChainsBodies, &world.matrixGlassesBodies}) {
                clips.push_back(std::make_shared<platform::MovieClip>());
                scene->addChild(clips.back());
                (*table)[i][j]->setClip(clips.back());
            }
    const int every = int(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        if (++frame % every == 0) world.doWind();
        world.updateWorld();
        benchmark::DoNotOptimize(clips.back()->x());
    }
    world.destroy();
    platform::TimeSource::install(nullptr, nullptr);
}

// The same chains built on Box2D directly, as a program without the layer would.
class RawChains {
public:
    explicit RawChains(bool gusts = true) : world_(b2Vec2(0, 50.8f)), gusts_(gusts) {
        world_.SetAllowSleeping(true);
        box(0, 400, 2, 800, 0, false);
        box(1280, 400, 2, 800, 0, false);
        box(640, 0, 1280, 2, 0, false);
        b2Body* ceiling = box(640, 57, 1280, 1, 0, true);
        for (int x : PhysicalWorld::CHAIN_X) {
            std::vector<b2Body*> links, tiles;
            for (int n = 0; n < 4; ++n) {
                links.push_back(box(x, 80 + 144 * n, 6, 40, 8, false));
                tiles.push_back(box(x, 152 + 144 * n, 130, 130, 2, false));
            }
            joint(ceiling, links[0], x - 640, 0, 0, -20);
            for (int n = 0; n < 4; ++n) {
                joint(links[n], tiles[n], 0, 20, 0, -52);
                if (n < 3) joint(tiles[n], links[n + 1], 0, 52, 0, -20);
            }
            lowest_.push_back(tiles.back());
            for (int n = 0; n < 4; ++n) links_.push_back(links[n]), tiles_.push_back(tiles[n]);
        }
    }
    void step(int frame, int every = kGustEvery) {
        if (gusts_ && frame % every == 0)
            for (b2Body* tile : lowest_) tile->ApplyForceToCenter(b2Vec2(190, 0), true);
        world_.Step(1.0f / 30, 10, 10);
    }
    const b2World& world() const { return world_; }
    /// By tile k = 4 x chain + position, as the minigame numbers them.
    const std::vector<b2Body*>& links() const { return links_; }
    const std::vector<b2Body*>& tiles() const { return tiles_; }

private:
    b2Body* box(int x, int y, int w, int h, float density, bool sensor) {
        b2BodyDef bd;
        bd.type = density > 0 ? b2_dynamicBody : b2_staticBody;
        bd.position.Set(x / 30.0f, y / 30.0f);
        bd.bullet = true;
        bd.linearDamping = bd.angularDamping = 0.1f;
        b2Body* body = world_.CreateBody(&bd);
        b2PolygonShape shape;
        shape.SetAsBox(w / 60.0f, h / 60.0f);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = density;
        fd.friction = 0.1f;
        fd.restitution = 1;
        fd.isSensor = sensor;
        body->CreateFixture(&fd);
        return body;
    }
    void joint(b2Body* a, b2Body* b, float ax, float ay, float bx, float by) {
        b2RevoluteJointDef jd;
        jd.bodyA = a, jd.bodyB = b;
        jd.localAnchorA.Set(ax / 30, ay / 30);
        jd.localAnchorB.Set(bx / 30, by / 30);
        world_.CreateJoint(&jd);
    }

    b2World world_;
    std::vector<b2Body*> lowest_, links_, tiles_;
    bool gusts_;
};

void BM_NumbersWorld_raw_box2d(benchmark::State& state) {
    RawChains raw;
    const int every = int(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        raw.step(++frame, every);
        benchmark::DoNotOptimize(raw.world().GetBodyList());
    }
}

// --- the frame ---

/// The game on the glass tiles, both sets hanging: the minigame's scene clip, or null.
std::shared_ptr<platform::DisplayObject> openNumbers(StartedGame& game) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    if (!flow.setActiveRoom("mgNumbers")) return nullptr;
    std::shared_ptr<platform::DisplayObjectContainer> scene, room;
    for (int waited = 0; waited < 20000 && !room; waited += 100) {
        game.runtime().advance(100);
        auto top = flow.getActiveRoom();
        scene = top && top->getId() == "mgNumbers" && top->getView() ? top->getView()->content() : nullptr;
        if (scene && scene->stage())
            room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
    }
    if (!room) return nullptr;
    game.runtime().advance(1000);
    for (int k = 0; k < NumbersMG::NUM_TILES; ++k)
        for (const char* prefix : {NumbersMG::NAME_PREFIX_TILE, NumbersMG::NAME_PREFIX_LINK})
            if (auto clip = room->getChildByName(prefix + std::to_string(k))) clip->setAlpha(1);
    for (const char* name : {"activateCont", "activateCont2"})
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(name)))
            clip->gotoAndStop("used");
    game.runtime().advance(200);
    return scene;
}

// Both frames swing their chains alike (range 1: a gust as the measuring starts and every 100
// frames), or show them at rest (range 0: no gust, the chains settled and asleep).
void BM_NumbersFrame_renderer(benchmark::State& state) {
    const bool swinging = state.range(0) != 0;
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-numbers-bench");
    auto scene = openNumbers(game);
    auto* numbers =
        dynamic_cast<NumbersMG*>(puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom().get());
    if (!scene || !numbers || !numbers->physics()) {
        state.SkipWithError("the glass tiles did not open");
        return;
    }
    if (!swinging) {
        numbers->physics()->windTimer()->stop();
        game.runtime().advance(20000);
    }
    int frames = 0;
    platform::BitmapData frame(kWidth, kHeight, false, 0xFF000000);
    using Clock = std::chrono::steady_clock;
    Clock::duration ticks{}, draws{};
    for (auto _ : state) {
        const auto start = Clock::now();
        if (swinging && frames++ % kGustEvery == 0) numbers->physics()->doWind();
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

// The tiles' picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32): water, ceiling, links, tiles with their numbers, the
// containers filled and the way back.
class RawTiles {
public:
    RawTiles() {
        target_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(target_);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 50);
        font_ = cairo_scaled_font_reference(cairo_get_scaled_font(cr));
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(font_, &fe);
        for (int n = 1; n <= NumbersMG::NUM_TILES; ++n) {
            const std::string text = std::to_string(n);
            cairo_text_extents_t te;
            cairo_scaled_font_text_extents(font_, text.c_str(), &te);
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            cairo_scaled_font_text_to_glyphs(font_, -te.x_advance / 2, -38 + fe.ascent, text.c_str(), -1, &glyphs,
                                             &count, nullptr, nullptr, nullptr);
            numbers_.emplace_back(glyphs, glyphs + count);
            cairo_glyph_free(glyphs);
        }
        cairo_destroy(cr);
    }
    ~RawTiles() {
        cairo_scaled_font_destroy(font_);
        cairo_surface_destroy(target_);
    }
    RawTiles(const RawTiles&) = delete;
    RawTiles& operator=(const RawTiles&) = delete;

    void drawFrame(const RawChains& chains) {
        cairo_t* cr = cairo_create(target_);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x123b57, 1);
        cairo_rectangle(cr, 0, 650, 1280, 150);
        fill(cr, 0x0d2c41, 1);
        cairo_rectangle(cr, 0, 54, 1280, 6);
        fill(cr, 0xc9d6df, 1);
        for (const double x : {130.0, 1060.0}) {
            roundRect(cr, x, 34, 90, 48, 8);
            fillStroke(cr, 0x1c4a66, 0x3f7a3a, 3);
            for (int i = 0; i < 3; ++i) {
                roundRect(cr, x + 9 + 26 * i, 48, 20, 24, 3);
                stroke(cr, 0xe9f7fc, 2);
                cairo_rectangle(cr, x + 17 + 26 * i, 40, 4, 9);
                fill(cr, 0xc9d6df, 1);
            }
        }
        for (size_t k = 0; k < NumbersMG::startPositions.size(); ++k) {
            const auto& start = NumbersMG::startPositions[k];
            const b2Body* link = chains.links()[k];
            cairo_save(cr);
            cairo_translate(cr, link->GetPosition().x * 30, link->GetPosition().y * 30);
            cairo_rotate(cr, link->GetAngle());
            cairo_rectangle(cr, -3, -20, 6, 40);
            fillStroke(cr, 0xb0b8bf, 0x5b646b, 1);
            cairo_restore(cr);
            const b2Body* tile = chains.tiles()[k];
            cairo_save(cr);
            cairo_translate(cr, tile->GetPosition().x * 30, tile->GetPosition().y * 30);
            cairo_rotate(cr, tile->GetAngle() + (start.state == 1 ? M_PI : 0));
            roundRect(cr, -65, -65, 130, 130, 10);
            setColour(cr, 0xbfe7f5, 0.9);
            cairo_fill_preserve(cr);
            stroke(cr, 0xe9f7fc, 3);
            cairo_set_scaled_font(cr, font_);
            setColour(cr, 0x0b2a3a, 1);
            const auto& glyphs = numbers_[start.number - 1];
            cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
            roundRect(cr, -24, 30, 48, 7, 3);
            fill(cr, 0x0b2a3a, 1);
            cairo_restore(cr);
        }
        const double arrow[][2] = {{12, 0}, {28, 0}, {28, 34}, {40, 34}, {20, 60}, {0, 34}, {12, 34}};
        cairo_save(cr);
        cairo_translate(cr, 130, 585);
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
    cairo_scaled_font_t* font_ = nullptr;
    std::vector<std::vector<cairo_glyph_t>> numbers_;
};

void BM_NumbersFrame_raw_cairo(benchmark::State& state) {
    const bool swinging = state.range(0) != 0;
    RawTiles raw;
    RawChains chains(swinging);
    // Settled as the minigame's are when its frame is measured.
    for (int i = 1; i <= (swinging ? 30 : 500); ++i) chains.step(i);
    for (int i = 0; i < 20; ++i) raw.drawFrame(chains);
    int frames = 0;
    for (auto _ : state) {
        chains.step(frames++);
        raw.drawFrame(chains);
        benchmark::DoNotOptimize(raw.pixels());
    }
}

}  // namespace

BENCHMARK(BM_NumbersWorld_stepAndSync)->Arg(kGustEvery)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumbersWorld_raw_box2d)->Arg(kGustEvery)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumbersFrame_renderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumbersFrame_raw_cairo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
