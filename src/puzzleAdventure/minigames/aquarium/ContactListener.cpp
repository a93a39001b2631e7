/*
 * Applies the pull between two registered bodies and filters the world's contacts down to those
 * worth a bubble. The bodies are borrowed: the coin and the magnet write their pointers here after
 * init and clear them when they are destroyed. Until both are set, attract does nothing.
 */
#include "puzzleAdventure/minigames/aquarium/ContactListener.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/PhysicalWorld.h"
#include "puzzleAdventure/minigames/aquarium/particles/BubblesParticleEffect.h"

namespace puzzleAdventure::minigames::aquarium {

using platform::physics::Vec2;

// Constructor and destructor are defined here because the header only forward-declares the bubble
// effect that the unique_ptr must delete.
ContactListener::ContactListener() = default;
ContactListener::~ContactListener() { destroy(); }

// This clears both body pointers through destroy, so it has to run before the coin and the magnet
// register theirs.
void ContactListener::init(const std::shared_ptr<platform::DisplayObjectContainer>& room, PhysicalWorld& world) {
    destroy();
    world_ = &world;
    if (!room) return;
    auto assets = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        room->getChildByName(GeyzerController::NAME_ASSETS_CONT));
    bubbles_ = std::make_unique<particles::BubblesParticleEffect>(assets);
    frame_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { attract(); });
}

void ContactListener::destroy() {
    frame_.reset();
    if (bubbles_) bubbles_->destroy();
    bubbles_.reset();
    world_ = nullptr;
    magnetBody = chinaCoinBody = nullptr;
}

// The impulse has the same size at any distance within range, and the two are opposite, so the
// pair's total momentum does not change.
void ContactListener::attract() {
    if (!magnetBody || !chinaCoinBody) return;
    const Vec2 m = magnetBody->position(), c = chinaCoinBody->position();
    const double dx = c.x - m.x, dy = c.y - m.y;
    const double length = std::hypot(dx, dy);
    // On one spot there is no way to pull.
    if (length == 0 || PhysicalWorld::m2Px(length) >= ATTRACTION_DISTANCE) return;
    // With the coin 3 m right of and 4 m below the magnet, the length is 5 m or 150 px, so the
    // magnet gets (1.2, 1.6) and the coin (-1.2, -1.6).
    const Vec2 towardsCoin{dx / length * IMPULSE, dy / length * IMPULSE};
    magnetBody->applyImpulse(towardsCoin, m);
    chinaCoinBody->applyImpulse({-towardsCoin.x, -towardsCoin.y}, c);
}

// Takes each body's mass times its velocity at the contact point, spin included, and returns the
// length of the difference. A static body counts as mass 0, so against the terrain only the moving
// body matters.
double ContactListener::collidePower(const platform::physics::ContactPoint& p) {
    auto momentum = [&p](const platform::physics::Body* body, Vec2 position, Vec2 velocity, double spin) {
        const double mass = body && !body->isStatic() ? body->mass() : 0;
        const double mx = position.x - p.point.x, my = position.y - p.point.y;
        const double turn = spin * 2 * std::numbers::pi;
        return Vec2{mass * (velocity.x + my * turn), mass * (velocity.y - mx * turn)};
    };
    const Vec2 a = momentum(p.a, p.positionA, p.velocityA, p.angularVelocityA);
    const Vec2 b = momentum(p.b, p.positionB, p.velocityB, p.angularVelocityB);
    return std::hypot(a.x - b.x, a.y - b.y);
}

void ContactListener::onContact(const platform::physics::ContactPoint& p) {
    if (!world_ || !bubbles_ || !world_->terrainBody) return;
    const auto* terrain = world_->terrainBody;
    const bool withTerrain = p.a == terrain || p.b == terrain;
    const auto* other = p.a == terrain ? p.b : p.a;
    if (!withTerrain || !other || (other != magnetBody && other != chinaCoinBody)) return;
    // The fraction is cut off before the comparison: 15.9 becomes 15 and raises nothing, 16 does.
    if (static_cast<int>(collidePower(p)) <= MIN_COLLIDE_POWER) return;
    bubbles_->addEffect(PhysicalWorld::m2Px(p.point.x), PhysicalWorld::m2Px(p.point.y), 1);
}

}  // namespace puzzleAdventure::minigames::aquarium
