/*
 * Runs a puzzle in which seven pieces are dragged over a grid until each stands on its winning
 * cell. initGraphics() pairs each piece with a drag copy, and startDoorLock() places the pieces
 * from the record or the start table. During a drag the copy follows the pointer while the piece
 * is transparent; on release the piece is put down, tested against the grid as it was before the
 * drag, and the grid is rebuilt and checked for the win. figureClick, isTut and isWin decide
 * whether the pieces listen: a drag, a tutorial bubble or a win keeps them off.
 */
#include "puzzleAdventure/minigames/doorLock/DoorLockMG.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockData.h"
#include "puzzleAdventure/minigames/doorLock/Figure.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::minigames::doorLock {

using platform::Value;

DoorLockMG::DoorLockMG() = default;
DoorLockMG::~DoorLockMG() = default;

std::unique_ptr<data::LocationData> DoorLockMG::getNewSave() const { return std::make_unique<DoorLockData>(); }

DoorLockData* DoorLockMG::doorLockRecord() const { return dynamic_cast<DoorLockData*>(getSaveData()); }

// --- opening ---

void DoorLockMG::initGraphics() {
    MinigameBase::initGraphics();
    // Bounds the delayed tutorial request: onStepTutorial() ties its call to this object, and
    // closeView() ends it.
    opening_ = std::make_unique<platform::Lifetime>();
    isWin = false;
    isTut = false;
    figureClick = nullptr;
    numberFigure = 0;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    tutShown_ = bus.listen(gamePanel::TutorialMgr::TUTORIAL_MSG_SHOWN_EVENT, *this, [this](platform::Event&) {
        attachFigureHandlers(false);
        isTut = true;
    });
    tutRemoved_ = bus.listen(gamePanel::TutorialMgr::TUTORIAL_MSG_REMOVED_EVENT, *this, [this](platform::Event&) {
        isTut = false;
        // A bubble can go away in the middle of a drag. The pieces then stay deaf and the cursor
        // layer keeps its input until stopDragFigure() restores both.
        if (!isWin && !figureClick) attachFigureHandlers(true);
        setCursorLayerInput(figureClick != nullptr);
    });
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    finalAnim = finalAnimItem();
    auto figures = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(FIGURES_LAYER));
    fieldCursor = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(CURSOR_LAYER));
    if (!figures || !fieldCursor) {
        LogError("The door lock's picture has no \"" + std::string(FIGURES_LAYER) + "\" or \"" + CURSOR_LAYER +
                 "\"; its pieces stay still.");
        fieldCursor.reset();
        return;
    }
    aFigure.clear();
    aFigureCursor.clear();
    for (int i = 0; i < FIGURES; ++i) {
        const std::string number = std::to_string(i + 1);
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(figures->getChildByName(FIGURE_PREFIX + number));
        auto copy = std::dynamic_pointer_cast<platform::MovieClip>(fieldCursor->getChildByName(CURSOR_PREFIX + number));
        if (!clip || !copy) {
            LogError("The door lock's picture lacks piece " + number + " or its drag copy; the pieces stay still.");
            // One missing clip empties both lists, so they stay equally long and one index serves
            // a piece and its copy. With fewer than seven pieces saveGame() writes nothing.
            aFigure.clear();
            aFigureCursor.clear();
            return;
        }
        copy->setAlpha(0);
        // Piece numbers start at 1 because 0 marks a free cell in aField; the tables and lists are
        // therefore read at number - 1.
        aFigure.push_back(std::make_shared<Figure>(clip, FIGURE_PREFIX + number, i + 1));
        aFigureCursor.push_back(copy);
    }
    // The transparent copies must not take the pointer from the pieces; their layer gets input
    // only for a drag or under a bubble.
    setCursorLayerInput(false);
    // Makes the first start read the record. replay() clears it, so later starts use the start
    // table.
    isLoadSave = true;
    startDoorLock();
    if (tutorialRuns())
        firstTap_ =
            room->listen(platform::MouseEvent::MOUSE_DOWN, *this, [this](platform::Event&) { onClickTutorial(); });
}

