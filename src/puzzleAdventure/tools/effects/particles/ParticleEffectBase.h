#pragma once
// The base of the particle effects (leaves, snow, sparks, stars): one container of
// particle clips inside a parent the owner gives, an update source (the frame tick or
// a game timer), a pause kind that decides whether updates run and how the effect
// follows the game's pause, and a destroy with an optional fade-out.
//
//   auto stars = std::make_shared<Stars>();
//   stars->init(itemClip, 30, 1, area);        // frozen: LOCAL_PAUSE_TYPE
//   stars->setPause(ParticleEffectBase::NO_PAUSE);
//   stars->destroy(300, [] { ... });           // fades, then disposes
//
// The effect holds its parent weakly: once the parent's clip is gone (its room closed)
// the next tick, timer event or fade end disposes the effect, so nothing runs on a dead clip.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/tools/effects/particles/Particle.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools {
class GameTimer;
}

namespace puzzleAdventure::tools::effects::particles {

class ParticleEffectBase : public sdk::core::BaseObject {
public:
    static constexpr double TIME_BASE = 100;
    static constexpr const char* PARTICLES_LIBRARY_NAME = "particles";
    static constexpr const char* PARTICLES_LIBRARY_NAME_BW = "effects";
    static constexpr unsigned NO_PAUSE = 0;
    static constexpr unsigned GLOBAL_PAUSE_TYPE = 1;
    static constexpr unsigned LOCAL_PAUSE_TYPE = 2;
    static constexpr unsigned ON_CREATION_PAUSE_TYPE = 3;
    static constexpr unsigned UPDATE_ON_ENTERFRAME = 0;
    static constexpr unsigned UPDATE_ON_TIMER = 1;
    static constexpr double DEFAULT_UPDATE_TIMER_DELAY = 40;
    /// Bound on the particles of one effect; content asks for the count.
    static constexpr unsigned MAX_PARTICLES = 500;

    ParticleEffectBase();
    ~ParticleEffectBase() override;

    /// Sets the effect up in `parent` and creates `count` particles; the effect starts frozen.
    virtual void init(const std::shared_ptr<platform::DisplayObjectContainer>& parent, unsigned count,
                      double maxScale = 1, std::optional<platform::Rectangle> area = std::nullopt,
                      std::shared_ptr<platform::DisplayObject> mask = nullptr,
                      std::optional<platform::Point> maskPos = std::nullopt, unsigned updateKind = UPDATE_ON_ENTERFRAME,
                      double timerDelay = DEFAULT_UPDATE_TIMER_DELAY);
    virtual double getUpdateTimerDelay() const { return DEFAULT_UPDATE_TIMER_DELAY; }
    virtual void createParticles(unsigned count);
    /// Throws std::logic_error in the base: a subclass supplies its particle picture.
    virtual std::shared_ptr<platform::DisplayObject> getParticleContent();
    /// Wraps the clip in a new particle record, sets its start values, then shows it.
    void addParticle(std::shared_ptr<platform::DisplayObject> clip);
    /// The symbol looked up in every loaded package; throws std::runtime_error when none defines it.
    void addParticle(const std::string& symbol);
    virtual void initParticle(std::size_t index) { (void)index; }

    void setPause(unsigned kind);
    unsigned pauseType() const { return pauseType_; }
    virtual void update() {}

    /// With 0 ms the callback runs and the effect is disposed at once; otherwise the
    /// container fades out first (a second fading destroy is ignored).
    void destroy(double fadeMs = 0, std::function<void()> callback = nullptr);
    /// Releases everything; the effect is not used again.
    virtual void dispose();
    bool disposed() const { return disposed_; }

    const std::string& particleName() const { return particleName_; }
    void setParticleName(std::string name) { particleName_ = std::move(name); }
    double updateDelay() const { return updateDelay_; }
    void hide();
    void show();
    bool visible() const;
    void setOnTop();

    const std::shared_ptr<platform::Sprite>& container() const { return container_; }
    const std::vector<std::unique_ptr<Particle>>& particles() const { return particles_; }
    unsigned particlesNumber() const { return particlesNumber_; }
    const platform::Rectangle& area() const { return area_; }
    double maxScale() const { return maxScale_; }

protected:
    /// The record class of the effect's particles.
    virtual std::unique_ptr<Particle> newParticle(std::shared_ptr<platform::DisplayObject> clip) {
        return std::make_unique<Particle>(std::move(clip));
    }
    virtual void pause();
    virtual void unpause();
    /// The symbol from the named package, or from any loaded one when it has none.
    static std::shared_ptr<platform::DisplayObject> createSymbol(const std::string& symbol, const std::string& library);
    /// False (and the effect disposed) once the parent clip is gone.
    bool parentAlive();

    std::vector<std::unique_ptr<Particle>> particles_;
    unsigned particlesNumber_ = 0;
    platform::Rectangle area_;
    double maxScale_ = 1;
    double lastUpdateTime = 0;
    std::string particleName_;

private:
    void onTick();
    void attach();
    void detach();

    std::weak_ptr<platform::DisplayObjectContainer> parent_;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::DisplayObject> mask_;
    unsigned pauseType_ = LOCAL_PAUSE_TYPE;
    unsigned updateKind_ = UPDATE_ON_ENTERFRAME;
    double updateDelay_ = DEFAULT_UPDATE_TIMER_DELAY;
    std::shared_ptr<GameTimer> timer_;
    platform::ListenerHandle tick_;
    platform::ListenerHandle gamePause_;
    bool destroying_ = false;
    bool disposed_ = false;
    bool inited_ = false;
};

}  // namespace puzzleAdventure::tools::effects::particles
