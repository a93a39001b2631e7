#include "puzzleAdventure/minigames/fountain/FountainMG.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/fountain/FountainData.h"

namespace puzzleAdventure::minigames::fountain {

using platform::Value;

namespace {
constexpr const char* INITIAL = "initial";
constexpr const char* ACT_1 = "act_1";
constexpr const char* FINAL = "final";
constexpr const char* SAVE_POSITION = "savePosition";
}  // namespace

FountainMG::FountainMG() = default;
FountainMG::~FountainMG() = default;

std::unique_ptr<data::LocationData> FountainMG::getNewSave() const { return std::make_unique<FountainData>(); }

FountainData* FountainMG::fountainRecord() const { return dynamic_cast<FountainData*>(getSaveData()); }

std::shared_ptr<items::StatedItem> FountainMG::stated(const char* name) const {
    return std::dynamic_pointer_cast<items::StatedItem>(getItem(name));
}

std::string FountainMG::labelOf(const char* name) const {
    auto item = stated(name);
    return item ? item->getCurrentLabelName() : std::string();
}

bool FountainMG::finished() const { return labelOf(FINAL_ANIM) == FINAL || labelOf(FINAL_ANIM_1) == FINAL; }

MosaicPart::Shape FountainMG::shapeOf(int number) {
    MosaicPart::Shape shape;
    if (number < 1 || number > MOSAIC_PARTS_COUNT) return shape;
    shape.emplace_back();
    for (char ch : PIECES[static_cast<size_t>(number - 1)].shape) {
        if (ch == '/') shape.emplace_back();
        else shape.back().push_back(ch == '1' ? number : 0);
    }
    return shape;
}

void FountainMG::clearBoards() {
    boardsMatrix.assign(BOARDS_COUNT, Board(BOARDS_CELL_COUNT, std::vector<int>(BOARDS_CELL_COUNT, 0)));
}

// --- opening ---

void FountainMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isWin = isDisable = started_ = finalStarted_ = false;
    retired_.clear();
    mosaicParts.clear();
    boardsMC.clear();
    room = view ? view->getLocationMov() : nullptr;
    startAnim = stated(START_ANIM);
    finalAnim_ = stated(FINAL_ANIM);
    finalAnim1 = stated(FINAL_ANIM_1);
    if (!room) return;
    shadow = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(SHADOW));
    // Closed while it played: it ends now, so that the room file readies the key.
    if (finalAnim_ && finalAnim_->getCurrentLabelName() == ACT_1) finalAnim_->activateNextState();
    if (shadow) {
        shadow->setMouseEnabled(false);
        shadow->setMouseChildren(false);
    }
    clearBoards();
    for (int n = 1; n <= MOSAIC_PARTS_COUNT; ++n) {
        auto clip =
            std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(PART_PREFIX + std::to_string(n)));
        if (!clip) {
            LogError("The fountain's scene has no piece \"" + std::string(PART_PREFIX) + std::to_string(n) +
                     "\"; the mosaic cannot be played.");
            mosaicParts.clear();
            return;
        }
        mosaicParts.push_back(
            std::make_shared<MosaicPart>(clip, PIECES[static_cast<size_t>(n - 1)].colour, n, shapeOf(n), *this));
    }
    for (int b = 1; b <= BOARDS_COUNT; ++b) {
        auto clip =
            std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(BOARD_PREFIX + std::to_string(b)));
        if (!clip) {
            LogError("The fountain's scene has no board \"" + std::string(BOARD_PREFIX) + std::to_string(b) +
                     "\"; the mosaic cannot be played.");
            mosaicParts.clear();
            boardsMC.clear();
            return;
        }
        boardsMC.push_back(clip);
    }
    if (finished()) {
        showFinishedScene();
    } else if (labelOf(START_ANIM) == FINAL) {
        startGame();
    } else {
        for (const auto& piece : mosaicParts) piece->mc->setVisible(false);
        if (startAnim)
            startLabel_ = startAnim->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
                if (labelOf(START_ANIM) != FINAL) return;
                startLabel_.reset();
                startGame();
            });
    }
    checkWin();
    if (isWin) showFinishedScene();
}

void FountainMG::startGame() {
    if (started_ || mosaicParts.size() != static_cast<size_t>(MOSAIC_PARTS_COUNT)) return;
    started_ = true;
    for (const auto& piece : mosaicParts) {
        piece->mc->setVisible(true);
        piece->addListeners();
    }
    auto onLabel = [this](platform::Event&) { onFinalLabel(); };
    if (finalAnim_) finalLabel_ = finalAnim_->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, onLabel);
    if (finalAnim1) final1Label_ = finalAnim1->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, onLabel);
    loadGame();
}

