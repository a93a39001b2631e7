#pragma once
// The aquarium's contact callback. Every frame, while the coin and the magnet are less than
// 200 px apart, it pulls them together with an impulse of 2 each (the magnet first). Each new
// contact of the terrain with the magnet or the coin that hits hard enough raises a bubble at
// the spot.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "platform/physics/PhysicsWorld.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
}

namespace puzzleAdventure::minigames::aquarium {

class PhysicalWorld;
namespace particles {
class BubblesParticleEffect;
}

class ContactListener : public sdk::core::BaseObject {
public:
    static constexpr double IMPULSE = 2;
    static constexpr int MIN_COLLIDE_POWER = 15;
    /// Pixels within which the two pull each other (strictly less).
    static constexpr double ATTRACTION_DISTANCE = 200;

    ContactListener();
    ~ContactListener() override;

    void init(const std::shared_ptr<platform::DisplayObjectContainer>& room, PhysicalWorld& world);
    void destroy();

    /// The pull of one frame; the frame handler runs it, tests call it.
    void attract();
    /// A new contact point of the world.
    void onContact(const platform::physics::ContactPoint& contact);
    /// The hit's strength as the bubbles measure it.
    static double collidePower(const platform::physics::ContactPoint& contact);

    platform::physics::Body* magnetBody = nullptr;
    platform::physics::Body* chinaCoinBody = nullptr;
    particles::BubblesParticleEffect* bubbles() const { return bubbles_.get(); }

private:
    PhysicalWorld* world_ = nullptr;
    std::unique_ptr<particles::BubblesParticleEffect> bubbles_;
    platform::ListenerHandle frame_;
};

}  // namespace puzzleAdventure::minigames::aquarium
