/*
 * Carries a tile's number to another tile in three tweens, each started by the end of the one
 * before: startAnim grows the copy, turn rotates it, fly moves it, and land hides it and
 * dispatches the result. The phases share flight_, and each callback carries the count it was
 * started with. stopAnim raises the count, so a callback left over from a dropped flight does
 * nothing. init must come first, since startAnim returns without a flight when it has no copy or
 * services.
 */
#include "puzzleAdventure/minigames/numbers/TileAnimation.h"

#include <cmath>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/minigames/numbers/GlassTile.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::numbers {

TileAnimation::TileAnimation() = default;
TileAnimation::~TileAnimation() = default;

void TileAnimation::init(std::shared_ptr<platform::MovieClip> copy, MinigameServices& services) {
    copy_ = std::move(copy);
    services_ = &services;
    glass_ =
        copy_ ? std::dynamic_pointer_cast<platform::MovieClip>(copy_->getChildByName(GlassTile::NAME_GLASS)) : nullptr;
    light_ =
        copy_ ? std::dynamic_pointer_cast<platform::MovieClip>(copy_->getChildByName(GlassTile::NAME_LIGHT)) : nullptr;
    if (copy_) {
        copy_->setMouseEnabled(false);
        copy_->setMouseChildren(false);
    }
    if (light_) light_->gotoAndStop(1);
    number_ = 0;
    setNumber(1);
    state_ = -1;
    setState(GlassTile::STATE_DEFAULT);
    setVisible(false);
}

void TileAnimation::setNumber(int n) {
    // The number doubles as the glass clip's frame, so 7 shows frame 7; NUMBER_IN_FLIGHT itself is
    // refused.
    if (n < 1 || n >= GlassTile::NUMBER_IN_FLIGHT) return;
    number_ = n;
    if (glass_) glass_->gotoAndStop(n);
}

void TileAnimation::setState(int s) {
    if (s != GlassTile::STATE_DEFAULT && s != GlassTile::STATE_INVERTED) return;
    state_ = s;
    if (glass_) glass_->setRotation(s == GlassTile::STATE_INVERTED ? 180 : 0);
}

bool TileAnimation::visible() const { return copy_ && copy_->visible(); }

void TileAnimation::setVisible(bool on) {
    if (copy_) copy_->setVisible(on);
}

void TileAnimation::startAnim(GlassTile& start, GlassTile& finish) {
    // A running flight is dropped before the checks below, so a call they refuse still ends it.
    if (flying()) stopAnim();
    if (!copy_ || !services_ || !start.skin() || !finish.skin()) return;
    // The tiles are held as plain pointers until land or stopAnim clears them, so they must
    // outlive the flight. State and number are copied, so later changes to the start tile do not
    // reach the event.
    startTile = &start;
    finishTile = &finish;
    startState = start.state();
    startNumber = start.number();
    setNumber(startNumber);
    setState(startState);
    const auto& from = *start.skin();
    copy_->setPosition(from.x(), from.y());
    copy_->setRotation(from.rotation());
    copy_->setScale(0);
    copy_->setAlpha(0);
    setVisible(true);
    sound_.play(*services_, SOUND_FLIGHT);
    const unsigned flight = ++flight_;
    // The callback tests alive before it touches any member, because this object may be gone by
    // then; the flight count is checked after that.
    std::weak_ptr<const void> alive = lifetime().watch();
    services_->tweens().startAnimation(copy_, {"scaleX", "scaleY", "alpha"}, {1, 1, 1}, GROW_TIME, 0,
                                       [this, alive, flight] {
                                           if (!alive.expired()) turn(flight);
                                       });
}

void TileAnimation::turn(unsigned flight) {
    if (flight != flight_ || !finishTile || !finishTile->skin()) return;
    std::weak_ptr<const void> alive = lifetime().watch();
    // The target is an absolute angle: with the finish skin at 30 degrees the copy turns to 210,
    // whatever angle it started from.
    services_->tweens().startAnimation(copy_, {"rotation"}, {finishTile->skin()->rotation() + 180}, TURN_TIME, 0,
                                       [this, alive, flight] {
                                           if (!alive.expired()) fly(flight);
                                       });
}

void TileAnimation::fly(unsigned flight) {
    if (flight != flight_ || !finishTile || !finishTile->skin() || !startTile || !startTile->skin()) return;
    const auto& to = *finishTile->skin();
    const auto& from = *startTile->skin();
    // The fraction of a pixel is cut off before the time is worked out: 100 across and 100 down is
    // 141.42, taken as 141, which gives 282 ms.
    const double distance = std::trunc(std::hypot(to.x() - from.x(), to.y() - from.y()));
    std::weak_ptr<const void> alive = lifetime().watch();
    services_->tweens().startAnimation(copy_, {"x", "y"}, {to.x(), to.y()}, distance * TWEEN_SPEED_PER_PX, 0,
                                       [this, alive, flight] {
                                           if (!alive.expired()) land(flight);
                                       });
}

void TileAnimation::land(unsigned flight) {
    if (flight != flight_) return;
    setVisible(false);
    TileAnimationEvent done(finishTile, startState, startNumber);
    // Cleared before the event goes out, so flying() is already false for a listener, which can
    // start the next flight from its handler.
    startTile = finishTile = nullptr;
    dispatchEvent(done);
}

void TileAnimation::stopAnim() {
    // Raised before the tween is stopped, so an end callback arriving from then on is turned away.
    ++flight_;
    if (copy_ && services_) services_->tweens().stopAnimation(copy_);
    startTile = finishTile = nullptr;
    setVisible(false);
}

void TileAnimation::destroy() {
    // Runs first because it still needs copy_ and services_ to stop the tween.
    stopAnim();
    sound_.release();
    copy_.reset();
    glass_.reset();
    light_.reset();
    services_ = nullptr;
}

}  // namespace puzzleAdventure::minigames::numbers
