#pragma once
// Falling leaves over a location's picture: each leaf falls and drifts across the
// area, and one that leaves it waits frozen outside for 10 to 40 updates before it
// re-enters from the left, the right or above.

#include <string>
#include <vector>

#include "puzzleAdventure/tools/effects/particles/ParticleEffectBase.h"

namespace puzzleAdventure::tools::effects::particles {

class Leafs : public ParticleEffectBase {
public:
    static constexpr const char* LEAF_NAME = "mc_leaf";
    static constexpr unsigned DEFAULT_LEAFS_NUMBER = 10;
    static constexpr const char* DEFAULT_TYPE_LEAFS = "1,2,3,4";
    static constexpr double SCALES[4] = {1, 0.85, 0.7, 0.55};
    static constexpr double STEPS[4] = {2, 1.5, 1, 0.5};
    static constexpr double SPEED = 8;
    static constexpr double MIN_X_SPEED = 5;
    static constexpr double SPEED_RANGE = 5;
    static constexpr double MIN_WAIT_TIME = 10;
    static constexpr double WAIT_TIME_RANGE = 30;

    /// The types text is accepted and not used: every leaf shows a random frame.
    explicit Leafs(std::string types = DEFAULT_TYPE_LEAFS);
    ~Leafs() override;

    std::shared_ptr<platform::DisplayObject> getParticleContent() override;
    void initParticle(std::size_t index) override;
    void update() override;
    void dispose() override;

protected:
    std::unique_ptr<Particle> newParticle(std::shared_ptr<platform::DisplayObject> clip) override {
        return std::make_unique<Leaf>(std::move(clip));
    }
    void pause() override;
    void unpause() override;

private:
    void placeForReentry(Leaf& leaf);
    bool outOfArea(const Leaf& leaf) const;
    static void setLeafPlaying(Leaf& leaf, bool playing);

    std::string types_;
    bool listed_ = false;
};

}  // namespace puzzleAdventure::tools::effects::particles
