/*
 * Draws a filled disc in a random colour that is picked once, at construction.
 */
#include "puzzleAdventure/minigames/windvane/Ball.h"

#include <random>

namespace puzzleAdventure::minigames::windvane {

namespace {
std::uint32_t randomColour() {
    static std::minstd_rand draws{std::random_device{}()};
    return static_cast<std::uint32_t>(draws() % 16777215u);
}
}  // namespace

// The colour has to be set before setRadius runs, because that call already fills with it.
Ball::Ball(double radius) : colour_(randomColour()) { setRadius(radius); }

void Ball::setRadius(double r) {
    radius_ = r;
    graphics().beginFill(colour_, 1);
    graphics().drawCircle(0, 0, r);
    graphics().endFill();
}

}  // namespace puzzleAdventure::minigames::windvane
