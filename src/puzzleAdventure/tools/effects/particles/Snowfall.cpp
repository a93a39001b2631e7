/*
 * Lets flakes fall and wrap round the area's edges while wind pushes them sideways. Flakes are
 * reused, never removed. A snowfall created while no other is listed makes its own wind: a timer
 * switches between quiet and gust, and each change is sent out as WIND_CHANGED. One with a
 * predecessor listens to that event instead and adapts the value to its own direction.
 */
#include "puzzleAdventure/tools/effects/particles/Snowfall.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::tools::effects::particles {

namespace {
std::vector<Snowfall*>& instances() {
    static std::vector<Snowfall*> list;
    return list;
}
}  // namespace

Snowfall::Snowfall(std::string direction) : direction_(std::move(direction)) {
    // A plain pointer that does not keep the other snowfall alive; leaveList clears it when that
    // one goes. If that happens before createParticles, this snowfall makes its own wind.
    if (!instances().empty()) previous_ = instances().back();
    instances().push_back(this);
    listed_ = true;
}

Snowfall::~Snowfall() { leaveList(); }

// Called from both dispose and the destructor; listed_ makes the second call do nothing.
void Snowfall::leaveList() {
    if (!listed_) return;
    listed_ = false;
    std::erase(instances(), this);
    // Whoever followed this one keeps the wind it had last.
    for (Snowfall* other : instances())
        if (other->previous_ == this) {
            other->previous_ = nullptr;
            other->following_.reset();
        }
}

std::shared_ptr<platform::DisplayObject> Snowfall::getParticleContent() {
    auto clip = createSymbol(SNOWFLAKE_NAME, PARTICLES_LIBRARY_NAME);
    showRandomFrame(*clip);
    return clip;
}

void Snowfall::createParticles(unsigned count) {
    ParticleEffectBase::createParticles(count);
    if (!previous_) {
        wind = 0;
        windTimer_ = std::make_shared<GameTimer>(
            std::floor(MIN_QUIET_TIME + platform::Random::next() * (MAX_QUIET_TIME - MIN_QUIET_TIME)));
        windTick_ = windTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onWindTimer(); });
        windTimer_->start();
        return;
    }
    // Takes over the current wind at once, as the next change may be a long time away.
    wind = previous_->wind;
    following_ = previous_->listen(WIND_CHANGED, *this, [this](platform::Event& e) {
        if (auto* trans = e.as<sdk::events::EventTrans>()) followWind(trans->data().get("wind").asNumber());
    });
}

// A leading wind of -0.3 becomes 0.3 for "right", -0.3 for "left" and stays -0.3 for an empty
// direction. Other text leaves wind as it was.
void Snowfall::followWind(double leading) {
    if (direction_.empty()) wind = leading;
    else if (direction_ == "right") wind = std::abs(leading);
    else if (direction_ == "left") wind = -std::abs(leading);
}

void Snowfall::onWindTimer() {
    // The wind timer has its own listener and does not pass through onTick, so the parent is
    // checked here as well.
    if (!parentAlive()) return;
    double next = 0;
    // The wind value doubles as the state: zero means the quiet has just ended, anything else that
    // a gust has. A gust of exactly zero would be taken for quiet at the next timer event.
    if (wind == 0) {
        windSound_ = sdk::managers::SoundMgr::GetInstance().PlaySound(*SoundConstants::findSoundName("SND9"), 0, 1,
                                                                      SoundConstants::GAME_SOUND_TYPE);
        next = std::floor(MIN_WIND_TIME + platform::Random::next() * (MAX_WIND_TIME - MIN_WIND_TIME));
        wind = platform::Random::next() - 0.5;
        if (wind == 0) wind = 0.25;  // a gust is never calm
    } else {
        if (windSound_) sdk::managers::SoundMgr::GetInstance().StopSound(windSound_, WIND_SOUND_FADE_OUT_TIME);
        windSound_.reset();
        next = std::floor(MIN_QUIET_TIME + platform::Random::next() * (MAX_QUIET_TIME - MIN_QUIET_TIME));
        wind = 0;
    }
    // Each phase has its own random length, so the delay is set anew at every switch.
    windTimer_->setDelay(next);
    platform::Value data = platform::Value::newRecord();
    data.set("wind", wind);
    sdk::events::EventTrans changed(WIND_CHANGED, data);
    dispatchEvent(changed);
}

