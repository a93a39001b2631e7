#pragma once
// A particle effect over a fixed pool: `addEffect` starts pooled particles at a point inside the
// container, every frame moves the live ones and sends the dead back to the pool, and while any
// lives its sound plays, one play after the other, never two at once. Nothing is allocated
// after construction.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/aquarium/particles/ParticleCache.h"

namespace platform {
class DisplayObjectContainer;
}

namespace puzzleAdventure::minigames::aquarium::particles {

class BaseParticleEffect : public platform::Trackable {
public:
    /// `soundId` empty: the effect is silent. `services` may be none (no sound).
    BaseParticleEffect(std::shared_ptr<platform::DisplayObjectContainer> container, MinigameServices* services,
                       std::string soundId);
    virtual ~BaseParticleEffect();
    BaseParticleEffect(const BaseParticleEffect&) = delete;
    BaseParticleEffect& operator=(const BaseParticleEffect&) = delete;

    /// Starts up to `count` particles at (x, y); a particle without a picture is not started.
    virtual void addEffect(double x, double y, unsigned count = 5);
    /// Stops the frame update and puts every live particle back.
    virtual void removeAllEffects();
    /// `removeAllEffects()`, then the pool's particles drop their pictures.
    virtual void destroy();

    /// The frame update's work, which the effect's own frame handler runs.
    void update();

    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }
    ParticleCache* cache() const { return cache_.get(); }
    const std::vector<BaseParticle*>& particles() const { return particles_; }
    bool updating() const { return tick_.connected(); }
    bool soundPlaying() const { return sound_.playing(); }

protected:
    /// The pool; the base throws std::logic_error "Abstract Method!!!". Kinds call `fillPool()`
    /// from their constructor.
    virtual std::unique_ptr<ParticleCache> createParticles();
    void fillPool();
    /// Starts one pooled particle; false when the pool is empty or it could not start.
    bool startOne(double x, double y, int direction, bool withDirection, bool needsPicture);
    void startUpdate();
    void stopUpdate();

private:
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    MinigameServices* services_;
    std::string soundId_;
    std::unique_ptr<ParticleCache> cache_;
    std::vector<BaseParticle*> particles_;
    HeldSound sound_;
    platform::ListenerHandle tick_;
};

}  // namespace puzzleAdventure::minigames::aquarium::particles
