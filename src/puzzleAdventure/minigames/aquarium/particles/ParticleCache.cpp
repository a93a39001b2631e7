/*
 * Owns all its particles in one list and hands out raw pointers from a second, used as a stack. A
 * particle comes out with the values of its last life, so the user has to initialise it again.
 */
#include "puzzleAdventure/minigames/aquarium/particles/ParticleCache.h"

namespace puzzleAdventure::minigames::aquarium::particles {

ParticleCache::ParticleCache(const Maker& makeParticle, unsigned count) {
    all_.reserve(count);
    idle_.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        all_.push_back(makeParticle());
        idle_.push_back(all_.back().get());
    }
}

ParticleCache::~ParticleCache() = default;

BaseParticle* ParticleCache::getParticle() {
    if (idle_.empty()) return nullptr;
    BaseParticle* p = idle_.back();
    idle_.pop_back();
    return p;
}

void ParticleCache::realeseParticle(BaseParticle* particle) {
    // Only its own particles, each once: the capacity reserved at construction is never passed.
    if (!particle || idle_.size() >= all_.size()) return;
    // A second return of the same particle is ignored; otherwise two users could be given it at
    // once.
    for (BaseParticle* p : idle_)
        if (p == particle) return;
    idle_.push_back(particle);
}

void ParticleCache::destroy() {
    for (auto& p : all_) p->destroy();
    // Pointers handed out earlier dangle from here on. A later return is ignored, since both lists
    // have size 0.
    idle_.clear();
    all_.clear();
}

}  // namespace puzzleAdventure::minigames::aquarium::particles
