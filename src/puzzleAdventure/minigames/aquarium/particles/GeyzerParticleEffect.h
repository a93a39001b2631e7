#pragma once
// The jets' bubbles, shared by every geyser: a pool of 30 jet bubbles and the running emitters,
// each a game timer (held by the pause) that starts one bubble at its nozzle on every tick.

#include <memory>
#include <vector>

#include "puzzleAdventure/minigames/aquarium/particles/BaseParticleEffect.h"

namespace puzzleAdventure::tools {
class GameTimer;
}

namespace puzzleAdventure::minigames::aquarium::particles {

struct EmitterData {
    double x = 0, y = 0;
    int direct = 0;
};

class GeyzerParticleEffect : public BaseParticleEffect {
public:
    static constexpr unsigned NUM_PARTICLES_IN_CACHE = 30;
    static constexpr const char* SOUND = "SND576";

    /// `makeParticle` none: jet bubbles with the packages' picture.
    GeyzerParticleEffect(std::shared_ptr<platform::DisplayObjectContainer> container, MinigameServices* services,
                         ParticleCache::Maker makeParticle = nullptr);
    ~GeyzerParticleEffect() override;

    /// Throws sdk::core::ArgumentError "Has not direct param!" unless `direction` is a
    /// non-zero whole number.
    void addEffect(double x, double y, unsigned count, double direction);
    /// Jets need a direction: this form always throws.
    void addEffect(double x, double y, unsigned count = 5) override;
    /// One bubble every `delay` ms, `repeatCount` times.
    void addEmitter(double x, double y, int direction, double delay, unsigned repeatCount);
    void removeAllEffects() override;

    size_t emitters() const { return emitters_.size(); }

protected:
    std::unique_ptr<ParticleCache> createParticles() override;

private:
    struct Emitter {
        std::shared_ptr<tools::GameTimer> timer;
        EmitterData data;
        platform::ListenerHandle tick, done;
    };
    void dropEmitter(const tools::GameTimer* timer);

    ParticleCache::Maker makeParticle_;
    std::vector<std::unique_ptr<Emitter>> emitters_, retired_;
};

}  // namespace puzzleAdventure::minigames::aquarium::particles
