/*
 * Runs the life of a particle effect: setup, ticking, pausing and release. init builds the
 * container and the particles but leaves the effect paused; setPause(NO_PAUSE) connects the tick,
 * and each tick reaches the subclass through update. The pause kind is the state that setPause,
 * the game's pause event and onTick all share. Every way out ends in dispose, which runs once and
 * drops listeners, timer, tween and clips.
 */
#include "puzzleAdventure/tools/effects/particles/ParticleEffectBase.h"

#include <stdexcept>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/time/TimeSource.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SettingsMgr.h"

namespace puzzleAdventure::tools::effects::particles {

ParticleEffectBase::ParticleEffectBase() = default;

// The call is qualified because the subclass part is already gone here; a subclass must release
// its own resources in its own destructor.
ParticleEffectBase::~ParticleEffectBase() {
    // An owner that drops an effect without destroying it leaves no timer or tween behind.
    if (inited_ && !disposed_) ParticleEffectBase::dispose();
}

void ParticleEffectBase::init(const std::shared_ptr<platform::DisplayObjectContainer>& parent, unsigned count,
                              double maxScale, std::optional<platform::Rectangle> area,
                              std::shared_ptr<platform::DisplayObject> mask, std::optional<platform::Point> maskPos,
                              unsigned updateKind, double timerDelay) {
    destroying_ = false;
    disposed_ = false;
    inited_ = true;
    pauseType_ = LOCAL_PAUSE_TYPE;
    parent_ = parent;
    container_ = std::make_shared<platform::Sprite>();
    container_->setName("particles");
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    if (parent) parent->addChild(container_);
    particles_.clear();
    particlesNumber_ = 0;
    // Without an area the effect covers the whole game window.
    area_ = area.value_or(platform::Rectangle{0, 0, Constants::WINDOW_WIDTH, Constants::WINDOW_HEIGHT});
    if (mask) {
        // The mask stands at the area's top left corner unless the caller gives a place.
        const platform::Point at = maskPos.value_or(platform::Point{area_.x, area_.y});
        mask->setPosition(at.x, at.y);
        mask_ = std::move(mask);
        container_->setMask(mask_);
    }
    maxScale_ = maxScale;
    // The game's pause only takes over a running effect, and its end only lifts the pause it set
    // itself. An effect under LOCAL_PAUSE_TYPE therefore stays frozen when the game resumes.
    gamePause_ =
        sdk::managers::GlobalEventMgr::GetInstance().listen(GameTimer::PAUSE_EVENT, *this, [this](platform::Event& e) {
            auto* trans = e.as<sdk::events::EventTrans>();
            if (!trans) return;
            const bool paused = trans->data().truthy();
            if (paused && pauseType_ == NO_PAUSE) setPause(GLOBAL_PAUSE_TYPE);
            else if (!paused && pauseType_ == GLOBAL_PAUSE_TYPE) setPause(NO_PAUSE);
        });
    updateKind_ = updateKind;
    const double rate = sdk::managers::SettingsMgr::GetInstance().frameRate();
    // For frame updates this is the length of a frame, 40 ms at 25 frames a second; a rate of zero
    // or less falls back to GAME_FPS, which avoids dividing by zero.
    updateDelay_ = updateKind == UPDATE_ON_TIMER ? timerDelay : 1000 / (rate > 0 ? rate : Constants::GAME_FPS);
    if (count > MAX_PARTICLES) {
        LogError("A particle effect asks for " + std::to_string(count) + " particles; " +
                 std::to_string(MAX_PARTICLES) + " are made.");
        count = MAX_PARTICLES;
    }
    // Comes after area_, maxScale_ and container_ are set, because initParticle in the subclasses
    // reads the first two and addParticle fills the third.
    createParticles(count);
    lastUpdateTime = platform::nowMs();
    if (updateKind == UPDATE_ON_TIMER) {
        timer_ = std::make_shared<GameTimer>(timerDelay);
        timer_->start();
    }
    // Frozen from the start: the source is heard once the owner sets NO_PAUSE.
}

void ParticleEffectBase::createParticles(unsigned count) {
    for (unsigned i = 0; i < count; ++i) addParticle(getParticleContent());
}

std::shared_ptr<platform::DisplayObject> ParticleEffectBase::getParticleContent() {
    throw std::logic_error(classTag() + "::gatParticleContent, Method is abstract");
}

void ParticleEffectBase::addParticle(std::shared_ptr<platform::DisplayObject> clip) {
    if (!clip) throw std::invalid_argument("Wrong particleData: no clip");
    // Keeps a reference for addChild, as the next line moves the clip into its record.
    auto shown = clip;
    particles_.push_back(newParticle(std::move(clip)));
    ++particlesNumber_;
    // The record must already be in particles_, since initParticle finds it by index. The clip is
    // added to the container only afterwards, so it is never shown at its unset position.
    initParticle(particles_.size() - 1);
    if (container_) container_->addChild(shown);
}

void ParticleEffectBase::addParticle(const std::string& symbol) { addParticle(createSymbol(symbol, "")); }

std::shared_ptr<platform::DisplayObject> ParticleEffectBase::createSymbol(const std::string& symbol,
                                                                          const std::string& library) {
    auto& libs = sdk::managers::LibraryMgr::GetInstance();
    auto definition = libs.GetDefinitionFromLibrary(symbol, library);
    if (!definition && !library.empty()) definition = libs.GetDefinitionFromLibrary(symbol);
    auto clip = definition ? definition.create() : nullptr;
    // Covers both an unknown symbol and a failed creation, so callers can use the returned clip
    // without a null check.
    if (!clip)
        throw std::runtime_error("The particle symbol \"" + symbol + "\" is in no loaded package" +
                                 (library.empty() ? "" : " (looked for in \"" + library + "\")"));
    return clip;
}

// Each kind other than NO_PAUSE freezes the effect, and the kind decides who may lift it: moving
// from LOCAL_PAUSE_TYPE to GLOBAL_PAUSE_TYPE lets the game's next resume event start the effect.
// pauseType_ changes last, so the pause and unpause hooks still see the old kind.
void ParticleEffectBase::setPause(unsigned kind) {
    if (kind == pauseType_ || disposed_) return;
    if (kind == NO_PAUSE) unpause();
    else pause();
    pauseType_ = kind;
}

void ParticleEffectBase::pause() { detach(); }

void ParticleEffectBase::unpause() {
    // Restarts the time mark so that the paused span does not count as time since the last update.
    lastUpdateTime = platform::nowMs();
    attach();
}

void ParticleEffectBase::attach() {
    // A second listener would run update twice per tick.
    if (tick_.connected()) return;
    if (updateKind_ == UPDATE_ON_TIMER) {
        if (timer_) tick_ = timer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onTick(); });
    } else if (container_) {
        tick_ = container_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onTick(); });
    }
}

