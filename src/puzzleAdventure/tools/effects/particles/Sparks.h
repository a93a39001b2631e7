#pragma once
// Twinkling, turning sparks at fixed points of a scene item. Each spark is lit (its
// opacity rising past 1 and back) for 1.2 to 1.8 s and dark (sinking to -2 and back)
// for about twice that; an update that begins with none lit relights the darkest.
//
//   sparks->getPositionsFromString("77;-35;140;10");
//   sparks->init(itemClip, 0, 1, area, nullptr, std::nullopt, UPDATE_ON_TIMER, 20);

#include <string>
#include <vector>

#include "puzzleAdventure/tools/effects/particles/ParticleEffectBase.h"

namespace puzzleAdventure::tools::effects::particles {

class Sparks : public ParticleEffectBase {
public:
    static constexpr const char* SPARK_NAME = "star_03";
    static constexpr double LIFE_TIME = 1500;
    static constexpr double MIN_ALPHA = -2;
    /// Bound on the sparks one text may give.
    static constexpr std::size_t MAX_POSITIONS = 64;

    /// Pairs of ";"-joined numbers; a missing or empty value reads 0, so the list is never empty.
    void getPositionsFromString(const std::string& coords);
    const std::vector<platform::Point>& positions() const { return positions_; }

    /// The count is the number of positions; throws std::logic_error without them.
    void init(const std::shared_ptr<platform::DisplayObjectContainer>& parent, unsigned count, double maxScale = 1,
              std::optional<platform::Rectangle> area = std::nullopt,
              std::shared_ptr<platform::DisplayObject> mask = nullptr,
              std::optional<platform::Point> maskPos = std::nullopt, unsigned updateKind = UPDATE_ON_ENTERFRAME,
              double timerDelay = DEFAULT_UPDATE_TIMER_DELAY) override;
    std::shared_ptr<platform::DisplayObject> getParticleContent() override;
    void initParticle(std::size_t index) override;
    void update() override;

protected:
    std::unique_ptr<Particle> newParticle(std::shared_ptr<platform::DisplayObject> clip) override {
        return std::make_unique<Spark>(std::move(clip));
    }

private:
    static void fitScale(Star& spark);
    std::vector<platform::Point> positions_;
    bool positionsSet_ = false;
};

}  // namespace puzzleAdventure::tools::effects::particles
