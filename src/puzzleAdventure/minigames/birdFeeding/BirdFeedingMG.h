#pragma once
// The bird feeding: eleven birds of four weights sit on a branch; two feeders hang from the ends
// of a beam that pivots at its centre within 10 degrees either way. The player sends every bird
// to a feeder and swaps birds between the feeders; a bird landing as the third of its kind on a
// feeder sends the other two across. An empty branch, no bird in flight and equal loads on a
// level beam send the birds away, and the final animation leaves the guard, whose pickup
// completes it. The beam and the feeders are a physics rig stepped every frame of the play; in
// a replay from the extras a win only closes it.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/birdFeeding/Bird.h"
#include "puzzleAdventure/minigames/birdFeeding/BirdFeedingLayout.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace platform::physics {
class Body;
class Joint;
class World;
}  // namespace platform::physics

namespace puzzleAdventure::minigames::birdFeeding {

class BirdFeedingData;

class BirdFeedingMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.birdFeeding.BirdFeedingMG";
    static constexpr double TIME_STEP = 1.0 / 30;
    static constexpr int ITERATIONS = 10;
    /// The beam turns within this many degrees either way.
    static constexpr double BEAM_LIMIT = 10;
    /// The feeders count as level within this many pixels.
    static constexpr double LEVEL_PX = 2;
    static constexpr double FEEDER_WIDTH = 200;
    /// Metres a second under which a feeder counts as at rest.
    static constexpr double REST_SPEED = 0.05;
    static constexpr const char* GUARD = "guard";

    BirdFeedingMG();
    ~BirdFeedingMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    bool canShowSkipBtn() const override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;

    // --- the play ---
    /// A click on a feeder's area (0 left, 1 right).
    void onFeederClick(int side);
    /// The triple rule after a landing on that seat.
    void checkFeeder(Seats& seats, int seat);
    /// The bird to the lowest free seat of the other feeder, when there is one.
    void changeFeeder(Seats& seats, Bird& bird);
    void replaceBirds(Bird& a, Bird& b);
    void checkWin();
    /// The skip's arrangement, from a fresh copy of the target rows.
    void moveBirdsToFinalPositions();
    void updateBirdsOnFeeder(Seats& seats, int side);

    // --- the balance ---
    void createWorld();
    void addBodies();
    /// The feeders' masses from their seats, then the settle impulse.
    void setWeight();
    void setImpulse();
    /// The settle impulse alone: down on the heavier feeder, or on the higher one of equal loads.
    void settle();
    /// One frame of the play: a step, the pictures, the seated birds, the balance test.
    void update();

    // --- what it holds, for its birds and tests ---
    MinigameServices& services() { return MinigameBase::services(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& room() const { return room_; }
    Seats& seatsOf(int side) { return side == Bird::POSITION_ON_LEFT_FEEDER ? feeder1 : feeder2; }
    /// The seat's point in the room clip, from the feeder clip's present place.
    platform::Point seatPoint(int side, int seat) const;
    std::vector<Bird*>& selection() { return birdsToReplace; }
    double random() { return random_(); }
    void setRandom(std::function<double()> random) { random_ = std::move(random); }
    const std::vector<std::shared_ptr<Bird>>& getBirds() const { return birds; }
    bool isWon() const { return isWin; }
    bool playArmed() const { return frame_.connected(); }
    /// The beam's angle in degrees (negative: the left side down); 0 without the rig.
    double beamAngle() const;
    /// The feeders' masses, left and right; 0 without the rig.
    std::array<double, 2> feederMasses() const;
    /// The feeders' heights in pixels, left and right.
    std::array<double, 2> feederHeights() const;
    const std::shared_ptr<platform::MovieClip>& feederClip(int side) const { return feedersMC[side == 0 ? 0 : 1]; }
    const std::shared_ptr<platform::DisplayObject>& feederHit(int side) const { return feedersHits[side == 0 ? 0 : 1]; }
    int seatCount(int side) const;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void addEventListeners();
    void removeEventListeners();
    void armFeeders();
    void checkBranch();
    void onStartAnim();
    void onFinalAnim();
    void saveGame();
    void loadGame();
    void stopFlights();
    int getFeederFreePosition(const Seats& seats) const;
    bool finalAnimDone() const;
    BirdFeedingData* birdRecord() const;

    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::shared_ptr<items::StatedItem> startAnim_;
    Item guard_;
    std::shared_ptr<platform::MovieClip> scales_, partScales_;
    std::array<std::shared_ptr<platform::MovieClip>, 2> feedersMC;
    std::array<std::shared_ptr<platform::DisplayObject>, 2> feedersHits;
    std::vector<std::shared_ptr<Bird>> birds;
    Seats feeder1{}, feeder2{};
    std::vector<Bird*> birdsToReplace;
    bool isWin = false;
    /// A damaged record was told in this opening.
    bool damageTold_ = false;
    std::unique_ptr<platform::physics::World> world;
    platform::physics::Body* feederA = nullptr;
    platform::physics::Body* feederB = nullptr;
    platform::physics::Joint* revoluteJoint = nullptr;
    HeldSound soundFeeder_, soundSettle_;
    platform::ListenerHandle frame_, startAnimListener_, finalAnimListener_;
    std::vector<platform::ListenerHandle> feederListeners_;
    std::function<double()> random_;
    /// The scene root the tween engine runs on in a replay from the extras.
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
};

}  // namespace puzzleAdventure::minigames::birdFeeding
