/*
 * Plays a balance puzzle: eleven birds are split between two feeders hung from a beam, and the
 * split wins once both feeders weigh the same and hang level. Opening builds the physics world and
 * the birds, then reads their stored places. Clicks and landings change the two seat arrays,
 * setWeight turns those arrays into body masses, and the frame handler steps the world, moves the
 * clips and tests for the win. The birds are owned by one list, while the seats and the selection
 * hold plain pointers into it, so these are emptied together. Closing saves the places before it
 * tears anything down.
 */
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingMG.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingData.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::birdFeeding {

namespace phys = platform::physics;
using platform::Value;
using tools::Constants;

namespace {
// Gives null for a missing room, a missing child or a child that is not a MovieClip, so callers
// test one result for all three.
std::shared_ptr<platform::MovieClip> clipOf(const std::shared_ptr<platform::DisplayObjectContainer>& room,
                                            const std::string& name) {
    return room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(name)) : nullptr;
}

// False both for a bird on the branch and for one that has flown away.
bool onFeeder(const Bird& bird) {
    return bird.position == Bird::POSITION_ON_LEFT_FEEDER || bird.position == Bird::POSITION_ON_RIGHT_FEEDER;
}

/// Puts the clip on top of the room clip, as attaching it to a body does.
void raise(platform::DisplayObjectContainer& room, const std::shared_ptr<platform::DisplayObject>& clip) {
    // The parent test matters because an index in this room means nothing for a clip that hangs in
    // another container.
    if (clip && clip->parent() == &room) room.setChildIndex(clip.get(), room.numChildren() - 1);
}
}  // namespace

BirdFeedingMG::BirdFeedingMG() {
    // The closure holds the engine through a shared pointer, so it stays copyable and its copies
    // draw from one sequence instead of repeating the same numbers. Results lie in [0, 1).
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    random_ = [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

BirdFeedingMG::~BirdFeedingMG() = default;

std::unique_ptr<data::LocationData> BirdFeedingMG::getNewSave() const { return std::make_unique<BirdFeedingData>(); }

// Null when there is no save data or it is of another type; saveGame and loadGame both test for
// that.
BirdFeedingData* BirdFeedingMG::birdRecord() const { return dynamic_cast<BirdFeedingData*>(getSaveData()); }

// The end sequence's label doubles as the lasting "solved" flag: isWin is cleared on closing, but
// this answer comes from the item's own state.
bool BirdFeedingMG::finalAnimDone() const {
    auto item = finalAnimItem();
    return item && item->getCurrentLabelName() == Constants::FINAL;
}

// Once the end sequence rests on its final label, this and the next two answers are false whatever
// the base class would say.
bool BirdFeedingMG::canShowSkipBtn() const { return !finalAnimDone() && ActivatingMinigame::canShowSkipBtn(); }
bool BirdFeedingMG::isBtnReplay() const { return !finalAnimDone() && ActivatingMinigame::isBtnReplay(); }
bool BirdFeedingMG::needHideInventory() const { return !finalAnimDone() && ActivatingMinigame::needHideInventory(); }

// The result is in room coordinates and follows the feeder clip as the beam swings. With the left
// feeder at (262, 290), seat 2 gives (57 + 262, -4 + 290) = (319, 286). A missing clip or a seat
// outside 0 to 8 gives a default point.
platform::Point BirdFeedingMG::seatPoint(int side, int seat) const {
    const auto& clip = feedersMC[side == Bird::POSITION_ON_LEFT_FEEDER ? 0 : 1];
    if (!clip || seat < 0 || seat >= FEEDER_POS_COUNT) return {};
    return {FEEDERS_LOCAL_POINTS[seat].x + clip->x(), FEEDERS_LOCAL_POINTS[seat].y + clip->y()};
}

int BirdFeedingMG::seatCount(int side) const {
    const Seats& seats = side == 0 ? feeder1 : feeder2;
    return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const Bird* b) { return b != nullptr; }));
}

// --- opening ---

void BirdFeedingMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isWin = false;
    damageTold_ = false;
    auto scene = view ? view->getLocationMov() : nullptr;
    if (!scene) return;
    room_ = scene;
    // Outside a running game the view's content is registered with the tweens here; a set
    // tweenRoot_ tells closeView that it has to undo this.
    if (!services().gameRunning() && view->content()) {
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    createWorld();
    finalAnim = finalAnimItem();
    startAnim_ = std::dynamic_pointer_cast<items::StatedItem>(getItem("startAnim"));
    guard_ = getItem(GUARD);
    scales_ = clipOf(room_, "scales");
    partScales_ = clipOf(room_, "partScales");
    feedersMC = {clipOf(room_, "feeder1"), clipOf(room_, "feeder2")};
    // Returning here leaves the bird list empty, which the arming, the win test, the skip and the
    // replay all take as "nothing to play".
    if (!scales_ || !feedersMC[0] || !feedersMC[1]) {
        LogError("The bird feeding's scene misses its beam or a feeder; the birds cannot be played.");
        return;
    }
    for (const auto& clip : {scales_, partScales_, feedersMC[0], feedersMC[1]})
        if (clip) {
            // The clips themselves ignore the mouse, but their children still receive it; the
            // feeders' "hit" children depend on that for their clicks.
            clip->setMouseEnabled(false);
            clip->setMouseChildren(true);
        }
    // Attaching bodies moves the beam and feeder clips to the top of the room, so the raising of
    // the guard, the start animation and the container has to come after this call.
    addBodies();
    feeder1.fill(nullptr);
    feeder2.fill(nullptr);
    for (int i = 0; i < BIRD_COUNT; ++i) {
        auto clip = clipOf(room_, "bird" + std::to_string(i + 1));
        if (!clip) {
            LogError("The bird feeding's scene has no \"bird" + std::to_string(i + 1) +
                     "\"; the birds cannot be played.");
            // A single missing clip drops the whole flock: the record and the arrangement both
            // count on eleven birds, and a partial list would shift the pairing of entry i with
            // bird i.
            birds.clear();
            return;
        }
        birds.push_back(std::make_shared<Bird>(BIRDS_START[i], clip, *this));
    }
    if (finalAnimDone()) {
        for (const auto& bird : birds) bird->mc()->setVisible(false);
        if (guard_ && guard_->content()) raise(*room_, guard_->content());
        changeBtnBack(false);
    } else {
        // Places are loaded before the start animation is looked at, so the birds already stand
        // where they belong while it plays.
        loadGame();
        if (startAnim_ && startAnim_->getCurrentLabelName() == Constants::FINAL) {
            addEventListeners();
        } else {
            // Until the start animation ends it lies above the birds and nothing is armed; the
            // container, raised next, goes above the animation.
            if (startAnim_ && startAnim_->content()) raise(*room_, startAnim_->content());
            if (startAnim_)
                startAnimListener_ = startAnim_->listen(items::StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                                        [this](platform::Event&) { onStartAnim(); });
            if (auto container = getItem("birdFeedingContainer"); container && container->content())
                raise(*room_, container->content());
        }
    }
    // With the containers filled the record is read a second time. loadGame can be repeated
    // because it empties the seats before it fills them again.
    if (areContainersFilled()) {
        loadGame();
        if (freeMode) {
            if (startAnim_ && startAnim_->content()) startAnim_->content()->setVisible(false);
            addEventListeners();
            setImpulse();
        }
    }
}

void BirdFeedingMG::onStartAnim() {
    // The event comes with other labels too, so anything but the final one is ignored and the
    // listener stays in place for the next.
    if (!startAnim_ || startAnim_->getCurrentLabelName() != Constants::FINAL) return;
    startAnimListener_.reset();
    addEventListeners();
    setImpulse();
}

// --- arming ---

void BirdFeedingMG::addEventListeners() {
    if (!room_ || birds.empty()) return;
    // Replay calls this again on a running game; a second frame listener would step the world
    // twice a frame and double the speed of the swing.
    if (!frame_.connected())
        frame_ = room_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { update(); });
    for (const auto& bird : birds) bird->addEventListeners();
    armFeeders();
}

void BirdFeedingMG::armFeeders() {
    // Dropping the old handles first keeps a repeated arming from answering one click twice.
    feederListeners_.clear();
    using platform::MouseEvent;
    for (int side = 0; side < 2; ++side) {
        const auto& hit = feedersHits[side];
        if (!hit) continue;
        feederListeners_.push_back(
            hit->listen(MouseEvent::CLICK, *this, [this, side](platform::Event&) { onFeederClick(side); }));
        feederListeners_.push_back(hit->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
            tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
        }));
        feederListeners_.push_back(hit->listen(MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
            tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
        }));
    }
}

