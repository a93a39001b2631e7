// The aquarium minigame's frame, open over the living room in the real game (sample content,
// fresh user data, a fake clock), in its physics stage halfway along the tank: the coin hangs
// on the pointer with the magnet beside it, and all eleven geysers blow at once, again every
// 40 frames, so their pushes, their 30 jet bubbles and their shells all run. Per iteration the
// game's frame tick runs (the pull, the world's step, the camera, the pictures' sync, the
// geysers' timers and bubbles) and the scene is drawn into a layout-sized frame. Beside it,
// the floor: the same world stepped with Box2D alone (the same bodies, joint, pull and pushes)
// and the same picture drawn with cairo alone (the shapes filled anew, the captions laid out
// once beforehand), with the bubbles moved in a plain loop. The target is at most 1.3 times the
// floor. Counters: `tick_ms` and `draw_ms`, the mean of each half of the game's frame.
// And the world alone: one step of the game's world and its pictures' sync, against the same
// bodies and joint stepped with Box2D alone and their poses read out.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RawWorld.h"
#include "platform/time/Random.h"
#include "puzzleAdventure/minigames/aquarium/AquariumData.h"
#include "puzzleAdventure/minigames/aquarium/AquariumLayout.h"
#include "puzzleAdventure/minigames/aquarium/AquariumMG.h"
#include "puzzleAdventure/minigames/aquarium/ChinaCoin.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/Magnetto.h"
#include "puzzleAdventure/minigames/aquarium/PhysicalWorld.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticleEffect.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace aq = puzzleAdventure::minigames::aquarium;
namespace phys = platform::physics;

constexpr int kRefill = 40;
constexpr double kKick = -20;
// Where the coin hangs, in the scene's pixels: halfway along the tank, the magnet beside it.
constexpr double kCoinX = -1000, kCoinY = 350, kMagnetX = -1000, kMagnetY = 420;

struct OpenTank {
    std::shared_ptr<platform::DisplayObject> scene;
    std::shared_ptr<aq::AquariumMG> mg;
};

/// The game on the aquarium in its physics stage, the coin on the pointer halfway along.
OpenTank openTank(StartedGame& game) {
    bench::Opening o;
    o.id = "mgAquarium";
    o.prepare = bench::containersFilled;
    o.ready = [](const bench::Opened& open) {
        auto mg = open.as<aq::AquariumMG>();
        return mg && mg->physicalWorld();
    };
    o.settleMs = 0;
    o.arrange = [&game](const bench::Opened& open) {
        auto mg = open.as<aq::AquariumMG>();
        mg->coin()->skin()->setVisible(true);
        mg->coin()->setBodyState({kCoinX / aq::METERS, kCoinY / aq::METERS, 0});
        mg->magnet()->setBodyState({kMagnetX / aq::METERS, kMagnetY / aq::METERS, 0});
        game.runtime().runFrames(2);
        // The pointer on the coin, which the camera keeps in the middle: the joint holds it there.
        const platform::Point at = mg->coin()->skin()->localToGlobal({0, 0});
        mg->physicalWorld()->setPointer(at);
        mg->physicalWorld()->createMouseJoint(kCoinX, kCoinY);
        game.runtime().advance(500);
        return true;
    };
    auto open = bench::openMinigame(game, o);
    return {open.scene, open.as<aq::AquariumMG>()};
}

void blowAll(const aq::AquariumMG& mg) {
    for (const auto& g : mg.geysers()->geysers()) g->start();
}

void BM_AquariumFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-aquarium-bench");
    auto tank = openTank(game);
    if (!tank.scene) {
        state.SkipWithError("the aquarium did not open");
        return;
    }
    int frameNo = 0;
    bench::timeFrames(state, game, *tank.scene, [&] {
        if (frameNo++ % kRefill == 0) blowAll(*tank.mg);
    });
    state.counters["bubbles"] = double(tank.mg->geysers()->geyzerEmitter()->particles().size());
}

// ---- the floor ----

struct Piece {
    bool circle;
    double x, y, w, h, rotation;  // pixels and degrees; a circle's w is its diameter
};

