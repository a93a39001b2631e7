#pragma once
// One plate of the bomb over its clip: it lights and sounds under the pointer while enabled,
// and sends "clickItemBomb" when clicked. It keeps its own angle (-180 to 180), which the clip
// shows; the clip alone would turn -180 into 180.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::bomb {

class ItemBomb : public sdk::core::BaseObject {
public:
    static constexpr const char* CLICK_ITEM_BOMB = "clickItemBomb";
    static constexpr double START_ANGLE = 180;

    ItemBomb(std::shared_ptr<platform::MovieClip> clip, MinigameServices& services);
    ~ItemBomb() override;

    const std::shared_ptr<platform::MovieClip>& getContent() const { return content; }
    bool enable = true;
    double startX = 0, startY = 0;

    double angle() const { return angle_; }
    /// Sets the angle (held to -180..180) and turns the clip to it.
    void setAngle(double degrees);
    /// The angle a quarter turn clockwise further: 180 gives -90.
    static double quarterTurn(double degrees);
    /// Back to the start position at 180 degrees.
    void replay();
    void clean();

private:
    void onOver();
    void onOut();
    void onClick();

    std::shared_ptr<platform::MovieClip> content;
    MinigameServices* services_;
    double angle_ = START_ANGLE;
    HeldSound soundMouseOver, soundMouseOut;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::minigames::bomb
