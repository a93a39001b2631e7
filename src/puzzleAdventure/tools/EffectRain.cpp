#include "puzzleAdventure/tools/EffectRain.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/Shape.h"
#include "platform/time/Random.h"
#include "platform/time/TimeSource.h"
#include "platform/time/Timer.h"
#include "sdk/core/SingleInstance.h"

namespace puzzleAdventure::tools {

namespace {
bool rainExists = false;
}

EffectRain& EffectRain::getInstance() { return sdk::core::SingleInstances::of<EffectRain>(); }

EffectRain::EffectRain() {
    if (rainExists)
        throw std::logic_error(
            "puzzleAdventure.tools::CEffectRain::CEffectRain, Singleton constructor can't be called more than once");
    rainExists = true;
}

EffectRain::~EffectRain() {
    if (clearCall_) platform::cancelCall(clearCall_);
    rainExists = false;
}

void EffectRain::startAnimation(const GroupEffectParams& params) {
    // A new start takes over: the old rain's clean-up is done now, not 100 ms later.
    if (clearCall_) {
        platform::cancelCall(clearCall_);
        clearCall_ = 0;
        clear();
    }
    spawnTick_.reset();
    spawning_.reset();
    container_ = params.name;
    if (!(params.whenShow > 0) || !params.name) return;  // 0 or less: no rain rather than a division by zero
    const double perSecond = std::min(params.whenShow, MAX_DROPS_PER_SECOND);
    spawning_ = std::make_unique<platform::Timer>(1000 / perSecond);
    spawnTick_ = spawning_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { spawn(); });
    spawning_->start();
    frame_ = params.name->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onFrame(); });
}

void EffectRain::spawn() {
    auto container = container_.lock();
    if (!container) {  // the room closed under the rain
        stopAnimation();
        return;
    }
    Drop drop;
    drop.clip = std::make_shared<platform::Shape>();
    drop.clip->setName("rainDrop");
    // The disc of the drop, solid: stretched into a streak and leaned like the fall.
    drop.clip->graphics().beginFill(0x787878, 1);
    drop.clip->graphics().drawEllipse(0, 0, 25, 25);
    drop.clip->graphics().endFill();
    // Eight sizes of streak: drops of one size share the raster the renderer keeps of it.
    const double s = (std::floor(platform::Random::next() * 8) + 0.5) / 8 + 0.1;
    drop.clip->setScaleX(2 * s);
    drop.clip->setScaleY(s / 10);
    drop.clip->setRotation(DROP_ANGLE);
    drop.clip->setPosition(std::floor(FIELD_WIDTH * platform::Random::next()), 0);
    drop.speed = platform::Random::next() * 2 + 0.5;
    container->addChild(drop.clip);
    drops_.push_back(std::move(drop));
}

void EffectRain::onFrame() {
    auto container = container_.lock();
    std::erase_if(drops_, [&](Drop& drop) {
        drop.y += drop.speed + DROP_SPEED;
        drop.clip->setPosition(drop.clip->x() + WIND_SPEED, std::round(drop.y));
        if (drop.y <= FIELD_HEIGHT) return false;
        if (container && drop.clip->parent() == container.get()) container->removeChild(drop.clip.get());
        return true;
    });
}

void EffectRain::stopAnimation() {
    spawnTick_.reset();
    spawning_.reset();
    if (clearCall_) return;
    auto alive = lifetime().watch();
    clearCall_ = platform::callLater(CLEAR_DELAY, [this, alive] {
        if (alive.expired()) return;
        clearCall_ = 0;
        clear();
    });
}

void EffectRain::clear() {
    frame_.reset();
    drops_.clear();
    if (auto container = container_.lock())
        while (container->numChildren() > 0) container->removeChildAt(container->numChildren() - 1);
    container_.reset();
}

}  // namespace puzzleAdventure::tools
