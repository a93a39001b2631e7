/*
 * Wraps Box2D bodies, joints and the world in objects that speak in doubles and check numbers
 * before the engine sees them. Bad input is logged and refused, or replaced by a harmless default,
 * because the engine itself would assert or spread a NaN through the scene. The World owns the
 * wrappers, and each engine object points back to its wrapper through its user data, so the two
 * sides must be made and removed together. A step runs the engine first, then hands the contact
 * points gathered on the way to the handler; syncClips afterwards carries the poses over to the
 * display.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/LogSink.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::physics {

namespace {

// Far beyond any scene (a few hundred metres), near enough for the engine's floats.
constexpr double kMaxCoordinate = 1.0e5;
// Below this the engine's mass and polygon code divides by next to nothing.
constexpr double kMinSize = 0.001;
// Upper limit for the solver passes in step(), so a wild argument cannot stall a frame.
constexpr int kMaxIterations = 100;

void complain(const std::string& what) { LogSink::write("Physics > ERROR: " + what); }

// The limit holds for whatever is checked here, be it a position, an angle, a speed, a force or a
// mass: 1.0e5 passes and 1.5e5 is refused.
bool finite(double v) { return std::isfinite(v) && std::abs(v) <= kMaxCoordinate; }
bool finite(Vec2 v) { return finite(v.x) && finite(v.y); }
b2Vec2 b2(Vec2 v) { return b2Vec2(static_cast<float>(v.x), static_cast<float>(v.y)); }
Vec2 ours(const b2Vec2& v) { return {v.x, v.y}; }
// Valid for bodies made by createBody or ground(), which store the wrapper's address.
Body* owner(b2Body* b) { return reinterpret_cast<Body*>(b->GetUserData().pointer); }

// A density of 0 is allowed and means that the shape adds no mass. The comparisons alone would let
// infinity through, hence the isfinite tests.
bool goodMaterial(const Material& m) {
    return std::isfinite(m.density) && m.density >= 0 && std::isfinite(m.friction) && m.friction >= 0 &&
           std::isfinite(m.restitution) && m.restitution >= 0;
}

// The engine takes any points and wraps a hull round them, quietly making a unit box of
// fewer than three; only a strictly convex outline with corners apart reaches it.
bool goodPolygon(const std::vector<Vec2>& c) {
    const int n = static_cast<int>(c.size());
    // The upper bound also protects the fixed array in addFixture, which is filled without a check
    // of its own.
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    for (const Vec2& p : c)
        if (!finite(p)) return false;
    // The engine merges corners that nearly coincide, which could leave it with fewer than three.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (std::hypot(c[i].x - c[j].x, c[i].y - c[j].y) < b2_linearSlop) return false;
    // Sums twice the signed area. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, so
    // its area is 1; listed the other way round it gives -2.
    double area = 0;
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 &p = c[i], &q = c[(i + 1) % n], &r = c[(i + 2) % n];
        area += p.x * q.y - q.x * p.y;
        // The cross product of two neighbouring edges tells which way the outline turns at q.
        // Either direction will do, but it must be the same at each corner, and a corner that lies
        // on a straight line (s is 0) is refused.
        double turn = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
        int s = turn > 1e-12 ? 1 : turn < -1e-12 ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) return false;
        sign = s;
    }
    // The sign is dropped because it only tells the direction; the area must exceed a millionth of
    // a square metre.
    return std::abs(area) / 2 > kMinSize * kMinSize;
}

// Looks at the material and at those fields that the shape's kind uses, so leftovers in the others
// do no harm. Shapes must pass this before addFixture gets them.
bool goodShape(const Shape& s) {
    if (!goodMaterial(s.material)) return false;
    switch (s.kind) {
        case Shape::Kind::Box:
            return finite(s.centre) && finite(s.angle) && finite(s.halfSize) && s.halfSize.x >= kMinSize &&
                   s.halfSize.y >= kMinSize;
        case Shape::Kind::Circle: return finite(s.centre) && finite(s.radius) && s.radius >= kMinSize;
        case Shape::Kind::Polygon: return goodPolygon(s.corners);
    }
    return false;
}

std::string describe(const Shape& s) {
    switch (s.kind) {
        case Shape::Kind::Box:
            // Half sizes are doubled, so the log shows the full width and height.
            return "box " + std::to_string(s.halfSize.x * 2) + " x " + std::to_string(s.halfSize.y * 2) + " m";
        case Shape::Kind::Circle: return "circle of radius " + std::to_string(s.radius) + " m";
        case Shape::Kind::Polygon: return "polygon of " + std::to_string(s.corners.size()) + " corners";
    }
    return "shape";
}

void addFixture(b2Body* body, const Shape& s) {
    // Both shapes live outside the switch because fd.shape points at one of them until
    // CreateFixture has made its own copy.
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef fd;
    switch (s.kind) {
        case Shape::Kind::Box:
            polygon.SetAsBox(static_cast<float>(s.halfSize.x), static_cast<float>(s.halfSize.y), b2(s.centre),
                             static_cast<float>(s.angle));
            fd.shape = &polygon;
            break;
        case Shape::Kind::Circle:
            circle.m_p = b2(s.centre);
            circle.m_radius = static_cast<float>(s.radius);
            fd.shape = &circle;
            break;
        case Shape::Kind::Polygon: {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (size_t i = 0; i < s.corners.size(); ++i) pts[i] = b2(s.corners[i]);
            polygon.Set(pts, static_cast<int32>(s.corners.size()));
            fd.shape = &polygon;
            break;
        }
    }
    fd.density = static_cast<float>(s.material.density);
    fd.friction = static_cast<float>(s.material.friction);
    fd.restitution = static_cast<float>(s.material.restitution);
    fd.isSensor = s.material.sensor;
    fd.filter.categoryBits = s.material.filter.category;
    fd.filter.maskBits = s.material.filter.mask;
    fd.filter.groupIndex = s.material.filter.group;
    // For a density above 0 the engine also works out the body's mass afresh here.
    body->CreateFixture(&fd);
}

}  // namespace

// ---- Shape ----

Shape Shape::box(double halfWidth, double halfHeight, const Material& m, Vec2 centre, double angle) {
    // Nothing is checked while a shape is put together; createBody tests it and leaves out a bad
    // one.
    Shape s;
    s.kind = Kind::Box, s.halfSize = {halfWidth, halfHeight}, s.material = m, s.centre = centre, s.angle = angle;
    return s;
}

Shape Shape::circle(double radius, const Material& m, Vec2 centre) {
    Shape s;
    s.kind = Kind::Circle, s.radius = radius, s.material = m, s.centre = centre;
    return s;
}

Shape Shape::polygon(std::vector<Vec2> corners, const Material& m) {
    Shape s;
    s.kind = Kind::Polygon, s.corners = std::move(corners), s.material = m;
    return s;
}

// ---- Body ----

Vec2 Body::position() const { return ours(body_->GetPosition()); }
// In radians, and not wrapped: after two full turns from 0 it reads about 12.57.
double Body::angle() const { return body_->GetAngle(); }
// The centre of mass, which differs from position() when the shapes do not balance about the
// body's origin.
Vec2 Body::worldCentre() const { return ours(body_->GetWorldCenter()); }
Vec2 Body::worldPoint(Vec2 local) const { return ours(body_->GetWorldPoint(b2(local))); }
Vec2 Body::localPoint(Vec2 world) const { return ours(body_->GetLocalPoint(b2(world))); }
Vec2 Body::linearVelocity() const { return ours(body_->GetLinearVelocity()); }
double Body::angularVelocity() const { return body_->GetAngularVelocity(); }
// Includes the share that comes from turning, so points far from the centre of mass of a spinning
// body move faster.
Vec2 Body::velocityAt(Vec2 world) const { return ours(body_->GetLinearVelocityFromWorldPoint(b2(world))); }
double Body::mass() const { return body_->GetMass(); }
bool Body::isStatic() const { return body_->GetType() == b2_staticBody; }
bool Body::isAwake() const { return body_->IsAwake(); }

// Moves the body at once and leaves its velocities alone. One bad number refuses the whole pose,
// so position and angle cannot get out of step.
void Body::setTransform(Vec2 position, double angle) {
    if (!finite(position) || !finite(angle)) return complain("a body's pose is not a number; left as it was");
    body_->SetTransform(b2(position), static_cast<float>(angle));
}

void Body::setLinearVelocity(Vec2 v) {
    if (!finite(v)) return complain("a body's velocity is not a number; left as it was");
    body_->SetLinearVelocity(b2(v));
}

void Body::setAngularVelocity(double w) {
    if (!finite(w)) return complain("a body's turn speed is not a number; left as it was");
    body_->SetAngularVelocity(static_cast<float>(w));
}

void Body::setAwake(bool awake) { body_->SetAwake(awake); }

// Replaces the mass that the engine derived from the densities. A static body has none to replace,
// so the call does nothing there.
void Body::setMass(double mass, double inertia, Vec2 localCentre) {
    if (isStatic()) return;
    if (!finite(mass) || mass <= 0 || !finite(inertia) || inertia < 0 || !finite(localCentre))
        return complain("a body's mass must be a positive number; left as it was");
    // With mass 2, inertia 3 and centre (1, 2), the value handed over is 3 + 2 * (1 + 4) = 13, and
    // the engine takes the 10 off again. An inertia of 0 is passed on as 0, and forces then do not
    // turn the body.
    b2MassData md;
    md.mass = static_cast<float>(mass);
    md.center = b2(localCentre);
    // The engine takes the inertia about the origin and keeps the part about the centre.
    md.I = inertia > 0
               ? static_cast<float>(inertia + mass * (localCentre.x * localCentre.x + localCentre.y * localCentre.y))
               : 0.0f;
    body_->SetMassData(&md);
}

void Body::applyForce(Vec2 force, Vec2 worldPoint) {
    if (!finite(force) || !finite(worldPoint)) return complain("a force is not a number; not applied");
    // A force off the centre of mass also turns the body. The last argument wakes a sleeping body,
    // which would otherwise ignore the force. It acts during the next step only, so a lasting push
    // must be applied before each one.
    body_->ApplyForce(b2(force), b2(worldPoint), true);
}

void Body::applyForceToCentre(Vec2 force) {
    if (!finite(force)) return complain("a force is not a number; not applied");
    body_->ApplyForceToCenter(b2(force), true);
}

void Body::applyImpulse(Vec2 impulse, Vec2 worldPoint) {
    if (!finite(impulse) || !finite(worldPoint)) return complain("an impulse is not a number; not applied");
    // Unlike a force, an impulse changes the velocity at once, whatever the step's length: 4 on a
    // mass of 2 adds 2 metres per second.
    body_->ApplyLinearImpulse(b2(impulse), b2(worldPoint), true);
}

void Body::applyImpulseToCentre(Vec2 impulse) {
    if (!finite(impulse)) return complain("an impulse is not a number; not applied");
    body_->ApplyLinearImpulseToCenter(b2(impulse), true);
}

// Converts metres to pixels and radians to the degrees that clips use. The body itself is
// unchanged, hence const.
void Body::syncClip() const {
    if (!clip_) return;
    const b2Vec2& p = body_->GetPosition();
    clip_->setPosition(m2Px(p.x), m2Px(p.y));
    clip_->setRotation(body_->GetAngle() * kDegreesPerRadian);
}

// ---- Joint ----

Vec2 Joint::anchorA() const { return ours(joint_->GetAnchorA()); }
Vec2 Joint::anchorB() const { return ours(joint_->GetAnchorB()); }

double Joint::angle() const {
    // The cast relies on kind_ matching the engine's type, which the create methods see to when
    // they call keep(). Other kinds answer 0.
    return kind_ == Kind::Revolute ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() : 0.0;
}

double Joint::length() const {
    return kind_ == Kind::Distance ? static_cast<b2DistanceJoint*>(joint_)->GetLength() : 0.0;
}

void Joint::setTarget(Vec2 target) {
    // For other kinds the call is ignored without a message, and target() answers the zero point.
    if (kind_ != Kind::Mouse) return;
    if (!finite(target)) return complain("a mouse joint's target is not a number; left as it was");
    static_cast<b2MouseJoint*>(joint_)->SetTarget(b2(target));
}

Vec2 Joint::target() const {
    return kind_ == Kind::Mouse ? ours(static_cast<b2MouseJoint*>(joint_)->GetTarget()) : Vec2{};
}

// ---- World ----

// Notes each new contact point during the step; the world hands them out once the engine is
// done, since nothing may be made or destroyed inside the engine's callbacks.
class World::Contacts : public b2ContactListener {
public:
    // Set by step() from whether a handler is present, so no points are gathered for nobody.
    bool wanted = false;
    // Filled while the engine runs and emptied by step() afterwards.
    std::vector<ContactPoint> pending;

    // The engine calls this for touching contacts in each step before it solves them, but not for
    // sensors, so sensor shapes yield no points.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override {
        if (!wanted) return;
        const b2Manifold* manifold = contact->GetManifold();
        b2PointState before[b2_maxManifoldPoints], now[b2_maxManifoldPoints];
        // Compares the old and new contact points and marks those that were not there before. A
        // box at rest on the floor is therefore reported when it lands, not again in each step
        // while the same points last.
        b2GetPointStates(before, now, oldManifold, manifold);
        b2WorldManifold wm;
        bool placed = false;
        for (int i = 0; i < manifold->pointCount; ++i) {
            if (now[i] != b2_addState) continue;
            // World coordinates are worked out once per contact, and only if it has a new point.
            if (!placed) contact->GetWorldManifold(&wm), placed = true;
            b2Body* a = contact->GetFixtureA()->GetBody();
            b2Body* b = contact->GetFixtureB()->GetBody();
            ContactPoint cp;
            cp.a = owner(a), cp.b = owner(b);
            // The normal points from a to b.
            cp.point = ours(wm.points[i]), cp.normal = ours(wm.normal);
            // Poses and speeds are copied now, because the solver is about to change them; the
            // handler thus sees how fast the bodies met, not how they bounced.
            cp.positionA = ours(a->GetPosition()), cp.positionB = ours(b->GetPosition());
            cp.velocityA = ours(a->GetLinearVelocity()), cp.velocityB = ours(b->GetLinearVelocity());
            cp.angularVelocityA = a->GetAngularVelocity(), cp.angularVelocityB = b->GetAngularVelocity();
            pending.push_back(cp);
        }
    }
};

World::World(Vec2 gravity, bool allowSleeping)
    : world_(std::make_unique<b2World>(finite(gravity) ? b2(gravity) : b2Vec2(0, 0))),
      contacts_(std::make_unique<Contacts>()) {
    if (!finite(gravity)) complain("gravity is not a number; the world has none");
    world_->SetAllowSleeping(allowSleeping);
    // The engine keeps a bare pointer, so contacts_ must live for as long as it is set.
    world_->SetContactListener(contacts_.get());
}

World::~World() {
    // The engine frees its bodies and joints with the world; ours only point at them.
    world_->SetContactListener(nullptr);
    joints_.clear();
    bodies_.clear();
    ground_.reset();
    world_.reset();
}

// The World owns the body; the pointer holds until destroyBody or the end of the world. Bad shapes
// are left out one by one, so a body may end up with none.
Body* World::createBody(const BodyDef& def) {
    b2BodyDef bd;
    if (finite(def.position) && finite(def.angle)) {
        bd.position = b2(def.position);
        bd.angle = static_cast<float>(def.angle);
    } else {
        complain("a body's pose is not a number; made at the origin");
    }
    // A negative damping would speed the body up, so it counts as 0.
    bd.linearDamping = std::isfinite(def.linearDamping) ? static_cast<float>(std::max(0.0, def.linearDamping)) : 0.0f;
    bd.angularDamping =
        std::isfinite(def.angularDamping) ? static_cast<float>(std::max(0.0, def.angularDamping)) : 0.0f;
    bd.bullet = def.bullet;
    bd.fixedRotation = def.fixedRotation;
    bd.allowSleep = def.allowSleep;

    // The shapes are sorted out before the body exists, because its type depends on them. The
    // pointers lead into def, which outlives this call.
    std::vector<const Shape*> shapes;
    bool heavy = false;
    for (const Shape& s : def.shapes) {
        if (!goodShape(s)) {
            complain("a body's " + describe(s) + " is degenerate or not a number; left out");
            continue;
        }
        shapes.push_back(&s);
        // One accepted shape with a density above 0 makes the body dynamic: densities 0 and 1
        // together do, 0 alone gives a static body. Refused shapes have no say.
        heavy = heavy || s.material.density > 0;
    }
    // The engine gives a dynamic body without mass a mass of 1; ours stays put.
    bd.type = heavy ? b2_dynamicBody : b2_staticBody;

    auto body = std::unique_ptr<Body>(new Body(world_->CreateBody(&bd)));
    // The address stays good because the wrapper sits on the heap: moving the unique_ptr or
    // growing bodies_ does not move it.
    body->body_->GetUserData().pointer = reinterpret_cast<uintptr_t>(body.get());
    for (const Shape* s : shapes) addFixture(body->body_, *s);
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
}

// Ignores null, the ground and bodies of another world. The pointer is only compared until it is
// found in the list, so it is not followed before that.
void World::destroyBody(Body* body) {
    if (!body || body == ground_.get()) return;
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b.get() == body; });
    if (it == bodies_.end()) return;
    // The engine frees a body's joints along with it, so their wrappers must go first or they
    // would point at freed joints. forgetJoint leaves the engine's joint alone, which keeps this
    // edge list whole during the walk.
    for (b2JointEdge* e = body->body_->GetJointList(); e; e = e->next)
        forgetJoint(reinterpret_cast<Joint*>(e->joint->GetUserData().pointer));
    // Must come before the erase, which deletes the wrapper that body_ is read from.
    world_->DestroyBody(body->body_);
    bodies_.erase(it);
}

// Searches by address, so a pointer that was never this world's is refused without being followed.
// The ground needs its own test because it is not in bodies_.
bool World::usable(const Body* b, const char* what) const {
    if (b && (b == ground_.get() ||
              std::any_of(bodies_.begin(), bodies_.end(), [&](const auto& o) { return o.get() == b; })))
        return true;
    complain(std::string(what) + ": a body is missing or of another world; no joint made");
    return false;
}

// Takes a joint fresh from the engine, ties wrapper and joint to each other and keeps the wrapper.
// The kind must fit the joint's real type, since Joint casts by it.
Joint* World::keep(b2Joint* joint, Joint::Kind kind, Body* a, Body* b) {
    auto j = std::unique_ptr<Joint>(new Joint(joint, kind, a, b));
    joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(j.get());
    joints_.push_back(std::move(j));
    return joints_.back().get();
}

// Drops the wrapper only; the caller must see that the engine's joint goes too.
void World::forgetJoint(Joint* joint) {
    auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& j) { return j.get() == joint; });
    if (it != joints_.end()) joints_.erase(it);
}

namespace {

void applyLimits(b2RevoluteJointDef& jd, const AngleLimits& limits) {
    if (!limits.enabled) return;
    // Bad limits cost only the limits, not the joint. Equal ones pass and hold the angle fixed.
    if (!finite(limits.lower) || !finite(limits.upper) || limits.lower > limits.upper)
        return complain("revolute joint: limits out of order or not numbers; made without them");
    jd.enableLimit = true;
    jd.lowerAngle = static_cast<float>(limits.lower), jd.upperAngle = static_cast<float>(limits.upper);
}

}  // namespace

// Each anchor is given in its own body's frame. If the two do not meet in the world, the solver
// pulls the bodies together during the next steps.
Joint* World::createRevoluteJoint(Body* a, Body* b, Vec2 localAnchorA, Vec2 localAnchorB, const AngleLimits& limits) {
    if (!usable(a, "revolute joint") || !usable(b, "revolute joint")) return nullptr;
    if (a == b || !finite(localAnchorA) || !finite(localAnchorB)) {
        complain("revolute joint: one body twice or an anchor not a number; no joint made");
        return nullptr;
    }
    b2RevoluteJointDef jd;
    jd.bodyA = a->body_, jd.bodyB = b->body_;
    jd.localAnchorA = b2(localAnchorA), jd.localAnchorB = b2(localAnchorB);
    // The joint's angle is then simply b's angle less a's: with a at 0.2 and b at 0.5 it reads
    // 0.3, and limits are measured on that scale.
    jd.referenceAngle = 0;
    applyLimits(jd, limits);
    return keep(world_->CreateJoint(&jd), Joint::Kind::Revolute, a, b);
}

Joint* World::createRevoluteJointAt(Body* a, Body* b, Vec2 worldPivot, const AngleLimits& limits) {
    if (!usable(a, "revolute joint") || !usable(b, "revolute joint")) return nullptr;
    if (a == b || !finite(worldPivot)) {
        complain("revolute joint: one body twice or a pivot not a number; no joint made");
        return nullptr;
    }
    b2RevoluteJointDef jd;
    // Works out both local anchors from the pivot and takes the present difference in angle as
    // zero. With a at 0.2 and b at 0.5 the joint starts at 0, not 0.3, so limits count from the
    // pose at creation.
    jd.Initialize(a->body_, b->body_, b2(worldPivot));
    applyLimits(jd, limits);
    return keep(world_->CreateJoint(&jd), Joint::Kind::Revolute, a, b);
}

Joint* World::createDistanceJoint(Body* a, Body* b, Vec2 localAnchorA, Vec2 localAnchorB, double length) {
    if (!usable(a, "distance joint") || !usable(b, "distance joint")) return nullptr;
    if (a == b || !finite(localAnchorA) || !finite(localAnchorB) || !std::isfinite(length)) {
        complain("distance joint: one body twice or a number that is none; no joint made");
        return nullptr;
    }
    // A negative length asks for the present distance between the anchors: (0, 0) and (3, 4) give
    // 5.
    if (length < 0) {
        Vec2 pa = a->worldPoint(localAnchorA), pb = b->worldPoint(localAnchorB);
        length = std::hypot(pb.x - pa.x, pb.y - pa.y);
    }
    b2DistanceJointDef jd;
    jd.bodyA = a->body_, jd.bodyB = b->body_;
    jd.localAnchorA = b2(localAnchorA), jd.localAnchorB = b2(localAnchorB);
    // The engine's default lets the length run free between 0 and any; a rod holds one.
    jd.length = jd.minLength = jd.maxLength = static_cast<float>(std::max<double>(length, b2_linearSlop));
    // No stiffness makes it a rigid rod and not a spring. Its length is at least b2_linearSlop, so
    // a length of 0 becomes that small value.
    jd.stiffness = 0, jd.damping = 0;
    return keep(world_->CreateJoint(&jd), Joint::Kind::Distance, a, b);
}

Joint* World::createMouseJoint(Body* body, Vec2 target, double maxForce, double frequencyHz, double dampingRatio) {
    if (!usable(body, "mouse joint")) return nullptr;
    // A static body cannot be pulled. A frequency of 0 is refused because it would give the spring
    // no stiffness.
    if (body->isStatic() || body == ground_.get() || !finite(target) || !finite(maxForce) || maxForce < 0 ||
        !finite(frequencyHz) || frequencyHz <= 0 || !finite(dampingRatio) || dampingRatio < 0) {
        complain("mouse joint: a static body or a number out of range; no joint made");
        return nullptr;
    }
    // Fetched after the checks, so a refused call does not create the ground.
    Body* g = ground();
    b2MouseJointDef jd;
    jd.bodyA = g->body_, jd.bodyB = body->body_;
    // The engine grips the body at the point that lies under the target now; later calls of
    // setTarget drag that point along.
    jd.target = b2(target);
    jd.maxForce = static_cast<float>(maxForce);
    // Turns frequency and damping ratio into the engine's units using the body's mass, so the pull
    // feels alike for light and heavy bodies. For mass 1, 5 Hz and ratio 0.7 the stiffness is
    // about 987 and the damping about 44.
    b2LinearStiffness(jd.stiffness, jd.damping, static_cast<float>(frequencyHz), static_cast<float>(dampingRatio),
                      g->body_, body->body_);
    // A sleeping body would not follow the joint until something else woke it.
    body->setAwake(true);
    return keep(world_->CreateJoint(&jd), Joint::Kind::Mouse, g, body);
}

void World::destroyJoint(Joint* joint) {
    auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& j) { return j.get() == joint; });
    if (it == joints_.end()) return;
    // The engine's joint goes first, since its pointer is read from the wrapper that the next line
    // deletes.
    world_->DestroyJoint(joint->joint_);
    joints_.erase(it);
}

// Made on first use: a static body without shapes at the origin, which gives mouse joints a fixed
// end. It stays out of bodies_, so destroyBody and syncClips do not touch it.
Body* World::ground() {
    if (!ground_) {
        b2BodyDef bd;
        ground_ = std::unique_ptr<Body>(new Body(world_->CreateBody(&bd)));
        ground_->body_->GetUserData().pointer = reinterpret_cast<uintptr_t>(ground_.get());
    }
    return ground_.get();
}

void World::step(double seconds, int iterations) {
    // A locked world is in the middle of a step, and the engine must not be entered again from
    // there.
    if (!std::isfinite(seconds) || seconds <= 0 || world_->IsLocked()) return;
    // The same count serves for the velocity and the position passes; 0 becomes 1 and 500 becomes
    // 100.
    int it = std::clamp(iterations, 1, kMaxIterations);
    contacts_->wanted = static_cast<bool>(onContact_);
    world_->Step(static_cast<float>(seconds), it, it);
    if (contacts_->pending.empty()) return;
    std::vector<ContactPoint> points;
    // The points move to a local list, so a handler may call step() again: the inner step fills an
    // empty list and does not disturb this loop.
    points.swap(contacts_->pending);
    for (const ContactPoint& cp : points) {
        // A handler may have destroyed a body that later points name.
        auto alive = [&](const Body* b) {
            return std::any_of(bodies_.begin(), bodies_.end(), [&](const auto& o) { return o.get() == b; });
        };
        // The handler is tested each time because an earlier call may have removed it.
        if (onContact_ && alive(cp.a) && alive(cp.b)) onContact_(cp);
    }
}

void World::syncClips() const {
    // Bodies without a clip are passed over. Call this after step(), or the clips show the poses
    // of the step before.
    for (const auto& b : bodies_)
        if (b->clip_) b->syncClip();
}

Vec2 World::gravity() const { return ours(world_->GetGravity()); }

void World::setGravity(Vec2 g) {
    if (!finite(g)) return complain("gravity is not a number; left as it was");
    // Bodies that are already asleep stay so until something wakes them, even under the new pull.
    world_->SetGravity(b2(g));
}

// ---- Shapes from a clip ----

std::vector<Shape> shapesFromChildren(const DisplayObjectContainer& clip, const Material& material) {
    std::vector<Shape> shapes;
    for (const auto& child : clip.children()) {
        // The child's name alone decides its shape; what it draws matters only for its size.
        const bool rect = child->name() == "rect", round = child->name() == "circle";
        if (!rect && !round) {
            complain("the shapes of '" + clip.name() + "': a child '" + child->name() +
                     "' is neither rect nor circle; left out");
            continue;
        }
        // Counts the shapes made so far, so children with other names do not use up the limit.
        if (static_cast<int>(shapes.size()) >= kMaxClipShapes) {
            complain("the shapes of '" + clip.name() + "': more than " + std::to_string(kMaxClipShapes) +
                     " children; the rest left out");
            break;
        }
        // The child's own bounds, scaled but not turned: its unrotated size.
        Rectangle own = child->getBounds(child.get());
        // A mirrored child has a negative scale, but its size must stay positive: a width of 60 at
        // scale -0.5 gives 30.
        double w = own.width * std::abs(child->scaleX()), h = own.height * std::abs(child->scaleY());
        // The child's own origin becomes the centre of the shape, so the drawing should be centred
        // on it. A circle takes its radius from the width alone and ignores the height.
        Vec2 at{px2M(child->x()), px2M(child->y())};
        if (rect)
            shapes.push_back(Shape::box(px2M(w) / 2, px2M(h) / 2, material, at, child->rotation() * kRadiansPerDegree));
        else shapes.push_back(Shape::circle(px2M(w) / 2, material, at));
    }
    return shapes;
}

}  // namespace platform::physics