// Drops only the listener; timer_ itself is not stopped here.
void ParticleEffectBase::detach() { tick_.reset(); }

void ParticleEffectBase::onTick() {
    // parentAlive comes first because it may dispose the effect, after which update must not run.
    if (!parentAlive() || pauseType_ != NO_PAUSE) return;
    update();
}

bool ParticleEffectBase::parentAlive() {
    if (disposed_) return false;
    if (!parent_.expired()) return true;
    // The call is virtual, so a subclass releases its own parts too.
    dispose();
    return false;
}

// The callback runs before dispose and can still reach the container and particles. Updates go on
// during a fade. A call with 0 ms is accepted even then: it disposes at once, and the callback of
// the running fade is not called.
void ParticleEffectBase::destroy(double fadeMs, std::function<void()> callback) {
    if (disposed_) return;
    if (fadeMs <= 0) {
        if (callback) callback();
        dispose();
        return;
    }
    if (destroying_) return;
    destroying_ = true;
    // The tween may outlive the effect, so its end handler checks this watch before it touches any
    // member.
    auto alive = lifetime().watch();
    PropertyChanger::getInstance().startAnimation(container_, {"alpha"}, {0}, fadeMs, 0,
                                                  [this, alive, callback = std::move(callback)] {
                                                      if (alive.expired() || disposed_) return;
                                                      // The room closed meanwhile: nothing of it is touched.
                                                      if (!parentAlive()) return;
                                                      if (callback) callback();
                                                      dispose();
                                                  });
}

void ParticleEffectBase::dispose() {
    if (disposed_) return;
    // Set before the release starts, so a nested call returns at once.
    disposed_ = true;
    if (container_) PropertyChanger::getInstance().stopAnimation(container_);
    gamePause_.reset();
    // Removes the container only if it still sits in this parent; an owner may have moved it.
    if (auto parent = parent_.lock(); parent && container_ && container_->parent() == parent.get())
        parent->removeChild(container_.get());
    parent_.reset();
    tick_.reset();
    if (container_) container_->setMask(nullptr);
    container_.reset();
    mask_.reset();
    if (timer_) timer_->Destroy();
    timer_.reset();
    for (auto& particle : particles_) particle->destroy();
    particles_.clear();
    particlesNumber_ = 0;
    area_ = {};
}

void ParticleEffectBase::hide() {
    if (container_) container_->setVisible(false);
}

void ParticleEffectBase::show() {
    if (container_) container_->setVisible(true);
}

bool ParticleEffectBase::visible() const { return container_ && container_->visible(); }

void ParticleEffectBase::setOnTop() {
    auto parent = parent_.lock();
    if (!parent || !container_ || container_->parent() != parent.get()) return;
    // The last index is drawn on top. The check above proves that the parent has at least this
    // child, so the index is not negative.
    parent->setChildIndex(container_.get(), parent->numChildren() - 1);
}

}  // namespace puzzleAdventure::tools::effects::particles
