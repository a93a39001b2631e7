/*
 * Drives a Box2D world through plain int handles: creating a body or joint appends the engine's
 * pointer to a vector and returns its index. Nothing here removes an entry, so indices stay
 * stable, and `at` throws on one out of range. The world owns what the pointers refer to. Callers
 * push bodies or move joint targets, call `step`, then read poses back.
 */
#include "platform/physics/RawWorld.h"

#include <box2d/box2d.h>

namespace platform::physics {

namespace {

b2Vec2 v2(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// The shapes can live on the stack because CreateFixture clones the one it is given.
void addShape(b2Body* body, const Shape& s) {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef fd;
    if (s.kind == Shape::Kind::Circle) {
        circle.m_p = v2(s.centre);
        circle.m_radius = static_cast<float>(s.radius);
        fd.shape = &circle;
    } else if (s.kind == Shape::Kind::Box) {
        polygon.SetAsBox(static_cast<float>(s.halfSize.x), static_cast<float>(s.halfSize.y), v2(s.centre),
                         static_cast<float>(s.angle));
        fd.shape = &polygon;
    } else {
        b2Vec2 pts[b2_maxPolygonVertices];
        // Keeps the copy inside `pts`: of ten corners, only the first eight are used.
        const int n = static_cast<int>(std::min<size_t>(s.corners.size(), b2_maxPolygonVertices));
        for (int i = 0; i < n; ++i) pts[i] = v2(s.corners[i]);
        polygon.Set(pts, n);
        fd.shape = &polygon;
    }
    fd.density = static_cast<float>(s.material.density);
    fd.friction = static_cast<float>(s.material.friction);
    fd.restitution = static_cast<float>(s.material.restitution);
    fd.isSensor = s.material.sensor;
    fd.filter.categoryBits = s.material.filter.category;
    fd.filter.maskBits = s.material.filter.mask;
    fd.filter.groupIndex = s.material.filter.group;
    body->CreateFixture(&fd);
}

}  // namespace

RawWorld::RawWorld(Vec2 gravity) : world_(std::make_unique<b2World>(v2(gravity))) {
    // A default definition is static; this body never enters `bodies_`, so it has no index.
    b2BodyDef bd;
    ground_ = world_->CreateBody(&bd);
}

RawWorld::~RawWorld() = default;

int RawWorld::createBody(const BodyDef& def) {
    b2BodyDef bd;
    bd.position = v2(def.position);
    bd.angle = static_cast<float>(def.angle);
    bd.linearDamping = static_cast<float>(def.linearDamping);
    bd.angularDamping = static_cast<float>(def.angularDamping);
    bd.bullet = def.bullet;
    bd.fixedRotation = def.fixedRotation;
    bd.allowSleep = def.allowSleep;
    bool heavy = false;
    // One shape with density is enough: densities 0 and 2 make a dynamic body, 0 and 0 or no
    // shapes a static one.
    for (const Shape& s : def.shapes) heavy = heavy || s.material.density > 0;
    bd.type = heavy ? b2_dynamicBody : b2_staticBody;
    b2Body* body = world_->CreateBody(&bd);
    for (const Shape& s : def.shapes) addShape(body, s);
    bodies_.push_back(body);
    return static_cast<int>(bodies_.size()) - 1;
}

int RawWorld::createMouseJoint(int body, Vec2 target, double maxForce, double frequencyHz, double dampingRatio) {
    b2MouseJointDef jd;
    jd.bodyA = ground_, jd.bodyB = bodies_.at(body);
    // The initial target also fixes the grabbed point: an unturned body at (2, 1) with target
    // (2.5, 1) is held at local (0.5, 0).
    jd.target = v2(target);
    jd.maxForce = static_cast<float>(maxForce);
    // The ground has no mass, so the body's present mass alone scales the spring: 1 kg at 5 Hz
    // gives a stiffness of about 987.
    b2LinearStiffness(jd.stiffness, jd.damping, static_cast<float>(frequencyHz), static_cast<float>(dampingRatio),
                      ground_, jd.bodyB);
    joints_.push_back(static_cast<b2MouseJoint*>(world_->CreateJoint(&jd)));
    return static_cast<int>(joints_.size()) - 1;
}

void RawWorld::setTarget(int joint, Vec2 target) { joints_.at(joint)->SetTarget(v2(target)); }

void RawWorld::applyForce(int body, Vec2 force, Vec2 point) {
    bodies_.at(body)->ApplyForce(v2(force), v2(point), true);
}

void RawWorld::applyImpulse(int body, Vec2 impulse, Vec2 point) {
    bodies_.at(body)->ApplyLinearImpulse(v2(impulse), v2(point), true);
}

Vec2 RawWorld::position(int body) const {
    const b2Vec2 p = bodies_.at(body)->GetPosition();
    return {p.x, p.y};
}

double RawWorld::angle(int body) const { return bodies_.at(body)->GetAngle(); }

void RawWorld::step(double seconds, int iterations) {
    // The same count serves velocity and position iterations.
    world_->Step(static_cast<float>(seconds), iterations, iterations);
}

}  // namespace platform::physics
