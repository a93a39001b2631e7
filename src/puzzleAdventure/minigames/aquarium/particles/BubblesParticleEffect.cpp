/*
 * Starts each bubble a little off the given point with a fixed sideways speed and a random upward
 * one, then grows and fades it by constant steps until its opacity reaches 0. The effect only
 * supplies the pool; starting, moving and returning the bubbles is the base class's work.
 */
#include "puzzleAdventure/minigames/aquarium/particles/BubblesParticleEffect.h"

#include "platform/display/DisplayObject.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticle.h"

namespace puzzleAdventure::minigames::aquarium::particles {

BubbleParticle::BubbleParticle() : BaseParticle(GeyzerParticle::makePicture()) {}

BubbleParticle::BubbleParticle(std::shared_ptr<platform::DisplayObject> content) : BaseParticle(std::move(content)) {}

void BubbleParticle::initParticle(double x, double y) {
    setScale(randomBetween(SCALE_RANDOM_MIN, SCALE_RANDOM_MAX));
    setAlpha(1);
    // Lands 5 to 10 pixels to either side, so the bubbles ring the point instead of covering it.
    setX(x + randomSign() * randomBetween(X_RANDOM_STEP_MIN, X_RANDOM_STEP_MAX));
    setY(y + randomSign() * randomBetween(Y_RANDOM_STEP_MIN, Y_RANDOM_STEP_MAX));
    vX = randomSign() * X_SPEED;
    vY = -randomBetween(Y_RANDOM_SPEED_MIN, Y_RANDOM_SPEED_MAX);
}

// At -0.002 a frame the fade takes about 500 frames, and the scale grows by about 5 meanwhile: a
// bubble started at 0.4 ends near 5.4.
void BubbleParticle::updateParticle() {
    setX(x() + vX);
    setY(y() + vY);
    setScale(scale() + SCALE_STEP);
    setAlpha(alpha() + ALPHA_STEP);
}

BubblesParticleEffect::BubblesParticleEffect(std::shared_ptr<platform::DisplayObjectContainer> container,
                                             ParticleCache::Maker makeParticle)
    : BaseParticleEffect(std::move(container), nullptr, ""), makeParticle_(std::move(makeParticle)) {
    // Has to wait for this constructor body: createParticles reads makeParticle_, which is set
    // only after the base is built.
    fillPool();
}

BubblesParticleEffect::~BubblesParticleEffect() = default;

std::unique_ptr<ParticleCache> BubblesParticleEffect::createParticles() {
    ParticleCache::Maker make = makeParticle_;
    if (!make) make = [] { return std::make_unique<BubbleParticle>(); };
    return std::make_unique<ParticleCache>(make, NUM_PARTICLES_IN_CACHE);
}

}  // namespace puzzleAdventure::minigames::aquarium::particles