void DoorLockMG::startDoorLock() {
    if (aFigure.empty()) return;
    if (isLoadSave) {
        loadGame();
    } else {
        for (const auto& figure : aFigure) {
            figure->content->setPosition(figure->startPosX, figure->startPosY);
            const StartPlace& start = START_POSITION[figure->numFigure - 1];
            figure->currentX = start.column;
            figure->currentY = start.row;
        }
    }
    // Fills aField from the pieces' cells and may set isWin when the stored arrangement is the
    // winning one, so the test below has to follow it.
    updatePosition();
    if (!isWin) {
        for (const auto& figure : aFigure) figure->content->setMouseEnabled(true);
        attachFigureHandlers(!isTut);
        listenFigures();
    }
}

void DoorLockMG::listenFigures() {
    dragStarts_.clear();
    for (const auto& figure : aFigure) {
        // The handler keeps a plain pointer, so dragStarts_ has to be cleared before the pieces
        // are freed, as closeView() does.
        Figure* raw = figure.get();
        dragStarts_.push_back(
            figure->listen(Figure::START_DRAG, *this, [this, raw](platform::Event&) { onDragFigure(*raw); }));
    }
}

void DoorLockMG::attachFigureHandlers(bool attach) {
    for (const auto& figure : aFigure) {
        if (attach) figure->addListeners();
        else figure->removeListeners();
    }
}

void DoorLockMG::setCursorLayerInput(bool enable) {
    if (!fieldCursor) return;
    fieldCursor->setMouseEnabled(enable);
    fieldCursor->setMouseChildren(enable);
}

// --- the record ---

void DoorLockMG::loadGame() {
    auto* record = doorLockRecord();
    if (!record || aFigure.size() != static_cast<size_t>(FIGURES)) return;
    const Value position = record->getPosition();
    if (!position.isRecord()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The door lock's stored arrangement is left out (" + why + "); the pieces start again.");
        for (const auto& figure : aFigure) {
            // The start place goes into startX and startY, and x = -1 lies left of the grid, which
            // begins at 250, so checkPosition() starts from a piece that is off the board.
            figure->startX = static_cast<int>(std::lround(figure->startPosX));
            figure->startY = static_cast<int>(std::lround(figure->startPosY));
            figure->content->setX(-1);
            figure->checkPosition();
        }
    };
    const auto pairs = data::RecordList::entries(position.get("savePosition"), MAX_STORED);
    if (pairs.size() != static_cast<size_t>(FIGURES)) return refuse("not one place a piece");
    // Holds the number of the piece on each cell, 0 for none, to find overlaps before a single
    // piece has been moved.
    std::array<std::array<int, COLUMNS>, ROWS> taken{};
    std::vector<std::array<int, 2>> places;
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto yx = data::RecordList::numbers(pairs[i], 2);
        if (!yx || !std::isfinite((*yx)[0]) || !std::isfinite((*yx)[1])) return refuse("a place is no point");
        // Turns a stored [y, x] pair back into a cell. For y 217 and x 658 the column is (658 -
        // 250) / 102 = 4 and the row (217 - 115) / 102 = 1, the start cell of figure1.
        const double column = ((*yx)[1] - FIELD_X) / SIZE_SQUARE, row = ((*yx)[0] - FIELD_Y) / SIZE_SQUARE;
        const StartPlace& size = START_POSITION[i];
        // Every piece a play leaves stands on a cell, wholly inside the grid.
        if (column != std::floor(column) || row != std::floor(row) || column < 0 || row < 0 ||
            column + size.width > COLUMNS || row + size.height > ROWS)
            return refuse("a piece stands off the grid's cells");
        // Compares the squares a piece covers and not its width by height box, as the boxes of two
        // L-shaped pieces may overlap while their squares do not. The bounds test above keeps
        // these indexes inside the table.
        for (const auto& square : aFigure[i]->aSquare) {
            int& cell = taken[static_cast<int>(row) + square[0]][static_cast<int>(column) + square[1]];
            if (cell != 0) return refuse("two pieces overlap");
            cell = static_cast<int>(i) + 1;
        }
        places.push_back({static_cast<int>((*yx)[1]), static_cast<int>((*yx)[0])});
    }
    // Moves the pieces only after all seven places have passed, so a bad last entry cannot leave
    // half of a stored arrangement on the grid.
    for (size_t i = 0; i < aFigure.size(); ++i) {
        aFigure[i]->startX = places[i][0];
        aFigure[i]->startY = places[i][1];
        aFigure[i]->content->setX(-1);
        aFigure[i]->checkPosition();
    }
}