void Snowfall::initParticle(std::size_t index) {
    auto& flake = static_cast<Snowflake&>(*particles_[index]);
    flake.setX(area_.x + platform::Random::next() * area_.width);
    flake.setY(area_.y + platform::Random::next() * area_.height);
    flake.depth = std::min(3u, static_cast<unsigned>(platform::Random::next() * 4));
    flake.setScale(SCALES[flake.depth] * maxScale_);
    // Spreads the speed limit over 0.8 to 1.2 times MAX_X_SPEED, so that flakes do not move as one
    // sheet.
    flake.maxXSpeed = MAX_X_SPEED * 0.8 + platform::Random::next() * MAX_X_SPEED * 0.4;
    flake.windInfluence = 0.8 + platform::Random::next() * 0.4;
    flake.initialXSpeed = flake.xStep = -1.5 + platform::Random::next() * 4.2;
    // Opacity grows with depth: 0.5 to 0.7 at depth 0, and 0.8 to 1 at depth 3.
    flake.setAlpha(0.5 + 0.1 * flake.depth + platform::Random::next() * 0.2);
}

void Snowfall::update() {
    for (auto& particle : particles_) {
        auto& flake = static_cast<Snowflake&>(*particle);
        flake.setY(flake.y() + STEPS[flake.depth]);
        if (wind != 0) {
            // Wind adds to the speed at each update until the flake's limit. With limit 5, speed
            // 4.8 and a push of 0.3, the sum 5.1 is refused and the speed stays 4.8.
            const double pushed = flake.xStep + wind * flake.windInfluence;
            if (std::abs(pushed) <= flake.maxXSpeed) flake.xStep = pushed;
        } else if (std::abs(flake.xStep - flake.initialXSpeed) <= BREAK_STEP) {
            // Snaps to the starting speed once close enough; fixed brake steps alone would swing
            // around it.
            flake.xStep = flake.initialXSpeed;
        } else {
            const double brake = BREAK_STEP * flake.windInfluence;
            flake.xStep += flake.xStep < flake.initialXSpeed ? brake : -brake;
        }
        // Sideways wrap: in an area from 0 to 800, a flake 12 wide that reaches 800 goes to -12,
        // and one that drifts below -12 goes to 800.
        flake.setX(flake.x() + flake.xStep);
        // The flake's size is its clip's bounds, walked anew each time: asked only where it counts.
        if (flake.x() >= area_.x + area_.width) flake.setX(area_.x - flake.width());
        else if (flake.x() < area_.x && flake.x() < area_.x - flake.width()) flake.setX(area_.x + area_.width);
        // Returns just above the top in the same column, with its speed kept.
        if (flake.y() >= area_.y + area_.height) flake.setY(area_.y - flake.height());
    }
}

void Snowfall::setFlakesPlaying(bool playing) {
    for (auto& particle : particles_) {
        auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(particle->content().get());
        auto inner = clip ? std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildByName("flake")) : nullptr;
        // A flake whose art has no such inner clip is left as it is.
        if (!inner) continue;
        if (playing) inner->play();
        else inner->stop();
    }
}

void Snowfall::pause() {
    ParticleEffectBase::pause();
    // Stops the wind along with the flakes, so no gust starts while the effect is frozen.
    if (windTimer_ && windTimer_->running()) windTimer_->stop();
    setFlakesPlaying(false);
}

void Snowfall::unpause() {
    ParticleEffectBase::unpause();
    // The timer may be running already, since createParticles starts it before the first unpause.
    if (windTimer_ && !windTimer_->running()) windTimer_->start();
    setFlakesPlaying(true);
}

void Snowfall::dispose() {
    if (windSound_) sdk::managers::SoundMgr::GetInstance().StopSound(windSound_);
    windSound_.reset();
    // Cuts off the followers before the base class releases the rest.
    leaveList();
    windTick_.reset();
    if (windTimer_) windTimer_->Destroy();
    windTimer_.reset();
    following_.reset();
    ParticleEffectBase::dispose();
}

}  // namespace puzzleAdventure::tools::effects::particles