void BirdFeedingMG::removeEventListeners() {
    frame_.reset();
    for (const auto& bird : birds) bird->removeEventListeners();
    feederListeners_.clear();
    startAnimListener_.reset();
    finalAnimListener_.reset();
}

// --- the play ---

int BirdFeedingMG::getFeederFreePosition(const Seats& seats) const {
    // The lowest free seat wins, so seats fill in table order; -1 means that the feeder is full.
    for (int seat = 0; seat < FEEDER_POS_COUNT; ++seat)
        if (!seats[seat]) return seat;
    return -1;
}

void BirdFeedingMG::onFeederClick(int side) {
    // A feeder takes a bird only when exactly one is selected and it still sits on the branch. A
    // selected bird that is already on a feeder moves by a swap or by the rule in checkFeeder, not
    // by this click.
    if (birdsToReplace.size() != 1 || birdsToReplace[0]->position != Bird::POSITION_ON_BRANCH) return;
    Seats& seats = seatsOf(side);
    const int seat = getFeederFreePosition(seats);
    if (seat < 0) return;
    birdsToReplace[0]->moveFromBranch(seats, *feedersMC[side], side, seat);
    // Comes after the take-off, since that is what changes the bird's position and may leave the
    // branch empty.
    checkBranch();
    soundFeeder_.play(services(), "SND332");
}

void BirdFeedingMG::checkBranch() {
    for (const auto& bird : birds)
        if (bird->position == Bird::POSITION_ON_BRANCH) return;
    // With no bird left on the branch a feeder click has nothing to place, so the feeders stop
    // listening until addEventListeners arms them again.
    feederListeners_.clear();
}

// Applies the rule of three: when a bird lands beside two others of its kind, those two leave and
// the newcomer stays. With kinds 3 and 3 seated, a landing 3 sends both earlier ones across; with
// a single 3 seated nothing happens.
void BirdFeedingMG::checkFeeder(Seats& seats, int seat) {
    if (seat < 0 || seat >= FEEDER_POS_COUNT || !seats[seat]) return;
    Bird* landed = seats[seat];
    // The pair is collected before anyone moves, because changeFeeder alters the very seats this
    // loop walks through.
    std::vector<Bird*> kin;
    for (Bird* other : seats)
        if (other && other != landed && other->type == landed->type) kin.push_back(other);
    if (kin.size() != 2) return;
    for (Bird* bird : kin) changeFeeder(seats, *bird);
}

void BirdFeedingMG::changeFeeder(Seats& seats, Bird& bird) {
    // Which feeder the bird leaves is told by the address of the array, so callers must pass
    // feeder1 or feeder2 itself and not a copy.
    const int other = &seats == &feeder1 ? Bird::POSITION_ON_RIGHT_FEEDER : Bird::POSITION_ON_LEFT_FEEDER;
    const int seat = getFeederFreePosition(seatsOf(other));
    // With the other feeder full the bird keeps its seat.
    if (seat < 0) return;
    // The new seat is taken before the flight begins, so a second bird sent right after this one
    // is given the next free seat.
    bird.changeFeeder(seat);
    const auto point = seatPoint(other, seat);
    bird.move(point.x, point.y);
}

void BirdFeedingMG::replaceBirds(Bird& a, Bird& b) {
    // Both places are read before either bird changes, since the first changeFeeder overwrites a's
    // seat number, which b still needs.
    const double ax = a.mc()->x(), ay = a.mc()->y();
    const double bx = b.mc()->x(), by = b.mc()->y();
    const int aSeat = a.feederPosition, bSeat = b.feederPosition;
    // Old seats are not cleared in a swap. If a goes from left 2 to right 5 and b the other way,
    // clearing b's old seat would wipe right 5, where a has just been entered.
    a.changeFeeder(bSeat, false);
    a.move(bx, by);
    b.changeFeeder(aSeat, false);
    b.move(ax, ay);
    birdsToReplace.clear();
}

void BirdFeedingMG::updateBirdsOnFeeder(Seats& seats, int side) {
    for (int seat = 0; seat < FEEDER_POS_COUNT; ++seat) {
        Bird* bird = seats[seat];
        // Seated birds are children of the room, not of the feeder, so they are carried along by
        // hand on each frame. A flying bird is passed over, or this would pull it out of its
        // flight and onto the seat.
        if (!bird || bird->isFlying || !bird->mc()) continue;
        const auto point = seatPoint(side, seat);
        bird->mc()->setPosition(point.x, point.y);
    }
}

