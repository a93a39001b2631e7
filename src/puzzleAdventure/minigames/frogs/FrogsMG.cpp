#include "puzzleAdventure/minigames/frogs/FrogsMG.h"

#include <cmath>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/frogs/Arrow.h"
#include "puzzleAdventure/minigames/frogs/Frog.h"
#include "puzzleAdventure/minigames/frogs/FrogsData.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::frogs {

using platform::Value;
using tools::Constants;

namespace {
struct FrogRow {
    const char* clip;
    int type;
    const char* shine;
};
constexpr std::array<FrogRow, FROG_COUNT> FROGS = {{
    {"sphere1", Frog::TYPE_RED, "shineRed"},
    {"sphere2", Frog::TYPE_YELLOW, "shineYellow"},
    {"sphere3", Frog::TYPE_GREEN, "shineGreen"},
    {"sphere4", Frog::TYPE_BLUE, "shineBlue"},
}};

struct ArrowRow {
    const char* clip;
    int type;
};
constexpr std::array<ArrowRow, ARROW_COUNT> ARROWS = {{
    {"arrow1", Arrow::TYPE_LEFT},
    {"arrow2", Arrow::TYPE_RIGHT},
    {"arrow3", Arrow::TYPE_DOWN},
    {"arrow4", Arrow::TYPE_UP},
}};

/// The frogs that come with the figures from the inventory: the yellow and the blue.
constexpr std::array<int, 2> LATE_FROGS = {1, 3};

void setMouse(const std::shared_ptr<platform::DisplayObject>& object, bool on) {
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(object.get())) interactive->setMouseEnabled(on);
}
}  // namespace

FrogsMG::FrogsMG() = default;
FrogsMG::~FrogsMG() = default;

std::unique_ptr<data::LocationData> FrogsMG::getNewSave() const { return std::make_unique<FrogsData>(); }

FrogsData* FrogsMG::frogsRecord() const { return dynamic_cast<FrogsData*>(getSaveData()); }

// --- the board ---

bool FrogsMG::onBoard(const Cell& cell) {
    return cell.column >= 0 && cell.column < CELL_COUNT_X && cell.row >= 0 && cell.row < CELL_COUNT_Y;
}

int FrogsMG::cellState(const Cell& cell) const {
    return onBoard(cell) ? cells[cell.column][cell.row] : CELL_STATE_BUSY;
}

void FrogsMG::setCell(const Cell& cell, int state) {
    if (onBoard(cell)) cells[cell.column][cell.row] = state;
}

bool FrogsMG::frogStandsOn(const Cell& cell, const Frog* except) const {
    for (const auto& frog : frogs)
        if (frog.get() != except && frog->cell() == cell) return true;
    return false;
}

platform::Point FrogsMG::cellPoint(const Cell& cell) const {
    if (!onBoard(cell)) return {};
    return cellsCoordinates[cell.row][cell.column];
}

double FrogsMG::rowScale(int row) const { return row >= 0 && row < CELL_COUNT_Y ? scales[row] : 1; }

int FrogsMG::busyCount() const {
    int busy = 0;
    for (const auto& column : cells)
        for (int state : column) busy += state == CELL_STATE_BUSY;
    return busy;
}

bool FrogsMG::computeCoordinates() {
    scales[CELL_COUNT_Y - 1] = 1;
    for (int row = CELL_COUNT_Y - 2; row >= 0; --row) scales[row] = scales[row + 1] * COEFFICIENT_OF_RESIZING;
    for (int row = 0; row < CELL_COUNT_Y; ++row) {
        const std::string name = "line" + std::to_string(row + 1);
        auto line = room_->getChildByName(name);
        if (!line) {
            LogError("The frogs' scene has no row \"" + name + "\"; the frogs cannot be played.");
            return false;
        }
        for (int column = 0; column < CELL_COUNT_X; ++column)
            cellsCoordinates[row][column] = {line->x() + line->width() / (CELL_COUNT_X - 1) * column, line->y()};
    }
    return true;
}

