#pragma once
// One strip of the brain picture: two copies of the same strip stacked one strip height apart,
// so that whichever way it is dragged the window is always filled. A copy that leaves the band
// around the window jumps to the far side of its twin. A fixed strip never moves; a press on it
// asks for the "fixed" remark instead.

#include <functional>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::tycoonBrain {

class Image : public platform::EventDispatcher {
public:
    static constexpr const char* IMAGE_STOP_MOVE = "imageStopMove";
    static constexpr const char* IMAGE_START_MOVE = "imageStartMove";
    static constexpr int TYPE_DEFAULT = 0;
    static constexpr int TYPE_FIXED = 1;
    static constexpr int SCREEN_Y = 160;
    static constexpr int SCREEN_HEIGHT = 485;
    static constexpr const char* MOVE_SOUND = "SND207";

    struct Hooks {
        MinigameServices* services = nullptr;
        /// The clip in which pointer positions are taken.
        std::shared_ptr<platform::DisplayObject> room;
        /// A press on a fixed strip.
        std::function<void()> fixedPressed;
    };

    Image(std::shared_ptr<platform::MovieClip> first, std::shared_ptr<platform::MovieClip> second, double x, double y,
          Hooks hooks, int type = TYPE_DEFAULT);
    ~Image() override;

    /// Both copies to x; the first at y (a fixed strip at the window's top), the second beside it.
    void init(double x, double y);
    void addListeners();
    void removeListeners();
    bool isFixed() const { return type_ == TYPE_FIXED; }
    bool dragging() const { return dragging_; }

    /// Places a copy at v by the band rule, its twin taken where it stands.
    void placeFirst(double v);
    void placeSecond(double v);

    std::shared_ptr<platform::MovieClip> mc1, mc2;

    /// The pointer's moves and release during a drag, in the room clip's coordinates; the
    /// listeners call them, tests too.
    void press();
    void pointerMove(double roomY);
    void release();

private:
    void onPointer(platform::Event& event, bool up);
    void endDrag();

    Hooks hooks_;
    int type_;
    bool dragging_ = false;
    /// Takes presses (off once the puzzle is won).
    bool listening_ = false;
    bool haveY_ = false;
    int lastY_ = 0;
    HeldSound moveSound_;
    std::vector<platform::ListenerHandle> copyListeners_;
    platform::ListenerHandle move_, up_;
};

}  // namespace puzzleAdventure::minigames::tycoonBrain
