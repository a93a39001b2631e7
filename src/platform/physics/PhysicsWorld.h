#pragma once
// Rigid-body physics of the minigames, over Box2D 2.4 (seen only by the sources of this folder).
// Units are the engine's: metres, seconds, radians, kilograms, newtons; y points down the
// screen, as the clips' does, so gravity is positive y. A scene has 30 pixels to the metre.
//
// Implemented features:
//  [X] worlds with gravity and sleeping (on or off for the world and for each body), stepped by
//      the caller with its own step length and iterations
//  [X] bodies of boxes (offset and turned), circles and convex polygons (3 to 8 corners); a body
//      whose shapes all have density 0 is static (the engine would give it a mass of 1)
//  [X] collision filters (category, mask, group) and sensors, friction, restitution, damping,
//      bullets, fixed rotation
//  [X] revolute joints from local anchors or a world pivot, with angle limits; rigid distance
//      joints; mouse joints from the world's own static ground body, their stiffness from a
//      frequency and a damping ratio; joined bodies never collide
//  [X] one callback per new contact point, with both bodies' velocities at the contact,
//      delivered after the step (so a handler may create and destroy)
//  [X] forces and impulses at a point or the centre; pose, velocities, mass and sleep set from outside
//  [X] a clip per body, moved to the body's pose by `syncClips` (x, y × 30, rotation in degrees)
//  [X] bad numbers (NaN, infinite, sizes too small, concave or twisted polygons) refused with a
//      log line instead of reaching the engine
// Missing features:
//  [ ] world bounds (a body that leaves them is not frozen), motors, prismatic, weld, rope and
//      wheel joints, edge and chain shapes, ray casts and area queries, contact ends

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

