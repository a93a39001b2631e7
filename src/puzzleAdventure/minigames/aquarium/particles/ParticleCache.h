#pragma once
// A fixed pool of particles of one kind, filled at construction and never grown: the most
// recently returned particle comes out first.

#include <functional>
#include <memory>
#include <vector>

#include "puzzleAdventure/minigames/aquarium/particles/BaseParticle.h"

namespace puzzleAdventure::minigames::aquarium::particles {

class ParticleCache {
public:
    using Maker = std::function<std::unique_ptr<BaseParticle>()>;

    explicit ParticleCache(const Maker& makeParticle, unsigned count = 10);
    ~ParticleCache();

    /// The last particle put back, or none when the pool is empty. The pool keeps owning it.
    BaseParticle* getParticle();
    void realeseParticle(BaseParticle* particle);
    /// Destroys every particle (pooled or handed out) and empties the pool.
    void destroy();

    size_t idle() const { return idle_.size(); }
    size_t size() const { return all_.size(); }

private:
    std::vector<std::unique_ptr<BaseParticle>> all_;
    std::vector<BaseParticle*> idle_;
};

}  // namespace puzzleAdventure::minigames::aquarium::particles
