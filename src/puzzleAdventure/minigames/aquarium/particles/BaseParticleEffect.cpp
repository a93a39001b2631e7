/*
 * Takes a particle through its whole round: out of the pool, started, shown in the container,
 * moved each frame, then taken out and returned once dead. The live list only borrows its
 * pointers, since the pool owns the particles, so the list has to be emptied before the pool goes.
 * The frame handler is connected when the first particle starts and disconnects itself when the
 * last one is gone. Nothing can start until a kind has called fillPool.
 */
#include "puzzleAdventure/minigames/aquarium/particles/BaseParticleEffect.h"

#include <stdexcept>

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticle.h"

namespace puzzleAdventure::minigames::aquarium::particles {

BaseParticleEffect::BaseParticleEffect(std::shared_ptr<platform::DisplayObjectContainer> container,
                                       MinigameServices* services, std::string soundId)
    : container_(std::move(container)), services_(services), soundId_(std::move(soundId)) {}

BaseParticleEffect::~BaseParticleEffect() { destroy(); }

std::unique_ptr<ParticleCache> BaseParticleEffect::createParticles() { throw std::logic_error("Abstract Method!!!"); }

void BaseParticleEffect::fillPool() {
    // A virtual call made in this class's own constructor would reach the throwing base version,
    // so kinds call this from theirs.
    cache_ = createParticles();
    // Room for the whole pool at once, so adding a live particle does not regrow the list.
    if (cache_) particles_.reserve(cache_->size());
}

bool BaseParticleEffect::startOne(double x, double y, int direction, bool withDirection, bool needsPicture) {
    if (!cache_) return false;
    BaseParticle* p = cache_->getParticle();
    if (!p) return false;
    if (needsPicture && !p->content()) {
        cache_->realeseParticle(p);
        return false;
    }
    // The direction has to be set before initParticle, which derives the jet's speed and slowing
    // from it.
    if (withDirection)
        if (auto* jet = dynamic_cast<GeyzerParticle*>(p)) jet->direct = direction;
    p->initParticle(x, y);
    if (p->content() && container_) container_->addChild(p->content());
    particles_.push_back(p);
    return true;
}

void BaseParticleEffect::addEffect(double x, double y, unsigned count) {
    const bool wasEmpty = particles_.empty();
    for (unsigned i = 0; i < count; ++i) startOne(x, y, 0, false, true);
    if (wasEmpty && !particles_.empty()) startUpdate();
}

void BaseParticleEffect::startUpdate() {
    if (tick_.connected() || !container_) return;
    tick_ = container_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { update(); });
}

void BaseParticleEffect::stopUpdate() { tick_.reset(); }

void BaseParticleEffect::update() {
    // Compacts in place: with A, a dead B and C, C moves to slot 1 and the list is cut to 2. Death
    // is tested before the move, so a particle that fades out in this frame is removed in the
    // next.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        BaseParticle* p = particles_[i];
        if (p->isDead()) {
            if (p->content() && container_) container_->removeChild(p->content().get());
            cache_->realeseParticle(p);
            continue;
        }
        p->updateParticle();
        if (!soundId_.empty() && services_ && !sound_.playing()) sound_.play(*services_, soundId_);
        particles_[kept++] = p;
    }
    particles_.resize(kept);
    // A sound still playing is not cut off here; destroy releases it.
    if (particles_.empty()) stopUpdate();
}

void BaseParticleEffect::removeAllEffects() {
    stopUpdate();
    for (BaseParticle* p : particles_) {
        if (p->content() && container_) container_->removeChild(p->content().get());
        if (cache_) cache_->realeseParticle(p);
    }
    particles_.clear();
}

void BaseParticleEffect::destroy() {
    removeAllEffects();
    sound_.release();
    if (cache_) cache_->destroy();
    cache_.reset();
    container_.reset();
    services_ = nullptr;
}

}  // namespace puzzleAdventure::minigames::aquarium::particles