void FrogsMG::initGrid() {
    for (auto& column : cells) column.fill(CELL_STATE_FREE);
    for (const Cell& cell : BUSY_CELLS) setCell(cell, CELL_STATE_BUSY);
}

// --- opening ---

void FrogsMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isWin = false;
    auto scene = view ? view->getLocationMov() : nullptr;
    if (!scene) return;
    room_ = scene;
    finalAnim = finalAnimItem();
    startAnim_ = std::dynamic_pointer_cast<items::StatedItem>(getItem(START_ANIM));
    arrowsHits_ = std::dynamic_pointer_cast<platform::MovieClip>(room_->getChildByName(ARROWS_HITS));
    // A replay from the extras runs without the game, which otherwise drives the tweens.
    if (!services().gameRunning() && view->content()) {
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    if (!computeCoordinates()) return;
    initGrid();
    for (size_t i = 0; i < FROGS.size(); ++i) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room_->getChildByName(FROGS[i].clip));
        if (!clip) {
            LogError("The frogs' scene has no frog \"" + std::string(FROGS[i].clip) +
                     "\"; the frogs cannot be played.");
            frogs.clear();
            sortObjects.clear();
            return;
        }
        setMouse(clip, false);
        frogs.push_back(std::make_unique<Frog>(clip, FROGS[i].type, FROGS_START[i].column, FROGS_START[i].row, *this));
        sortObjects.push_back(clip);
    }
    for (const ArrowRow& row : ARROWS) arrows.push_back(std::make_shared<Arrow>(row.clip, row.type, *this));
    for (const FrogRow& row : FROGS) {
        auto clip = room_->getChildByName(row.shine);
        if (clip) clip->setVisible(false);
        shines[row.type] = clip;
    }
    loadGame();
    sortObjectsByY();
    const bool started = startAnim_ && startAnim_->getCurrentLabelName() == Constants::FINAL;
    if (!started) {
        for (int i : LATE_FROGS) frogs[i]->body()->setVisible(false);
        if (arrowsHits_) arrowsHits_->setVisible(false);
        if (startAnim_)
            startAnimListener_ = startAnim_->listen(items::StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                                    [this](platform::Event&) { onStartAnim(); });
    } else {
        addListeners();
        checkWin();
    }
    if (freeMode) {
        showAllFrogs();
        addListeners();
        checkWin();
    }
}

void FrogsMG::showAllFrogs() {
    for (int i : LATE_FROGS)
        if (i < static_cast<int>(frogs.size())) frogs[i]->body()->setVisible(true);
    if (arrowsHits_) {
        arrowsHits_->setVisible(true);
        arrowsHits_->gotoAndStop(1);
    }
}

void FrogsMG::onStartAnim() {
    if (!startAnim_ || startAnim_->getCurrentLabelName() != Constants::FINAL) return;
    startAnimListener_.reset();
    showAllFrogs();
    addListeners();
}

// --- arming ---

void FrogsMG::addListeners() {
    for (const auto& arrow : arrows) arrow->addListeners();
    saveGame();
}

void FrogsMG::removeListeners() {
    for (const auto& arrow : arrows) arrow->removeListeners();
}

bool FrogsMG::arrowsArmed() const {
    for (const auto& arrow : arrows)
        if (!arrow->armed()) return false;
    return !arrows.empty();
}

void FrogsMG::hideAllArrowsExcept(const Arrow& kept) {
    for (const auto& arrow : arrows)
        if (arrow.get() != &kept && arrow->body()) arrow->body()->setVisible(false);
}

void FrogsMG::showAllArrows() {
    for (const auto& arrow : arrows)
        if (arrow->body()) arrow->body()->setVisible(true);
}

// --- play ---

