// The maze lock's costs. Its frame, open over the hallway in the real game (sample content, fresh
// user data, a fake clock), the key used and the head pulled round a circle by the pointer: per
// iteration the game's frame tick runs (the world's step, the rules, the pictures placed) and the
// lock's scene is drawn into a layout-sized frame; beside it, the same picture with cairo alone
// (the walls, the ring, the lights, the parts, the keyhole, the ways out and back and the 43
// links, the numbers laid out once beforehand). And its chain: the lock's world (anchor, 43 links, head and
// the first wall set) stepped and its 45 pictures placed, the head pulled round the same circle,
// against the same bodies stepped with raw Box2D and their poses read out. The target is at most
// 1.3 times each floor.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cairo.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "platform/display/MovieClip.h"
#include "platform/physics/PhysicsWorld.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/lock/LockData.h"
#include "puzzleAdventure/minigames/lock/LockMG.h"
#include "puzzleAdventure/minigames/lock/LockWalls.h"
#include "puzzleAdventure/minigames/lock/PhysVal.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace lock = puzzleAdventure::minigames::lock;
using lock::LockMG;

/// Where the pull aims at step `i`: a circle in lane A's room of the first maze, in metres.
b2Vec2 pullTarget(long i) {
    const double a = i * 0.05;
    return b2Vec2(float((420 + 90 * std::cos(a)) / 30), float((200 + 25 * std::sin(a)) / 30));
}

/// The game on the lock, its key used: the lock, or null when it does not get there.
std::shared_ptr<LockMG> openLock(StartedGame& game, std::shared_ptr<platform::DisplayObject>& scene) {
    bench::Opening o;
    o.id = "mgLock";
    o.prepare = bench::containersFilled;
    o.ready = [](const bench::Opened& open) {
        auto mg = open.as<LockMG>();
        return mg && mg->arrowClip();
    };
    auto open = bench::openMinigame(game, o);
    scene = open.scene;
    return open.as<LockMG>();
}

/// A pull on the lock's head made through the layer, as a press on it makes one.
platform::physics::Joint* pull(LockMG& mg) {
    auto* world = mg.physicsWorld();
    auto* head = mg.headBody();
    if (!world || !head) return nullptr;
    const auto at = head->worldPoint({0, -1});
    return world->createMouseJoint(head, at, 10000, 3, 0.9);
}

void BM_LockFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-lock-bench");
    std::shared_ptr<platform::DisplayObject> scene;
    auto mg = openLock(game, scene);
    auto* joint = mg ? pull(*mg) : nullptr;
    if (!joint) {
        state.SkipWithError("the lock did not open");
        return;
    }
    long i = 0;
    bench::timeFrames(state, game, *scene, [&] {
        const b2Vec2 t = pullTarget(i++);
        joint->setTarget({t.x, t.y});
    });
}

// The lock's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32).
class RawLock {
public:
    RawLock() {
        for (int i = 1; i <= 5; ++i) numbers_.push_back(c_.label(std::to_string(i), 18, true, 36));
        for (const auto& q : lock::POLYGONS4) {
            Quad turned;
            for (int k = 0; k < 4; ++k) turned[k] = {double(q[2 * k]), double(q[2 * k + 1])};
            ring_.push_back(turned);
        }
    }

