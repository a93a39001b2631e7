#pragma once
// The impact bubbles: where the magnet or the coin hits the terrain hard, a few bubbles rise
// from the spot and fade slowly. A pool of 100, silent.

#include "puzzleAdventure/minigames/aquarium/particles/BaseParticle.h"
#include "puzzleAdventure/minigames/aquarium/particles/BaseParticleEffect.h"

namespace puzzleAdventure::minigames::aquarium::particles {

class BubbleParticle : public BaseParticle {
public:
    static constexpr double X_RANDOM_STEP_MIN = 5, X_RANDOM_STEP_MAX = 10;
    static constexpr double Y_RANDOM_STEP_MIN = 5, Y_RANDOM_STEP_MAX = 10;
    static constexpr double X_SPEED = 1;
    static constexpr double Y_RANDOM_SPEED_MIN = 1, Y_RANDOM_SPEED_MAX = 3;
    static constexpr double SCALE_RANDOM_MIN = 0.4, SCALE_RANDOM_MAX = 0.75;
    static constexpr double SCALE_STEP = 0.01;
    static constexpr double ALPHA_STEP = -0.002;

    BubbleParticle();
    explicit BubbleParticle(std::shared_ptr<platform::DisplayObject> content);

    void initParticle(double x, double y) override;
    void updateParticle() override;
    bool isDead() const override { return alpha() <= 0; }
};

class BubblesParticleEffect : public BaseParticleEffect {
public:
    static constexpr unsigned NUM_PARTICLES_IN_CACHE = 100;

    BubblesParticleEffect(std::shared_ptr<platform::DisplayObjectContainer> container,
                          ParticleCache::Maker makeParticle = nullptr);
    ~BubblesParticleEffect() override;

protected:
    std::unique_ptr<ParticleCache> createParticles() override;

private:
    ParticleCache::Maker makeParticle_;
};

}  // namespace puzzleAdventure::minigames::aquarium::particles