void DoorLockMG::saveGame() {
    auto* record = doorLockRecord();
    // A game from the extras and an incomplete set of pieces leave the record untouched.
    if (!record || aFigure.size() != static_cast<size_t>(FIGURES) || freeMode) return;
    Value pairs = Value::newList();
    for (const auto& figure : aFigure) {
        Value pair = Value::newList();
        // y goes first: loadGame() reads index 0 as the row's pixel and index 1 as the column's.
        pair.list()->push(Value(figure->content->y()));
        pair.list()->push(Value(figure->content->x()));
        pairs.list()->push(pair);
    }
    Value position = Value::newRecord();
    position.set("savePosition", pairs);
    record->setPosition(position);
}

// --- the drag ---

void DoorLockMG::updatePanel(bool enable) {
    enableBtnSkip(enable);
    enableBtnBack(enable);
    if (auto* panel = gamePanel()) panel->enableControls(enable, true);
    enableBtnReplay(enable);
}

void DoorLockMG::onDragFigure(Figure& figure) {
    if (isWin || figureClick || !fieldCursor || figure.numFigure < 1 ||
        figure.numFigure > static_cast<int>(aFigureCursor.size()))
        return;
    // Without a stage the release could not be heard, so this return must come before the panel is
    // locked and the piece hidden.
    platform::Stage* stage = fieldCursor->stage();
    if (!stage) return;
    updatePanel(false);
    figureClick = &figure;
    numberFigure = figure.numFigure;
    attachFigureHandlers(false);
    setCursorLayerInput(true);
    const auto& copy = aFigureCursor[numberFigure - 1];
    fieldCursor->addChild(copy);  // to the top of its layer
    copy->setAlpha(1);
    figure.content->setAlpha(0);
    // The copy is shifted by an amount that grows with the piece's size. stopDragFigure() adds the
    // same shift back, so a piece released without moving returns to its exact place.
    copy->setPosition(figure.content->x() - CURSOR_SHIFT * figure.widthSquares,
                      figure.content->y() - CURSOR_SHIFT * figure.heightSquares);
    const platform::Point pointer = fieldCursor->globalToLocal(figure.pressPoint);
    // Keeps the grabbed point under the pointer. With the copy at x 600 and the pointer at 640 the
    // offset is -40, so a pointer at 700 puts the copy at 660.
    dragOffsetX = copy->x() - pointer.x;
    dragOffsetY = copy->y() - pointer.y;
    // The release is heard anywhere on the stage, so no piece stays on the pointer.
    using platform::MouseEvent;
    dragMove_ = stage->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) {
        if (auto* move = dynamic_cast<MouseEvent*>(&e)) onPointerMove(move->stageX, move->stageY);
    });
    dragRelease_ = stage->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event& e) {
        // The release may lie beyond the last reported move, so the copy goes there before the
        // piece is dropped.
        if (auto* up = dynamic_cast<MouseEvent*>(&e)) onPointerMove(up->stageX, up->stageY);
        stopDragFigure();
    });
    // A pointer that leaves the window lets go of the piece where it was last seen.
    dragLeave_ = stage->listen(MouseEvent::MOUSE_LEAVE, *this, [this](platform::Event&) { stopDragFigure(); });
    soundStartDrag.play(services(), SOUND_START_DRAG);
}

void DoorLockMG::onPointerMove(double stageX, double stageY) {
    if (!figureClick || !fieldCursor) return;
    // The copies are placed in their layer's coordinates, so the stage point is converted first.
    const platform::Point pointer = fieldCursor->globalToLocal({stageX, stageY});
    aFigureCursor[numberFigure - 1]->setPosition(pointer.x + dragOffsetX, pointer.y + dragOffsetY);
}

void DoorLockMG::endDragListening() {
    dragMove_.reset();
    dragRelease_.reset();
    dragLeave_.reset();
}

