#pragma once
// One coloured piece of the fountain's mosaic over its clip, whose position is the top-left corner
// of its shape's cell box. A press picks it up 80 ms later (held or not); carried, it follows the
// pointer and shows half transparent where it cannot go; the next release over the room lets it
// go: beside the boards back to its table place, on free cells snapped to the grid. A spot out of
// the board, on taken cells or sharing a cell edge with a piece of its own colour is refused: the
// piece blinks and is carried again. It keeps the minigame's occupancy tables up to date.

#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::fountain {

class FountainMG;

class MosaicPart : public sdk::core::BaseObject {
public:
    static constexpr int TYPE_BLUE = 0;
    static constexpr int TYPE_GREEN = 1;
    static constexpr int TYPE_RED = 2;
    static constexpr int TYPE_YELLOW = 3;
    static constexpr int STATE_ENABLED = 0;
    static constexpr int STATE_DISABLED = 1;
    static constexpr int VIEW_ON_TABLE = 1;
    static constexpr int VIEW_NORMAL = 2;
    static constexpr double TIMER_OF_TICK = 80;
    /// How long after a pick-up an unmoved pointer's release keeps the piece in hand.
    static constexpr double SETTLE_TIME = 100;
    static constexpr int BLINK_COUNT = 2;
    static constexpr double BLINK_STEP = 200;
    static constexpr const char* SND643 = "SND643";

    using Shape = std::vector<std::vector<int>>;

    MosaicPart(std::shared_ptr<platform::MovieClip> clip, int colour, int number, Shape shape, FountainMG& minigame);
    ~MosaicPart() override;

    void addListeners();
    /// Presses and hover stop; releases on the clip stay.
    void removeListenersBeforeMoving();
    /// Everything: the clip, the pending pick-up, the carry and the blink.
    void removeListeners();
    /// Lets a carried piece go where it stands.
    void stopMoving();
    void moveToStartPosition();
    void moveToFinalPosition(int column, int row, int board);
    void putMosaicOnBoardAndChangeView(int column, int row, int board, bool check = true);
    void startAlphaAnim(int count, double stepTime, bool resume);

    /// Whether a shape with its top-left cell at (column, row) fits the table `cells` (5 x 5) on
    /// free cells.
    static bool fits(const Shape& shape, const std::vector<std::vector<int>>& cells, int column, int row);
    /// The numbers of the other pieces sharing a cell edge with the shape placed at (column, row).
    static std::vector<int> neighbours(const Shape& shape, const std::vector<std::vector<int>>& cells, int column,
                                       int row, int self);
    /// The cell column (or row) for a clip edge at `at` over a board edge at `boardAt`: the nearest
    /// cell line, the last cell past it.
    static int cellFor(double at, double boardAt);

    int type = TYPE_BLUE;
    int number = 0;
    std::shared_ptr<platform::MovieClip> mc;
    int state = STATE_ENABLED;
    bool IsMooving = false;
    int currentBoardNumber = -1;
    int cellX = -1, cellY = -1;

    const Shape& shape() const { return shape_; }
    int view() const { return view_; }
    /// A press waits for its pick-up.
    bool pickUpPending() const { return static_cast<bool>(pickUpTimer_); }
    bool blinking() const { return blinking_; }
    /// In hand, blinking or about to be picked up: not at rest.
    bool busy() const { return IsMooving || pickUpPending() || blinking(); }
    /// Where the piece stood on a board when it was last picked up (board −1: on the table).
    struct Spot {
        int board = -1, column = -1, row = -1;
    };
    const Spot& liftedFrom() const { return liftedFrom_; }
    platform::Point tablePosition() const { return table_; }

private:
    void onPress();
    void onOwnRelease();
    void trackPointer();
    void pickUp();
    void listenRoomRelease();
    void centreOn(platform::Point stage);
    void onPointerMove(platform::Point stage);
    void onRoomRelease(platform::Point stage);
    void liveCheck();
    bool moved() const;
    void setState(int next);
    void showView(int v);
    void placeAt(int column, int row, int board);
    void deleteMosaicFromBoard();
    /// The colour rule after a placement by the player; false when it is refused.
    bool placementStands(bool byPlayer);
    void restAgain();
    /// Ends any carry, blink or pending pick-up without placing.
    void endCarry();
    void takeInHandAgain();
    void blinkStep();
    void playSound();
    void bringToTop(const std::shared_ptr<platform::MovieClip>& clip) const;

    FountainMG& minigame_;
    Shape shape_;
    int view_ = 0;
    platform::Point table_;
    platform::Point pickUp_;
    Spot candidate_;
    Spot liftedFrom_;
    platform::Point pointer_;
    bool following_ = false;
    bool blinking_ = false;
    int blinkLeft_ = 0;
    double blinkStep_ = BLINK_STEP;
    bool blinkResume_ = false;
    std::unique_ptr<platform::Lifetime> pickUpTimer_, settleTimer_;
    HeldSound sound_;
    std::vector<platform::ListenerHandle> clipListeners_;
    platform::ListenerHandle release_, move_, roomRelease_;
};

}  // namespace puzzleAdventure::minigames::fountain
