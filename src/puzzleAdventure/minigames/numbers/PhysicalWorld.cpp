/*
 * Simulates the swinging chains and moves the link and tile clips with them. init builds the
 * borders and a ceiling from which each chain hangs, links and tiles alternating on revolute
 * joints. After that the scene's ENTER_FRAME steps the world and updates the clips, while a timer
 * sends gusts at random intervals. Callers give pixels, which createBody and createRevoluteJoint
 * convert. The matrices hold raw body pointers that are good until destroy.
 */
#include "puzzleAdventure/minigames/numbers/PhysicalWorld.h"

#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "sdk/utils/timers/TimerContinuing.h"

namespace puzzleAdventure::minigames::numbers {

using platform::physics::Vec2;

namespace {
constexpr double kGravity = 50.8;
constexpr int kSceneWidth = 1280, kSceneHeight = 800;
}  // namespace

// b itself is left out as long as next() stays below 1: randInt(4, 10) gives 4 to 9, and a next()
// of 0.5 gives floor(0.5 x 6 + 4) = 7.
int PhysicalWorld::randInt(int a, int b) {
    return static_cast<int>(std::floor(platform::Random::next() * (b - a) + a));
}

PhysicalWorld::PhysicalWorld() = default;
PhysicalWorld::~PhysicalWorld() { destroy(); }

void PhysicalWorld::init(std::shared_ptr<platform::DisplayObject> scene) {
    // Lets init run again on a used object. It has to come before scene_ is set, because destroy
    // resets that member.
    destroy();
    scene_ = std::move(scene);
    matrixChainsBodies.clear();
    matrixGlassesBodies.clear();
    world_ = std::make_unique<platform::physics::World>(Vec2{0, kGravity}, true);
    addBorders();
    addChainsAndCeil();
    windTimer_ = std::make_unique<sdk::utils::timers::TimerContinuing>(1000.0 * randInt(4, 10));
    windTimer_->start();
    if (scene_)
        frame_ = scene_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { updateWorld(); });
    wind_ = windTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onWindTimerTick(); });
}

void PhysicalWorld::destroy() {
    // The listeners go first, so neither a frame nor a gust can reach a world being torn down.
    frame_.reset();
    wind_.reset();
    if (windTimer_) windTimer_->stop();
    windTimer_.reset();
    if (world_) {
        // Clips stay where the last step put them.
        for (auto* list : {&matrixChainsBodies, &matrixGlassesBodies})
            for (auto& chain : *list)
                for (Body* body : chain)
                    if (body) body->setClip(nullptr);
    }
    // The world takes its joints and bodies with it.
    world_.reset();
    matrixChainsBodies.clear();
    matrixGlassesBodies.clear();
    scene_.reset();
}

void PhysicalWorld::addBorders() {
    createBody(0, kSceneHeight / 2, 2, kSceneHeight);
    createBody(kSceneWidth, kSceneHeight / 2, 2, kSceneHeight);
    createBody(kSceneWidth / 2, 0, kSceneWidth, 2);
}

void PhysicalWorld::addChainsAndCeil() {
    Body* ceiling = createBody(kSceneWidth / 2, CEILING_Y, kSceneWidth, 1, 0, true);
    for (int x : CHAIN_X) createChain(x, ceiling);
}

void PhysicalWorld::createChain(int x, Body* ceiling) {
    std::vector<Body*> links, tiles;
    for (int n = 0; n < TILES_PER_CHAIN; ++n) {
        links.push_back(createBody(x, FIRST_LINK_Y + CHAIN_STEP * n, LINK_WIDTH, LINK_HEIGHT, LINK_DENSITY));
        tiles.push_back(createBody(x, FIRST_TILE_Y + CHAIN_STEP * n, TILE_SIZE, TILE_SIZE, TILE_DENSITY));
    }
    const double halfLink = LINK_HEIGHT / 2.0;
    // Anchors are offsets from each body's centre. The ceiling's centre is at x = 640, so a chain
    // at x = 400 would hang at 400 - 640 = -240.
    createRevoluteJoint(ceiling, links[0], {x - kSceneWidth / 2.0, 0}, {0, -halfLink});
    for (int n = 0; n < TILES_PER_CHAIN; ++n) {
        createRevoluteJoint(links[n], tiles[n], {0, halfLink}, {0, -TILE_ANCHOR});
        if (n + 1 < TILES_PER_CHAIN) createRevoluteJoint(tiles[n], links[n + 1], {0, TILE_ANCHOR}, {0, -halfLink});
    }
    matrixChainsBodies.push_back(std::move(links));
    matrixGlassesBodies.push_back(std::move(tiles));
}

PhysicalWorld::Body* PhysicalWorld::createBody(int x, int y, int width, int height, double density, bool sensor) {
    platform::physics::BodyDef def;
    def.position = {px2M(x), px2M(y)};
    def.bullet = true;
    def.linearDamping = 0.1;
    def.angularDamping = 0.1;
    platform::physics::Material material;
    material.density = density;
    material.friction = 0.1;
    material.restitution = 1;
    material.sensor = sensor;
    // The box is given by half its width and height, hence the divisions.
    def.shapes.push_back(platform::physics::Shape::box(px2M(width) / 2, px2M(height) / 2, material));
    return world_->createBody(def);
}

PhysicalWorld::Joint* PhysicalWorld::createRevoluteJoint(Body* body1, Body* body2, Vec2 anchor1, Vec2 anchor2) {
    return world_->createRevoluteJoint(body1, body2, {px2M(anchor1.x), px2M(anchor1.y)},
                                       {px2M(anchor2.x), px2M(anchor2.y)});
}

void PhysicalWorld::updateWorld() {
    if (!world_) return;
    // Each frame advances by timeStep without measuring the time since the last one, so the
    // swing's speed follows the frame rate.
    world_->step(timeStep, iterations);
    world_->syncClips();
}

void PhysicalWorld::doWind() {
    for (auto& chain : matrixGlassesBodies) {
        if (chain.size() < static_cast<size_t>(TILES_PER_CHAIN) || !chain.back()) continue;
        // The push goes to the lowest tile alone and the joints pass it up the chain. Each chain
        // draws its own strength.
        chain.back()->applyForceToCentre({GUST_FORCE + randInt(0, GUST_SPREAD), 0});
    }
}

void PhysicalWorld::onWindTimerTick() {
    if (!windTimer_) return;
    doWind();
    windTimer_->reset();
    // Later gusts are drawn from a longer range than the first: 8 to 14 seconds instead of 4 to 9.
    windTimer_->setDelay(1000.0 * randInt(8, 15));
    windTimer_->start();
}

}  // namespace puzzleAdventure::minigames::numbers