void DoorLockMG::stopDragFigure() {
    if (!figureClick) return;
    Figure& figure = *figureClick;
    countTutorialDrop();
    tools::CursorController::showHiddenCursor();
    endDragListening();
    const auto& copy = aFigureCursor[numberFigure - 1];
    figure.content->setPosition(copy->x() + CURSOR_SHIFT * figure.widthSquares,
                                copy->y() + CURSOR_SHIFT * figure.heightSquares);
    figure.content->setAlpha(1);
    copy->setAlpha(0);
    // Cleared before the handlers return, since onDragFigure() refuses a new drag while it is set;
    // the reference taken above serves the rest of the drop.
    figureClick = nullptr;
    // While a bubble shows the copies keep the pointer, so no piece is picked up under it.
    if (!isTut) setCursorLayerInput(false);
    figure.checkPosition();
    // Has to come before updatePosition(): a win found there takes the handlers off again, and
    // attaching them later would leave a solved board movable.
    if (!isTut) attachFigureHandlers(true);
    // aField still shows the arrangement from before this drag, which is what the dropped piece is
    // tested against. Only then does updatePosition() enter the new place, and the save follows
    // last.
    checkField(figure);
    updatePosition();
    saveGame();
    soundStopDrag.play(services(), SOUND_STOP_DRAG);
}

void DoorLockMG::checkField(Figure& figure) {
    for (const auto& square : figure.aSquare) {
        const int row = figure.currentY + square[0], column = figure.currentX + square[1];
        const bool onGrid = row >= 0 && row < ROWS && column >= 0 && column < COLUMNS;
        const int cell = onGrid ? aField[row][column] : -1;
        // A cell with the piece's own number counts as free, because its old place is still
        // entered. From the start, figure6 moved from column 0 to 1 in row 4 meets its own 6 at
        // column 1 and a 0 at column 2, so it may stay. A square off the grid reads -1 and is
        // refused.
        if (cell != 0 && cell != figure.numFigure) {
            figure.content->setX(-1);
            figure.checkPosition();
            return;
        }
    }
}

void DoorLockMG::updatePosition() {
    // Rebuilt from nothing each time, so no piece leaves its old number behind.
    for (auto& row : aField) row.fill(0);
    for (const auto& figure : aFigure)
        for (const auto& square : figure->aSquare) {
            const int row = figure->currentY + square[0], column = figure->currentX + square[1];
            if (row >= 0 && row < ROWS && column >= 0 && column < COLUMNS) aField[row][column] = figure->numFigure;
        }
    for (size_t i = 0; i < aFigure.size() && i < aFigureCursor.size(); ++i)
        aFigureCursor[i]->setPosition(aFigure[i]->content->x(), aFigure[i]->content->y());
    updatePanel(true);
    // Comes after updatePanel(true), so that a win can hide the buttons that were just enabled.
    checkWin();
}

// --- the win and the remark ---

void DoorLockMG::checkWin() {
    if (isWin || aFigure.size() != static_cast<size_t>(FIGURES)) return;
    bool won = true, lowerRows = true;
    for (size_t i = 0; i < aFigure.size(); ++i) {
        won = won && aFigure[i]->currentY == WIN_POSITION[i][0] && aFigure[i]->currentX == WIN_POSITION[i][1];
        // The shapes have 21 squares in all, just as many as rows 2 to 4 have cells. With no
        // anchor above row 2 those rows are full, and if this is not the winning arrangement the
        // remark is shown.
        lowerRows = lowerRows && aFigure[i]->currentY > 1;
    }
    if (won) {
        isWin = true;
        attachFigureHandlers(false);
        dragStarts_.clear();
        Log("Minigame \"" + id + "\": the door's lock is open.");
        if (finalAnim) {
            // Listens before the animation is started, so a label activated during the call is
            // heard too.
            finalLabel_ = finalAnim->listen(items::StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                            [this](platform::Event&) { onFinalAnim(); });
            finalAnim->activateNextState(1);
        }
        hideBtnReplay();
        hideQuestionMark();
        hideSkipButton();
        // Without its animation the door opens at once.
        if (!finalAnim) winAndClose();
    } else if (lowerRows) {
        showHint(REMARK_ITEM, REMARK_MESSAGE);
    }
}

void DoorLockMG::onFinalAnim() {
    if (!finalAnim || finalAnim->getCurrentLabelName() != "final") return;
    // Dropped before closing, so a further label event cannot win the game a second time.
    finalLabel_.reset();
    winAndClose();
}

void DoorLockMG::showHint(const std::string& item, const std::string& msgID) {
    if (auto* bar = hintBar(); bar && bar->hintShowing()) bar->hideCurrentHint();
    presentation().sendRequest(data::HintData::ON_NO_ITEM_USED, item, msgID, Value(), false);
}

