#pragma once
// The cable car's door lock: seven flat pieces on a 5 x 7 grid of 102-pixel squares, dragged
// into the one arrangement that fills the lower three rows. A piece dropped sticking out of the
// grid by half a square or more, or onto another piece, goes back to where its drag began;
// otherwise it snaps to the nearest cell. The winning arrangement plays the door's final
// animation and closes as won; any other fill of the lower rows raises a remark. While the
// tutorial runs it asks for its bubble after the third drop or ten seconds after the first tap.

#include <array>
#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockLayout.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::tools {
class GameTimer;
}

namespace puzzleAdventure::minigames::doorLock {

class DoorLockData;
class Figure;

class DoorLockMG : public MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.doorLock.DoorLockMG";
    static constexpr int SIZE_SQUARE = doorLock::SIZE_SQUARE;
    static constexpr const char* FIGURES_LAYER = "figuresContaner";
    static constexpr const char* CURSOR_LAYER = "figuresContanerCursor";
    static constexpr const char* CURSOR_PREFIX = "figureCursor";
    static constexpr const char* FIGURE_PREFIX = "figure";
    static constexpr const char* REMARK_ITEM = "notCorrectly";
    static constexpr const char* REMARK_MESSAGE = "m1";
    static constexpr const char* TUTORIAL_SKIP = "mgDoorLockSkip";
    static constexpr const char* SOUND_START_DRAG = "SND180";
    static constexpr const char* SOUND_STOP_DRAG = "SND181";
    static constexpr double TUTORIAL_TIME = 10000;
    static constexpr double TUTORIAL_DELAY = 500;
    /// The drag copy stands this many pixels up and left of its piece per square.
    static constexpr double CURSOR_SHIFT = 5;
    /// Drops counted before the tutorial's step; past it the count stands still.
    static constexpr int TUTORIAL_DROPS = 3;
    static constexpr size_t MAX_STORED = 16;

    DoorLockMG();
    ~DoorLockMG() override;

    void initGraphics() override;
    void closeView() override;
    void onEnabledHintClick() override;
    void replay() override;
    void onWinCheatPressed() override;
    void skipGame() override;
    void onCloseDlgMgmHelp() override;

    /// A remark request for a room item's message.
    void showHint(const std::string& item, const std::string& msgID);

    // What it holds, for tests.
    const std::vector<std::shared_ptr<Figure>>& getFigures() const { return aFigure; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& getCursors() const { return aFigureCursor; }
    const std::array<std::array<int, COLUMNS>, ROWS>& getField() const { return aField; }
    bool isWon() const { return isWin; }
    bool isDragging() const { return figureClick != nullptr; }
    bool isTutorialShown() const { return isTut; }
    int getCountClickPart() const { return countClickPart; }
    bool tutorialTimerRunning() const { return creationTimer != nullptr; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void startDoorLock();
    void loadGame();
    void saveGame();
    void updatePosition();
    void updatePanel(bool enable);
    void checkField(Figure& figure);
    void checkWin();
    void onFinalAnim();
    void onDragFigure(Figure& figure);
    void onPointerMove(double stageX, double stageY);
    void stopDragFigure();
    void endDragListening();
    void listenFigures();
    void attachFigureHandlers(bool attach);
    void setCursorLayerInput(bool enable);
    void countTutorialDrop();
    void onClickTutorial();
    void onStepTutorial();
    void showTut(const std::string& name);
    bool tutorialRuns() const;
    void stopTutorialTimer();
    DoorLockData* doorLockRecord() const;

    std::vector<std::shared_ptr<Figure>> aFigure;
    std::vector<std::shared_ptr<platform::MovieClip>> aFigureCursor;
    std::shared_ptr<platform::DisplayObjectContainer> fieldCursor;
    std::array<std::array<int, COLUMNS>, ROWS> aField{};
    Figure* figureClick = nullptr;
    int numberFigure = 0;
    bool isWin = false;
    bool isLoadSave = false;
    std::shared_ptr<tools::GameTimer> creationTimer;
    int countClickPart = 0;
    bool isTut = false;
    HeldSound soundStartDrag, soundStopDrag;
    /// The pointer's offset to the dragged copy, in the copy layer.
    double dragOffsetX = 0, dragOffsetY = 0;

    std::vector<platform::ListenerHandle> dragStarts_;
    platform::ListenerHandle tutShown_, tutRemoved_, firstTap_, tutTick_, finalLabel_, dragMove_, dragRelease_,
        dragLeave_;
    /// Ends with each opening: a tutorial request still waiting is dropped with it.
    std::unique_ptr<platform::Lifetime> opening_;
};

}  // namespace puzzleAdventure::minigames::doorLock
