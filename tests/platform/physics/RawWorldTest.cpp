/*
 * Plays one scene twice, through World with its pointers and through RawWorld with integer ids,
 * and expects identical results. Calls come in pairs, in the same order and with the same numbers,
 * so a change to one side needs its twin on the other.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RawWorld.h"

using namespace platform::physics;

// The raw world does the same work as the layer: the same bodies, a mouse joint, pushes and
// steps end where the layer's do.
TEST(RawWorldTest, itMovesAsTheLayerDoes) {
    Material dense;
    dense.density = 2;
    Material still;
    BodyDef floor;
    floor.position = {0, 10};
    floor.shapes = {Shape::box(20, 0.5, still)};
    BodyDef ball;
    ball.position = {0, 2};
    ball.linearDamping = 0.65;
    ball.shapes = {Shape::circle(1, dense)};
    BodyDef crate;
    crate.position = {4, 2};
    crate.angularDamping = 1;
    // The box sits 0.2 off the body's origin, so pushes applied at position() also turn the crate
    // and the angle check has something to compare.
    crate.shapes = {Shape::box(1, 0.5, dense, {0.2, 0}, 0.3)};

    World layer({0, 5.5});
    RawWorld raw({0, 5.5});
    layer.createBody(floor);
    raw.createBody(floor);
    Body* a = layer.createBody(ball);
    Body* b = layer.createBody(crate);
    const int ra = raw.createBody(ball), rb = raw.createBody(crate);
    Joint* pull = layer.createMouseJoint(a, {0, 2}, 200, 5, 0.8);
    const int rpull = raw.createMouseJoint(ra, {0, 2}, 200, 5, 0.8);
    for (int i = 0; i < 60; ++i) {
        // The target moves 0.05 left per step and ends at x -2.95, which leaves the ball room to
        // trail and still pass -2.
        pull->setTarget({-0.05 * i, 2});
        raw.setTarget(rpull, {-0.05 * i, 2});
        b->applyForce({-30, 0}, b->position());
        raw.applyForce(rb, {-30, 0}, raw.position(rb));
        b->applyImpulse({0, -0.5}, b->position());
        raw.applyImpulse(rb, {0, -0.5}, raw.position(rb));
        layer.step(1.0 / 30, 10);
        raw.step(1.0 / 30, 10);
    }
    // Exact equality, with no tolerance.
    EXPECT_EQ(a->position(), raw.position(ra));
    EXPECT_EQ(b->position(), raw.position(rb));
    EXPECT_EQ(b->angle(), raw.angle(rb));
    // Guards against both worlds agreeing merely because nothing moved.
    EXPECT_LT(a->position().x, -2) << "the joint led the ball";
}