// Looks only at the birds; that the weights are equal and the feeders level has been settled by
// update, its caller.
void BirdFeedingMG::checkWin() {
    if (isWin || birds.empty()) return;
    for (const auto& bird : birds)
        if (bird->position == Bird::POSITION_ON_BRANCH || bird->isFlying) return;
    if (freeMode) {
        // Set before closing so that another frame cannot win a second time.
        isWin = true;
        winAndClose();
        return;
    }
    isWin = true;
    hideSkipButton();
    hideBtnReplay();
    hideQuestionMark();
    birdsToReplace.clear();
    for (const auto& bird : birds) bird->moveFromScreen();
    finalAnim = finalAnimItem();
    if (!finalAnim) return;
    if (finalAnim->content()) raise(*room_, finalAnim->content());
    // Listening starts before the state is advanced, so a label reached at once is not missed.
    finalAnimListener_ =
        finalAnim->listen(items::StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) { onFinalAnim(); });
    finalAnim->activateNextState(1);
}

void BirdFeedingMG::onFinalAnim() {
    if (!finalAnimDone()) return;
    finalAnimListener_.reset();
    if (guard_ && guard_->content()) raise(*room_, guard_->content());
    changeBtnBack(false);
}

// --- skip, replay ---

void BirdFeedingMG::stopFlights() {
    for (const auto& bird : birds) bird->stopFlight();
    // Selected birds go back to the resting state before the list is emptied; otherwise they would
    // go on showing as selected with nothing pointing to them.
    for (Bird* bird : birdsToReplace) bird->setState(Bird::STATE_DEFAULT);
    birdsToReplace.clear();
}

// Treats the two final rows as slots to be claimed by kind. Birds already on a fitting feeder
// claim first, surplus ones change sides, and the branch fills what is left. If two birds of kind
// 3 sit on the left, whose row has one 3, the first stays and the second crosses to the right.
void BirdFeedingMG::moveBirdsToFinalPositions() {
    std::vector<int> left(FINAL_LEFT.begin(), FINAL_LEFT.end());
    std::vector<int> right(FINAL_RIGHT.begin(), FINAL_RIGHT.end());
    constexpr int USED = 0;
    auto take = [](std::vector<int>& row, int type) {
        auto found = std::find(row.begin(), row.end(), type);
        // False means that this side already has all the birds of that kind it should hold. Kinds
        // start at 1, so the used mark 0 never matches one.
        if (found == row.end()) return false;
        *found = USED;
        return true;
    };
    std::vector<Bird*> misplaced;
    for (const auto& bird : birds) {
        if (!onFeeder(*bird)) continue;
        if (!take(bird->position == Bird::POSITION_ON_LEFT_FEEDER ? left : right, bird->type))
            misplaced.push_back(bird.get());
    }
    // Runs after the sorting loop because moving a bird changes its position, and before the
    // branch is emptied so that the vacated seats are available. A crossing bird claims no slot:
    // its own side's slots for the kind are then all taken, and the counts per kind leave one over
    // for it across the beam.
    for (Bird* bird : misplaced) changeFeeder(seatsOf(bird->position), *bird);
    for (const auto& bird : birds) {
        if (bird->position != Bird::POSITION_ON_BRANCH) continue;
        int side = -1;
        if (take(left, bird->type)) side = Bird::POSITION_ON_LEFT_FEEDER;
        else if (take(right, bird->type)) side = Bird::POSITION_ON_RIGHT_FEEDER;
        if (side < 0) continue;
        Seats& seats = seatsOf(side);
        const int seat = getFeederFreePosition(seats);
        if (seat < 0) continue;
        // Sets up the same state as a feeder click, where the bird taking off is the sole selected
        // one.
        birdsToReplace = {bird.get()};
        bird->moveFromBranch(seats, *feedersMC[side], side, seat);
    }
    birdsToReplace.clear();
    checkBranch();
}

void BirdFeedingMG::skipGame() {
    // The skip does not declare the win itself. It only sends the birds off, and the frame handler
    // finds the level beam once they have landed.
    if (isWin || birds.empty()) return;
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    // A flight still under way would land after the arrangement and undo it.
    stopFlights();
    moveBirdsToFinalPositions();
}

void BirdFeedingMG::onWinCheatPressed() {
    if (isWin || freeMode) return;
    skipGame();
}