void FrogsMG::arrowClickHandler(Arrow& arrow) {
    if (!arrow.armed() || frogs.size() != static_cast<size_t>(FROG_COUNT)) return;
    hideAllArrowsExcept(arrow);
    // The area goes plain as when the pointer leaves it, and "arrowsHits" shows the press.
    arrow.onOut();
    if (arrowsHits_) arrowsHits_->gotoAndStop(2);
    // The lines in the arrow's order, the line furthest ahead first: a frog right behind another
    // follows it, and no frog moves twice.
    const bool byColumn = arrow.stepX() != 0;
    const bool ahead = arrow.stepX() < 0 || arrow.stepY() < 0;
    for (int k = 0; k < (byColumn ? CELL_COUNT_X : CELL_COUNT_Y); ++k) {
        const int line = ahead ? k : (byColumn ? CELL_COUNT_X : CELL_COUNT_Y) - 1 - k;
        for (const auto& frog : frogs)
            if ((byColumn ? frog->cellX : frog->cellY) == line) frog->move(arrow.stepX(), arrow.stepY());
    }
    sortObjectsByY();
    removeListeners();
    Arrow* pressed = &arrow;
    arrow.playPress([this, pressed] { arrowAnimationEnd(*pressed); });
}

void FrogsMG::arrowAnimationEnd(Arrow& arrow) {
    showAllArrows();
    addListeners();
    checkWin();
    if (arrow.body()) arrow.body()->gotoAndStop(1);
    if (arrowsHits_) arrowsHits_->gotoAndStop(1);
}

void FrogsMG::sortObjectsByY() {
    if (!room_) return;
    // A stable exchange sort by y, the nearest frog drawn last.
    for (size_t i = 1; i < sortObjects.size(); ++i)
        for (size_t j = 0; j + i < sortObjects.size(); ++j)
            if (sortObjects[j]->y() > sortObjects[j + 1]->y()) std::swap(sortObjects[j], sortObjects[j + 1]);
    for (const auto& clip : sortObjects)
        if (clip->parent() == room_.get()) room_->setChildIndex(clip.get(), room_->numChildren() - 1);
}

std::shared_ptr<platform::DisplayObject> FrogsMG::shine(int type) const {
    auto found = shines.find(type);
    return found == shines.end() ? nullptr : found->second;
}

bool FrogsMG::isWinner() {
    if (frogs.size() != static_cast<size_t>(FROG_COUNT)) return false;
    for (size_t i = 0; i < frogs.size(); ++i)
        if (frogs[i]->cell() != FROGS_WIN[i]) return false;
    for (const auto& [type, clip] : shines)
        if (clip) clip->setVisible(true);
    isWin = true;
    return true;
}

void FrogsMG::checkWin() {
    if (frogs.size() != static_cast<size_t>(FROG_COUNT)) return;
    for (size_t i = 0; i < frogs.size(); ++i) {
        auto clip = shine(frogs[i]->type());
        const bool onTarget = frogs[i]->cell() == FROGS_WIN[i];
        if (clip) clip->setVisible(onTarget);
        if (onTarget) soundShine_.play(services(), "SND339");
    }
    // A win already under way is not started again by a press during its final animation.
    if (isWin) return;
    if (!isWinner()) return;
    if (freeMode) {
        winAndClose();
        return;
    }
    startFinalAnim();
}

void FrogsMG::startFinalAnim() {
    if (gamePanel()) {
        hideSkipButton();
        hideBtnReplay();
        hideQuestionMark();
    }
    finalAnim = finalAnimItem();
    if (!finalAnim) {
        winAndClose();
        return;
    }
    bFinalAnimIsPlaying = true;
    finalAnimListener_ =
        finalAnim->listen(items::StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) { onFinalAnim(); });
    finalAnim->activateNextState(1);
}

void FrogsMG::onFinalAnim() {
    if (!finalAnim || finalAnim->getCurrentLabelName() != Constants::FINAL) return;
    finalAnimListener_.reset();
    winAndClose();
}