// --- replay, skip, help ---

void DoorLockMG::replay() {
    if (isWin || figureClick || aFigure.empty()) return;
    isLoadSave = false;
    // Handlers and drag listeners come off first because startDoorLock() attaches them anew.
    attachFigureHandlers(false);
    dragStarts_.clear();
    setCursorLayerInput(false);
    for (const auto& copy : aFigureCursor) copy->setAlpha(0);
    for (const auto& figure : aFigure) figure->content->setAlpha(1);
    startDoorLock();
    saveGame();
}

void DoorLockMG::skipGame() {
    // Set without moving the pieces to their winning cells; closeView() also reads it to count the
    // game as won.
    isWin = true;
    attachFigureHandlers(false);
    dragStarts_.clear();
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    winAndClose();
}

void DoorLockMG::onWinCheatPressed() {
    if (isWin || freeMode) return;
    skipGame();
}

void DoorLockMG::onEnabledHintClick() {
    if (!isWin) MinigameBase::onEnabledHintClick();
}

void DoorLockMG::onCloseDlgMgmHelp() {
    MinigameBase::onCloseDlgMgmHelp();
    showTut(TUTORIAL_SKIP);
}

// --- the tutorial ---

bool DoorLockMG::tutorialRuns() const {
    if (freeMode) return false;
    auto* guide = tutorial();
    return guide && guide->enabled;
}

void DoorLockMG::showTut(const std::string& name) {
    if (auto* guide = tutorialRuns() ? tutorial() : nullptr)
        guide->showMessage(gamePanel::TutorialMgr::EVENT_MANUAL_EVENT, name);
}

void DoorLockMG::onClickTutorial() {
    firstTap_.reset();
    // A timer already running, a tutorial that is off or enough drops already made leave nothing
    // to start.
    if (creationTimer || !tutorialRuns() || countClickPart >= TUTORIAL_DROPS) return;
    creationTimer = std::make_shared<tools::GameTimer>(TUTORIAL_TIME, 1);
    tutTick_ =
        creationTimer->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onStepTutorial(); });
    creationTimer->start();
}

void DoorLockMG::countTutorialDrop() {
    if (!tutorialRuns() || countClickPart >= TUTORIAL_DROPS) return;
    if (++countClickPart == TUTORIAL_DROPS) {
        // The second way to the tutorial message besides the timer's tick. The count is written
        // after the call because onStepTutorial() sets the same field itself.
        onStepTutorial();
        countClickPart = 6;
    }
}

void DoorLockMG::stopTutorialTimer() {
    tutTick_.reset();
    // There may be no timer, as when the drops come first or the view closes before the first tap.
    if (creationTimer) creationTimer->stop();
    creationTimer.reset();
}

void DoorLockMG::onStepTutorial() {
    stopTutorialTimer();
    countClickPart = 5;
    // With the opening over there is nothing to tie the delayed call to, so none is made.
    if (!opening_) return;
    services().callLater(
        TUTORIAL_DELAY, [this] { showTut(id); }, *opening_);
}

// --- closing ---

void DoorLockMG::closeView() {
    isTut = false;
    tutShown_.reset();
    tutRemoved_.reset();
    firstTap_.reset();
    // Closing while the final animation still runs must not lose the win, so it is booked here
    // unless that has been done.
    if (isWin && !isSolved()) winGame();
    stopTutorialTimer();
    // A tutorial request still waiting would show this minigame's bubble over the room.
    opening_.reset();
    if (figureClick) {
        // Closed during a drag: the piece stays where the drag began.
        endDragListening();
        figureClick->content->setAlpha(1);
        aFigureCursor[numberFigure - 1]->setAlpha(0);
        figureClick = nullptr;
        tools::CursorController::showHiddenCursor();
    }
    // Needs the pieces, so it comes before the lists are cleared. After a broken-off drag it
    // stores the place where the drag began, since only the copy had moved.
    saveGame();
    finalLabel_.reset();
    attachFigureHandlers(false);
    dragStarts_.clear();
    aFigure.clear();
    aFigureCursor.clear();
    fieldCursor.reset();
    soundStartDrag.release();
    soundStopDrag.release();
    MinigameBase::closeView();
}

}  // namespace puzzleAdventure::minigames::doorLock
