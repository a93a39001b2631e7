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

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/minigames/numbers/NumbersMG.h"
#include "puzzleAdventure/minigames/numbers/PhysicalWorld.h"
#include "sdk/utils/timers/TimerContinuing.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
using puzzleAdventure::minigames::numbers::NumbersMG;
using puzzleAdventure::minigames::numbers::PhysicalWorld;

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
    bench::Opening o;
    o.id = "mgNumbers";
    o.arrange = [&game](const bench::Opened& open) {
        for (int k = 0; k < NumbersMG::NUM_TILES; ++k)
            for (const char* prefix : {NumbersMG::NAME_PREFIX_TILE, NumbersMG::NAME_PREFIX_LINK})
                if (auto clip = open.room->getChildByName(prefix + std::to_string(k))) clip->setAlpha(1);
        for (const char* name : {"activateCont", "activateCont2"})
            if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(open.room->getChildByName(name)))
                clip->gotoAndStop("used");
        game.runtime().advance(200);
        return true;
    };
    return bench::openMinigame(game, o).scene;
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
    bench::timeFrames(state, game, *scene, [&] {
        if (swinging && frames++ % kGustEvery == 0) numbers->physics()->doWind();
    });
}

// The tiles' picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32): water, ceiling, links, tiles with their numbers, the
// containers filled and the way back.
class RawTiles {
public:
    RawTiles() {
        // Centred on the tile's middle, their line's top 38 above it.
        for (int n = 1; n <= NumbersMG::NUM_TILES; ++n)
            numbers_.push_back(c_.label(std::to_string(n), 50, true, 0, 0x0b2a3a));
    }

    void drawFrame(const RawChains& chains) {
        // Its water covers the whole frame: nothing to clear.
        cairo_t* cr = c_.begin(false);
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
            show(cr, numbers_[start.number - 1], 0, -38);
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
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_;
};

void BM_NumbersFrame_raw_cairo(benchmark::State& state) {
    const bool swinging = state.range(0) != 0;
    RawTiles raw;
    RawChains chains(swinging);
    // Settled as the minigame's are when its frame is measured.
    for (int i = 1; i <= (swinging ? 30 : 500); ++i) chains.step(i);
    int frames = 0;
    bench::timeFloor(state, [&] {
        chains.step(frames++);
        raw.drawFrame(chains);
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_NumbersWorld_stepAndSync)->Arg(kGustEvery)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumbersWorld_raw_box2d)->Arg(kGustEvery)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumbersFrame_renderer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumbersFrame_raw_cairo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