    /// One frame, the links and the head at these poses (pixels, radians).
    void drawFrame(const std::vector<b2Transform>& links, const b2Transform& head) {
        cairo_t* cr = c_.begin();
        cairo_translate(cr, -128, -32);
        cairo_rectangle(cr, 0, 0, 1280, 800);
        fill(cr, 0x1d1a22, 1);
        roundRect(cr, 240, 120, 850, 575, 16);
        fillStroke(cr, 0x2c2733, 0xc8a96e, 3);
        quads(cr, lock::POLYGONS1, 0xb0894a, 1);
        quads(cr, lock::POLYGONS2, 0x4a86b0, 1);
        quads(cr, lock::POLYGONS3, 0x6aa048, 1);
        quads(cr, lock::POLYGONS5, 0xc0507a, 1);
        quads(cr, lock::POLYGONS7, 0x8a8a8a, 0.45);
        const double exitArrow[][2] = {{0, 8}, {34, 8}, {34, 0}, {52, 14}, {34, 28}, {34, 20}, {0, 20}};
        cairo_move_to(cr, 1000 + exitArrow[0][0], 410 + exitArrow[0][1]);
        for (const auto& p : exitArrow) cairo_line_to(cr, 1000 + p[0], 410 + p[1]);
        cairo_close_path(cr);
        fill(cr, 0xf2c14e, 1);
        cairo_save(cr);
        cairo_translate(cr, 604, 399);
        for (const Quad& q : ring_) path(cr, q);
        fill(cr, 0x9a5ab8, 1);
        cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
        fill(cr, 0xf2c14e, 1);
        cairo_restore(cr);
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, 205, 135 + 46 * i, 18, 0, 2 * M_PI);
            setColour(cr, i == 0 ? 0xf7e14a : 0x3a3540, 1);
            cairo_fill_preserve(cr);
            stroke(cr, i == 0 ? 0xfff6b0 : 0x6a6470, i == 0 ? 3 : 2);
            show(cr, numbers_[i], 187, 123 + 46 * i, i == 0 ? 0x1d1a22 : 0x8a8490);
            const double py = 425 + 48 * i;
            roundRect(cr, 1082, py, 60, 34, 6);
            fillStroke(cr, 0x3b3f45, 0x1b1d20, 2);
            roundRect(cr, i == 0 ? 1108 : 1086, py + 5, 30, 24, 4);
            fill(cr, i == 0 ? 0x3f9a3a : 0xc0392b, 1);
            show(cr, numbers_[i], i == 0 ? 1108 : 1086, py + 6, 0xffffff);
        }
        roundRect(cr, 160, 360, 110, 80, 10);
        fillStroke(cr, 0xa8842c, 0x2a1f18, 3);
        cairo_arc(cr, 215, 390, 12, 0, 2 * M_PI);
        fillStroke(cr, 0xf2c14e, 0x2a1f18, 2);
        cairo_rectangle(cr, 211, 396, 8, 30);
        fillStroke(cr, 0xf2c14e, 0x2a1f18, 1);
        arrow(cr, 150, 520);
        // The chain: the even links, then the odd ones above them, the anchor and the head.
        for (int odd = 0; odd < 2; ++odd)
            for (size_t i = odd ? 0 : 1; i < links.size(); i += 2) {
                cairo_save(cr);
                cairo_translate(cr, links[i].p.x * 30, links[i].p.y * 30);
                cairo_rotate(cr, links[i].q.GetAngle());
                roundRect(cr, -15, -33, 30, 6, 3);
                fillStroke(cr, odd ? 0x8a8e96 : 0xc0c4cc, odd ? 0x3a3e46 : 0x4a4e56, 1);
                cairo_restore(cr);
            }
        cairo_arc(cr, 1065, 204, 10, 0, 2 * M_PI);
        fillStroke(cr, 0xc8a96e, 0x2a1f18, 2);
        cairo_save(cr);
        cairo_translate(cr, head.p.x * 30, head.p.y * 30);
        cairo_rotate(cr, head.q.GetAngle());
        cairo_arc(cr, 0, -30, 7, 0, 2 * M_PI);
        fillStroke(cr, 0xe74c3c, 0xffffff, 2);
        cairo_arc(cr, 0, -30, 2, 0, 2 * M_PI);
        fill(cr, 0xffffff, 1);
        cairo_restore(cr);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    struct Point {
        double x, y;
    };
    using Quad = std::array<Point, 4>;

    template <class Table>
    static void quads(cairo_t* cr, const Table& table, unsigned rgb, double alpha) {
        for (const auto& q : table) {
            cairo_move_to(cr, q[0], q[1]);
            for (int k = 1; k < 4; ++k) cairo_line_to(cr, q[2 * k], q[2 * k + 1]);
            cairo_close_path(cr);
        }
        fill(cr, rgb, alpha);
    }
    static void path(cairo_t* cr, const Quad& q) {
        cairo_move_to(cr, q[0].x, q[0].y);
        for (int k = 1; k < 4; ++k) cairo_line_to(cr, q[k].x, q[k].y);
        cairo_close_path(cr);
    }

    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<Label> numbers_;
    std::vector<Quad> ring_;
};

