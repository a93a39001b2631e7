#pragma once
// One glass tile of the numbers minigame over its clip: the child "glass" shows the tile's
// number (frame n, frame 25 while the number is in flight), turned upside down in the inverted
// state, and takes the tile's clicks; the child "light" lights while the tile is selected. Its
// body in the physics world moves the clip. It sends "tileSelect" and "tileDeselect".

#include <memory>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "platform/physics/PhysicsWorld.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::numbers {

class GlassTile : public sdk::core::BaseObject {
public:
    static constexpr int STATE_DEFAULT = 0;
    static constexpr int STATE_INVERTED = 1;
    static constexpr const char* TILE_SELECT = "tileSelect";
    static constexpr const char* TILE_DESELECT = "tileDeselect";
    static constexpr const char* NAME_GLASS = "glass";
    static constexpr const char* NAME_LIGHT = "light";
    /// The frame of "glass" while the tile's number is in flight.
    static constexpr int NUMBER_IN_FLIGHT = 25;

    static int inverState(int state) { return state == STATE_DEFAULT ? STATE_INVERTED : STATE_DEFAULT; }

    GlassTile();
    ~GlassTile() override;

    /// Binds the tile to its clips and body, shows the number and state, and enables it.
    void init(std::shared_ptr<platform::MovieClip> tileClip, std::shared_ptr<platform::DisplayObject> linkClip,
              platform::physics::Body* glassBody, int number, int state);
    /// Disables it, unbinds the body from the clip and drops every reference.
    void destroy();

    int number() const { return number_; }
    /// 1 to 25; another value is ignored.
    void setNumber(int n);
    int state() const { return state_; }
    /// 0 or 1; another value is ignored.
    void setState(int s);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool selected() const { return selected_; }
    void setSelected(bool on);

    const std::shared_ptr<platform::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<platform::DisplayObject>& skinChain() const { return skinChain_; }
    const std::shared_ptr<platform::MovieClip>& glass() const { return glass_; }
    const std::shared_ptr<platform::MovieClip>& light() const { return light_; }
    platform::physics::Body* body() const { return body_; }

private:
    void onClick();

    std::shared_ptr<platform::MovieClip> skin_, glass_, light_;
    std::shared_ptr<platform::DisplayObject> skinChain_;
    platform::physics::Body* body_ = nullptr;
    int number_ = 1;
    int state_ = STATE_DEFAULT;
    bool enabled_ = false;
    bool selected_ = false;
    platform::ListenerHandle over_, out_, click_;
};

}  // namespace puzzleAdventure::minigames::numbers
