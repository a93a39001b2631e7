/*
 * Drives one water jet with three timers: a single start delay, a cycle and a burst. startGeyzer
 * restarts burst and cycle together, and the end of the cycle calls it again, so the jet repeats
 * until destroy stops the timers. The push area and nozzle are measured once, in the room's
 * coordinates, and each push compares them with body positions converted to pixels. The controller
 * is a plain pointer, so destroy has to run before the controller goes away.
 */
#include "puzzleAdventure/minigames/Geyzer.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticle.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticleEffect.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/managers/AnimationMgr.h"

namespace puzzleAdventure::minigames {

using aquarium::particles::GeyzerParticle;

Geyzer::Geyzer() = default;
// destroy can run a second time here without harm, as it tests the timers and the shell before
// using them.
Geyzer::~Geyzer() { destroy(); }

void Geyzer::init(aquarium::GeyzerController& controller, std::shared_ptr<platform::DisplayObject> geyser,
                  std::shared_ptr<platform::MovieClip> shell, double startDelay) {
    controller_ = &controller;
    geyser_ = std::move(geyser);
    shell_ = std::move(shell);
    count_ = 0;
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(geyser_.get());
    auto room = controller.room();
    std::shared_ptr<platform::DisplayObject> point, rect;
    if (clip) {
        // The left nozzle is preferred if a clip has both. direct_ follows the side looked up last
        // and later gives the push its sign.
        point = clip->getChildByName(NAME_POINT_LEFT);
        direct_ = GeyzerParticle::LEFT_DIRECT;
        if (!point) {
            point = clip->getChildByName(NAME_POINT_RIGHT);
            direct_ = GeyzerParticle::RIGHT_DIRECT;
        }
        rect = clip->getChildByName(NAME_RECTANGLE);
    }
    if (!clip || !point || !rect || !room) {
        LogError("A geyser of the aquarium has no push area or no nozzle; it stays still.");
        if (shell_) shell_->gotoAndStop(1);
        return;
    }
    area_ = rect->getBounds(room.get());
    // The nozzle's position is local to the clip, so it is taken to global coordinates first and
    // then into the room's.
    nozzle_ = room->globalToLocal(clip->localToGlobal({point->x(), point->y()}));
    geyser_->setVisible(false);
    if (shell_) shell_->gotoAndStop(1);
    // Set once clip, nozzle, area and room are all there; until then start and startGeyzer do
    // nothing.
    ready_ = true;

    startTimer_ = std::make_shared<tools::GameTimer>(startDelay, 1);
    startTick_ = startTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { start(); });
    cycleTimer_ = std::make_shared<tools::GameTimer>(GEYZER_TIME_DELAY, CYCLE_TICKS);
    cycleDone_ =
        cycleTimer_->listen(platform::TimerEvent::TIMER_COMPLETE, *this, [this](platform::Event&) { startGeyzer(); });
    burstTimer_ = std::make_shared<tools::GameTimer>(GEYZER_POWER_TIME, BURST_TICKS);
    burstTick_ = burstTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onBurstTick(); });
    burstDone_ =
        burstTimer_->listen(platform::TimerEvent::TIMER_COMPLETE, *this, [this](platform::Event&) { onBurstEnd(); });
    startTimer_->start();
}

void Geyzer::start() {
    if (!ready_) return;
    startGeyzer();
}

void Geyzer::startGeyzer() {
    if (!ready_ || !controller_) return;
    // The bubbles are optional: without an emitter the jet still pushes.
    if (auto* effect = controller_->geyzerEmitter())
        effect->addEmitter(nozzle_.x, nozzle_.y, direct_, GEYZER_POWER_TIME, BURST_TICKS);
    if (shell_) sdk::managers::AnimationMgr::GetInstance().Play(shell_, platform::record({{"frames", "1..15"}}));
    burstTimer_->stop();
    burstTimer_->reset();
    burstTimer_->start();
    // The cycle counts from the start of the eruption, not its end: 20 × 100 ms of burst lie
    // inside the 10 × 1000 ms, leaving 8 s of rest.
    cycleTimer_->stop();
    cycleTimer_->reset();
    cycleTimer_->start();
}

bool Geyzer::inside(platform::Point p) const {
    return p.x >= area_.x && p.x < area_.x + area_.width && p.y >= area_.y && p.y < area_.y + area_.height;
}

void Geyzer::push(double force) {
    if (!controller_) return;
    for (PushedBody* body : {controller_->coin(), controller_->magnet()}) {
        if (!body) continue;
        const platform::Point at = body->position();
        // A body at x = 4 m is tested at pixel 120. The force goes against direct_: with direct_
        // 1, a force of 100 is applied as −100.
        if (inside({at.x * PIXELS_PER_METRE, at.y * PIXELS_PER_METRE})) body->applyForce(-direct_ * force, 0);
    }
}

// count_ tells the first burst from later ones and does not grow with the ticks: 100 − 20 × 0 =
// 100, then 100 − 20 × 1 = 80.
void Geyzer::onBurstTick() { push(POWER_VALUE - 20.0 * count_); }

void Geyzer::onBurstEnd() {
    burstTimer_->stop();
    count_ = 0;
    push(POWER_VALUE);
    // Stays at 1 through the following bursts; init starts it from 0 again.
    count_ = 1;
}

void Geyzer::destroy() {
    // Listeners go before the timers stop, so no tick can reach a jet being taken apart.
    startTick_.reset();
    cycleDone_.reset();
    burstTick_.reset();
    burstDone_.reset();
    for (auto* timer : {startTimer_.get(), cycleTimer_.get(), burstTimer_.get()})
        if (timer) timer->stop();
    if (shell_ && sdk::managers::AnimationMgr::IsAnimation(*shell_))
        sdk::managers::AnimationMgr::GetInstance().Stop(shell_);
    ready_ = false;
    controller_ = nullptr;
    geyser_.reset();
    shell_.reset();
}

}  // namespace puzzleAdventure::minigames
