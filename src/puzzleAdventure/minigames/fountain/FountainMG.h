#pragma once
// The garden's fountain. First its container takes the mosaic; the start animation plays and
// twelve coloured pieces lie on a table beside two boards of 5 x 5 cells. The player carries them
// onto the boards, never two of one colour edge to edge; both boards covered, the final animation
// of the board holding the green cross plays and the spare key lies ready, whose taking wins.
// The layout is kept after every drop, at every win test, at replay and at closing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/fountain/FountainLayout.h"
#include "puzzleAdventure/minigames/fountain/MosaicPart.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::minigames::fountain {

class FountainData;

class FountainMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.fountain.FountainMG";
    static constexpr int CELL_SIZE = fountain::CELL_SIZE;
    static constexpr int CELL_HALF_SIZE = fountain::CELL_HALF_SIZE;
    static constexpr int BOARDS_CELL_COUNT = fountain::BOARDS_CELL_COUNT;
    static constexpr int MOSAIC_PARTS_COUNT = fountain::MOSAIC_PARTS_COUNT;
    static constexpr int BOARDS_COUNT = fountain::BOARDS_COUNT;
    static constexpr const char* START_ANIM = "startAnim";
    static constexpr const char* FINAL_ANIM_1 = "finalAnim1";
    static constexpr const char* SPARE_KEY = "spareKey";
    static constexpr const char* SHADOW = "shadow";
    static constexpr const char* PART_PREFIX = "mosaicPart_";
    static constexpr const char* BOARD_PREFIX = "board_";

    using Board = std::vector<std::vector<int>>;

    FountainMG();
    ~FountainMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void showSkipButton() override;
    void skipGame() override;
    bool canShowSkipBtn() const override;
    bool isBtnReplay() const override;
    bool needHideInventory() const override;

    // --- what the pieces use ---
    void checkWin();
    void updatePanel(bool enable);
    /// Whether a piece may take a press now: none while another is pending, carried or blinking,
    /// none once the boards are complete.
    bool acceptsPress(const MosaicPart& piece) const;
    /// A piece came to rest off the boards or on them: its place is kept.
    void onPieceRested();

    std::shared_ptr<platform::DisplayObjectContainer> room;
    std::shared_ptr<platform::MovieClip> shadow;
    std::vector<Board> boardsMatrix;
    std::vector<std::shared_ptr<platform::MovieClip>> boardsMC;
    std::vector<std::shared_ptr<MosaicPart>> mosaicParts;

    // --- read by the tests and the scenario's checks ---
    bool isWon() const { return isWin; }
    bool disabled() const { return isDisable; }
    bool started() const { return started_; }
    static MosaicPart::Shape shapeOf(int number);
    /// A stored layout read back, or none when it is damaged (a log line says why).
    std::optional<std::vector<MosaicPart::Spot>> readLayout(const platform::Value& stored) const;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    FountainData* fountainRecord() const;
    std::shared_ptr<items::StatedItem> stated(const char* name) const;
    std::string labelOf(const char* name) const;
    bool finished() const;
    void startGame();
    void startFinalAnim();
    void onFinalLabel();
    void showFinishedScene();
    void clearBoards();
    void saveGame();
    void loadGame();
    void removeAllListeners();

    std::shared_ptr<items::StatedItem> startAnim, finalAnim_, finalAnim1;
    bool isWin = false;
    bool isDisable = false;
    bool started_ = false;
    bool finalStarted_ = false;
    /// Pieces of an earlier opening, kept until the next one: a drop may close from its own callback.
    std::vector<std::shared_ptr<MosaicPart>> retired_;
    platform::ListenerHandle startLabel_, finalLabel_, final1Label_;
};

}  // namespace puzzleAdventure::minigames::fountain
