/*
 * Lets stars rise through the area while their opacity swings between 0 and 1. initParticle gives
 * each star a random point, opacity, direction and speed, and update advances them by elapsed time
 * rather than by a fixed step. A star whose opacity has dropped below 0 is moved to a new point
 * with a new lifetime, while its rising speed and scale stay as first drawn.
 */
#include "puzzleAdventure/tools/effects/particles/Stars.h"

#include <cmath>

#include "platform/time/Random.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/tools/Auxx.h"

namespace puzzleAdventure::tools::effects::particles {

std::shared_ptr<platform::DisplayObject> Stars::getParticleContent() {
    if (particleName_.empty()) particleName_ = SPARK_NAME;
    return createSymbol(particleName_, PARTICLES_LIBRARY_NAME);
}

void Stars::placeInArea(Star& star) const {
    star.setX(area_.x + platform::Random::next() * area_.width);
    star.setY(area_.y + platform::Random::next() * area_.height);
}

void Stars::initParticle(std::size_t index) {
    auto& star = static_cast<Star&>(*particles_[index]);
    placeInArea(star);
    const double direction = platform::Random::next() > 0.5 ? 1 : -1;
    const double life = Auxx::GetRndNumberFromRange(LIFE_TIME_MIN, LIFE_TIME_MAX);
    // Fading out is DIE_TIME_COEFF times slower than fading in, and the two together last life.
    // For life 2300 ms the step is 0.001 per ms, so the rise takes 1000 ms and the fall 1300 ms.
    star.alphaStep = direction * (1 + DIE_TIME_COEFF) / life;
    star.setAlpha(platform::Random::next());
    star.vY = -Auxx::GetRndNumberFromRange(DY_PER_TIME_BASE_MIN, DY_PER_TIME_BASE_MAX) / TIME_BASE;
    star.minScale = 0.2;
    star.maxScale = 1 - platform::Random::next() * 0.4;
    star.setScale(star.maxScale);
}

void Stars::update() {
    const double now = platform::nowMs();
    // Only the remainder of a gap longer than TIME_BASE is used, so a long stall does not make
    // stars leap. A remainder of zero or less counts as one full TIME_BASE.
    double dt = std::fmod(now - lastUpdateTime, TIME_BASE);
    if (dt <= 0) dt = TIME_BASE;
    lastUpdateTime = now;
    for (auto& particle : particles_) {
        auto& star = static_cast<Star&>(*particle);
        star.setY(star.y() + star.vY * dt);
        if (star.alpha() < 0) {
            star.alphaStep = (1 + DIE_TIME_COEFF) / Auxx::GetRndNumberFromRange(LIFE_TIME_MIN, LIFE_TIME_MAX);
            star.setAlpha(0);
            placeInArea(star);
        } else if (star.alpha() > 1) {
            // Clamping to 1 and reversing here keeps the next update from taking this branch again
            // and slowing the star twice.
            star.setAlpha(1);
            star.alphaStep = -(star.alphaStep / DIE_TIME_COEFF);
        }
        star.setAlpha(star.alpha() + star.alphaStep * dt);
    }
}

}  // namespace puzzleAdventure::tools::effects::particles
