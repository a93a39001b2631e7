#pragma once
// One frame of the frames minigame over its clip: its state (the clip's frame, 1..9) and its
// move to an anchor, a 400 ms tween at whose end it sends "finishPosition".

#include <memory>

#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::frames {

class Frame : public sdk::core::BaseObject {
public:
    static constexpr int RED_Q = 1, GREEN_Q = 2, BLUE_Q = 3, RED_A = 4, GREEN_A = 5, BLUE_A = 6, RED_K = 7, GREEN_K = 8,
                         BLUE_K = 9;
    static constexpr const char* FINISH_POSITION_TWEEN = "finishPosition";
    static constexpr double TIME_TWEEN = 400;

    explicit Frame(MinigameServices& services) : services_(&services) {}
    ~Frame() override;

    void init(std::shared_ptr<platform::MovieClip> clip, int state = 1);
    void destroy();

    bool visible() const;
    void setVisible(bool visible);
    double x() const;
    double y() const;
    /// Setting a coordinate abandons a move first.
    void setX(double x);
    void setY(double y);
    int state() const { return state_; }
    /// Ignored for the current state, below 1 or beyond the clip's frames.
    void setState(int state);
    bool isMoving() const { return moving_; }
    /// Slides to the anchor's position; a move under way is abandoned unreported.
    void moveTo(const platform::DisplayObject& anchor);
    /// Stops a move where it is, unreported.
    void abandonMove();
    const std::shared_ptr<platform::MovieClip>& getContent() const { return clip_; }

private:
    MinigameServices* services_;
    std::shared_ptr<platform::MovieClip> clip_;
    int state_ = 0;
    bool moving_ = false;
    /// Counts the moves; the end of an abandoned one finds another count and is dropped.
    unsigned move_ = 0;
};

}  // namespace puzzleAdventure::minigames::frames
