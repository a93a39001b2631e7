#pragma once
// The actress's memories: a pairs game on a chain of 40 covered balls, 20 symbols two balls each,
// dealt the same way at every opening. Two stages: the chisel opens the second container, the
// golden balls in the first bring the six missing balls in, and the chain plays once
// "startAnimation1" has run. Two open balls of one symbol glow, vanish, and the balls before them
// in the chain move along it to close the gaps; two different ones close again. The last pair
// plays "finalAnim", which sets out the lever; its click wins. The removed balls are stored at
// every settle and at a replay.
//
// The pauses and moves of a pair belong to the opening that started them: closing cancels them,
// and one that still comes late does nothing.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/Memories/BallCell.h"
#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace puzzleAdventure::items {
class StatedItem;
}

namespace Brimwald::script::minigames::memories {

class Ball;
class MemoriesData;

class MemoriesMG : public puzzleAdventure::minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "Brimwald.script.minigames.Memories.MemoriesMG";
    static constexpr int NUMBER_OF_BALLS = 40;
    static constexpr int FIRST_ANIM_FRAME = 1;
    static constexpr int LAST_ANIM_FRAME = 8;
    /// The alpha of a ball out of play (or not brought in yet).
    static constexpr double VALUE = 0;
    /// The deal: the symbol of ball i.
    static constexpr std::array<int, NUMBER_OF_BALLS> START_BALANCE = {
        5,  17, 5, 15, 9, 3, 6, 11, 7,  11, 16, 13, 9, 14, 0, 18, 3,  2, 4,  0,
        19, 12, 2, 13, 7, 8, 6, 15, 12, 14, 16, 8,  1, 19, 4, 10, 17, 1, 18, 10};
    static constexpr std::array<int, 6> invisibleBallId = {0, 1, 2, 3, 4, 5};
    static constexpr double LIGHT_DELAY = 500;
    static constexpr double PAIR_DELAY = 1000;
    static constexpr double SHOW_BALLS_TIME = 300;
    static constexpr double MOVE_TIME = 1000;
    static constexpr const char* BALL = "ball";
    static constexpr const char* POINT = "point";
    static constexpr const char* START_ANIMATION = "startAnimation1";
    static constexpr const char* GOLDEN_BALLS = "goldenballs";
    static constexpr const char* SND_OPEN = "SND488";
    static constexpr const char* SND_CLOSE = "SND489";
    static constexpr const char* SND_DIFFERENT = "SND490";
    static constexpr const char* SND_MATCH = "SND491";
    static constexpr const char* SND_MOVE = "SND492";

    MemoriesMG();
    ~MemoriesMG() override;

    void initGraphics() override;
    void onItemUsed(const std::string& itemName) override;
    void replay() override;
    void skipGame() override;
    void onWinCheatPressed() override;
    void onEnabledHintClick() override;
    void onDisabledHintClick() override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;
    bool canShowSkipBtn() const override;
    void closeView() override;

    /// A click on a ball, as its clip sends it once the ball is clickable.
    void onClickBall(Ball& ball);

    // What it holds, for tests.
    const std::vector<std::shared_ptr<Ball>>& getBalls() const { return balls_; }
    const std::vector<BallCell>& getCells() const { return cells_; }
    /// The ball numbers in pick order.
    std::vector<int> picked() const;
    bool canPickBall() const { return canPickBall_; }
    bool isAnimation() const { return isAnimation_; }
    /// The moves started since the last settle.
    int counter() const { return counter_; }
    /// The ball number standing in each cell, -1 where none does.
    std::vector<int> layout() const;

protected:
    std::unique_ptr<puzzleAdventure::data::LocationData> getNewSave() const override;

private:
    void createSimbols();
    void createBalls(platform::DisplayObjectContainer& room);
    void setBallsAlpha(double alpha);
    void showBalls();
    void onLabelChenged();
    void addListener(Ball& ball);
    void removeListener(Ball& ball);
    void openBall(Ball& ball);
    void closeBall(Ball& ball, bool last);
    void makeLight();
    void resetBalls();
    void removeBalls();
    void scanCells();
    void moveBall(int cell);
    void moveBallsWithoutAnim(int cell);
    void startAnimation(const std::shared_ptr<platform::MovieClip>& clip, int cell);
    void motionFinishY();
    void settle();
    void checkWin();
    void saveGame();
    void loadGame();
    void dropBalls();
    void stopMoves();
    int ballNumber(const Ball& ball) const;
    Ball* ballOf(const platform::MovieClip* clip) const;
    bool finalAnimIs(const char* label) const;
    std::shared_ptr<puzzleAdventure::items::StatedItem> stated(const std::string& name) const;
    MemoriesData* memoriesRecord() const;
    /// Calls `fn` after `ms` unless this opening has closed by then.
    void later(double ms, void (MemoriesMG::*fn)());

    std::vector<int> symbols_;
    std::vector<std::shared_ptr<Ball>> balls_;
    std::vector<BallCell> cells_;
    std::vector<platform::Point> startPoints_;
    std::vector<platform::Point> waypoints_;
    std::vector<Ball*> pickList_;
    std::vector<int> removed_;
    std::vector<std::vector<platform::ListenerHandle>> ballListeners_;
    platform::ListenerHandle startAnimListener_;
    bool canPickBall_ = true;
    bool isAnimation_ = false;
    bool won_ = false;
    int count_ = 0;
    int counter_ = 0;
    /// Lives from an opening to its closing; the pauses and moves watch it.
    std::unique_ptr<platform::Lifetime> opening_;
    puzzleAdventure::minigames::HeldSound ballSound_, pairSound_, moveSound_;
};

}  // namespace Brimwald::script::minigames::memories
