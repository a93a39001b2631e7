#pragma once
// The living room's book shelf. First its container takes two plates and a die from the
// inventory; then the die lies on a board of 3 x 3 cells and rolls a quarter turn to the cell of
// the arrow pressed beside it, as a real die would. On the top-left cell with 5 on top the shelf
// plays its final animation and releases the letter part, whose taking wins and closes it. A
// hit area over the shelf answers a tap with a remark on what is in place.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace platform {
class MovieClip;
}
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::bookShelf {

class BookShellData;
class Dice;
class Direction;
class Field;

class BookShelfMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.bookShelf.BookShelfMG";
    static constexpr const char* GAME_FIELD = "gameField";
    static constexpr const char* DICE_CLIP = "dice";
    static constexpr const char* CUBE_ANIM = "cubeAnim";
    static constexpr const char* HELP_HIT = "helpHit";
    static constexpr const char* PLATE_ANIM_1 = "plateAnim1";
    static constexpr const char* PLATE_ANIM_2 = "plateAnim2";
    static constexpr const char* ROLL_SOUND = "SND323";
    static constexpr double ARROWS_DELAY = 2000;

    BookShelfMG();
    ~BookShelfMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    bool canShowSkipBtn() const override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;
    void onItemUsed(const std::string& itemName) override;
    void onAllContainersFilled() override;

    /// Sends one remark request for the hit area.
    void showHint(const std::string& msgID);
    /// The remark a tap on the hit area asks for in its state; none in "final".
    static std::string remarkFor(const std::string& helpHitLabel);

    // What it holds, for tests.
    Field* getField() const { return field.get(); }
    Dice* getDice() const { return dice.get(); }
    const std::vector<std::shared_ptr<Direction>>& getDirections() const { return directions; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void onClickDirection(const std::string& direction);
    void onStopAnimationDice();
    void clickDice();
    void createDirection(int column, int row, const char* direction);
    void removeDirection();
    bool checkWin();
    void onHelpClick();
    void saveGame();
    void loadGame();
    bool finalReached(const char* label) const;
    std::shared_ptr<items::StatedItem> stated(const char* name) const;
    BookShellData* shelfRecord() const;
    double cell() const;

    std::unique_ptr<Field> field;
    std::shared_ptr<Dice> dice;
    std::shared_ptr<platform::MovieClip> gameField;
    std::shared_ptr<items::StatedItem> cubeAnim;
    std::shared_ptr<items::StatedItem> helpHit;
    HeldSound soundCubeMoving;
    std::vector<std::shared_ptr<Direction>> directions;
    std::vector<platform::ListenerHandle> directionClicks_;
    platform::ListenerHandle diceStop_, cubeLabel_, helpClick_;
    /// Counts the openings: the delayed arrows of an earlier one put up nothing.
    unsigned opening_ = 0;
};

}  // namespace puzzleAdventure::minigames::bookShelf
