#pragma once
// The magnet: a body made from the scene's hidden clip "magnetto" (its place, turn and shapes),
// whose picture "skinMagnet" follows it every frame.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "platform/physics/PhysicsWorld.h"
#include "puzzleAdventure/minigames/aquarium/AquariumData.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace puzzleAdventure::minigames::aquarium {

class PhysicalWorld;

class Magnetto : public sdk::core::BaseObject {
public:
    static constexpr double DENSITY = 1.45;

    ~Magnetto() override;

    void init(const std::shared_ptr<platform::DisplayObjectContainer>& room, PhysicalWorld& world);
    void destroy();

    /// Metres and radians.
    BodyState getBodyState() const;
    /// Moves the body (its velocities stay) and its picture at once.
    void setBodyState(const BodyState& state);
    /// The picture on the body's pose.
    void update();

    platform::physics::Body* magnettoBody = nullptr;
    const std::shared_ptr<platform::DisplayObject>& skin() const { return skin_; }

private:
    std::shared_ptr<platform::DisplayObject> prototype_, skin_;
    PhysicalWorld* world_ = nullptr;
    platform::ListenerHandle frame_;
};

}  // namespace puzzleAdventure::minigames::aquarium