void BirdFeedingMG::replay() {
    if (isWin || birds.empty()) return;
    // A flight still under way would land on the emptied seats.
    stopFlights();
    // The birds go back first and the seats are emptied after, so no entry or feeder pointer
    // survives, whatever init does with them.
    for (const auto& bird : birds) bird->init(Bird::POSITION_ON_BRANCH);
    feeder1.fill(nullptr);
    feeder2.fill(nullptr);
    for (const auto& bird : birds) bird->feeder = nullptr;
    // The feeders may have stopped listening when the branch emptied, so they need arming again
    // for the new round.
    addEventListeners();
    setWeight();
}

// --- the balance ---

void BirdFeedingMG::createWorld() { world = std::make_unique<phys::World>(phys::Vec2{0, 10}, true); }

void BirdFeedingMG::addBodies() {
    if (!world || !scales_ || !feedersMC[0] || !feedersMC[1]) return;
    using phys::px2M;
    // Measured from the clips as the art places them. With feeders at x 262 and 762 and the beam
    // at 512, width is 500 and the horizontal part of rod comes to half a feeder's width; the
    // vertical part is 290 - 190 = 100.
    const double width = std::abs(feedersMC[0]->x() - feedersMC[1]->x());
    const double sx = scales_->x(), sy = scales_->y();
    const double rod = std::hypot((sx - width / 2) - (feedersMC[0]->x() - FEEDER_WIDTH / 2), sy - feedersMC[0]->y());
    auto attach = [this](phys::Body* body, const std::shared_ptr<platform::MovieClip>& clip) {
        body->setClip(clip);
        if (clip && room_) {
            // Adding the clip again brings it to the top of the room, so the order of the attach
            // calls is also the drawing order: beam first, then the feeders.
            room_->addChild(clip);
            body->syncClip();
        }
    };
    phys::Material solid;
    solid.density = 1;
    phys::BodyDef beamDef;
    beamDef.position = {px2M(sx), px2M(sy)};
    beamDef.angularDamping = 5;
    beamDef.allowSleep = false;
    beamDef.shapes = {phys::Shape::box(px2M(width / 2), px2M(1), solid)};
    phys::Body* beam = world->createBody(beamDef);
    attach(beam, scales_);
    // Done between the beam and the feeders, so that this part sits next to the beam and the
    // feeders still come out above it.
    if (partScales_ && room_) room_->setChildIndex(partScales_.get(), room_->getChildIndex(scales_.get()));
    phys::BodyDef pivotDef;
    pivotDef.position = beamDef.position;
    pivotDef.allowSleep = false;
    pivotDef.shapes = {phys::Shape::box(px2M(1), px2M(1), phys::Material{})};
    phys::Body* pivot = world->createBody(pivotDef);
    // Holds the beam at its middle and limits its tilt to BEAM_LIMIT degrees either way, so even a
    // very uneven load stops there.
    revoluteJoint =
        world->createRevoluteJoint(beam, pivot, {0, 0}, {0, 0},
                                   {true, -BEAM_LIMIT * phys::kRadiansPerDegree, BEAM_LIMIT * phys::kRadiansPerDegree});
    auto feeder = [&](const std::shared_ptr<platform::MovieClip>& clip) {
        phys::BodyDef def;
        def.position = {px2M(clip->x()), px2M(clip->y())};
        def.allowSleep = false;
        def.shapes = {phys::Shape::box(px2M(FEEDER_WIDTH / 2), px2M(1), solid)};
        phys::Body* body = world->createBody(def);
        attach(body, clip);
        return body;
    };
    feederA = feeder(feedersMC[0]);
    feederB = feeder(feedersMC[1]);
    for (int side = 0; side < 2; ++side) feedersHits[side] = feedersMC[side]->getChildByName("hit");
    const double half = FEEDER_WIDTH / 2;
    // Two rods of equal length run from one beam end to the feeder's two edges, which centres the
    // feeder under that end.
    for (auto [body, end] : {std::pair{feederA, -width / 2}, std::pair{feederB, width / 2}})
        for (double anchor : {-half, half})
            world->createDistanceJoint(beam, body, {px2M(end), 0}, {px2M(anchor), 0}, px2M(rod));
}

