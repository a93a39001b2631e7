/*
 * Controls one bird: its clip, where it sits, its flights and the clicks that select it. Seats
 * belong to the game, and a bird writes itself into a seat when its flight there starts, not when
 * it lands, so the seat counts as taken meanwhile. Each flight gets a number, and a landing with
 * an outdated number is ignored. Clicks go through the game's shared selection list, where a
 * second selected bird either triggers a swap or clears both.
 */
#include "puzzleAdventure/minigames/birdFeeding/Bird.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingLayout.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingMG.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::birdFeeding {

Bird::Bird(int kind, std::shared_ptr<platform::MovieClip> clip, BirdFeedingMG& game)
    : type(kind), weight(kind), mc_(std::move(clip)), game_(game) {
    if (mc_) {
        // The clip's first place, cut to whole pixels, is the perch that init returns the bird to.
        startX = std::trunc(mc_->x());
        startY = std::trunc(mc_->y());
    }
    toTop();
    init(POSITION_ON_BRANCH);
}

Bird::~Bird() = default;

void Bird::toTop() {
    auto* room = game_.room().get();
    // The index is changed only while the clip is a direct child of the room, because
    // setChildIndex works on the container's own children.
    if (mc_ && room && mc_->parent() == room) room->setChildIndex(mc_.get(), room->numChildren() - 1);
}

void Bird::setState(int next) {
    state = next;
    // The state number is also the clip's frame.
    if (mc_) mc_->gotoAndStop(state);
}

void Bird::face(double targetX) {
    // Unmirrored, the clip serves for leftward flight, and -1 flips it for rightward. Whole pixels
    // are compared, so a target of 200.9 from 200.2 counts as no move to the right and gives 1.
    if (mc_) mc_->setScaleX(std::trunc(targetX) > std::trunc(mc_->x()) ? -1 : 1);
}

void Bird::init(int where, int seat) {
    position = where;
    setState(STATE_DEFAULT);
    if (where == POSITION_ON_BRANCH) {
        if (mc_) mc_->setPosition(startX, startY);
    } else if (where == POSITION_ON_LEFT_FEEDER || where == POSITION_ON_RIGHT_FEEDER) {
        feederPosition = seat;
        Seats& seats = game_.seatsOf(where);
        seats[seat] = this;
        // Points into the game's own seat array, so later changes to the seats are seen through
        // it.
        feeder = &seats;
        const auto point = game_.seatPoint(where, seat);
        if (mc_) {
            mc_->setPosition(point.x, point.y);
            mc_->setScaleX(where == POSITION_ON_LEFT_FEEDER ? -1 : 1);
        }
    }
}

void Bird::move(double x, double y) {
    if (!mc_) return;
    toTop();
    isFlying = true;
    setState(STATE_FLYING);
    // A flight 300 across and 400 down covers 500 pixels, so its duration is 500 / SPEED * 1000,
    // cut to a whole number.
    const double distance = std::hypot(x - mc_->x(), y - mc_->y());
    const double duration = std::trunc(distance / SPEED * 1000);
    face(x);
    const unsigned flight = ++flight_;
    // The animation can outlast the bird, so the callback checks this watch before it touches any
    // member.
    std::weak_ptr<const void> alive = lifetime().watch();
    game_.services().tweens().startAnimation(mc_, {"x", "y"}, {x, y}, duration, 0, [this, alive, flight] {
        if (!alive.expired()) moveEnd(flight);
    });
}

void Bird::moveEnd(unsigned flight) {
    // A newer flight or stopFlight has raised the counter, so this landing no longer applies.
    if (flight != flight_) return;
    setState(STATE_DEFAULT);
    isFlying = false;
    // The bird is already at rest when the game looks at the feeder, so it is not counted as still
    // flying.
    if (feeder) game_.checkFeeder(*feeder, feederPosition);
    game_.setWeight();
    if (mc_) mc_->setScaleX(position == POSITION_ON_LEFT_FEEDER ? -1 : 1);
}

void Bird::moveFromBranch(Seats& seats, const platform::MovieClip& feederClip, int where, int seat) {
    seats[seat] = this;
    const Offset offset = FEEDERS_LOCAL_POINTS[seat];
    position = where;
    feederPosition = seat;
    auto& selection = game_.selection();
    if (!selection.empty()) selection.pop_back();
    feeder = &seats;
    move(std::trunc(offset.x + feederClip.x()), std::trunc(offset.y + feederClip.y()));
}

