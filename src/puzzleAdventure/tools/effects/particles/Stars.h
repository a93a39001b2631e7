#pragma once
// Small stars that fade in and out while they rise inside a rectangle of a scene
// item, each reborn at a new random point when it has faded out.

#include "puzzleAdventure/tools/effects/particles/ParticleEffectBase.h"

namespace puzzleAdventure::tools::effects::particles {

class Stars : public ParticleEffectBase {
public:
    static constexpr const char* SPARK_NAME = "star_01";
    static constexpr double LIFE_TIME_MIN = 1400;
    static constexpr double LIFE_TIME_MAX = 2100;
    static constexpr double DY_PER_TIME_BASE_MIN = 3;
    static constexpr double DY_PER_TIME_BASE_MAX = 6;
    static constexpr double DIE_TIME_COEFF = 1.3;

    std::shared_ptr<platform::DisplayObject> getParticleContent() override;
    void initParticle(std::size_t index) override;
    void update() override;

protected:
    std::unique_ptr<Particle> newParticle(std::shared_ptr<platform::DisplayObject> clip) override {
        return std::make_unique<Star>(std::move(clip));
    }

private:
    void placeInArea(Star& star) const;
};

}  // namespace puzzleAdventure::tools::effects::particles