/// The shape clips' pieces, read once from the scene (the same tables the game's bodies come from).
std::vector<Piece> piecesOf(const platform::DisplayObjectContainer& clip) {
    std::vector<Piece> out;
    for (int i = 0; i < clip.numChildren(); ++i) {
        auto c = clip.getChildAt(i);
        const double r = c->rotation();
        c->setRotation(0);
        out.push_back({c->name() == "circle", c->x() + clip.x(), c->y() + clip.y(), c->width(), c->height(), r});
        c->setRotation(r);
    }
    return out;
}

struct Jet {
    platform::Rectangle area;
    double nozzleX, nozzleY, shellX, shellY;
    int direct;
};

struct Bubble {
    double x, y, vx, vy, scale, alpha, acc;
    int direct;
    bool live = false;
};

// The same work with the engine and cairo alone: the world, the pull, the pushes, the bubbles
// and the picture of what the screen shows.
class RawTank {
public:
    explicit RawTank(const OpenTank& tank) {
        auto room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            std::static_pointer_cast<platform::DisplayObjectContainer>(tank.scene)->getChildByName("room"));
        auto clip = [&](const char* name) {
            return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(name));
        };
        terrain_ = piecesOf(*clip("terrain"));
        ground_ = piecesOf(*clip("ground"));
        magnetShape_ = piecesOf(*clip("magnetto"));
        for (auto& p : magnetShape_) p.x -= clip("magnetto")->x(), p.y -= clip("magnetto")->y();
        for (const auto& g : tank.mg->geysers()->geysers()) {
            Jet jet{g->area(), g->nozzle().x, g->nozzle().y, g->nozzle().x, g->area().bottom(), g->direct()};
            jets_.push_back(jet);
        }
        // The world, from the same definitions as the game's.
        world_ = std::make_unique<phys::RawWorld>(phys::Vec2{0, aq::PhysicalWorld::GRAVITY});
        auto staticBody = [&](const char* name, phys::Filter filter) {
            phys::Material m;
            m.filter = filter;
            phys::BodyDef def;
            def.shapes = phys::shapesFromChildren(*clip(name), m);
            world_->createBody(def);
        };
        staticBody("terrain", {1, 0xFFFF, -5});
        staticBody("ground", {});
        phys::Material magnetMaterial;
        magnetMaterial.density = 1.45;
        phys::BodyDef magnet;
        magnet.position = {kMagnetX / aq::METERS, kMagnetY / aq::METERS};
        magnet.linearDamping = 0.25, magnet.angularDamping = 1;
        magnet.shapes = phys::shapesFromChildren(*clip("magnetto"), magnetMaterial);
        magnet_ = world_->createBody(magnet);
        phys::Material coinMaterial;
        coinMaterial.density = 2, coinMaterial.friction = 1;
        phys::BodyDef coin;
        coin.position = {kCoinX / aq::METERS, kCoinY / aq::METERS};
        coin.linearDamping = coin.angularDamping = 0.65;
        coin.fixedRotation = true;
        coin.shapes = {phys::Shape::circle(1, coinMaterial)};
        coin_ = world_->createBody(coin);
        joint_ = world_->createMouseJoint(coin_, coin.position, 200, 5, 0.8);
        bubbles_.resize(30);

        back_ = c_.label("Back", 15, false, 90);
        coinText_ = c_.label("Ni", 18, false, 40);
        magnetText_ = c_.label("N  S", 11, false, 80);
    }

    void frame() {
        if (frameNo_ % kRefill == 0) eruption_ = 0;
        ++frameNo_;
        step();
        draw();
    }
    const unsigned char* pixels() const { return c_.pixels(); }
    /// The push the world-alone benchmark gives both bodies now and then.
    void kick() {
        for (int body : {coin_, magnet_}) world_->applyImpulse(body, {kKick, 0}, world_->position(body));
    }
    /// One step of the world alone and the poses a picture would be put at.
    double stepWorld() {
        world_->step(1.0 / 30, 10);
        const phys::Vec2 c = world_->position(coin_), m = world_->position(magnet_);
        return c.x + c.y + m.x + m.y + world_->angle(magnet_);
    }

