#pragma once
// The bomb, the main story's last puzzle. Once the weld has opened its cover, eight plates lie
// on a 3 x 3 field with one cell empty; a plate beside the empty cell slides into it, turning
// a quarter turn clockwise. Every plate on its own cell and standing its own way wins: the
// awards, the game complete, the final animation, and the closing hands the story's end to
// the agent's mind. In a replay from the extras a win only closes it.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/bomb/BombLayout.h"

namespace platform {
class DisplayObject;
}

namespace puzzleAdventure::minigames::bomb {

class BombData;
class GameFieldBomb;
class ItemBomb;

class BombMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.bomb.BombMG";
    static constexpr const char* FIELD_CLIP = "gameContainer";
    static constexpr const char* COVER_ANIM = "coverAnim";
    static constexpr const char* FINAL_LOCATION = "agentsMind";
    static constexpr int PERFECTIONIST = 4;
    static constexpr int EXPERT_MINIGAMER = 6;
    static constexpr double MOVE_TIME = 500;
    /// Milliseconds between two looks whether the win's award pop-ups have gone.
    static constexpr double AWARD_WAIT_STEP = 100;
    /// At most this many plates and rows are read from a stored position.
    static constexpr size_t MAX_STORED = 16;

    BombMG();
    ~BombMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    void onAllContainersFilled() override;
    /// The running game ends and closes it: the closing starts no end of the story.
    void gameFinish();

    /// A click on a plate; the plates send it, tests call it.
    void onClickPlate(ItemBomb& plate);
    /// Whether every plate stands on its final cell its own way (and the win, when so).
    bool checkWin();

    // What it holds, for the panel of tests.
    const std::vector<std::shared_ptr<ItemBomb>>& getItems() const { return items; }
    GameFieldBomb* getField() const { return field.get(); }
    bool isAnimationRunning() const { return isAnimation; }
    bool isWon() const { return isWin; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void initPlates(platform::DisplayObject& gameContainer);
    void listenPlates();
    void enablePlates(bool enable);
    void loadGame();
    void saveGame();
    void startTweenAnimation(ItemBomb& plate, int dx, int dy);
    void onAnimationFinish(ItemBomb& plate, unsigned move);
    void cleanItems();
    void startStoryEnd();
    BombData* bombRecord() const;

    std::unique_ptr<GameFieldBomb> field;
    std::vector<std::shared_ptr<ItemBomb>> items;
    bool isAnimation = false;
    bool isWin = false;
    bool isFinishGame = false;
    HeldSound soundMouseClick;
    std::vector<platform::ListenerHandle> plateClicks_;
    /// The scene root the tween engine runs on in a replay from the extras.
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
    /// Counts the moves; a move's end that finds another count (a closing came between) is dropped.
    unsigned move_ = 0;
    /// Guards the wait for the award pop-ups before the story's end; ended by a game's teardown.
    std::unique_ptr<platform::Lifetime> endWait_;
};

}  // namespace puzzleAdventure::minigames::bomb