// --- the pieces' minigame ---

bool FountainMG::acceptsPress(const MosaicPart& piece) const {
    if (!started_ || finalStarted_) return false;
    // One piece at a time: a second press before the first pick-up would put two in hand.
    for (const auto& other : mosaicParts)
        if (other.get() != &piece && other->busy()) return false;
    return true;
}

void FountainMG::updatePanel(bool enable) {
    isDisable = !enable;
    // Once the boards are full the skip and the replay are gone for good.
    if (!enable || !finalStarted_) {
        enableBtnSkip(enable);
        enableBtnReplay(enable);
    }
    enableBtnBack(enable);
    if (auto* panel = gamePanel()) panel->enableControls(enable, true);
}

void FountainMG::showSkipButton() {
    MinigameBase::showSkipButton();
    if (isDisable) enableBtnSkip(false);
}

void FountainMG::onPieceRested() { saveGame(); }

void FountainMG::checkWin() {
    if (mosaicParts.size() != static_cast<size_t>(MOSAIC_PARTS_COUNT) || boardsMatrix.empty()) return;
    bool full = true;
    for (const auto& board : boardsMatrix)
        for (const auto& row : board)
            for (int cell : row) full = full && cell != 0;
    isWin = full;
    saveGame();
    if (isWin) startFinalAnim();
}

// --- the end ---

void FountainMG::startFinalAnim() {
    if (finalStarted_) return;
    finalStarted_ = true;
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    const auto& cross = mosaicParts[static_cast<size_t>(CROSS_PIECE - 1)];
    auto anim = cross->currentBoardNumber == 0 ? finalAnim_ : finalAnim1;
    if (!anim) return;
    if (auto clip = anim->getContent()) room->addChild(clip);
    const std::string at = anim->getCurrentLabelName();
    if (at == INITIAL || at == ACT_1) anim->activateNextState();
}

void FountainMG::onFinalLabel() {
    if (!finished()) return;
    finalLabel_.reset();
    final1Label_.reset();
    changeBtnBack(false);
    hideBtnReplay();
    showInventory();
    hideSkipButton();
    hideQuestionMark();
    showFinishedScene();
}

void FountainMG::showFinishedScene() {
    for (const auto& piece : mosaicParts) {
        piece->removeListeners();
        piece->mc->setVisible(false);
    }
    if (shadow) shadow->setVisible(false);
    if (auto key = getItem(SPARE_KEY); key && key->content() && room) room->addChild(key->content());
}

// --- replay, skip, developer win ---

void FountainMG::replay() {
    if (!started_ || finalStarted_) return;
    for (const auto& piece : mosaicParts) piece->stopMoving();
    for (const auto& piece : mosaicParts) piece->moveToStartPosition();
    for (const auto& piece : mosaicParts) piece->addListeners();
    isWin = false;
    updatePanel(true);
    saveGame();
}

void FountainMG::skipGame() {
    if (finalStarted_ || mosaicParts.size() != static_cast<size_t>(MOSAIC_PARTS_COUNT) || !room) return;
    // Skipped before the start animation ended: the game starts now, so that the end is heard.
    if (!started_) {
        startLabel_.reset();
        startGame();
    }
    clearBoards();
    for (size_t i = 0; i < mosaicParts.size(); ++i) {
        const PieceRow& spot = PIECES[i];
        mosaicParts[i]->moveToFinalPosition(spot.column, spot.row, spot.board);
        mosaicParts[i]->mc->setVisible(true);
    }
    isWin = true;
    if (isDisable) updatePanel(true);
    startFinalAnim();
}

void FountainMG::onWinCheatPressed() { skipGame(); }

bool FountainMG::canShowSkipBtn() const { return !finished() && ActivatingMinigame::canShowSkipBtn(); }
bool FountainMG::isBtnReplay() const { return !finished() && ActivatingMinigame::isBtnReplay(); }
bool FountainMG::needHideInventory() const { return !finished() && ActivatingMinigame::needHideInventory(); }

// --- the record ---

