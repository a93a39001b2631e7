#pragma once
// The shed door's rotator: a clip "animRotate" whose own timeline carries eight copies of the
// tile pictures ("tile0".."tile7") one place around a ring. A turn shows the ring's pictures on
// the copies, moves the clip over the ring and plays it once; its end sends "stopAnimation".

#include <array>
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform {
class MovieClip;
}

namespace Brimwald::script::minigames::shedDoor {

class AnimRotate : public platform::EventDispatcher {
public:
    static constexpr const char* STOP_ANIMATION = "stopAnimation";
    static constexpr int VALUE_TILES = 8;

    explicit AnimRotate(std::shared_ptr<platform::MovieClip> clip);
    ~AnimRotate() override;

    void startAnimation(const std::array<int, VALUE_TILES>& frames, double x, double y);
    /// Back home on frame 1; a running playback stops and its end is never announced.
    void restartRotator();
    bool playing() const { return playing_; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

private:
    std::shared_ptr<platform::MovieClip> copy(int k) const;

    std::shared_ptr<platform::MovieClip> clip_;
    double homeX_ = 0, homeY_ = 0;
    bool playing_ = false;
    unsigned run_ = 0;
};

}  // namespace Brimwald::script::minigames::shedDoor
