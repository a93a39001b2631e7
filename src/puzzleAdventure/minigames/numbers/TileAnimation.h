#pragma once
// One flying copy of a tile's number ("anim1" or "anim2"): it grows on the start tile, turns to
// the finish tile's angle plus half a turn, flies to the finish tile at 2 ms a pixel and sends
// "animFinish" with the finish tile and the start tile's state and number as they were at the
// start. Its flight runs on the game's tweens, held while the game is paused.

#include <memory>

#include "platform/events/Event.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::numbers {

class GlassTile;

/// "animFinish": where the number landed, and what it carried.
class TileAnimationEvent : public platform::Event {
public:
    TileAnimationEvent(GlassTile* tile, int state, int number)
        : platform::Event("animFinish"), chTile(tile), chState(state), chNumber(number) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<TileAnimationEvent>(*this); }
    GlassTile* chTile;
    int chState;
    int chNumber;
};

class TileAnimation : public sdk::core::BaseObject {
public:
    static constexpr double TWEEN_SPEED_PER_PX = 2;
    static constexpr const char* ANIMATION_FINISH = "animFinish";
    static constexpr double GROW_TIME = 250;
    static constexpr double TURN_TIME = 500;
    static constexpr const char* SOUND_FLIGHT = "SND644";

    TileAnimation();
    ~TileAnimation() override;

    /// Binds the copy clip: number 1, state 0, hidden.
    void init(std::shared_ptr<platform::MovieClip> copy, MinigameServices& services);
    void startAnim(GlassTile& start, GlassTile& finish);
    /// Drops the flight without its end and hides the copy.
    void stopAnim();
    void destroy();

    int number() const { return number_; }
    /// 1 to 24; another value is ignored.
    void setNumber(int n);
    int state() const { return state_; }
    void setState(int s);
    bool visible() const;
    void setVisible(bool on);
    bool flying() const { return startTile != nullptr; }
    const std::shared_ptr<platform::MovieClip>& copy() const { return copy_; }

private:
    void turn(unsigned flight);
    void fly(unsigned flight);
    void land(unsigned flight);

    std::shared_ptr<platform::MovieClip> copy_, glass_, light_;
    MinigameServices* services_ = nullptr;
    GlassTile* startTile = nullptr;
    GlassTile* finishTile = nullptr;
    int startState = 0;
    int startNumber = 1;
    int number_ = 1;
    int state_ = 0;
    /// Counts the flights; a phase's end that finds another count was stopped.
    unsigned flight_ = 0;
    HeldSound sound_;
};

}  // namespace puzzleAdventure::minigames::numbers