void Bird::moveFromScreen() {
    if (!mc_) return;
    // Ranges from 100 pixels left of the screen to 100 right of it; a draw of 0.5 gives the
    // middle.
    const double x = std::trunc(game_.random() * (SCREEN_WIDTH + 200) - 100);
    const double y = -100;
    toTop();
    isFlying = true;
    setState(STATE_FLYING);
    // The seat is emptied only if it still holds this bird, since another may have taken it over.
    if (feeder && feederPosition >= 0 && feederPosition < FEEDER_POS_COUNT && (*feeder)[feederPosition] == this)
        (*feeder)[feederPosition] = nullptr;
    feederPosition = -1;
    position = POSITION_BEHIND_SCREEN;
    const double duration = std::trunc(std::hypot(x - mc_->x(), y - mc_->y()) / SPEED * 1000);
    face(x);
    // Cancels the landing of any earlier flight. This one has no landing callback, so the bird
    // stays in the flying state and takes no clicks.
    ++flight_;
    game_.services().tweens().startAnimation(mc_, {"x", "y"}, {x, y}, duration);
}

// Changes only the seat records; the clip is not moved here. With clearOld false the old seat's
// entry is left as it is, which suits a swap where the other bird takes that seat. A position
// other than the left feeder is treated as the right one.
void Bird::changeFeeder(int seat, bool clearOld) {
    const int from = position == POSITION_ON_LEFT_FEEDER ? POSITION_ON_LEFT_FEEDER : POSITION_ON_RIGHT_FEEDER;
    const int to = from == POSITION_ON_LEFT_FEEDER ? POSITION_ON_RIGHT_FEEDER : POSITION_ON_LEFT_FEEDER;
    Seats& old = game_.seatsOf(from);
    if (clearOld && feederPosition >= 0 && feederPosition < FEEDER_POS_COUNT && old[feederPosition] == this)
        old[feederPosition] = nullptr;
    Seats& next = game_.seatsOf(to);
    next[seat] = this;
    feederPosition = seat;
    feeder = &next;
    // The bird's side goes with its seat, or a later swap, skip or save would read the old one.
    position = to;
}

void Bird::stopFlight() {
    if (!isFlying) return;
    // Raised before the animation is stopped, so a completion sent by the stop would be ignored.
    ++flight_;
    if (mc_) game_.services().tweens().stopAnimation(mc_);
    isFlying = false;
    setState(STATE_DEFAULT);
    // A bird bound for a feeder jumps to its seat at once, without the feeder check and weighing
    // that a landing does. Other birds are not repositioned.
    if ((position == POSITION_ON_LEFT_FEEDER || position == POSITION_ON_RIGHT_FEEDER) && mc_) {
        const auto point = game_.seatPoint(position, feederPosition);
        mc_->setPosition(point.x, point.y);
        mc_->setScaleX(position == POSITION_ON_LEFT_FEEDER ? -1 : 1);
    }
}

void Bird::addEventListeners() {
    // A repeated call adds nothing, or one click would toggle the bird twice.
    if (!mc_ || !listeners_.empty()) return;
    using platform::MouseEvent;
    listeners_.push_back(mc_->listen(MouseEvent::CLICK, *this, [this](platform::Event&) { changeState(); }));
    listeners_.push_back(mc_->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(mc_->listen(MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    }));
}

void Bird::removeEventListeners() {
    listeners_.clear();
    sound_.release();
}

void Bird::changeState() {
    // A bird in flight takes no click: it would rest in mid-air and drop another's selection.
    if (isFlying || position == POSITION_BEHIND_SCREEN) return;
    sound_.play(game_.services(), "SND331");
    auto& selection = game_.selection();
    if (state == STATE_DEFAULT) {
        setState(STATE_SELECTED);
        selection.push_back(this);
        if (selection.size() == 2) {
            Bird* a = selection[0];
            Bird* b = selection[1];
            const bool onFeeders = a->position >= POSITION_ON_LEFT_FEEDER && b->position >= POSITION_ON_LEFT_FEEDER;
            // Two birds on opposite feeders are handed to the game to swap; two on the same feeder
            // just return to rest.
            if (onFeeders && a->position != b->position) {
                game_.replaceBirds(*a, *b);
            } else {
                a->setState(STATE_DEFAULT);
                b->setState(STATE_DEFAULT);
            }
            selection.clear();
        }
    } else {
        setState(STATE_DEFAULT);
        // The list is emptied as soon as it reaches two, so the last entry is taken to be this
        // bird.
        if (!selection.empty()) selection.pop_back();
    }
}

}  // namespace puzzleAdventure::minigames::birdFeeding
