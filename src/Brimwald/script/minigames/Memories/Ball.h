#pragma once
// One ball of the memories chain over its clip: its symbol, the place it was made at, and the
// pointer's click, over and out on the clip told again as the ball's own events. The cover
// "anim" starts closed and lets the pointer through; the glow "backlight" starts hidden.

#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace Brimwald::script::minigames::memories {

class Ball : public sdk::core::BaseObject {
public:
    static constexpr const char* CLICK_BALL = "clickBall";
    static constexpr const char* MOUSE_OVER_BALL = "MouseOverBall";
    static constexpr const char* MOUSE_OUT_BALL = "MouseOutBall";
    static constexpr const char* ANIM = "anim";
    static constexpr const char* BACKLIGHT = "backlight";
    static constexpr const char* STATE = "state";

    Ball(std::shared_ptr<platform::MovieClip> clip, int symbol);
    ~Ball() override;

    const std::shared_ptr<platform::MovieClip>& content() const { return content_; }
    int ballFrame() const { return ballFrame_; }
    /// Where the clip stood when the ball was made.
    platform::Point getPt() const { return pt_; }
    std::shared_ptr<platform::MovieClip> anim() const;
    void showBacklight(bool show);
    /// The clip answers the pointer or not; its children follow it.
    void updateClick(bool flag);
    void destroy();

private:
    std::shared_ptr<platform::MovieClip> content_;
    int ballFrame_ = 0;
    platform::Point pt_;
    std::vector<platform::ListenerHandle> pointer_;
};

}  // namespace Brimwald::script::minigames::memories