void BirdFeedingMG::setWeight() {
    if (!feederA || !feederB) return;
    // An empty feeder counts 1, so neither mass drops to zero. Birds of 4 and 3 against one of 4
    // give 8 against 5; the even split of 13 each gives 14 against 14.
    double massA = 1, massB = 1;
    for (const Bird* bird : feeder1)
        if (bird) massA += bird->weight;
    for (const Bird* bird : feeder2)
        if (bird) massB += bird->weight;
    // Two empty feeders would balance, so the left one is made heavier and the beam starts out
    // tilted.
    if (massA == 1 && massB == 1) massA = 2;
    // Masses go in before the impulse, because settle picks its side by comparing them.
    feederA->setMass(massA, 0, {0, 0});
    feederB->setMass(massB, 0, {0, 0});
    setImpulse();
}

void BirdFeedingMG::setImpulse() {
    if (!feederA || !feederB) return;
    settle();
    soundSettle_.play(services(), "SND333");
}

// Pushes down, as y grows downward: the heavier feeder gets 5, or with equal loads the higher one
// gets 10 to bring it back towards level. Equal loads at equal heights get no push.
void BirdFeedingMG::settle() {
    const double massA = feederA->mass(), massB = feederB->mass();
    if (massA > massB) feederA->applyImpulseToCentre({0, 5});
    else if (massA < massB) feederB->applyImpulseToCentre({0, 5});
    else if (feedersMC[0]->y() < feedersMC[1]->y()) feederA->applyImpulseToCentre({0, 10});
    else if (feedersMC[0]->y() > feedersMC[1]->y()) feederB->applyImpulseToCentre({0, 10});
}

void BirdFeedingMG::update() {
    if (!world) return;
    // The step is a fixed length per frame and not the time elapsed, so the swing runs at the pace
    // of the frames.
    world->step(TIME_STEP, ITERATIONS);
    // Clips are updated before the birds, whose seats are worked out from the clip positions; the
    // other way round they would trail the feeders by a frame.
    world->syncClips();
    updateBirdsOnFeeder(feeder1, Bird::POSITION_ON_LEFT_FEEDER);
    updateBirdsOnFeeder(feeder2, Bird::POSITION_ON_RIGHT_FEEDER);
    // Comparing exactly is fine here: setWeight builds both masses from whole numbers.
    if (!feederA || !feederB || feederA->mass() != feederB->mass()) return;
    if (std::abs(feederA->position().y - feederB->position().y) > phys::px2M(LEVEL_PX)) {
        // Equal loads rest wherever the beam stops: a last landing while it swung away can leave
        // it off level for good. At rest it is settled once more, so an equal split levels.
        if (std::abs(feederA->linearVelocity().y) < REST_SPEED && std::abs(feederB->linearVelocity().y) < REST_SPEED)
            settle();
        return;
    }
    feederA->setAwake(false);
    feederB->setAwake(false);
    // Repeated on each level frame, so a split that balances while a bird is still in the air wins
    // once that bird has landed.
    checkWin();
}

double BirdFeedingMG::beamAngle() const { return scales_ ? scales_->rotation() : 0; }

std::array<double, 2> BirdFeedingMG::feederMasses() const {
    if (!feederA || !feederB) return {0, 0};
    return {feederA->mass(), feederB->mass()};
}

std::array<double, 2> BirdFeedingMG::feederHeights() const {
    if (!feederA || !feederB) return {0, 0};
    return {phys::m2Px(feederA->position().y), phys::m2Px(feederB->position().y)};
}

// --- the record ---

void BirdFeedingMG::saveGame() {
    auto* record = birdRecord();
    // An incomplete flock is not written, which keeps a failed opening from overwriting the places
    // stored earlier.
    if (!record || birds.size() != static_cast<size_t>(BIRD_COUNT)) return;
    Value list = Value::newList();
    // Pairs follow the order of the bird list and carry no name: entry i belongs to bird i when
    // read back.
    for (const auto& bird : birds) {
        Value pair = Value::newList();
        pair.list()->push(Value(bird->position));
        pair.list()->push(Value(bird->feederPosition));
        list.list()->push(pair);
    }
    Value position = Value::newRecord();
    position.set("savePosition", list);
    record->setPosition(position);
}

