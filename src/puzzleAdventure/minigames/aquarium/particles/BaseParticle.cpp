/*
 * Stores place, opacity and scale in the particle and passes each new value on to the picture, so
 * a particle without one still moves and fades by the same numbers. The two free functions supply
 * the random draws that kinds of particle use when they start.
 */
#include "puzzleAdventure/minigames/aquarium/particles/BaseParticle.h"

#include <stdexcept>

#include "platform/display/DisplayObject.h"
#include "platform/time/Random.h"

namespace puzzleAdventure::minigames::aquarium::particles {

BaseParticle::BaseParticle(std::shared_ptr<platform::DisplayObject> content) : content_(std::move(content)) {
    // Only the scale is pushed here; the picture keeps its own place and opacity until the setters
    // run.
    if (content_) content_->setScale(1);
}

BaseParticle::~BaseParticle() = default;

void BaseParticle::setX(double v) {
    x_ = v;
    if (content_) content_->setX(v);
}

void BaseParticle::setY(double v) {
    y_ = v;
    if (content_) content_->setY(v);
}

void BaseParticle::setAlpha(double v) {
    alpha_ = v;
    if (content_) content_->setAlpha(v);
}

void BaseParticle::setScale(double v) {
    scale_ = v;
    if (content_) content_->setScale(v);
}

void BaseParticle::initParticle(double, double) { throw std::logic_error("Abstract Method!!!"); }
void BaseParticle::updateParticle() { throw std::logic_error("Abstract Method!!!"); }
bool BaseParticle::isDead() const { throw std::logic_error("Abstract Method!!!"); }

void BaseParticle::destroy() { content_.reset(); }

// A draw of 0.25 between 1 and 3 gives 1 + 0.25 * 2 = 1.5.
double randomBetween(double min, double max) { return min + platform::Random::next() * (max - min); }

double randomSign() { return platform::Random::next() > 0.5 ? 1 : -1; }

}  // namespace puzzleAdventure::minigames::aquarium::particles
