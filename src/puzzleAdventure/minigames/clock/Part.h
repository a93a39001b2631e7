#pragma once
// One ring of the clock over its clip "part<n>", whose origin is the clock's centre and which
// never turns itself: its grip "hit" takes the press, its picture "bkgPart" turns (frame 2 while
// it stands within 15 degrees of 0). An active ring follows the pointer's angle about the centre
// from a press on its grip until the release anywhere, then settles on the nearest 30 degrees
// (ties to the smaller) and, 800 ms after the settle began, says so. Rings "part0" to "part2"
// ignore the pointer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
class DisplayObject;
}  // namespace platform

namespace puzzleAdventure::minigames::clock {

class Part : public sdk::core::BaseObject {
public:
    static constexpr const char* DOWN_CONTENT = "downContent";
    static constexpr const char* UP_CONTENT = "upContent";
    static constexpr const char* ACTIVATING_CONTENT = "activatingContent";
    static constexpr const char* HIT = "hit";
    static constexpr const char* PICTURE = "bkgPart";
    static constexpr const char* SOUND_GRAB = "SND178";
    static constexpr double SETTLE_TIME = 500;
    static constexpr double ACTIVATING_DELAY = 800;
    /// Called on every frame of a turn with the frame's step and the turned ring.
    using Relation = std::function<void(double step, Part& part)>;

    Part(std::shared_ptr<platform::MovieClip> clip, int startAngle, Relation relation, MinigameServices& services);
    ~Part() override;

    /// An angle brought into -180..180 by whole turns (190 reads -170; -180 and 180 stay).
    static double normalize(double degrees);
    /// The settle target of an angle: the nearest of 0, 30, ..., 180 to its size, the smaller on
    /// a tie, with the angle's sign.
    static double snapTarget(double degrees);

    bool activated = false;

    const std::shared_ptr<platform::MovieClip>& getContent() const { return content; }
    double angle() const { return angle_; }
    double gripAngle() const { return gripAngle_; }
    int startAngle() const { return position; }
    bool isDragging() const { return dragging_; }
    bool isSettling() const;
    /// Whether the pointer reaches it ("part0" to "part2" never do).
    bool turnable() const { return turnable_; }

    void load(int degrees);
    void replay();
    void findAngel();
    void displacement(double step);
    void placeTrue();
    bool isWin() const { return angle_ == 0; }
    void clean();

    /// A press on the grip at a stage point (the grip's listener; tests call it).
    void press(platform::Point stagePoint);
    /// The pointer now at a stage point; the turn reads it on the next frame.
    void pointerAt(platform::Point stagePoint) { pointer_ = stagePoint; }
    /// One frame of a turn (the frame listener; tests call it).
    void followFrame();
    /// The release that ends the turn.
    void release();

private:
    void setBoth(double degrees);
    void showAngle();
    double pointerAngle() const;
    void endDrag();

    std::shared_ptr<platform::MovieClip> content;
    std::shared_ptr<platform::DisplayObject> hit_;
    std::shared_ptr<platform::MovieClip> picture_;
    int position = 0;
    Relation relation_;
    MinigameServices* services_;
    double angle_ = 0;
    double gripAngle_ = 0;
    double previous_ = 0;
    platform::Point pointer_;
    bool dragging_ = false;
    bool turnable_ = false;
    std::vector<platform::ListenerHandle> gripListeners_;
    platform::ListenerHandle frame_, move_, up_, leave_;
    /// Ends with each settle and at cleaning: a settle's late event is dropped with it.
    std::unique_ptr<platform::Lifetime> settle_;
};

}  // namespace puzzleAdventure::minigames::clock
