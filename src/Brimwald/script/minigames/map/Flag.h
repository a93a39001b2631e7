#pragma once
// One hole of the map and one flag that the player carries into it. A flag is taken by its
// "hit" clip and follows the pointer until the next release; its "light" shows while it sits
// in the hole of its own number.

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace Brimwald::script::minigames::map {

class Flag;
class MapMG;

class Hole {
public:
    Hole(std::shared_ptr<platform::DisplayObjectContainer> clip, int number);

    std::shared_ptr<platform::DisplayObjectContainer> mc;
    const int id;
    std::shared_ptr<platform::DisplayObject> hit;

    Flag* flag() const { return flag_; }
    /// A flag set here moves onto the hole; none moves nothing.
    void setFlag(Flag* flag);

private:
    Flag* flag_ = nullptr;
};

class Flag : public platform::Trackable, public std::enable_shared_from_this<Flag> {
public:
    static constexpr const char* PICK_SOUND = "SND329_flag_1";
    static constexpr const char* DROP_SOUND = "SND329_flag_2";
    /// Where a finger hides the flag, the flag is drawn this far left of and above it.
    static constexpr double DEVICE_OFFSET = -60;
    /// Pairs of holes: with both filled, the flag of the second is drawn in front.
    static constexpr int holesArr[4][2] = {{2, 7}, {8, 9}, {12, 14}, {10, 12}};

    Flag(std::shared_ptr<platform::DisplayObjectContainer> clip, int number, MapMG& minigame);

    std::shared_ptr<platform::DisplayObjectContainer> mc;
    const int id;
    Hole* hole = nullptr;
    /// Its saved place among the flags, or -1.
    int indexSwap = -1;
    double mobileOffset = 0;

    // The pointer on "hit" and on the room clip, in the room clip's coordinates; the
    // listeners call them, tests too.
    void press(double roomX, double roomY);
    void pointerMove(double roomX, double roomY);
    void pointerUp(double roomX, double roomY);

    void startDrag();
    void stopDrag();
    void stopDragByRightClick();
    void reset();
    void updateLight();
    void addEventListeners();
    void addMouseMoveEventListeners();
    void removeEventListeners();
    const std::shared_ptr<platform::DisplayObjectContainer>& getContent() const { return mc; }
    const std::shared_ptr<platform::DisplayObject>& getHitFlags() const { return hitFlags_; }
    const std::shared_ptr<platform::DisplayObject>& getHit() const { return hit_; }
    double startX() const { return startX_; }
    double startY() const { return startY_; }
    /// Its place in the flags' container.
    int drawIndex() const;

private:
    void follow(double roomX, double roomY);
    void restoreIndex();
    void endDrop();
    void goHome();

    MapMG& mg_;
    std::shared_ptr<platform::DisplayObject> hit_, hitFlags_, light_;
    double startX_ = 0, startY_ = 0;
    puzzleAdventure::minigames::HeldSound pickSound_, dropSound_;
    platform::ListenerHandle down_, over_, out_, move_, up_;
};

}  // namespace Brimwald::script::minigames::map