void FountainMG::saveGame() {
    auto* record = fountainRecord();
    if (!record || freeMode || mosaicParts.size() != static_cast<size_t>(MOSAIC_PARTS_COUNT)) return;
    Value entries = Value::newList();
    for (const auto& piece : mosaicParts) {
        // A piece in hand is kept where it was picked up from: its cells stay free meanwhile.
        MosaicPart::Spot spot{piece->currentBoardNumber, piece->cellX, piece->cellY};
        if (piece->IsMooving) spot = piece->liftedFrom();
        Value entry = Value::newList();
        if (spot.board < 0 || spot.column < 0 || spot.row < 0) {
            entry.list()->push(Value(-1));
        } else {
            entry.list()->push(Value(spot.board));
            entry.list()->push(Value(spot.column));
            entry.list()->push(Value(spot.row));
        }
        entries.list()->push(entry);
    }
    Value layout = Value::newRecord();
    layout.set(SAVE_POSITION, entries);
    record->setPosition(layout);
}

std::optional<std::vector<MosaicPart::Spot>> FountainMG::readLayout(const Value& stored) const {
    auto refuse = [this](const std::string& why) -> std::optional<std::vector<MosaicPart::Spot>> {
        LogError("The fountain's stored layout is left out (" + why + "); the pieces start on the table.");
        return std::nullopt;
    };
    if (!stored.isRecord()) return refuse("it is no record");
    const auto entries = data::RecordList::entries(stored.get(SAVE_POSITION), MOSAIC_PARTS_COUNT + 1);
    if (entries.size() != static_cast<size_t>(MOSAIC_PARTS_COUNT)) return refuse("it has not twelve pieces");
    std::vector<Board> cells(BOARDS_COUNT, Board(BOARDS_CELL_COUNT, std::vector<int>(BOARDS_CELL_COUNT, 0)));
    std::vector<MosaicPart::Spot> spots(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string which = "piece " + std::to_string(i + 1);
        const auto entry = data::RecordList::entries(entries[i], 4);
        const auto first = entry.empty() ? std::nullopt : data::RecordList::number(entry[0]);
        if (!first) return refuse(which + " has no place");
        if (*first == -1) continue;
        const auto numbers = data::RecordList::numbers(entries[i], 3);
        if (!numbers) return refuse(which + " is not board, column and row");
        for (double v : *numbers)
            if (v != std::floor(v)) return refuse(which + " stands between cells");
        const int board = static_cast<int>((*numbers)[0]), column = static_cast<int>((*numbers)[1]),
                  row = static_cast<int>((*numbers)[2]);
        if (board < 0 || board >= BOARDS_COUNT) return refuse(which + " is on no board");
        const int number = static_cast<int>(i) + 1;
        const MosaicPart::Shape shape = shapeOf(number);
        if (!MosaicPart::fits(shape, cells[board], column, row))
            return refuse(which + " is off its board or on another");
        for (size_t r = 0; r < shape.size(); ++r)
            for (size_t c = 0; c < shape[r].size(); ++c)
                if (shape[r][c] != 0) cells[board][row + r][column + c] = number;
        spots[i] = {board, column, row};
    }
    // The colour rule holds for every stored piece, or a full board would win against it.
    for (size_t i = 0; i < spots.size(); ++i) {
        if (spots[i].board < 0) continue;
        const int number = static_cast<int>(i) + 1;
        for (int other :
             MosaicPart::neighbours(shapeOf(number), cells[spots[i].board], spots[i].column, spots[i].row, number))
            if (PIECES[static_cast<size_t>(other - 1)].colour == PIECES[i].colour)
                return refuse("pieces " + std::to_string(number) + " and " + std::to_string(other) +
                              " of one colour touch");
    }
    return spots;
}

void FountainMG::loadGame() {
    auto* record = fountainRecord();
    if (!record || mosaicParts.size() != static_cast<size_t>(MOSAIC_PARTS_COUNT)) return;
    const Value stored = record->getPosition();
    if (stored.isNone()) return;
    const auto layout = readLayout(stored);
    if (!layout) return;
    for (size_t i = 0; i < layout->size(); ++i) {
        const auto& spot = (*layout)[i];
        if (spot.board >= 0) mosaicParts[i]->putMosaicOnBoardAndChangeView(spot.column, spot.row, spot.board, false);
    }
}

// --- closing ---

void FountainMG::removeAllListeners() {
    startLabel_.reset();
    finalLabel_.reset();
    final1Label_.reset();
    for (const auto& piece : mosaicParts) piece->removeListeners();
}

void FountainMG::closeView() {
    // What the player laid is kept whatever way the minigame is left.
    if (started_ && !finalStarted_) saveGame();
    removeAllListeners();
    if (isDisable) updatePanel(true);
    retired_ = std::move(mosaicParts);
    mosaicParts.clear();
    boardsMC.clear();
    boardsMatrix.clear();
    shadow.reset();
    room.reset();
    startAnim.reset();
    finalAnim_.reset();
    finalAnim1.reset();
    started_ = false;
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::fountain