private:
    void step() {
        const double ms = 40;
        // The pull, the step, the joint's target where the coin hangs.
        const phys::Vec2 m = world_->position(magnet_), c = world_->position(coin_);
        const double dx = c.x - m.x, dy = c.y - m.y, d = std::hypot(dx, dy);
        if (d > 0 && d * aq::METERS < 200) {
            world_->applyImpulse(magnet_, {2 * dx / d, 2 * dy / d}, m);
            world_->applyImpulse(coin_, {-2 * dx / d, -2 * dy / d}, c);
        }
        // Every geyser's burst pushes each body inside every 100 ms and starts a bubble.
        const double before = eruption_;
        eruption_ += ms;
        const bool tick = std::floor(before / 100) != std::floor(eruption_ / 100) && eruption_ <= 2000;
        for (const Jet& j : jets_) {
            if (!tick) continue;
            for (int body : {coin_, magnet_}) {
                const phys::Vec2 p = world_->position(body);
                if (j.area.contains(p.x * aq::METERS, p.y * aq::METERS))
                    world_->applyForce(body, {-j.direct * 80.0, 0}, p);
            }
            startBubble(j);
        }
        world_->step(1.0 / 30, 10);
        world_->setTarget(joint_, {kCoinX / aq::METERS, kCoinY / aq::METERS});
        for (Bubble& b : bubbles_) {
            if (!b.live) continue;
            b.x += b.vx, b.y += b.vy, b.scale += 0.04, b.alpha -= 0.02;
            if (b.alpha <= 0) b.live = false;
            if (b.direct > 0 ? b.vx < 0 : b.vx > 0) b.vx += b.acc;
            else b.vx = 0;
        }
    }
    void startBubble(const Jet& j) {
        for (Bubble& b : bubbles_) {
            if (b.live) continue;
            b = {j.nozzleX, j.nozzleY, -j.direct * 17.0, -2, 0.5, 1, j.direct * 0.3, j.direct, true};
            return;
        }
    }

    void draw() {
        const phys::Vec2 coin = world_->position(coin_), magnet = world_->position(magnet_);
        const double roomX = std::clamp(aq::CAMERA_X - coin.x * aq::METERS, 0.0, aq::MAX_SCROLL);
        cairo_t* cr = c_.begin(false);
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x17506e, 1);
        cairo_rectangle(cr, 0, 0, 1280, 140);
        fill(cr, 0x2f7ea3, 0.5);
        cairo_save(cr);
        cairo_translate(cr, roomX, 0);
        const double left = 128 - roomX, right = 1152 - roomX;
        for (const auto* list : {&ground_, &terrain_})
            for (const Piece& p : *list) {
                if (p.x + p.w < left || p.x - p.w > right) continue;
                piece(cr, p, list == &ground_ ? 0xc2a56b : 0x6b5d4a, list == &ground_ ? 0x7a6438 : 0x2e281f);
            }
        for (const Jet& j : jets_) {
            if (j.shellX < left - 40 || j.shellX > right + 40) continue;
            cairo_move_to(cr, j.shellX - 34, j.shellY);
            cairo_line_to(cr, j.shellX + 34, j.shellY);
            cairo_line_to(cr, j.shellX + 22, j.shellY - 26);
            cairo_line_to(cr, j.shellX - 22, j.shellY - 26);
            cairo_close_path(cr);
            fillStroke(cr, 0xd8c9b0, 0x6b5d4a, 2);
            const double f = std::min(15.0, eruption_ / 40 + 2), k = f < 8 ? (f - 2) / 6 : (f - 8) / 7;
            const double scale = f < 8 ? 0.2 + 1.4 * k : 1.6 - 1.2 * k, alpha = f < 8 ? 1 - 0.1 * k : 0.9 - 0.9 * k;
            cairo_rectangle(cr, j.shellX - 8, j.shellY - 120 * scale, 16, 120 * scale);
            fill(cr, 0xe8f6ff, 0.7 * alpha);
        }
        for (const Bubble& b : bubbles_) {
            if (!b.live) continue;
            cairo_arc(cr, b.x, b.y, 7 * b.scale, 0, 2 * M_PI);
            fill(cr, 0xffffff, 0.8 * b.alpha);
        }
        // The magnet, the coin with its rope.
        cairo_save(cr);
        cairo_translate(cr, magnet.x * aq::METERS, magnet.y * aq::METERS);
        cairo_rotate(cr, world_->angle(magnet_));
        for (const Piece& p : magnetShape_) piece(cr, p, 0xc0392b, 0x5a1a12);
        show(cr, magnetText_, -40, -8);
        cairo_restore(cr);
        const double cx = coin.x * aq::METERS, cy = coin.y * aq::METERS;
        cairo_rectangle(cr, cx - 2, -5, 4, cy + 5);
        fill(cr, 0xd9c79a, 1);
        cairo_arc(cr, cx, cy, aq::COIN_RADIUS, 0, 2 * M_PI);
        fillStroke(cr, 0xc9ccd1, 0x5d6168, 3);
        cairo_arc(cr, cx, cy, aq::COIN_RADIUS * 0.65, 0, 2 * M_PI);
        fill(cr, 0xb3b7be, 1);
        show(cr, coinText_, cx - 20, cy - 12);
        cairo_restore(cr);
        // The light and the way back, still on the screen.
        polygon(cr, {{200, 0}, {320, 0}, {520, 800}, {260, 800}});
        fill(cr, 0xffffff, 0.06);
        polygon(cr, {{760, 0}, {840, 0}, {1060, 800}, {880, 800}});
        fill(cr, 0xffffff, 0.05);
        back(cr, 470, back_, aq::BACK_X);
        c_.end(cr);
    }

    static void piece(cairo_t* cr, const Piece& p, unsigned fillRgb, unsigned lineRgb) {
        if (p.circle) {
            cairo_arc(cr, p.x, p.y, p.w / 2, 0, 2 * M_PI);
        } else {
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, p.rotation * M_PI / 180);
            cairo_rectangle(cr, -p.w / 2, -p.h / 2, p.w, p.h);
            cairo_restore(cr);
        }
        fillStroke(cr, fillRgb, lineRgb, 2);
    }

    std::vector<Piece> terrain_, ground_, magnetShape_;
    std::vector<Jet> jets_;
    std::vector<Bubble> bubbles_;
    std::unique_ptr<phys::RawWorld> world_;
    int magnet_ = 0, coin_ = 0, joint_ = 0;
    int frameNo_ = 0;
    double eruption_ = 0;
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    Label back_, coinText_, magnetText_;
};

