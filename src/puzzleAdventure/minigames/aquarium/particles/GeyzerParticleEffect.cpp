/*
 * Feeds one shared pool of jet bubbles from any number of timed emitters. Each timer tick starts a
 * single bubble through the four-argument addEffect, and the timer's completion removes its
 * emitter from the running list. Clearing stops the emitters before it returns the live bubbles,
 * so that no later tick refills the effect.
 */
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticleEffect.h"

#include <cmath>

#include "platform/time/Timer.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticle.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/core/ArgumentError.h"

namespace puzzleAdventure::minigames::aquarium::particles {

GeyzerParticleEffect::GeyzerParticleEffect(std::shared_ptr<platform::DisplayObjectContainer> container,
                                           MinigameServices* services, ParticleCache::Maker makeParticle)
    : BaseParticleEffect(std::move(container), services, SOUND), makeParticle_(std::move(makeParticle)) {
    fillPool();
}

// The base destructor would run only the base version of this call, so the emitters are stopped
// here while they still exist.
GeyzerParticleEffect::~GeyzerParticleEffect() { removeAllEffects(); }

std::unique_ptr<ParticleCache> GeyzerParticleEffect::createParticles() {
    ParticleCache::Maker make = makeParticle_;
    if (!make) make = [] { return std::make_unique<GeyzerParticle>(); };
    return std::make_unique<ParticleCache>(make, NUM_PARTICLES_IN_CACHE);
}

void GeyzerParticleEffect::addEffect(double, double, unsigned) {
    throw sdk::core::ArgumentError("Has not direct param!");
}

void GeyzerParticleEffect::addEffect(double x, double y, unsigned count, double direction) {
    // Checked before any bubble starts: 1 and -1 pass, while 0, 1.5 and NaN throw.
    if (!std::isfinite(direction) || direction == 0 || std::trunc(direction) != direction)
        throw sdk::core::ArgumentError("Has not direct param!");
    const bool wasEmpty = particles().empty();
    // Bubbles without a picture are started too. When the pool is empty the start is simply lost,
    // not queued for later.
    for (unsigned i = 0; i < count; ++i) startOne(x, y, static_cast<int>(direction), true, false);
    if (wasEmpty && !particles().empty()) startUpdate();
}

void GeyzerParticleEffect::addEmitter(double x, double y, int direction, double delay, unsigned repeatCount) {
    // Frees emitters that finished earlier and were kept until now.
    retired_.clear();
    auto emitter = std::make_unique<Emitter>();
    emitter->timer = std::make_shared<tools::GameTimer>(delay, repeatCount);
    emitter->data = {x, y, direction};
    // Stays valid after the move into emitters_, because only the owning pointer moves and the
    // emitter itself stays put on the heap.
    Emitter* raw = emitter.get();
    emitter->tick = emitter->timer->listen(platform::TimerEvent::TIMER, *this, [this, raw](platform::Event&) {
        addEffect(raw->data.x, raw->data.y, 1, raw->data.direct);
    });
    emitter->done = emitter->timer->listen(platform::TimerEvent::TIMER_COMPLETE, *this,
                                           [this, raw](platform::Event&) { dropEmitter(raw->timer.get()); });
    emitter->timer->start();
    emitters_.push_back(std::move(emitter));
}

void GeyzerParticleEffect::dropEmitter(const tools::GameTimer* timer) {
    for (auto it = emitters_.begin(); it != emitters_.end(); ++it) {
        if ((*it)->timer.get() != timer) continue;
        (*it)->timer->stop();
        (*it)->tick.reset();
        (*it)->done.reset();
        // The timer is still sending its completion: it goes with the next emitter or clearing.
        retired_.push_back(std::move(*it));
        // The erase invalidates the iterator, so the loop has to end here.
        emitters_.erase(it);
        return;
    }
}

void GeyzerParticleEffect::removeAllEffects() {
    for (auto& e : emitters_) {
        e->timer->stop();
        e->tick.reset();
        e->done.reset();
    }
    emitters_.clear();
    BaseParticleEffect::removeAllEffects();
}

}  // namespace puzzleAdventure::minigames::aquarium::particles
