#pragma once
// The engine without this layer: bodies, a mouse joint, pushes and steps straight on Box2D, for
// the benchmarks that price the layer (and what a minigame does on it) against the engine's own
// floor. Nothing of the layer's checks, bookkeeping or clips; bodies and joints by index.
//
// Implemented features:
//  [X] bodies from the layer's `BodyDef` (boxes, circles, polygons with their materials), static
//      when no shape has density, as the layer makes them
//  [X] mouse joints from a static ground, their target set; forces and impulses at a point
//  [X] one step with the same iterations for velocity and position
// Missing features:
//  [ ] contact callbacks, other joints, destroying anything before the world goes

#include <memory>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

class b2Body;
class b2MouseJoint;
class b2World;

namespace platform::physics {

class RawWorld {
public:
    explicit RawWorld(Vec2 gravity);
    ~RawWorld();
    RawWorld(const RawWorld&) = delete;
    RawWorld& operator=(const RawWorld&) = delete;

    /// The body's index; the definition is trusted as it stands.
    int createBody(const BodyDef& def);
    int createMouseJoint(int body, Vec2 target, double maxForce, double frequencyHz, double dampingRatio);
    void setTarget(int joint, Vec2 target);
    void applyForce(int body, Vec2 force, Vec2 point);
    void applyImpulse(int body, Vec2 impulse, Vec2 point);
    Vec2 position(int body) const;
    double angle(int body) const;
    void step(double seconds, int iterations);

private:
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<b2Body*> bodies_;
    std::vector<b2MouseJoint*> joints_;
};

}  // namespace platform::physics