void BM_AquariumFrame_raw_box2d_cairo(benchmark::State& state) {
    // The scene is read once for the tables; the game takes no part in the measured frames.
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-aquarium-bench-raw");
    auto tank = openTank(game);
    if (!tank.scene) {
        state.SkipWithError("the aquarium did not open");
        return;
    }
    RawTank raw(tank);
    bench::timeFloor(state, [&] {
        raw.frame();
        return raw.pixels();
    });
}

void BM_AquariumWorld_step_sync(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-aquarium-bench-world");
    auto tank = openTank(game);
    phys::World* world = tank.mg ? tank.mg->physicalWorld()->world() : nullptr;
    if (!world) {
        state.SkipWithError("the aquarium did not open");
        return;
    }
    phys::Body* coin = tank.mg->coin()->chinaCoinBody;
    phys::Body* magnet = tank.mg->magnet()->magnettoBody;
    if (!coin || !magnet) {
        state.SkipWithError("the aquarium has no bodies");
        return;
    }
    int frameNo = 0;
    for (auto _ : state) {
        // A push now and then, as the geysers give, so that nothing sleeps.
        if (frameNo++ % kRefill == 0)
            for (phys::Body* b : {coin, magnet}) b->applyImpulse({kKick, 0}, b->position());
        world->step(1.0 / 30, 10);
        world->syncClips();
        benchmark::DoNotOptimize(tank.mg->coin()->skin()->x());
    }
}

void BM_AquariumWorld_raw_box2d(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-aquarium-bench-world-raw");
    auto tank = openTank(game);
    if (!tank.scene) {
        state.SkipWithError("the aquarium did not open");
        return;
    }
    RawTank raw(tank);
    int frameNo = 0;
    for (auto _ : state) {
        if (frameNo++ % kRefill == 0) raw.kick();
        benchmark::DoNotOptimize(raw.stepWorld());
    }
}

}  // namespace

BENCHMARK(BM_AquariumFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AquariumFrame_raw_box2d_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AquariumWorld_step_sync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AquariumWorld_raw_box2d)->Unit(benchmark::kMicrosecond);
