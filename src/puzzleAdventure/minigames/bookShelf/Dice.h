#pragma once
// The book shelf's die over its clip "dice": the net of its faces (seen from above), the top
// face as the clip's frame, the four side faces on its children "border0".."border3", and the
// rolling move of 100 ms to the next cell, at whose end it sends "stopAnimation". While enabled,
// pointing at it shows the hand.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/bookShelf/BookShelfLayout.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::bookShelf {

class Dice : public sdk::core::BaseObject {
public:
    static constexpr const char* STOP_ANIMATION = "stopAnimation";
    static constexpr double MOVE_TIME = 100;
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* UP = "up";
    static constexpr const char* DOWN = "down";

    /// Each face and where it stands in the net.
    static constexpr int TOP_ROW = 1, TOP_COLUMN = 1;

    Dice(std::shared_ptr<platform::MovieClip> clip, MinigameServices& services);
    ~Dice() override;

    /// The net after one quarter roll that way; any other word leaves it as it is.
    static Net rolled(const Net& net, const std::string& direction);
    /// Whether a net is one of the 24 ways a real die can lie.
    static bool isDieNet(const Net& net);
    static int top(const Net& net) { return net[1][1]; }

    /// Rolls the net that way and shows the new faces.
    void changeDice(const std::string& direction);
    /// Starts the move of the clip to (x, y); "stopAnimation" at its end.
    void startAnim(double x, double y, const std::string& direction);
    /// Stops a move without its end.
    void forceStopAnimation();
    /// Face 1 on top, the start's net and side faces.
    void restart();
    void loadGame(const Net& saved);
    const Net& getCombination() const { return combination; }
    void setVisible(bool visible);
    void checkBorders();
    bool isMoving() const { return moving_; }
    void clean();
    const std::shared_ptr<platform::MovieClip>& getContent() const { return content; }

    bool enable = false;

private:
    void stopAnim();
    void showTop();

    std::shared_ptr<platform::MovieClip> content;
    std::shared_ptr<platform::MovieClip> anim;
    std::vector<std::shared_ptr<platform::MovieClip>> borders;
    MinigameServices* services_;
    Net combination = START_COMBINATION;
    bool moving_ = false;
    /// Counts the moves; the end of a stopped one finds another count and is dropped.
    unsigned move_ = 0;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::minigames::bookShelf
