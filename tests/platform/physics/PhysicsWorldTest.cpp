/*
 * Drives the physics layer through its public calls and checks where bodies end up after a fixed
 * number of steps. A test builds its own world, describes bodies with a BodyDef, gets plain
 * pointers to bodies and joints back, steps the world and then reads poses, velocities, counts or
 * log lines. destroyBody and destroyJoint end the life of what a pointer names, so the tests do
 * not reach through it afterwards. Y grows downwards, so positive gravity raises y, and the
 * expected numbers follow from the half sizes, densities and anchors set up in the test.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

namespace phys = platform::physics;
using phys::BodyDef;
using phys::Material;
using phys::Vec2;

namespace {

// Thirty steps make one second of simulated time: run(w, 60) covers two seconds, in which an
// undamped body under gravity 10 falls about 20 units.
constexpr double kStep = 1.0 / 30;

Material solid(double density) {
    Material m;
    m.density = density;
    return m;
}

// The sizes are half sizes: boxAt({0, 5}, 10, 0.5, 0) spans x -10 to 10 and has its top face at y
// 4.5. Density 0 makes the body static, which is how the tests get floors and hangers.
BodyDef boxAt(Vec2 at, double halfW, double halfH, double density) {
    BodyDef d;
    d.position = at;
    d.shapes.push_back(phys::Shape::box(halfW, halfH, solid(density)));
    return d;
}

double distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void run(phys::World& w, int steps) {
    for (int i = 0; i < steps; ++i) w.step(kStep, 10);
}

// Collects the log lines written while it lives.
struct LogLines {
    // Must be declared before id: members are initialised in this order, and the listener
    // registered by id pushes into this vector. On the way out the destructor body removes the
    // listener while the vector still exists. The listener holds this, so keep the object in place
    // as a local.
    std::vector<std::string> lines;
    platform::LogSink::ListenerId id =
        platform::LogSink::addListener([this](const std::string& l) { lines.push_back(l); });
    ~LogLines() { platform::LogSink::removeListener(id); }
    bool any(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

// The engine gives a dynamic body without mass a mass of 1 and lets it fall; ours must stay.
TEST(PhysicsWorld, bodiesOfDensityZeroStayPutWhateverTheirShapes) {
    struct Case {
        const char* name;
        phys::Shape shape;
    };
    const std::vector<Case> cases = {
        {"box", phys::Shape::box(1, 0.5, solid(0))},
        {"circle", phys::Shape::circle(0.7, solid(0))},
        {"quad", phys::Shape::polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, solid(0))},
    };
    for (const Case& c : cases) {
        phys::World w({0, 10});
        BodyDef d;
        d.position = {3, 4};
        d.shapes = {c.shape};
        phys::Body* still = w.createBody(d);
        // The control body: without it the test would also pass in a world that does not move
        // anything. It falls about 20 units in the 60 steps, well past the y 10 asked for below.
        phys::Body* falling = w.createBody(boxAt({10, 4}, 0.5, 0.5, 1));
        still->applyImpulseToCentre({5, 5});
        run(w, 60);
        EXPECT_TRUE(still->isStatic()) << c.name;
        EXPECT_EQ(still->mass(), 0) << c.name;
        EXPECT_EQ(still->position(), (Vec2{3, 4})) << c.name;
        EXPECT_GT(falling->position().y, 10) << c.name;
    }
    // One shape with mass makes the whole body move.
    phys::World w({0, 10});
    BodyDef d = boxAt({0, 0}, 1, 1, 0);
    // Only the circle has density, so the expected mass is its area times 2: 2 × π × 0.5² ≈ 1.571.
    // The box of density 0 adds nothing and does not hold the body still.
    d.shapes.push_back(phys::Shape::circle(0.5, solid(2), {0, 1}));
    phys::Body* b = w.createBody(d);
    run(w, 30);
    EXPECT_FALSE(b->isStatic());
    EXPECT_NEAR(b->mass(), 2 * M_PI * 0.25, 1e-4);
    EXPECT_GT(b->position().y, 1);
}

// The engine's own distance joint runs free between 0 and any length; a rod must not stretch
// or shrink however the body swings or is pushed.
TEST(PhysicsWorld, aRigidDistanceJointKeepsItsLength) {
    phys::World w({0, 10});
    phys::Body* beam = w.createBody(boxAt({0, 0}, 2, 0.05, 0));
    phys::Body* weight = w.createBody(boxAt({-2, 3}, 1, 0.05, 5));
    // With no length given, the rod takes the distance between its anchors at creation. The
    // anchors are local to their bodies: (-2, 0) on the beam and (-2, 3) + (-1, 0) = (-3, 3) on
    // the weight, hence hypot(1, 3) ≈ 3.162.
    phys::Joint* rod1 = w.createDistanceJoint(beam, weight, {-2, 0}, {-1, 0});
    // These anchors also start about 3.162 apart, yet the rod is told to be 3.2. It begins roughly
    // 0.038 too short, and since measuring starts after the first step, that step has to bring it
    // within the 0.02 allowed.
    phys::Joint* rod2 = w.createDistanceJoint(beam, weight, {-2, 0}, {1, 0}, 3.2);
    ASSERT_TRUE(rod1 && rod2);
    EXPECT_NEAR(rod1->length(), std::hypot(1.0, 3.0), 1e-5);
    EXPECT_NEAR(rod2->length(), 3.2, 1e-5);
    weight->applyImpulseToCentre({40, -60});
    double longest = 0, shortest = 1e9, travel = 0;
    Vec2 last = weight->position();
    for (int i = 0; i < 300; ++i) {
        w.step(kStep, 10);
        for (phys::Joint* rod : {rod1, rod2}) {
            // The signed error: positive when the rod is stretched, negative when it is squeezed.
            // Keeping both extremes over all steps catches a short slip that the final pose would
            // hide.
            double now = distance(rod->anchorA(), rod->anchorB()) - rod->length();
            longest = std::max(longest, now), shortest = std::min(shortest, now);
        }
        travel += distance(last, weight->position()), last = weight->position();
    }
    EXPECT_GT(travel, 3);  // it did swing
    EXPECT_LT(longest, 0.02);
    EXPECT_GT(shortest, -0.02);
}

TEST(PhysicsWorld, aMouseJointPullsItsBodyOntoTheTargetAndFollowsIt) {
    phys::World w({0, 5.5});
    BodyDef d;
    d.position = {4, 10};
    d.fixedRotation = true;
    d.linearDamping = d.angularDamping = 0.65;
    d.shapes.push_back(phys::Shape::circle(1, solid(2)));
    phys::Body* coin = w.createBody(d);
    phys::Joint* pull = w.createMouseJoint(coin, {4, 10}, 200, 5, 0.8);
    ASSERT_TRUE(pull);
    EXPECT_EQ(pull->bodyA(), w.ground());
    EXPECT_TRUE(pull->bodyA()->isStatic());
    // Two targets in turn show that the joint follows a moved target and does not merely settle
    // once. The coin gets 90 steps, three seconds, for each.
    for (Vec2 target : {Vec2{9, 6}, Vec2{2, 12}}) {
        pull->setTarget(target);
        run(w, 90);
        EXPECT_LT(distance(coin->position(), target), 0.05) << target.x << "," << target.y;
    }
    // Let go, the coin falls.
    w.destroyJoint(pull);
    EXPECT_EQ(w.jointCount(), 0);
    // The coin starts this second near the last target, y 12. Undamped it would fall 5.5 / 2 =
    // 2.75 units, so with damping the check asks for just over 0.5.
    run(w, 30);
    EXPECT_GT(coin->position().y, 12.5);
    // A static body cannot be pulled.
    LogLines log;
    EXPECT_EQ(w.createMouseJoint(w.createBody(boxAt({0, 0}, 1, 1, 0)), {1, 1}, 10, 5, 0.8), nullptr);
    EXPECT_TRUE(log.any("mouse joint"));
}

// A flat box landing flat touches at two corners, a circle at one; neither is told again
// while it rests, and each point comes with the velocities it hit at.
TEST(PhysicsWorld, eachNewContactPointCallsBackOnce) {
    struct Case {
        const char* name;
        phys::Shape shape;
        int points;
    };
    const std::vector<Case> cases = {
        {"flat box", phys::Shape::box(1, 0.25, solid(1)), 2},
        {"circle", phys::Shape::circle(0.5, solid(1)), 1},
    };
    for (const Case& c : cases) {
        phys::World w({0, 10});
        phys::Body* ground = w.createBody(boxAt({0, 5}, 10, 0.5, 0));
        BodyDef d;
        d.position = {0, 2};
        // Without this the box could tip as it lands, and its two corners would no longer be sure
        // to touch as a flat landing.
        d.fixedRotation = true;
        d.shapes = {c.shape};
        phys::Body* falling = w.createBody(d);
        std::vector<phys::ContactPoint> seen;
        w.setContactHandler([&](const phys::ContactPoint& p) { seen.push_back(p); });
        // The fall takes about 0.7 seconds of these five. The rest of the time the body lies on
        // the ground, so a handler called again for a resting contact would push the count past
        // c.points.
        run(w, 150);
        ASSERT_EQ(static_cast<int>(seen.size()), c.points) << c.name;
        for (const auto& p : seen) {
            // Either body may come first in a contact point, so the check works out which side is
            // the falling one before it reads the other body and the velocity.
            const bool fallingIsA = p.a == falling;
            EXPECT_EQ(fallingIsA ? p.b : p.a, ground) << c.name;
            // A drop of 2 to 2.25 units under gravity 10 ends at about 6.3 to 6.7 units per
            // second. A velocity read after the impact would be near 0 and fail here.
            EXPECT_GT((fallingIsA ? p.velocityA : p.velocityB).y, 3) << c.name;
            EXPECT_NEAR(p.point.y, 4.5, 0.05) << c.name;
        }
        EXPECT_NEAR(falling->linearVelocity().y, 0, 0.01) << c.name;
    }
}

TEST(PhysicsWorld, aContactHandlerMayDestroyTheBodiesItIsToldOf) {
    phys::World w({0, 10});
    w.createBody(boxAt({0, 5}, 10, 0.5, 0));
    phys::Body* box = w.createBody(boxAt({0, 3}, 1, 0.25, 1));
    int calls = 0;
    w.setContactHandler([&](const phys::ContactPoint& p) {
        ++calls;
        w.destroyBody(p.a == box || p.b == box ? box : nullptr);
        // Creating a body inside the handler must work as well. This one spans x 19 to 21 while
        // the ground ends at x 10, so it falls past without a contact and leaves the call count
        // alone.
        w.createBody(boxAt({20, 0}, 1, 1, 1));
    });
    run(w, 60);
    // The box's second point is not handed out once the box is gone.
    EXPECT_EQ(calls, 1);
    // Ground and box, less the box, plus the one body made by the single call.
    EXPECT_EQ(w.bodyCount(), 2);
}

TEST(PhysicsWorld, filtersAndSensorsLetBodiesThrough) {
    struct Case {
        const char* name;
        Material ground, body;
        bool stopped;
    };
    Material plain = solid(1), sensor = solid(0), masked = solid(1), groupA = solid(0), groupB = solid(1);
    sensor.sensor = true;
    // Clears the lowest bit, giving 0xFFFE. That bit is the category of a ground left at its
    // default filter, so the two do not collide.
    masked.filter.mask = 0xFFFF & ~1;
    groupA.filter.group = -3, groupB.filter.group = -3;
    Material positive = solid(1), positiveGround = solid(0);
    positive.filter.group = positiveGround.filter.group = 4;
    positive.filter.mask = 0;  // a shared positive group collides whatever the masks
    const std::vector<Case> cases = {
        {"plain", solid(0), plain, true},
        {"sensor ground", sensor, plain, false},
        {"mask without the ground's category", solid(0), masked, false},
        {"one negative group", groupA, groupB, false},
        {"one positive group", positiveGround, positive, true},
    };
    for (const Case& c : cases) {
        phys::World w({0, 10});
        BodyDef g;
        g.position = {0, 5};
        g.shapes = {phys::Shape::box(10, 0.5, c.ground)};
        w.createBody(g);
        BodyDef d;
        d.position = {0, 3};
        d.shapes = {phys::Shape::box(0.5, 0.5, c.body)};
        phys::Body* b = w.createBody(d);
        run(w, 60);
        // A stopped body rests with its centre at 4.5 - 0.5 = 4.0, just under the bound. One that
        // passes through is near y 23 after two seconds, so 4.1 separates the cases clearly.
        EXPECT_EQ(b->position().y < 4.1, c.stopped) << c.name << ": y " << b->position().y;
    }
}

// A pivoted beam with a weight on one end tips until its limit, and a chain of revolute
// joints from local anchors hangs together below its hanger.
TEST(PhysicsWorld, revoluteJointsHoldTheirPivotsAndLimits) {
    const double tenDegrees = 10 * phys::kRadiansPerDegree;
    phys::World w({0, 10});
    phys::Body* pivot = w.createBody(boxAt({5, 5}, 0.05, 0.05, 0));
    BodyDef beamDef = boxAt({5, 5}, 3, 0.1, 1);
    beamDef.angularDamping = 5;
    phys::Body* beam = w.createBody(beamDef);
    phys::Body* weight = w.createBody(boxAt({2, 5}, 0.3, 0.3, 20));
    // The limits lie evenly around the starting pose, so the result does not depend on which of
    // the two bodies the joint measures its angle from.
    phys::Joint* hinge = w.createRevoluteJointAt(beam, pivot, {5, 5}, {true, -tenDegrees, tenDegrees});
    ASSERT_TRUE(hinge);
    ASSERT_TRUE(w.createRevoluteJointAt(beam, weight, {2, 5}));
    double lowest = 0, highest = 0;
    for (int i = 0; i < 120; ++i) {
        w.step(kStep, 10);
        lowest = std::min(lowest, beam->angle()), highest = std::max(highest, beam->angle());
    }
    // The left end sinks: y grows downwards, so the beam turns the negative way. The engine's
    // limit gives a little at the knock (under 2 degrees here), then holds.
    EXPECT_NEAR(beam->angle(), -tenDegrees, 0.01);
    EXPECT_GT(lowest, -tenDegrees - 0.04);
    EXPECT_LT(highest, 0.01);

    phys::Body* ceiling = w.createBody(boxAt({20, 1}, 5, 0.05, 0));
    phys::Body* link = w.createBody(boxAt({20, 2}, 0.1, 0.6, 8));
    phys::Body* tile = w.createBody(boxAt({20, 4}, 1, 1, 2));
    // The chain is built in its hanging pose. The ceiling's anchor is at y 1 + 0.4 = 1.4, the
    // link's anchors are 1.2 apart, and the tile's centre is 1.4 below its own anchor, which gives
    // the y of 4.0 checked below.
    w.createRevoluteJoint(ceiling, link, {0, 0.4}, {0, -0.6});
    w.createRevoluteJoint(link, tile, {0, 0.6}, {0, -1.4});
    run(w, 90);
    EXPECT_NEAR(tile->position().x, 20, 0.01);
    EXPECT_NEAR(tile->position().y, 1.4 + 1.2 + 1.4, 0.02);
    // The hinge, the weight's joint and the two of the chain. The link carries both chain joints,
    // so destroying it leaves two.
    EXPECT_EQ(w.jointCount(), 4);
    // Destroying a body takes its joints with it.
    w.destroyBody(link);
    EXPECT_EQ(w.jointCount(), 2);
    EXPECT_EQ(w.createRevoluteJoint(tile, tile, {}, {}), nullptr);
}

TEST(PhysicsWorld, poseMassAndSleepSetFromOutside) {
    phys::World w({0, 10});
    w.createBody(boxAt({0, 5}, 10, 0.5, 0));
    BodyDef d = boxAt({0, 4}, 1, 0.5, 1);
    phys::Body* resting = w.createBody(d);
    // The definition is reused for a second body. Only allowSleep and the place differ, so the
    // difference after five seconds at rest comes from the flag.
    d.allowSleep = false, d.position = {5, 4};
    phys::Body* restless = w.createBody(d);
    run(w, 150);
    EXPECT_FALSE(resting->isAwake());
    EXPECT_TRUE(restless->isAwake());

    // A new pose keeps the velocity.
    resting->setLinearVelocity({2, 0});
    // No step runs between setting the velocity and reading it back, so neither gravity nor a
    // contact can blur whether the new pose kept it.
    resting->setTransform({-3, 1}, 0.5);
    EXPECT_EQ(resting->position(), (Vec2{-3, 1}));
    EXPECT_NEAR(resting->angle(), 0.5, 1e-6);
    EXPECT_NEAR(resting->linearVelocity().x, 2, 1e-6);
    // Sleep stops it.
    resting->setAwake(false);
    EXPECT_EQ(resting->linearVelocity(), (Vec2{0, 0}));

    // A mass set with no inertia never turns, whatever pushes it off centre.
    restless->setMass(14, 0, {0, 0});
    EXPECT_NEAR(restless->mass(), 14, 1e-5);
    const double turning = restless->angularVelocity();
    const double fallingBefore = restless->linearVelocity().y;
    // The point lies one unit to the side of the centre, so with any inertia this impulse would
    // start a turn. The upward speed still changes by impulse over mass, 5 / 14 ≈ 0.357.
    restless->applyImpulse({0, -5}, restless->worldPoint({1, 0}));
    EXPECT_NEAR(restless->linearVelocity().y - fallingBefore, -5.0 / 14, 1e-5);
    EXPECT_EQ(restless->angularVelocity(), turning);
    // A force acts in one step only.
    phys::Body* floating = w.createBody(boxAt({30, 0}, 0.5, 0.5, 1));
    w.setGravity({0, 0});
    floating->applyForceToCentre({30, 0});
    // Two steps, one more than the force should last. The box has mass 1, so one step gives 30 / 1
    // / 30 = 1 unit per second; a force that stayed on would give 2.
    run(w, 2);
    EXPECT_NEAR(floating->linearVelocity().x, 30.0 / floating->mass() * kStep, 1e-4);
}

TEST(PhysicsWorld, clipsFollowTheirBodiesOnlyWhenSynced) {
    phys::World w({0, 0});
    BodyDef d = boxAt({2, 3}, 1, 1, 1);
    d.angle = std::numbers::pi / 2;
    phys::Body* b = w.createBody(d);
    auto clip = std::make_shared<platform::MovieClip>();
    b->setClip(clip);
    // Attaching a clip does not move it. Only syncClips writes the pose, at 30 pixels to a unit
    // and in degrees: (2, 3) becomes (60, 90) and π / 2 becomes 90.
    EXPECT_EQ(clip->x(), 0);
    w.syncClips();
    EXPECT_NEAR(clip->x(), 60, 1e-4);
    EXPECT_NEAR(clip->y(), 90, 1e-4);
    EXPECT_NEAR(clip->rotation(), 90, 1e-4);
    b->setClip(nullptr);
    // The body moves after the clip was detached, so a sync that still reached the clip would pull
    // it back to 0.
    b->setTransform({0, 0}, 0);
    w.syncClips();
    EXPECT_NEAR(clip->x(), 60, 1e-4);
    // A destroyed body leaves its clip where it was.
    b->setClip(clip);
    w.destroyBody(b);
    // The world's own ground body is not part of this count.
    EXPECT_EQ(w.bodyCount(), 0);
    EXPECT_NEAR(clip->x(), 60, 1e-4);
}

TEST(PhysicsWorld, badNumbersAndShapesAreLeftOutWithALogLine) {
    struct Case {
        const char* name;
        phys::Shape shape;
    };
    Material nanFriction = solid(1);
    nanFriction.friction = NAN;
    const std::vector<Case> cases = {
        {"zero box", phys::Shape::box(0, 1, solid(1))},
        {"NaN circle", phys::Shape::circle(NAN, solid(1))},
        {"negative density", phys::Shape::box(1, 1, solid(-1))},
        {"NaN friction", phys::Shape::box(1, 1, nanFriction)},
        {"two corners", phys::Shape::polygon({{0, 0}, {1, 0}}, solid(1))},
        {"nine corners", phys::Shape::polygon(std::vector<Vec2>(9, Vec2{1, 1}), solid(1))},
        {"concave", phys::Shape::polygon({{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}}, solid(1))},
        {"twisted", phys::Shape::polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, solid(1))},
        {"in a line", phys::Shape::polygon({{0, 0}, {1, 0}, {2, 0}}, solid(1))},
        {"infinite corner", phys::Shape::polygon({{0, 0}, {INFINITY, 0}, {1, 1}}, solid(1))},
    };
    for (const Case& c : cases) {
        phys::World w({0, 10});
        // The shapes were all built before this listener existed, so the error it catches is
        // logged while the body is created.
        LogLines log;
        BodyDef d;
        d.position = {0, 0};
        d.shapes = {c.shape};
        phys::Body* b = w.createBody(d);
        // A refused shape costs the body that shape, not its existence: createBody still returns a
        // body, here one without mass.
        ASSERT_TRUE(b) << c.name;
        EXPECT_TRUE(log.any("Physics > ERROR")) << c.name;
        EXPECT_TRUE(b->isStatic()) << c.name;  // nothing with mass was made
    }
    // Either winding of a convex quad is taken.
    phys::World w({0, 10});
    for (auto corners :
         {std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}) {
        BodyDef d;
        d.shapes = {phys::Shape::polygon(corners, solid(1))};
        EXPECT_NEAR(w.createBody(d)->mass(), 1, 1e-5);
    }
    // A pose that is no number puts the body at the origin; pushes that are none are ignored.
    LogLines log;
    BodyDef d = boxAt({NAN, 2}, 1, 1, 1);
    phys::Body* b = w.createBody(d);
    EXPECT_EQ(b->position(), (Vec2{0, 0}));
    b->applyForceToCentre({NAN, 0});
    b->setTransform({INFINITY, 0}, 0);
    run(w, 1);
    EXPECT_TRUE(std::isfinite(b->position().x));
    // At least one line each for the bad starting pose, the bad force and the bad transform.
    EXPECT_GE(log.lines.size(), 3u);
}

// A clip's "rect" and "circle" children become shapes in its frame: unrotated sizes (scale
// kept), places and turns; anything else is left out.
TEST(PhysicsWorld, shapesFromAClipsChildren) {
    auto clip = std::make_shared<platform::MovieClip>();
    clip->setName("magnetto");
    auto add = [&](const std::string& name, double w, double h, double x, double y, double rot, double scale) {
        auto s = std::make_shared<platform::Shape>();
        s->graphics().beginFill(0xFFFFFF);
        // Drawn around the shape's own origin, so the position given to the child is also the
        // centre of the resulting physics shape.
        s->graphics().drawRect(-w / 2, -h / 2, w, h);
        s->setName(name);
        s->setPosition(x, y);
        s->setRotation(rot);
        s->setScale(scale);
        clip->addChild(s);
    };
    add("rect", 60, 30, 90, -30, 30, 2);
    add("circle", 40, 40, -15, 15, 45, 1);
    add("handle", 10, 10, 0, 0, 0, 1);
    LogLines log;
    auto shapes = phys::shapesFromChildren(*clip, solid(1.45));
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_TRUE(log.any("'handle'"));
    const phys::Shape& box = shapes[0];
    EXPECT_EQ(box.kind, phys::Shape::Kind::Box);
    EXPECT_NEAR(box.halfSize.x, 2.0, 1e-9);  // 60 px × 2 / 2 / 30
    // The child is turned by 30 degrees. Taking its size from the turned bounds would give a half
    // width of about 2.23 and not 2, so these values show that the size is measured before the
    // turn.
    EXPECT_NEAR(box.halfSize.y, 1.0, 1e-9);
    EXPECT_NEAR(box.centre.x, 3.0, 1e-9);
    EXPECT_NEAR(box.centre.y, -1.0, 1e-9);
    EXPECT_NEAR(box.angle, std::numbers::pi / 6, 1e-9);
    EXPECT_EQ(box.material.density, 1.45);
    const phys::Shape& round = shapes[1];
    EXPECT_EQ(round.kind, phys::Shape::Kind::Circle);
    // The child is a 40 pixel square turned by 45 degrees. Its unturned half width, 20 pixels, is
    // the radius; its turned bounds would give about 28.
    EXPECT_NEAR(round.radius, 20.0 / 30, 1e-9);
    EXPECT_NEAR(round.centre.x, -0.5, 1e-9);

    // Too many children stop at the bound.
    auto crowd = std::make_shared<platform::MovieClip>();
    for (int i = 0; i < phys::kMaxClipShapes + 5; ++i) {
        auto s = std::make_shared<platform::Shape>();
        s->graphics().drawRect(0, 0, 10, 10);
        s->setName("rect");
        crowd->addChild(s);
    }
    EXPECT_EQ(static_cast<int>(phys::shapesFromChildren(*crowd, solid(0)).size()), phys::kMaxClipShapes);
}
