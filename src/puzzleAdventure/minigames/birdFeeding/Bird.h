#pragma once
// One bird over its clip: its kind (and weight), where it is (the branch, a feeder, flown away),
// its seat, its state (resting, selected, flying) shown as the clip's frame, and its flights.
// A bird takes its seat the moment it starts flying to it.

#include <array>
#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::birdFeeding {

class BirdFeedingMG;
class Bird;
/// A feeder's seats: entry s is the bird on seat s, or none.
using Seats = std::array<Bird*, 9>;

class Bird : public sdk::core::BaseObject {
public:
    static constexpr int TYPE_1 = 1, TYPE_2 = 2, TYPE_3 = 3, TYPE_4 = 4;
    static constexpr int POSITION_BEHIND_SCREEN = -2;
    static constexpr int POSITION_ON_BRANCH = -1;
    static constexpr int POSITION_ON_LEFT_FEEDER = 0;
    static constexpr int POSITION_ON_RIGHT_FEEDER = 1;
    static constexpr int STATE_DEFAULT = 1;
    static constexpr int STATE_SELECTED = 2;
    static constexpr int STATE_FLYING = 3;
    /// Pixels a second.
    static constexpr double SPEED = 800;

    Bird(int type, std::shared_ptr<platform::MovieClip> clip, BirdFeedingMG& game);
    ~Bird() override;

    /// Places the bird at once: on the branch, on a seat of a feeder, or nowhere (flown away).
    void init(int position, int seat = -1);
    /// A flight to the point; its end lands the bird.
    void move(double x, double y);
    /// From the branch to a seat of a feeder, taken at once.
    void moveFromBranch(Seats& seats, const platform::MovieClip& feederClip, int position, int seat);
    /// Away past the top of the screen, for good.
    void moveFromScreen();
    /// To the seat on the other feeder: the old seat is cleared when asked, the new side and
    /// seat are the bird's from now on.
    void changeFeeder(int seat, bool clearOld = true);
    /// Ends a flight where the bird is going: no landing runs, the bird rests on its place.
    void stopFlight();

    void addEventListeners();
    void removeEventListeners();
    /// A click: selects or deselects, and with a second selected bird on the other feeder swaps.
    void changeState();
    void setState(int state);

    int type;
    int weight;
    int state = STATE_DEFAULT;
    int position = POSITION_ON_BRANCH;
    int feederPosition = 0;
    Seats* feeder = nullptr;
    bool isFlying = false;
    double startX = 0, startY = 0;
    const std::shared_ptr<platform::MovieClip>& mc() const { return mc_; }

private:
    void moveEnd(unsigned flight);
    void toTop();
    void face(double targetX);

    std::shared_ptr<platform::MovieClip> mc_;
    BirdFeedingMG& game_;
    HeldSound sound_;
    std::vector<platform::ListenerHandle> listeners_;
    /// Counts the flights; a landing that finds another count (stopped, or another flight
    /// begun) is dropped.
    unsigned flight_ = 0;
};

}  // namespace puzzleAdventure::minigames::birdFeeding