class b2Body;
class b2Joint;
class b2World;

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace platform::physics {

inline constexpr double kPixelsPerMetre = 30;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr double px2M(double px) { return px / kPixelsPerMetre; }
constexpr double m2Px(double m) { return m * kPixelsPerMetre; }

struct Vec2 {
    double x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// Two shapes collide when each one's mask holds the other's category, unless they share a
/// group: a positive group always collides, a negative one never.
struct Filter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;
    std::int16_t group = 0;
};

/// What a shape is made of; the defaults are the engine's.
struct Material {
    double density = 0;
    double friction = 0.2;
    double restitution = 0;
    bool sensor = false;  ///< detects overlaps, pushes nothing
    Filter filter;
};

/// One shape of a body, in the body's own frame.
struct Shape {
    enum class Kind { Box, Circle, Polygon };
    Kind kind = Kind::Box;
    Vec2 centre;                ///< box and circle
    double angle = 0;           ///< box
    Vec2 halfSize;              ///< box
    double radius = 0;          ///< circle
    std::vector<Vec2> corners;  ///< polygon, convex, either winding
    Material material;

    static Shape box(double halfWidth, double halfHeight, const Material& m, Vec2 centre = {}, double angle = 0);
    static Shape circle(double radius, const Material& m, Vec2 centre = {});
    static Shape polygon(std::vector<Vec2> corners, const Material& m);
};

/// A body to make; nothing of it is kept.
struct BodyDef {
    Vec2 position;
    double angle = 0;
    double linearDamping = 0;
    double angularDamping = 0;
    bool bullet = false;  ///< continuous collision against moving bodies too
    bool fixedRotation = false;
    bool allowSleep = true;
    std::vector<Shape> shapes;
};

/// Angle limits of a revolute joint, radians of body B's turn against body A's.
struct AngleLimits {
    bool enabled = false;
    double lower = 0, upper = 0;
};

class World;

/// A body of a world; the world owns it.
class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// The body's origin (the point its clip follows), and its angle.
    Vec2 position() const;
    double angle() const;
    Vec2 worldCentre() const;
    Vec2 worldPoint(Vec2 local) const;
    Vec2 localPoint(Vec2 world) const;
    Vec2 linearVelocity() const;
    double angularVelocity() const;
    /// Velocity of the body at a world point (its turn included).
    Vec2 velocityAt(Vec2 world) const;
    double mass() const;
    bool isStatic() const;
    bool isAwake() const;

    /// Moves the body at once; its velocities stay.
    void setTransform(Vec2 position, double angle);
    void setLinearVelocity(Vec2 v);
    void setAngularVelocity(double w);
    /// Putting a body to sleep also stops it; a joint to an awake body wakes it at the next step.
    void setAwake(bool awake);
    /// Replaces the mass the shapes gave (dynamic bodies only); the inertia is about the centre, and
    /// one of 0 keeps the body from turning.
    void setMass(double mass, double inertia, Vec2 localCentre);

    /// Forces act in the next step only; every push wakes the body.
    void applyForce(Vec2 force, Vec2 worldPoint);
    void applyForceToCentre(Vec2 force);
    void applyImpulse(Vec2 impulse, Vec2 worldPoint);
    void applyImpulseToCentre(Vec2 impulse);

    /// The clip that follows the body at every `World::syncClips`; none to unbind (it stays where it is).
    void setClip(std::shared_ptr<DisplayObject> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<DisplayObject>& clip() const { return clip_; }
    /// Puts the clip on the body's pose now.
    void syncClip() const;

private:
    friend class World;
    explicit Body(b2Body* body) : body_(body) {}
    b2Body* body_;
    std::shared_ptr<DisplayObject> clip_;
};

/// A joint of a world; the world owns it, and destroying either of its bodies destroys it.
class Joint {
public:
    enum class Kind { Revolute, Distance, Mouse };
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    Kind kind() const { return kind_; }
    Body* bodyA() const { return a_; }
    Body* bodyB() const { return b_; }
    /// The anchors in world space (a mouse joint's first is its target).
    Vec2 anchorA() const;
    Vec2 anchorB() const;
    /// Revolute: body B's turn against body A's, less the reference angle.
    double angle() const;
    /// Distance: the rest length.
    double length() const;
    /// Mouse: where the body is pulled to (wakes it); nothing for other kinds.
    void setTarget(Vec2 target);
    Vec2 target() const;

private:
    friend class World;
    Joint(b2Joint* joint, Kind kind, Body* a, Body* b) : joint_(joint), kind_(kind), a_(a), b_(b) {}
    b2Joint* joint_;
    Kind kind_;
    Body* a_;
    Body* b_;
};

/// A new contact point between two bodies, as the engine found it at the start of a step.
struct ContactPoint {
    Body* a = nullptr;
    Body* b = nullptr;
    Vec2 point;   ///< world space
    Vec2 normal;  ///< from a towards b
    Vec2 positionA, positionB;
    Vec2 velocityA, velocityB;  ///< linear, of each centre of mass
    double angularVelocityA = 0, angularVelocityB = 0;
};

class World {
public:
    using ContactHandler = std::function<void(const ContactPoint&)>;

    explicit World(Vec2 gravity, bool allowSleeping = true);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Always makes a body; a bad number or shape is left out with a log line.
    Body* createBody(const BodyDef& def);
    /// Destroys the body and its joints; its clip stays where it is.
    void destroyBody(Body* body);

    /// Anchors in each body's own frame; reference angle 0. None for a missing or repeated body.
    Joint* createRevoluteJoint(Body* a, Body* b, Vec2 localAnchorA, Vec2 localAnchorB, const AngleLimits& limits = {});
    /// The pivot in world space, as the bodies stand now; the reference angle is their present difference.
    Joint* createRevoluteJointAt(Body* a, Body* b, Vec2 worldPivot, const AngleLimits& limits = {});
    /// A rod: the anchors keep exactly `length` apart (a negative length takes their present distance).
    Joint* createDistanceJoint(Body* a, Body* b, Vec2 localAnchorA, Vec2 localAnchorB, double length = -1);
    /// Pulls a dynamic body's point under `target` (its present place) towards the target, from `ground()`.
    Joint* createMouseJoint(Body* body, Vec2 target, double maxForce, double frequencyHz, double dampingRatio);
    void destroyJoint(Joint* joint);

    /// The static body without shapes that mouse joints hang from.
    Body* ground();

    /// One step; then each new contact point goes to the handler.
    void step(double seconds, int iterations);
    /// Every body that has a clip puts it on its pose.
    void syncClips() const;
    void setContactHandler(ContactHandler handler) { onContact_ = std::move(handler); }

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int jointCount() const { return static_cast<int>(joints_.size()); }

private:
    class Contacts;
    Joint* keep(b2Joint* joint, Joint::Kind kind, Body* a, Body* b);
    void forgetJoint(Joint* joint);
    bool usable(const Body* b, const char* what) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Contacts> contacts_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::unique_ptr<Joint>> joints_;
    std::unique_ptr<Body> ground_;
    ContactHandler onContact_;
};

/// The shapes of a clip's children named "rect" (a box of the child's unrotated size, at its
/// place and turn) and "circle" (radius half its width, at its place), in the clip's own frame
/// and in metres, each of `material`. Another child is left out with a log line; so is every
/// child past `kMaxClipShapes`.
inline constexpr int kMaxClipShapes = 256;
std::vector<Shape> shapesFromChildren(const DisplayObjectContainer& clip, const Material& material);

}  // namespace platform::physics
