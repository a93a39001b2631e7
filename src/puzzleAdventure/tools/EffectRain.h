#pragma once
// Grey streaks that fall slanting across a clip of the room picture, `whenShow` new
// drops a second. One rain at a time, for the whole program; it does not follow the
// game's pause. A `whenShow` of 0 or less is no rain.
//
//   EffectRain::getInstance().startAnimation({roomClip->getChildByName("rain"), 10});
//   EffectRain::getInstance().stopAnimation();  // no new drops; cleared 100 ms later

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/ListenerHandle.h"
#include "platform/time/Scheduler.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class Timer;
class Shape;
}  // namespace platform

namespace puzzleAdventure::tools {

/// What a location hands the rain and the lightning from a group's `effect` element.
struct GroupEffectParams {
    std::shared_ptr<platform::DisplayObjectContainer> name;  // the container clip; may be none
    double whenShow = 0;
};

class EffectRain : public sdk::core::BaseObject {
public:
    static constexpr double FIELD_WIDTH = 1024, FIELD_HEIGHT = 768;
    static constexpr double WIND_SPEED = 10, DROP_SPEED = 30, DROP_ANGLE = 70;
    static constexpr double CLEAR_DELAY = 100;
    /// Bound on the drops a second.
    static constexpr double MAX_DROPS_PER_SECOND = 200;

    static EffectRain& getInstance();
    /// Throws std::logic_error when an instance exists already.
    EffectRain();
    ~EffectRain() override;

    void startAnimation(const GroupEffectParams& params);
    void stopAnimation();
    bool running() const { return spawning_ != nullptr; }
    std::size_t dropCount() const { return drops_.size(); }

private:
    struct Drop {
        std::shared_ptr<platform::Shape> clip;
        double y = 0;  // exact; the clip stands on whole pixels, painted from its kept raster
        double speed = 0;
    };
    void spawn();
    void onFrame();
    void clear();

    std::weak_ptr<platform::DisplayObjectContainer> container_;
    std::unique_ptr<platform::Timer> spawning_;
    platform::ListenerHandle spawnTick_;
    platform::ListenerHandle frame_;
    std::vector<Drop> drops_;
    platform::Scheduler::CallId clearCall_ = 0;
};

}  // namespace puzzleAdventure::tools
