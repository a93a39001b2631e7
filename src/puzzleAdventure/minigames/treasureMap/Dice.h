#pragma once
// One of the treasure map's five two-faced dice over its clip (frame 1 face one, frame 2 face
// two, a child "shine" that marks it as a drop target). A click shorter than 80 ms turns it to
// its other face; 80 ms after a press it is picked up and follows the pointer until the next
// release: over another die the two swap places in the row (the one below slides to the
// carried die's slot in 250 ms, the carried one lands at once), anywhere else it goes back to
// its slot, turned when the pointer never moved.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Timer;
}  // namespace platform

namespace puzzleAdventure::minigames::treasureMap {

class Dice;

/// What a die uses of its minigame: the room clip its clip lies in, the row (slot order, the
/// walking order), the die being carried, and the minigame's listening.
class DiceHost {
public:
    virtual ~DiceHost() = default;
    std::shared_ptr<platform::DisplayObjectContainer> room;
    std::vector<Dice*> dices;
    Dice* selectedDice = nullptr;
    virtual void updatePanel(bool enable) = 0;
    virtual void removeListeners() = 0;
    virtual void addListeners() = 0;
    virtual void addDiceListeners() = 0;
    virtual MinigameServices& diceServices() = 0;
};

class Dice : public sdk::core::BaseObject {
public:
    static constexpr int STATE_ONE = 0;
    static constexpr int STATE_TWO = 1;
    static constexpr double HOLD_TIME = 80;
    static constexpr double MOVE_TIME = 250;
    static constexpr const char* SHINE = "shine";
    static constexpr const char* SOUND_FLIP = "SND380";
    static constexpr const char* SOUND_DROP = "SND381";

    Dice(int faceOne, int faceTwo, std::shared_ptr<platform::MovieClip> clip, int index, DiceHost& host);
    ~Dice() override;

    int value() const { return state_ == STATE_ONE ? faceOne_ : faceTwo_; }
    int state() const { return state_; }
    int index() const { return index_; }
    const std::shared_ptr<platform::MovieClip>& getContent() const { return mc_; }
    bool isDragAndDrop = false;
    bool isPressed() const { return pressed_; }
    double startX = 0, startY = 0;

    void setState(int state);
    void shining(bool on);
    void setVisible(bool on);
    void addListeners();
    void removeListeners();
    void move(double x, double y);
    void setStartXY(double x, double y);
    void setStartXYAndMove(double x, double y);
    void dragAndDrop(bool on);
    void stopDragAndDrop();
    void clean();

    // The pointer's events (the clip's and the room's listeners; tests call them).
    void onPress();
    void onRelease();
    void onRoomRelease();
    void onOver();
    void onOut();

private:
    void flip();
    void onHoldTick();
    void swapWith(Dice& held);
    void follow(double stageX, double stageY);

    int faceOne_, faceTwo_;
    std::shared_ptr<platform::MovieClip> mc_;
    int index_;
    DiceHost* host_;
    int state_ = STATE_ONE;
    bool pressed_ = false;
    std::shared_ptr<platform::Timer> holdTimer_;
    HeldSound flipSound_, dropSound_;
    std::vector<platform::ListenerHandle> clip_;
    platform::ListenerHandle tick_, roomRelease_, roomMove_;
    /// Counts the slides; a slide's end that finds another count (a closing came between) is dropped.
    unsigned slide_ = 0;
};

}  // namespace puzzleAdventure::minigames::treasureMap
