/*
 * Reads a body out of a hidden scene clip, then drives a separate picture from that body every
 * frame. The world owns the body; this class keeps a pointer and lends it to the contact listener
 * for the pull. The world must be initialised first, or there is neither a world to make the body
 * in nor a listener to register with.
 */
#include "puzzleAdventure/minigames/aquarium/Magnetto.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/minigames/aquarium/AquariumMG.h"
#include "puzzleAdventure/minigames/aquarium/ContactListener.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/PhysicalWorld.h"

namespace puzzleAdventure::minigames::aquarium {

Magnetto::~Magnetto() { destroy(); }

void Magnetto::init(const std::shared_ptr<platform::DisplayObjectContainer>& room, PhysicalWorld& world) {
    destroy();
    world_ = &world;
    if (!room) return;
    prototype_ = room->getChildByName(AquariumMG::NAME_MAGNETTO);
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(prototype_.get());
    // Without the clip there is no body and no frame handler, and the other methods then do
    // nothing or return a default state.
    if (!clip) {
        LogError("The aquarium's scene has no \"magnetto\"; there is no magnet.");
        return;
    }
    // The whole clip is hidden here, which is why the world leaves its children showing.
    prototype_->setVisible(false);
    magnettoBody = world.createMagnetBody(*clip, DENSITY);
    if (auto assets = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            room->getChildByName(GeyzerController::NAME_ASSETS_CONT)))
        skin_ = assets->getChildByName(AquariumMG::SKIN_MAGNET);
    if (auto* contacts = world.contactListener()) contacts->magnetBody = magnettoBody;
    frame_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { update(); });
    update();
}

void Magnetto::destroy() {
    frame_.reset();
    // The contact listener would otherwise go on pulling a body this class has given up.
    if (world_ && world_->contactListener()) world_->contactListener()->magnetBody = nullptr;
    world_ = nullptr;
    magnettoBody = nullptr;
    skin_.reset();
    prototype_.reset();
}

BodyState Magnetto::getBodyState() const {
    if (!magnettoBody) return {};
    const auto at = magnettoBody->position();
    return {at.x, at.y, magnettoBody->angle()};
}

void Magnetto::setBodyState(const BodyState& state) {
    if (!magnettoBody) return;
    magnettoBody->setTransform({state.x, state.y}, state.angle);
    update();
}

void Magnetto::update() {
    if (!magnettoBody || !skin_) return;
    const auto at = magnettoBody->position();
    skin_->setPosition(PhysicalWorld::m2Px(at.x), PhysicalWorld::m2Px(at.y));
    // Unlike the coin, this body may turn, so the angle matters every frame: pi / 6 radians shows
    // as 30 degrees.
    skin_->setRotation(magnettoBody->angle() * PhysicalWorld::DEGREES);
}

}  // namespace puzzleAdventure::minigames::aquarium
