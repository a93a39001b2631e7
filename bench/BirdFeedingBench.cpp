// The bird feeding's frame, open over the backyard in the real game (sample content, fresh user
// data, a fake clock): the food given, the play armed, so every tick steps the balance's world,
// moves the beam's and the feeders' pictures and the seated birds. Per iteration the game's
// frame tick runs and the scene is drawn into a layout-sized frame; beside it, the same picture
// with cairo alone. The target is at most 1.3 times the floor.
// The balance's own work: one step of its world (beam, pivot, two feeders, a revolute joint with
// limits, four rods) and the pictures' sync, against the step alone and against the same bodies
// and joints stepped with raw Box2D, their poses read out (its floor).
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
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingLayout.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace bf = puzzleAdventure::minigames::birdFeeding;
namespace phys = platform::physics;
namespace raw = bench::raw;

std::shared_ptr<platform::DisplayObject> openBirdFeeding(StartedGame& game) {
    bench::Opening o;
    o.id = "mgBirdFeeding";
    o.fillContainers = true;
    return bench::openMinigame(game, o).scene;
}

void BM_BirdFeedingFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-birds-bench");
    auto scene = openBirdFeeding(game);
    if (!scene) {
        state.SkipWithError("the bird feeding did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
}

// The bird feeding's picture with cairo alone: the beam at its limit, the birds on the branch.
class RawBirds {
public:
    RawBirds() {
        for (int i = 1; i <= 4; ++i) weights_.push_back(c_.label(std::to_string(i), 16, true, 30));
        backCaption_ = c_.label("Back", 15, false, 90);
    }

    void drawFrame() {
        static constexpr unsigned kColours[5] = {0, 0xf1c40f, 0xe67e22, 0x3498db, 0x8e44ad};
        const double width = std::abs(bf::FEEDER1_X - bf::FEEDER2_X), angle = -10 * M_PI / 180;
        cairo_t* cr = c_.begin();
        raw::dim(cr);
        cairo_translate(cr, -128 + bf::ROOM_X, -32 + bf::ROOM_Y);
        raw::roundRect(cr, 20, 10, 984, 600, 16);
        raw::fillStroke(cr, 0xcfe8f3, 0x5b7f8f, 3);
        cairo_rectangle(cr, 20, bf::BRANCH_Y + 2, 984, 14);
        raw::fill(cr, 0x6b4a2b);
        // The beam at its limit, the feeders under its ends.
        cairo_save(cr);
        cairo_translate(cr, bf::SCALES_X, bf::SCALES_Y);
        cairo_rotate(cr, angle);
        raw::roundRect(cr, -width / 2, -6, width, 12, 6);
        raw::fillStroke(cr, 0x8a5a2b, 0x3b2616, 2);
        for (double end : {-width / 2, width / 2}) {
            raw::circle(cr, end, 0, 7);
            raw::fill(cr, 0x3b2616);
        }
        cairo_restore(cr);
        const double drop = bf::FEEDER_Y - bf::SCALES_Y;
        for (double side : {-1.0, 1.0}) {
            const double fx = bf::SCALES_X + side * width / 2 * std::cos(angle);
            const double fy = bf::SCALES_Y + side * width / 2 * std::sin(angle) + drop;
            cairo_save(cr);
            cairo_translate(cr, fx, fy);
            raw::polygon(cr, {{-100, 0}, {0, -drop}, {100, 0}});
            raw::stroke(cr, 0x3b2616, 3);
            raw::roundRect(cr, -195, 0, 383, 12, 5);
            raw::fillStroke(cr, 0xb5835a, 0x3b2616, 2);
            cairo_rectangle(cr, -185, 12, 3, 158);
            cairo_rectangle(cr, 175, 12, 3, 158);
            raw::fill(cr, 0x3b2616);
            raw::roundRect(cr, -244, 170, 469, 12, 5);
            raw::fillStroke(cr, 0xb5835a, 0x3b2616, 2);
            cairo_restore(cr);
        }
        cairo_rectangle(cr, bf::SCALES_X - 12, bf::SCALES_Y, 24, 330);
        raw::fillStroke(cr, 0x6e747c, 0x2b2e33, 2);
        raw::roundRect(cr, bf::SCALES_X - 60, bf::SCALES_Y + 330, 120, 16, 4);
        raw::fillStroke(cr, 0x6e747c, 0x2b2e33, 2);
        raw::circle(cr, bf::SCALES_X, bf::SCALES_Y, 16);
        raw::fillStroke(cr, 0xc8a96e, 0x2b2e33, 3);
        for (int i = 0; i < bf::BIRD_COUNT; ++i) {
            const int kind = bf::BIRDS_START[i];
            const double w = 34 + 8 * kind, h = 28 + 5 * kind;
            cairo_save(cr);
            cairo_translate(cr, bf::BRANCH_X + bf::BRANCH_STEP * i, bf::BRANCH_Y);
            raw::ellipse(cr, -w / 2, -h - 4, w, h);
            raw::fillStroke(cr, kColours[kind], 0x1b1d20, 2);
            raw::circle(cr, -w / 2 + 8, -h + 4, 4);
            raw::fill(cr, 0xffffff);
            raw::circle(cr, -w / 2 + 8, -h + 4, 2);
            raw::fill(cr, 0x000000);
            raw::polygon(cr, {{-w / 2 - 8, -h / 2 - 6}, {-w / 2 + 2, -h / 2 - 10}, {-w / 2 + 2, -h / 2 - 2}});
            raw::fillStroke(cr, 0xf39c12, 0x1b1d20, 1);
            raw::show(cr, weights_[kind - 1], -15, -h / 2 - 15);
            cairo_restore(cr);
        }
        raw::back(cr, 480, backCaption_);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_{bench::kFrameWidth, bench::kFrameHeight};
    std::vector<raw::Label> weights_;
    raw::Label backCaption_;
};

void BM_BirdFeedingFrame_raw_cairo(benchmark::State& state) {
    RawBirds picture;
    bench::timeFloor(state, [&] {
        picture.drawFrame();
        return picture.pixels();
    });
}

// The balance's world as the minigame builds it, the feeders loaded 14 and 13, each picture a clip.
struct Rig {
    phys::World world{{0, 10}, true};
    std::vector<std::shared_ptr<platform::MovieClip>> clips;

    explicit Rig(bool withClips) {
        using phys::px2M;
        const double width = std::abs(bf::FEEDER1_X - bf::FEEDER2_X);
        const double rod = std::hypot(100 - width / 2 + (bf::SCALES_X - bf::FEEDER1_X), bf::SCALES_Y - bf::FEEDER_Y);
        phys::Material solid;
        solid.density = 1;
        auto body = [&](double x, double y, double halfWidth, bool dynamic, double damping) {
            phys::BodyDef def;
            def.position = {px2M(x), px2M(y)};
            def.angularDamping = damping;
            def.allowSleep = false;
            def.shapes = {phys::Shape::box(px2M(halfWidth), px2M(1), dynamic ? solid : phys::Material{})};
            phys::Body* made = world.createBody(def);
            if (withClips && dynamic) {
                clips.push_back(std::make_shared<platform::MovieClip>());
                made->setClip(clips.back());
            }
            return made;
        };
        phys::Body* beam = body(bf::SCALES_X, bf::SCALES_Y, width / 2, true, 5);
        phys::Body* pivot = body(bf::SCALES_X, bf::SCALES_Y, 1, false, 0);
        world.createRevoluteJoint(beam, pivot, {0, 0}, {0, 0},
                                  {true, -10 * phys::kRadiansPerDegree, 10 * phys::kRadiansPerDegree});
        phys::Body* a = body(bf::FEEDER1_X, bf::FEEDER_Y, 100, true, 0);
        phys::Body* b = body(bf::FEEDER2_X, bf::FEEDER_Y, 100, true, 0);
        a->setMass(14, 0, {0, 0});
        b->setMass(13, 0, {0, 0});
        for (auto [feeder, end] : {std::pair{a, -width / 2}, std::pair{b, width / 2}})
            for (double anchor : {-100.0, 100.0})
                world.createDistanceJoint(beam, feeder, {px2M(end), 0}, {px2M(anchor), 0}, px2M(rod));
    }
};

void BM_BirdFeedingRig_step_sync(benchmark::State& state) {
    Rig rig(true);
    for (auto _ : state) {
        rig.world.step(1.0 / 30, 10);
        rig.world.syncClips();
        benchmark::DoNotOptimize(rig.clips.front()->rotation());
    }
}

void BM_BirdFeedingRig_step_only(benchmark::State& state) {
    Rig rig(false);
    for (auto _ : state) {
        rig.world.step(1.0 / 30, 10);
        benchmark::ClobberMemory();
    }
}

// The same balance built on Box2D directly, as a program without the layer would: the same
// boxes, materials, masses, limits and rods, the same steps.
class RawRig {
public:
    RawRig() : world_(b2Vec2(0, 10)) {
        world_.SetAllowSleeping(true);
        using phys::px2M;
        const double width = std::abs(bf::FEEDER1_X - bf::FEEDER2_X);
        const double rod = std::hypot(100 - width / 2 + (bf::SCALES_X - bf::FEEDER1_X), bf::SCALES_Y - bf::FEEDER_Y);
        auto body = [&](double x, double y, double halfWidth, bool dynamic, double damping) {
            b2BodyDef def;
            def.type = dynamic ? b2_dynamicBody : b2_staticBody;
            def.position.Set(float(px2M(x)), float(px2M(y)));
            def.angularDamping = float(damping);
            def.allowSleep = false;
            b2Body* made = world_.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(float(px2M(halfWidth)), float(px2M(1)));
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.density = dynamic ? 1.0f : 0.0f;
            fixture.friction = 0.2f;
            made->CreateFixture(&fixture);
            return made;
        };
        b2Body* beam = body(bf::SCALES_X, bf::SCALES_Y, width / 2, true, 5);
        b2Body* pivot = body(bf::SCALES_X, bf::SCALES_Y, 1, false, 0);
        b2RevoluteJointDef hinge;
        hinge.bodyA = beam, hinge.bodyB = pivot;
        hinge.enableLimit = true;
        hinge.lowerAngle = float(-10 * phys::kRadiansPerDegree), hinge.upperAngle = float(10 * phys::kRadiansPerDegree);
        world_.CreateJoint(&hinge);
        b2Body* a = body(bf::FEEDER1_X, bf::FEEDER_Y, 100, true, 0);
        b2Body* b = body(bf::FEEDER2_X, bf::FEEDER_Y, 100, true, 0);
        for (auto [feeder, mass] : {std::pair{a, 14.0f}, std::pair{b, 13.0f}}) {
            b2MassData md;
            md.mass = mass, md.center.SetZero(), md.I = 0;
            feeder->SetMassData(&md);
        }
        for (auto [feeder, end] : {std::pair{a, -width / 2}, std::pair{b, width / 2}})
            for (double anchor : {-100.0, 100.0}) {
                b2DistanceJointDef rodDef;
                rodDef.bodyA = beam, rodDef.bodyB = feeder;
                rodDef.localAnchorA.Set(float(px2M(end)), 0);
                rodDef.localAnchorB.Set(float(px2M(anchor)), 0);
                rodDef.length = rodDef.minLength = rodDef.maxLength = float(px2M(rod));
                rodDef.stiffness = 0, rodDef.damping = 0;
                world_.CreateJoint(&rodDef);
            }
        moving_ = {beam, a, b};
    }

    /// One step, then the poses a picture would be put at (x, y in pixels, rotation in degrees).
    void step() {
        world_.Step(1.0f / 30, 10, 10);
        for (size_t i = 0; i < moving_.size(); ++i) {
            const b2Vec2 p = moving_[i]->GetPosition();
            poses_[i] = {p.x * phys::kPixelsPerMetre, p.y * phys::kPixelsPerMetre,
                         moving_[i]->GetAngle() / phys::kRadiansPerDegree};
        }
    }
    double beamRotation() const { return poses_[0][2]; }

private:
    b2World world_;
    std::vector<b2Body*> moving_;
    std::array<std::array<double, 3>, 3> poses_{};
};

void BM_BirdFeedingRig_raw_box2d(benchmark::State& state) {
    RawRig rig;
    for (auto _ : state) {
        rig.step();
        benchmark::DoNotOptimize(rig.beamRotation());
    }
}

}  // namespace

BENCHMARK(BM_BirdFeedingFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirdFeedingFrame_raw_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirdFeedingRig_step_sync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BirdFeedingRig_step_only)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BirdFeedingRig_raw_box2d)->Unit(benchmark::kMicrosecond);