// The lock's bodies in raw Box2D, made as the lock makes them: the anchor, 43 links joined at
// their pivots, the head (a bullet), the first wall set; gravity 10, steps of 0.05 s.
class RawChain {
public:
    RawChain() : world_(b2Vec2(0, 10)) {
        world_.SetAllowSleeping(true);
        b2BodyDef anchorDef;
        anchorDef.position.Set(35.5f, 7.8f);
        b2Body* anchor = world_.CreateBody(&anchorDef);
        b2CircleShape anchorShape;
        anchorShape.m_radius = 0.3f;
        anchorShape.m_p.Set(0, -1);
        b2FixtureDef anchorFixture;
        anchorFixture.shape = &anchorShape;
        anchorFixture.friction = 0.5f;
        anchor->CreateFixture(&anchorFixture);
        b2Body* previous = anchor;
        for (int i = 1; i <= lock::PhysVal::NEXUS_COUNT; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(float(35.5 - 0.6 * i), 7.8f);
            def.linearDamping = 0.9f;
            def.angularDamping = 0.9f;
            b2Body* link = world_.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.5f, 0.1f, b2Vec2(0, -1), 0);
            link->CreateFixture(&fixture(box, 0.01f, 0.2f, 0.01f, 2, 4));
            const double pivotX = i == 1 ? 35.5 : 35.5 - 0.6 * i + (i % 2 ? 0.5 : 0.1) + 0.1;
            join(previous, link, b2Vec2(float(pivotX), 6.8f));
            links_.push_back(link);
            previous = link;
        }
        b2BodyDef headDef;
        headDef.type = b2_dynamicBody;
        headDef.position.Set(9.3f, 7.8f);
        headDef.angularDamping = 2;
        headDef.bullet = true;
        head_ = world_.CreateBody(&headDef);
        b2CircleShape headShape;
        headShape.m_radius = 0.23f;
        headShape.m_p.Set(0, -1);
        head_->CreateFixture(&fixture(headShape, 100, 1, 0, 4, 2));
        join(previous, head_, b2Vec2(9.3f, 6.8f));
        for (size_t i = 0; i < lock::PhysVal::START_POSITION_NEXUS.size(); ++i) {
            const auto& p = lock::PhysVal::START_POSITION_NEXUS[i];
            links_[i]->SetTransform(b2Vec2(float(p.x), float(p.y)), float(p.angle));
        }
        for (const auto& row : lock::POLYGONS1) {
            b2BodyDef def;
            b2Body* wall = world_.CreateBody(&def);
            b2Vec2 corners[4];
            for (int k = 0; k < 4; ++k) corners[k].Set(float(row[2 * k] / 30.0), float(row[2 * k + 1] / 30.0));
            b2PolygonShape quad;
            quad.Set(corners, 4);
            wall->CreateFixture(&fixture(quad, 0, 10, 0, 2, 4));
        }
        b2BodyDef groundDef;
        ground_ = world_.CreateBody(&groundDef);
        b2MouseJointDef pull;
        pull.bodyA = ground_;
        pull.bodyB = head_;
        pull.target = head_->GetWorldPoint(b2Vec2(0, -1));
        pull.maxForce = 10000;
        b2LinearStiffness(pull.stiffness, pull.damping, 3, 0.9f, ground_, head_);
        mouse_ = static_cast<b2MouseJoint*>(world_.CreateJoint(&pull));
    }

    void step(long i) {
        mouse_->SetTarget(pullTarget(i));
        world_.Step(0.05f, 10, 10);
        poses_.clear();
        for (b2Body* link : links_) poses_.push_back(link->GetTransform());
        headPose_ = head_->GetTransform();
    }
    const std::vector<b2Transform>& poses() const { return poses_; }
    const b2Transform& headPose() const { return headPose_; }

private:
    b2FixtureDef& fixture(const b2Shape& shape, float density, float friction, float restitution, uint16 category,
                          uint16 mask) {
        def_ = b2FixtureDef();
        def_.shape = &shape;
        def_.density = density;
        def_.friction = friction;
        def_.restitution = restitution;
        def_.filter.categoryBits = category;
        def_.filter.maskBits = mask;
        return def_;
    }
    void join(b2Body* a, b2Body* b, b2Vec2 pivot) {
        b2RevoluteJointDef j;
        j.Initialize(a, b, pivot);
        world_.CreateJoint(&j);
    }

    b2World world_;
    b2FixtureDef def_;
    std::vector<b2Body*> links_;
    b2Body* head_ = nullptr;
    b2Body* ground_ = nullptr;
    b2MouseJoint* mouse_ = nullptr;
    std::vector<b2Transform> poses_;
    b2Transform headPose_;
};

void BM_LockFrame_raw_cairo(benchmark::State& state) {
    RawChain chain;
    RawLock raw;
    long i = 0;
    bench::timeFloor(state, [&] {
        chain.step(i++);
        raw.drawFrame(chain.poses(), chain.headPose());
        return raw.pixels();
    });
}

// The lock's own world: one step of the chain and its pictures placed, the head pulled round.
void BM_LockChain_layer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-lock-chain-bench");
    std::shared_ptr<platform::DisplayObject> scene;
    auto mg = openLock(game, scene);
    auto* joint = mg ? pull(*mg) : nullptr;
    if (!joint) {
        state.SkipWithError("the lock did not open");
        return;
    }
    long i = 0;
    for (auto _ : state) {
        const b2Vec2 t = pullTarget(i++);
        joint->setTarget({t.x, t.y});
        mg->stepWorld();
        benchmark::DoNotOptimize(mg->getArrowX());
    }
    state.counters["bodies"] = double(mg->bodyCount());
}

void BM_LockChain_raw_box2d(benchmark::State& state) {
    RawChain chain;
    long i = 0;
    for (auto _ : state) {
        chain.step(i++);
        benchmark::DoNotOptimize(chain.headPose());
    }
}

}  // namespace

BENCHMARK(BM_LockFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockChain_layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LockChain_raw_box2d)->Unit(benchmark::kMicrosecond);
