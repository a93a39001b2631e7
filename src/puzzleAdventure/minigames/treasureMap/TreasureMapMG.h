#pragma once
// The treasure map in the pit. Five map pieces and the dice go into their places; the map
// assembles and five two-faced dice lie in a row. The start button sends a token from green 1
// through the dice in row order, each die's value in tiles along its track, jumping only where
// a die's walk ends. Past a track's end its monster eats the token; after the fifth die the
// token must stand on green 33, else it fades and the board resets with the dice kept.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/treasureMap/Dice.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapBoard.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapData.h"

namespace platform {
class MovieClip;
class Timer;
}  // namespace platform

namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::treasureMap {

class TreasureMapMG : public ActivatingMinigame, public DiceHost {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.treasureMap.TreasureMapMG";
    static constexpr int MONSTER_ANIM_STATE_DEFAULT = 1;
    static constexpr int MONSTER_ANIM_STATE_EATING = 2;
    static constexpr int ANIM_TYPE_MOVE_TO_DICES = 1;
    static constexpr int ANIM_TYPE_MOVE_TO_MONSTERS = 2;
    static constexpr const char* DICE_NAME = "dice_";
    static constexpr const char* START_BUTTON_NAME = "startButton";
    static constexpr const char* PLAYER_NAME = "player";
    static constexpr const char* MONSTERS_NAME = "monster_";
    static constexpr const char* MONSTERS_ANIM_NAME = "monsterAnim_";
    static constexpr double TIMER_DELAY = 200;
    static constexpr double STEP_TIME = 500;
    static constexpr const char* VIDEO_ID_1 = "vPit_01";
    static constexpr const char* SOUND_STEP = "SND378";
    static constexpr const char* SOUND_EATING = "SND379";
    static constexpr const char* BOOK_OPENED = "book_opened";
    static constexpr const char* BOOK_CLOSE = "book_close";
    static constexpr int monsterAnimCount = TRACKS;

    TreasureMapMG();
    ~TreasureMapMG() override;

    void initGraphics() override;
    void replay() override;
    void onWinCheatPressed() override;
    void closeView() override;
    void skipGame() override;
    void winGame() override;

    // What the dice call.
    void updatePanel(bool enable) override;
    void removeListeners() override;
    void addListeners() override;
    void addDiceListeners() override;
    MinigameServices& diceServices() override { return services(); }

    void playVideo(const std::string& videoId);
    /// The start button's click (its "hit" child's listener; tests call it).
    void onStartClick();
    /// The journal or guide opened (true) or closed (false).
    void onChangeBook(bool open);

    // What it holds, for tests.
    const Tile* getCurrentTile() const { return currentTile; }
    bool isRunning() const { return isMooving; }
    bool getIsWin() const { return isWin; }
    TreasureMapBoard* getBoard() const { return board_.get(); }
    const std::shared_ptr<platform::MovieClip>& getPlayer() const { return player; }
    const std::shared_ptr<platform::MovieClip>& getStartButton() const { return startButton; }
    std::shared_ptr<platform::MovieClip> getMonsterAnim(int track) const;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void showBoard(bool show);
    void startGame();
    void walkDie();
    void walk();
    void moveToken(Tile& to);
    void onTweenEnd(unsigned run);
    void onStepEnd();
    void dieDone();
    void onTimer();
    void eaten();
    void endRun();
    void winCheck();
    void win();
    void replayGame();
    void stopTweens();
    void saveGame();
    void loadGame();
    void placeDice(const TreasureMapData::Row& row);
    void setCaption();
    TreasureMapData* record() const;

    std::unique_ptr<TreasureMapBoard> board_;
    std::vector<std::unique_ptr<Dice>> diceOwned_;
    std::array<std::array<double, 2>, DICES> dicesXY{};
    Tile* currentTile = nullptr;
    Tile* nextTile = nullptr;
    int countOfSteps = DICES;
    int distanceOfOneStep = 0;
    int jumps_ = 0;
    bool isMooving = false;
    bool isWin = false;
    bool isVideoShow = false;
    bool isBookOpen = false;
    /// A run's end came while the journal or guide was open: its check runs when they close.
    bool checkPending_ = false;
    bool winRecorded_ = false;
    int tweenCount = 0;
    int animType = 0;
    /// Counts the token's animations; the end of one that was stopped finds another count.
    unsigned anim_ = 0;
    std::shared_ptr<platform::Timer> timer;
    std::shared_ptr<platform::MovieClip> player, startButton;
    std::array<std::shared_ptr<platform::DisplayObject>, TRACKS> monsters{};
    std::array<std::shared_ptr<platform::MovieClip>, TRACKS> monstersAnim{};
    std::shared_ptr<items::StatedItem> diceAnim, mapAnim;
    HeldSound soundPlayerMoving, soundMonsterEating;
    platform::ListenerHandle bookOpened_, bookClosed_, timer_, videoEnd_, mapAnim_, diceAnim_;
    std::vector<platform::ListenerHandle> start_;
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
};

}  // namespace puzzleAdventure::minigames::treasureMap
