#pragma once
// The numbers minigame's physics: six chains of four glass tiles hang from a ceiling line across
// the 1280 x 800 scene, each tile below a short link, all on revolute joints. The world steps on
// every frame tick of the scene and puts the bodies' clips on their poses; now and then a gust
// from the left pushes the lowest tile of every chain. Neither the steps nor the gusts stop for
// the game's pause.

#include <array>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "platform/physics/PhysicsWorld.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
}
namespace sdk::utils::timers {
class TimerContinuing;
}

namespace puzzleAdventure::minigames::numbers {

class PhysicalWorld : public sdk::core::BaseObject {
public:
    using Body = platform::physics::Body;
    using Joint = platform::physics::Joint;

    static constexpr double METERS = 30;
    static constexpr double RADIANS = std::numbers::pi / 180;
    static constexpr double DEGREES = 180 / std::numbers::pi;
    static constexpr int iterations = 10;
    static constexpr double timeStep = 1.0 / 30;
    static constexpr int CHAINS = 6;
    static constexpr int TILES_PER_CHAIN = 4;
    /// Where the chains hang, chain 0 at the left.
    static constexpr std::array<int, CHAINS> CHAIN_X = {240, 395, 559, 728, 898, 1053};
    static constexpr int CEILING_Y = 57;
    static constexpr int LINK_WIDTH = 6, LINK_HEIGHT = 40, TILE_SIZE = 130;
    static constexpr double LINK_DENSITY = 8, TILE_DENSITY = 2;
    /// The first link's and tile's centres; each further pair hangs this much lower.
    static constexpr int FIRST_LINK_Y = 80, FIRST_TILE_Y = 152, CHAIN_STEP = 144;
    /// A tile's joints sit this far above and below its centre (0.8 of its half size).
    static constexpr int TILE_ANCHOR = 52;
    static constexpr double GUST_FORCE = 175;
    static constexpr int GUST_SPREAD = 30;

    static double px2M(double px) { return px / METERS; }
    static double m2Px(double m) { return m * METERS; }
    /// A whole number from a to b - 1, each as likely.
    static int randInt(int a, int b);

    PhysicalWorld();
    ~PhysicalWorld() override;

    /// Builds the walls, the ceiling and the chains, starts the gusts' timer and listens to the
    /// scene's frame ticks.
    void init(std::shared_ptr<platform::DisplayObject> scene);
    /// Stops the steps and the gusts at once, then destroys every joint and body; clips keep their
    /// last places.
    void destroy();
    /// One gust: the lowest tile of every chain is pushed right, in the next step.
    void doWind();
    /// One frame: a step, then every body's clip on its pose.
    void updateWorld();

    /// A box body centred at (x, y), all in scene pixels; static when its density is 0.
    Body* createBody(int x, int y, int width, int height, double density = 0, bool sensor = false);
    /// Anchors in pixels, in each body's own frame.
    Joint* createRevoluteJoint(Body* body1, Body* body2, platform::physics::Vec2 anchor1,
                               platform::physics::Vec2 anchor2);

    /// [chain][position from the top], chain 0 at the left.
    std::vector<std::vector<Body*>> matrixChainsBodies;
    std::vector<std::vector<Body*>> matrixGlassesBodies;

    platform::physics::World* world() const { return world_.get(); }
    sdk::utils::timers::TimerContinuing* windTimer() const { return windTimer_.get(); }

private:
    void addBorders();
    void addChainsAndCeil();
    void createChain(int x, Body* ceiling);
    void onWindTimerTick();

    std::shared_ptr<platform::DisplayObject> scene_;
    std::unique_ptr<platform::physics::World> world_;
    std::unique_ptr<sdk::utils::timers::TimerContinuing> windTimer_;
    platform::ListenerHandle frame_, wind_;
};

}  // namespace puzzleAdventure::minigames::numbers