void BirdFeedingMG::loadGame() {
    auto* record = birdRecord();
    if (record && birds.size() == static_cast<size_t>(BIRD_COUNT)) {
        const Value stored = record->getPosition();
        if (stored.isRecord()) {
            std::string why;
            // Places are gathered and checked here first and applied only if all of them pass, so
            // a damaged record never leaves half the birds moved.
            std::vector<std::pair<int, int>> places;
            const auto pairs = data::RecordList::entries(stored.get("savePosition"), BIRD_COUNT + 1);
            if (pairs.size() != static_cast<size_t>(BIRD_COUNT)) why = "not one place a bird";
            std::set<std::pair<int, int>> seats;
            std::array<int, 2> perFeeder{};
            for (size_t i = 0; why.empty() && i < pairs.size(); ++i) {
                const auto xy = data::RecordList::numbers(pairs[i], 2);
                if (!xy || (*xy)[0] != std::trunc((*xy)[0]) || (*xy)[1] != std::trunc((*xy)[1])) {
                    why = "a place is not two whole numbers";
                    break;
                }
                const int where = static_cast<int>((*xy)[0]), seat = static_cast<int>((*xy)[1]);
                if (where == Bird::POSITION_ON_LEFT_FEEDER || where == Bird::POSITION_ON_RIGHT_FEEDER) {
                    // The range is tested before the seat is entered in the set, so the set holds
                    // real seats only. Two entries of (0, 3) fail at the second, while (0, 3) and
                    // (1, 3) are different seats.
                    if (seat < 0 || seat >= FEEDER_POS_COUNT) why = "a seat off the feeder";
                    else if (!seats.insert({where, seat}).second) why = "two birds on one seat";
                    // In play a feeder never holds more than eight: a third of a kind sends two away.
                    else if (++perFeeder[where] > FEEDER_POS_COUNT - 1) why = "a feeder holds nine";
                } else if (where == Bird::POSITION_ON_BRANCH) {
                    if (seat < -1 || seat >= FEEDER_POS_COUNT) why = "a seat off the feeder";
                } else {
                    // Only a played end sequence sends the birds away, and its record says so.
                    why = "a bird flown away before the end";
                }
                places.emplace_back(where, seat);
            }
            if (!why.empty()) {
                // The opening reads the record twice: one line says it.
                if (!damageTold_)
                    LogError("The bird feeding's stored position is left out (" + why + "); the birds start again.");
                damageTold_ = true;
            } else {
                feeder1.fill(nullptr);
                feeder2.fill(nullptr);
                for (size_t i = 0; i < birds.size(); ++i) {
                    birds[i]->feeder = nullptr;
                    birds[i]->init(places[i].first, places[i].second);
                    // A branch bird may be stored with seat -1; its seat number is raised to 0
                    // here.
                    if (places[i].first == Bird::POSITION_ON_BRANCH)
                        birds[i]->feederPosition = std::max(0, places[i].second);
                }
            }
        }
    }
    // Runs with or without a usable record, since the masses have to match the seats either way;
    // with nothing seated this tilts the beam to the left.
    setWeight();
    if (!freeMode) {
        bool branchEmpty = true;
        for (const auto& bird : birds) branchEmpty &= bird->position != Bird::POSITION_ON_BRANCH;
        if (branchEmpty) feederListeners_.clear();
    }
}

// --- closing ---

void BirdFeedingMG::closeView() {
    showInventory();
    if (tweenRoot_) {
        // Moving the root out empties the member before the call, so the registration is undone
        // once.
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    // Closing in the middle of the end sequence jumps it to its final label, so the next opening
    // finds the puzzle solved and does not start the birds again.
    if (isWin && !freeMode && finalAnim && !finalAnimDone())
        finalAnim->activateNextState(finalAnim->getStateNumByName(Constants::FINAL));
    // Has to precede the clearing of the birds, because saveGame writes nothing without all
    // eleven.
    saveGame();
    // The frame listener goes before the world and the clips do, so no update runs on a
    // half-cleared game.
    removeEventListeners();
    for (const auto& bird : birds) {
        // A flight in progress is stopped while its bird still exists.
        if (bird->mc()) services().tweens().stopAnimation(bird->mc());
        bird->removeEventListeners();
    }
    feeder1.fill(nullptr);
    feeder2.fill(nullptr);
    birds.clear();
    birdsToReplace.clear();
    feedersHits = {};
    feedersMC = {};
    // The bodies and the joint belong to the world, so these pointers are dropped before it is
    // destroyed.
    feederA = feederB = nullptr;
    revoluteJoint = nullptr;
    world.reset();
    scales_.reset();
    partScales_.reset();
    startAnim_.reset();
    guard_.reset();
    soundFeeder_.release();
    soundSettle_.release();
    isWin = false;
    room_.reset();
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::birdFeeding
