#pragma once
// The frogs: four frog figures on a 12 x 12 board drawn in perspective, with a bar of four
// blocked cells in the middle. Each of four arrows moves every frog one cell its way, the
// leading frog first; a frog that meets the edge, the bar or a frog that cannot move stays.
// Every frog on its own target wins; a shine marks each frog on its target. The yellow and the
// blue frog come with the figures from the inventory. In a replay from the extras a win only
// closes it.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/minigames/frogs/FrogsLayout.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::frogs {

class Arrow;
class Frog;
class FrogsData;

class FrogsMG : public ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.frogs.FrogsMG";
    static constexpr int CELL_STATE_FREE = 0;
    static constexpr int CELL_STATE_BUSY = 1;
    static constexpr const char* START_ANIM = "startAnim";
    static constexpr const char* ARROWS_HITS = "arrowsHits";

    FrogsMG();
    ~FrogsMG() override;

    void initGraphics() override;
    void closeView() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;

    /// A press of an arrow; the arrows send it, tests call it.
    void arrowClickHandler(Arrow& arrow);
    /// The shines and, with every frog on its target, the win.
    void checkWin();
    /// Every frog on its target (all shines shown, and `isWin` set, when so).
    bool isWinner();
    void sortObjectsByY();

    // --- the board, for the frogs ---
    static bool onBoard(const Cell& cell);
    int cellState(const Cell& cell) const;
    void setCell(const Cell& cell, int state);
    /// Whether a frog other than `except` stands on the cell.
    bool frogStandsOn(const Cell& cell, const Frog* except) const;
    platform::Point cellPoint(const Cell& cell) const;
    double rowScale(int row) const;

    // --- what it holds, for its pieces and tests ---
    MinigameServices& services() { return MinigameBase::services(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& room() const { return room_; }
    const std::shared_ptr<platform::MovieClip>& arrowsHits() const { return arrowsHits_; }
    const std::vector<std::unique_ptr<Frog>>& getFrogs() const { return frogs; }
    const std::vector<std::shared_ptr<Arrow>>& getArrows() const { return arrows; }
    std::shared_ptr<platform::DisplayObject> shine(int type) const;
    bool isWon() const { return isWin; }
    bool arrowsArmed() const;
    /// The number of busy cells of the grid.
    int busyCount() const;

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    bool computeCoordinates();
    void initGrid();
    void addListeners();
    void removeListeners();
    void hideAllArrowsExcept(const Arrow& arrow);
    void showAllArrows();
    void arrowAnimationEnd(Arrow& arrow);
    void onStartAnim();
    void showAllFrogs();
    void startFinalAnim();
    void onFinalAnim();
    void saveGame();
    void loadGame();
    void cleanPieces();
    FrogsData* frogsRecord() const;

    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::shared_ptr<platform::MovieClip> arrowsHits_;
    std::shared_ptr<items::StatedItem> startAnim_;
    std::array<std::array<int, CELL_COUNT_Y>, CELL_COUNT_X> cells{};
    std::array<std::array<platform::Point, CELL_COUNT_X>, CELL_COUNT_Y> cellsCoordinates{};
    std::array<double, CELL_COUNT_Y> scales{};
    std::vector<std::unique_ptr<Frog>> frogs;
    std::vector<std::shared_ptr<Arrow>> arrows;
    std::map<int, std::shared_ptr<platform::DisplayObject>> shines;
    std::vector<std::shared_ptr<platform::MovieClip>> sortObjects;
    bool isWin = false;
    HeldSound soundShine_;
    platform::ListenerHandle startAnimListener_, finalAnimListener_;
    /// The scene root the tween engine runs on in a replay from the extras.
    std::shared_ptr<platform::DisplayObject> tweenRoot_;
};

}  // namespace puzzleAdventure::minigames::frogs
