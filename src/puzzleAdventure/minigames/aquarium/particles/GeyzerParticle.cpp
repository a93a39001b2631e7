/*
 * Builds the white bubble picture and moves one jet bubble through its life. The start draws a
 * speed along the jet and an opposite acceleration, and each update moves first and then slows, so
 * both depend on the direction being set before initParticle. An update count decides when the
 * fade is complete.
 */
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticle.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::minigames::aquarium::particles {

GeyzerParticle::GeyzerParticle() : BaseParticle(makePicture()) {}

GeyzerParticle::GeyzerParticle(std::shared_ptr<platform::DisplayObject> content) : BaseParticle(std::move(content)) {}

std::shared_ptr<platform::DisplayObject> GeyzerParticle::makePicture() {
    auto symbol = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(SYMBOL);
    auto picture = symbol ? symbol.create() : nullptr;
    if (!picture) return nullptr;
    // Zero multipliers discard the picture's own colours and the offsets of 255 make them white;
    // the alpha fields are left alone, so its transparency survives.
    platform::ColorTransform white;
    white.redMultiplier = white.greenMultiplier = white.blueMultiplier = 0;
    white.redOffset = white.greenOffset = white.blueOffset = 255;
    picture->setColorTransform(white);
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(picture.get()))
        interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(picture.get()))
        container->setMouseChildren(false);
    return picture;
}

void GeyzerParticle::initParticle(double x, double y) {
    using tools::Auxx;
    setScale(randomBetween(SCALE_RANDOM_SPEED_MIN, SCALE_RANDOM_SPEED_MAX));
    setAlpha(1);
    // Particles are reused, so a count left from the last life would end the new fade too early.
    updates_ = 0;
    acc_ = direct * randomBetween(ACC_RANDOM_MIN, ACC_RANDOM_MAX);
    const double sx = randomSign();
    const double sy = randomSign();
    setX(x + sx * Auxx::GetRndNumberFromRange(X_RANDOM_STEP_MIN, X_RANDOM_STEP_MAX));
    setY(y + sy * Auxx::GetRndNumberFromRange(Y_RANDOM_STEP_MIN, Y_RANDOM_STEP_MAX));
    // Opposite in sign to acc_: direct 1 gives a negative speed and a positive acceleration. The
    // size of direct scales both.
    vX = -direct * Auxx::GetRndNumberFromRange(X_RANDOM_SPEED_MIN, X_RANDOM_SPEED_MAX);
    vY = -Auxx::GetRndNumberFromRange(Y_RANDOM_SPEED_MIN, Y_RANDOM_SPEED_MAX);
    alphaStep_ = ALPHA_STEP;
    scaleStep_ = SCALE_STEP;
}

void GeyzerParticle::updateParticle() {
    setX(x() + vX);
    setY(y() + vY);
    setScale(scale() + scaleStep_);
    ++updates_;
    // Fifty steps of -0.02 in floating point stop just short of 0; the count keeps it exact.
    setAlpha(updates_ * -alphaStep_ >= 1 - 1e-9 ? 0 : alpha() + alphaStep_);
    // Slowing while the speed still points along the jet; a step past zero stops it.
    const bool alongJet = direct > 0 ? vX < 0 : vX > 0;
    // A speed of -0.1 with acc_ 0.3 becomes 0.2, moves the bubble back once by 0.2, and is then
    // set to 0. A bubble that starts at 20 and slows by 0.2 still has speed 10 when it fades out
    // after 50 updates.
    if (alongJet) vX += acc_;
    else vX = 0;
}

}  // namespace puzzleAdventure::minigames::aquarium::particles