// --- replay, skip ---

void FrogsMG::replay() {
    if (frogs.size() != static_cast<size_t>(FROG_COUNT) || isWin) return;
    initGrid();
    for (size_t i = 0; i < frogs.size(); ++i) {
        // A glide still running would end on the frog's former cell.
        frogs[i]->clean();
        frogs[i]->init(FROGS_START[i].column, FROGS_START[i].row);
    }
    sortObjectsByY();
}

void FrogsMG::skipGame() {
    if (frogs.size() != static_cast<size_t>(FROG_COUNT) || isWin) return;
    initGrid();
    for (size_t i = 0; i < frogs.size(); ++i) {
        frogs[i]->clean();
        frogs[i]->init(FROGS_WIN[i].column, FROGS_WIN[i].row);
    }
    sortObjectsByY();
    isWin = true;
    startFinalAnim();
}

void FrogsMG::onWinCheatPressed() {
    if (isWin || freeMode) return;
    skipGame();
}

// --- the record ---

void FrogsMG::saveGame() {
    auto* record = frogsRecord();
    if (!record || frogs.size() != static_cast<size_t>(FROG_COUNT)) return;
    Value cellsList = Value::newList();
    for (const auto& frog : frogs) {
        Value pair = Value::newList();
        pair.list()->push(Value(frog->cellX));
        pair.list()->push(Value(frog->cellY));
        cellsList.list()->push(pair);
    }
    Value position = Value::newRecord();
    position.set("savePosition", cellsList);
    record->setPosition(position);
}

void FrogsMG::loadGame() {
    auto* record = frogsRecord();
    if (!record || frogs.size() != static_cast<size_t>(FROG_COUNT)) return;
    const Value position = record->getPosition();
    if (!position.isRecord()) return;
    const auto pairs = data::RecordList::entries(position.get("savePosition"), FROG_COUNT + 1);
    if (pairs.empty()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The frogs' stored position is left out (" + why + "); the frogs start again.");
    };
    if (pairs.size() != static_cast<size_t>(FROG_COUNT)) return refuse("not one cell a frog");
    std::vector<Cell> stored;
    for (const Value& pair : pairs) {
        const auto xy = data::RecordList::numbers(pair, 2);
        if (!xy) return refuse("a cell is not two numbers");
        const double column = (*xy)[0], row = (*xy)[1];
        if (column != std::trunc(column) || row != std::trunc(row)) return refuse("a cell is no whole cell");
        const Cell cell{static_cast<int>(column), static_cast<int>(row)};
        if (!onBoard(cell)) return refuse("a cell lies off the board");
        if (cellState(cell) == CELL_STATE_BUSY) return refuse("a frog stands on the bar");
        for (const Cell& other : stored)
            if (other == cell) return refuse("two frogs share a cell");
        stored.push_back(cell);
    }
    initGrid();
    for (size_t i = 0; i < frogs.size(); ++i) frogs[i]->init(stored[i].column, stored[i].row);
}

// --- closing ---

void FrogsMG::cleanPieces() {
    startAnimListener_.reset();
    finalAnimListener_.reset();
    for (const auto& frog : frogs) frog->clean();
    for (const auto& arrow : arrows) arrow->clean();
    removeListeners();
    arrows.clear();
    frogs.clear();
    sortObjects.clear();
    shines.clear();
    initGrid();
    soundShine_.release();
}

void FrogsMG::closeView() {
    showInventory();
    if (tweenRoot_) {
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    // Left during the final animation: the base records the win; otherwise a board standing on
    // its targets (never reached without the final animation) is recorded here.
    if (isWinner() && !freeMode && !isSolved() && !bFinalAnimIsPlaying) winGame();
    cleanPieces();
    isWin = false;
    room_.reset();
    arrowsHits_.reset();
    startAnim_.reset();
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::frogs
