#pragma once
// The aquarium's physics scene: one world holding the static terrain and ground, the magnet and
// the coin. Every frame, in this order: the coin and the magnet pull each other (the contact
// callback), the world steps 1/30 s, the camera scrolls the scene after the coin once the
// containers are filled (keeping the light and the way back still on the screen), the coin's
// rope reaches up to the top, the win zone is tested against the magnet's picture, and the
// mouse joint's target follows the pointer; then the magnet's and the coin's pictures follow
// their bodies. It announces "winGame" on every frame of overlap.

#include <memory>
#include <numbers>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "platform/physics/PhysicsWorld.h"
#include "puzzleAdventure/minigames/Geyzer.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace puzzleAdventure::minigames::aquarium {

class AquariumMG;
class ContactListener;

/// A body of the world as the geysers push it: at its origin.
class PushedWorldBody : public PushedBody {
public:
    explicit PushedWorldBody(platform::physics::Body* body = nullptr) : body_(body) {}
    void bind(platform::physics::Body* body) { body_ = body; }
    platform::Point position() const override;
    void applyForce(double fx, double fy) override;

private:
    platform::physics::Body* body_;
};

class PhysicalWorld : public sdk::core::BaseObject {
public:
    using Body = platform::physics::Body;
    static constexpr double GRAVITY = 5.5;
    static constexpr double METERS = 30;
    static constexpr double RADIANS = std::numbers::pi / 180;
    static constexpr double DEGREES = 180 / std::numbers::pi;
    static constexpr double TIME_STEP = 1.0 / 30;
    static constexpr int ITERATIONS = 10;
    static constexpr double MOUSE_MAX_FORCE = 200;
    static constexpr double MOUSE_FREQUENCY = 5;
    static constexpr double MOUSE_DAMPING = 0.8;
    static constexpr const char* WIN_GAME = "winGame";

    static double px2M(double p) { return p / METERS; }
    static double m2Px(double m) { return m * METERS; }

    PhysicalWorld();
    ~PhysicalWorld() override;

    /// Builds the world and its contact callback and starts the frame work. `game` answers
    /// whether the containers are filled and whether it is won; it must outlive `destroy()`.
    void init(std::shared_ptr<platform::DisplayObjectContainer> room, AquariumMG& game);
    /// Only when set up; a second call does nothing.
    void destroy();
    bool initialized() const { return initialized_; }

    /// The clip's "rect" and "circle" children (each hidden) as one body at the clip's pose.
    Body* createMultiShapesBody(platform::DisplayObjectContainer& clip, double density = 0, int categoryBits = 1,
                                int maskBits = 0xFFFF, int groupIndex = 0, bool sensor = false);
    /// The magnet's body from its clip's children (left showing), damped 0.25 and 1.
    Body* createMagnetBody(platform::DisplayObjectContainer& clip, double density = 0);
    /// A circle body in whole pixels, damped 0.65, that never turns.
    Body* createCircleBody2(double x, double y, double radius, double density = 0, bool sensor = false,
                            int categoryBits = 1, int maskBits = 0xFFFF, int groupIndex = 0);
    /// Hangs the coin on the pointer at (x, y) scene pixels, replacing a joint that exists.
    void createMouseJoint(double x, double y);
    void destroyMouseJoint();
    bool hasMouseJoint() const { return mouseJoint_ != nullptr; }
    /// "winGame", then the coin and the magnet are hidden.
    void emitWinGame();
    /// Starts the frame work unless it runs.
    void addListeners();

    /// One frame's work of the world (the step, the camera, the rope, the win test, the joint's
    /// target); the frame handler runs it, tests call it.
    void updateWorld();
    /// Where the pointer is, in stage coordinates (the frame work takes it from the stage).
    void setPointer(platform::Point stagePoint) { pointer_ = stagePoint; }

    platform::physics::World* world() const { return world_.get(); }
    ContactListener* contactListener() const { return contactListener_.get(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& room() const { return room_; }
    /// The way back's place on the screen.
    double backScreenX() const { return backX_; }

    Body* terrainBody = nullptr;
    Body* groundBody = nullptr;
    Body* chinaCoin = nullptr;

private:
    Body* bodyFromChildren(platform::DisplayObjectContainer& clip, const platform::physics::Material& material,
                           double linearDamping, double angularDamping, bool hideChildren);
    platform::Point pointerInScene() const;

    bool initialized_ = false;
    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::unique_ptr<platform::physics::World> world_;
    std::unique_ptr<ContactListener> contactListener_;
    platform::physics::Joint* mouseJoint_ = nullptr;
    std::shared_ptr<platform::DisplayObject> skinMagnet_, skinCoin_, rope_, lightAnim_, winArea_, back_;
    double backX_ = 0;
    AquariumMG* game_ = nullptr;
    platform::Point pointer_;
    platform::ListenerHandle frame_, pointerMove_, pointerDown_;
};

}  // namespace puzzleAdventure::minigames::aquarium
