#pragma once
// The coin the player drags: a circle body whose picture "skinCoin" follows it. A press on the
// picture hangs it on the pointer (a mouse joint), a release anywhere over the scene lets it go;
// the cursor shows the hand over it. Disabled, it answers none of these.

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

class ChinaCoin : public sdk::core::BaseObject {
public:
    static constexpr double DENSITY = 2;

    ~ChinaCoin() override;

    void init(const std::shared_ptr<platform::DisplayObjectContainer>& room, PhysicalWorld& world);
    void destroy();

    bool enabled() const { return enabled_; }
    /// False also sets the default cursor.
    void setEnabled(bool enabled);

    BodyState getBodyState() const;
    void setBodyState(const BodyState& state);
    void update();

    platform::physics::Body* chinaCoinBody = nullptr;
    const std::shared_ptr<platform::DisplayObject>& skin() const { return skin_; }

private:
    void onPress(double stageX, double stageY);
    void onRelease();

    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::shared_ptr<platform::DisplayObject> skin_;
    PhysicalWorld* world_ = nullptr;
    bool enabled_ = false;
    platform::ListenerHandle frame_, press_, over_, out_, release_;
};

}  // namespace puzzleAdventure::minigames::aquarium
