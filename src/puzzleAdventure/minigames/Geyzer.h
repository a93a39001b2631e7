#pragma once
// One water jet of the aquarium. After its start delay it erupts, and again every 10 s: for 2 s
// it sends a bubble from its nozzle every 100 ms, its shell plays, and every 100 ms it pushes
// the coin and then the magnet sideways while a body's origin lies in its push area (left and
// top edges in, right and bottom out). Its first burst pushes with 100 N, later ones with 80;
// each burst closes with one push of 100. Every timer is a game timer: a pause holds them.

#include <memory>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::tools {
class GameTimer;
}

namespace puzzleAdventure::minigames {

namespace aquarium {
class GeyzerController;
}

/// What a jet pushes: a body's origin in metres and a force in newtons applied there.
class PushedBody {
public:
    virtual ~PushedBody() = default;
    virtual platform::Point position() const = 0;
    virtual void applyForce(double fx, double fy) = 0;
};

class Geyzer : public sdk::core::BaseObject {
public:
    static constexpr const char* NAME_POINT_LEFT = "left";
    static constexpr const char* NAME_POINT_RIGHT = "right";
    static constexpr const char* NAME_RECTANGLE = "rect";
    static constexpr double POWER_VALUE = 100;
    static constexpr double GEYZER_TIME_DELAY = 1000;
    static constexpr double GEYZER_POWER_TIME = 100;
    static constexpr unsigned CYCLE_TICKS = 10;
    static constexpr unsigned BURST_TICKS = 20;
    static constexpr double PIXELS_PER_METRE = 30;

    Geyzer();
    ~Geyzer() override;

    /// Takes the push area and the nozzle once, hides the geyser clip, stops the shell on its
    /// first frame and starts the start delay. A geyser clip without "rect" or a nozzle is
    /// logged and stays still.
    void init(aquarium::GeyzerController& controller, std::shared_ptr<platform::DisplayObject> geyser,
              std::shared_ptr<platform::MovieClip> shell, double startDelay);
    /// The first eruption, then one every cycle.
    void start();
    /// Stops every timer; a geyser destroyed before its delay ran out never erupts.
    void destroy();

    /// Whether the point (room pixels) is in the push area.
    bool inside(platform::Point roomPixels) const;
    const platform::Rectangle& area() const { return area_; }
    const platform::Point& nozzle() const { return nozzle_; }
    int direct() const { return direct_; }
    unsigned count() const { return count_; }
    bool ready() const { return ready_; }

private:
    void startGeyzer();
    void onBurstTick();
    void onBurstEnd();
    void push(double force);

    aquarium::GeyzerController* controller_ = nullptr;
    std::shared_ptr<platform::DisplayObject> geyser_;
    std::shared_ptr<platform::MovieClip> shell_;
    platform::Rectangle area_;
    platform::Point nozzle_;
    int direct_ = 1;
    unsigned count_ = 0;
    bool ready_ = false;
    std::shared_ptr<tools::GameTimer> startTimer_, cycleTimer_, burstTimer_;
    platform::ListenerHandle startTick_, cycleDone_, burstTick_, burstDone_;
};

}  // namespace puzzleAdventure::minigames
