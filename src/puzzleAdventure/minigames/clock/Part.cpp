/*
 * Turns one ring under the pointer and settles it on a multiple of 30 degrees. A press starts
 * listening to the stage and to frames; mouse moves only store the pointer's place, and the next
 * frame turns the picture and tells the relation callback. The release sends its event, then
 * findAngel fixes the final angle at once, animates the picture towards it and reports back after
 * a delay. The ring goes inactive on settling and never reactivates itself: its owner must do
 * that.
 */
#include "puzzleAdventure/minigames/clock/Part.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::clock {

namespace {
constexpr double SNAP = 30;
// Half the snap step, so a picture shown as in place belongs to an angle that would settle on 0.
constexpr double IN_PLACE = 15;
// The rings whose clips carry these names stay where the clock's art puts them.
bool fixedName(const std::string& name) { return name == "part0" || name == "part1" || name == "part2"; }
}  // namespace

// The services are kept as a plain pointer and must outlive the ring.
Part::Part(std::shared_ptr<platform::MovieClip> clip, int startAngle, Relation relation, MinigameServices& services)
    : content(std::move(clip)), position(startAngle), relation_(std::move(relation)), services_(&services) {
    if (!content) return;
    content->setMouseEnabled(false);
    hit_ = content->getChildByName(HIT);
    picture_ = std::dynamic_pointer_cast<platform::MovieClip>(content->getChildByName(PICTURE));
    if (picture_) {
        picture_->setMouseEnabled(false);
        picture_->setMouseChildren(false);
        picture_->gotoAndStop(1);
    }
    // Done before the test below, so that fixed rings are also drawn at their start angle.
    setBoth(startAngle);
    turnable_ = !fixedName(content->name()) && hit_;
    if (!turnable_) return;
    using platform::MouseEvent;
    gripListeners_.push_back(hit_->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    }));
    gripListeners_.push_back(hit_->listen(MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    }));
    gripListeners_.push_back(hit_->listen(MouseEvent::MOUSE_DOWN, *this, [this](platform::Event& e) {
        auto* down = dynamic_cast<MouseEvent*>(&e);
        press(down ? platform::Point{down->stageX, down->stageY} : platform::Point{});
    }));
}

Part::~Part() { clean(); }

double Part::normalize(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    // The remainder keeps its sign and stays within 360 of zero, so one correction is enough: -350
    // becomes 10.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return r;
}

double Part::snapTarget(double degrees) {
    const double a = normalize(degrees);
    const double m = std::fabs(a);
    // Rounds to the nearest step with ties going down: 45 gives ceil(1.0), one step or 30, while
    // 46 gives ceil(1.03), two steps or 60.
    const double steps = std::clamp(std::ceil(m / SNAP - 0.5), 0.0, 6.0);
    const double target = steps * SNAP;
    if (target == 0) return 0;
    // Keeping the sign lets the picture take the short way: -170 settles on -180, not on 180.
    return a < 0 ? -target : target;
}

bool Part::isSettling() const { return settle_ != nullptr; }

void Part::setBoth(double degrees) {
    angle_ = normalize(degrees);
    gripAngle_ = angle_;
    if (hit_) hit_->setRotation(gripAngle_);
    showAngle();
}

void Part::showAngle() {
    if (picture_) picture_->setRotation(angle_);
}

void Part::load(int degrees) { setBoth(degrees); }

void Part::replay() { setBoth(position); }

void Part::displacement(double step) {
    angle_ = normalize(angle_ + step);
    showAngle();
}

void Part::placeTrue() {
    if (picture_) picture_->gotoAndStop(angle_ > -IN_PLACE && angle_ < IN_PLACE ? 2 : 1);
}

// Measured in the ring's own clip, which does not turn with the picture; otherwise each turn would
// change the next reading.
double Part::pointerAngle() const {
    if (!content) return 0;
    const platform::Point local = content->globalToLocal(pointer_);
    return std::atan2(local.y, local.x) * 180 / std::numbers::pi;
}

void Part::press(platform::Point stagePoint) {
    if (!activated || dragging_ || !content || !turnable_) return;
    platform::Stage* stage = content->stage();
    // Sent before the drag begins, so the clock has switched the other rings off by the time this
    // one moves.
    platform::Event down(DOWN_CONTENT);
    dispatchEvent(down);
    dragging_ = true;
    pointer_ = stagePoint;
    using platform::MouseEvent;
    if (stage) {
        // The release is heard anywhere, so the ring never stays on the pointer.
        move_ = stage->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
            if (auto* m = dynamic_cast<MouseEvent*>(&e)) pointer_ = {m->stageX, m->stageY};
        });
        up_ = stage->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event& e) {
            if (auto* m = dynamic_cast<MouseEvent*>(&e)) pointer_ = {m->stageX, m->stageY};
            release();
        });
        leave_ = stage->listen(MouseEvent::MOUSE_LEAVE, *this, [this](platform::Event&) { release(); });
    }
    // Taken from the press point, so the first frame measures only the movement since then and the
    // ring does not jump.
    previous_ = pointerAngle();
    frame_ = content->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { followFrame(); });
    services_->playSound(SOUND_GRAB);
}

void Part::followFrame() {
    if (!dragging_) return;
    const double current = pointerAngle();
    const double step = previous_ - current;
    previous_ = current;
    // The step is the old pointer angle minus the new one, so subtracting it follows the pointer.
    // Crossing from 179 to -179 gives a step of 358, which normalizing turns into a move of 2
    // degrees.
    angle_ = normalize(angle_ - step);
    showAngle();
    if (relation_) relation_(step, *this);
}

void Part::endDrag() {
    dragging_ = false;
    frame_ = {};
    move_ = {};
    up_ = {};
    leave_ = {};
}

void Part::release() {
    if (!dragging_) return;
    // Ends the drag first, so a further release before the next press does nothing.
    endDrag();
    platform::Event up(UP_CONTENT);
    dispatchEvent(up);
    findAngel();
}

// Also called by the clock on the geared partner, which was not dragged itself. The grip stays put
// during a turn and moves to the new place only here.
void Part::findAngel() {
    activated = false;
    const double target = snapTarget(angle_);
    gripAngle_ = target;
    if (hit_) hit_->setRotation(target);
    // The angle is final before the picture gets there, so a save or a win test does not read a
    // value from mid-animation.
    angle_ = target;
    if (picture_) {
        // The settle runs on through the game's pause, like the delay after it.
        services_->tweens().stopAnimation(picture_);
        services_->tweens().startAnimation(picture_, {"rotation"}, {target}, SETTLE_TIME, 0, nullptr,
                                           tools::TweenerBase::FLAG_UNPAUSED);
    }
    // Replacing the lifetime drops the event of a settle still pending. The delay is longer than
    // the animation, so the picture has its full 500 ms before the result is told.
    settle_ = std::make_unique<platform::Lifetime>();
    services_->callLater(
        ACTIVATING_DELAY,
        [this] {
            // Cleared before the event, so isSettling already reads false for its listeners.
            settle_.reset();
            platform::Event settled(ACTIVATING_CONTENT);
            dispatchEvent(settled);
        },
        *settle_);
}

// Can be called again, as the destructor does after the clock's own cleaning. The animation is
// stopped while the picture is still held, and without its clip the ring ignores later presses.
void Part::clean() {
    settle_.reset();
    endDrag();
    gripListeners_.clear();
    if (picture_ && services_) services_->tweens().stopAnimation(picture_);
    picture_.reset();
    hit_.reset();
    content.reset();
}

}  // namespace puzzleAdventure::minigames::clock
