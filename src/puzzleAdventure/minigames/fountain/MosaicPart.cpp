/*
 * Carries one puzzle piece from press through delayed pick-up and dragging to the drop, and
 * applies the rules by which a board takes or refuses it. A press arms a timer whose end lifts the
 * piece; pointer moves then re-centre it, and liveCheck() records where a drop would land, for
 * onRoomRelease() to act on. A refused drop blinks and ends in takeInHandAgain(), an accepted one
 * in restAgain(). The occupancy tables belong to the minigame and are shared by its pieces, so a
 * piece clears its own cells before it is tested again.
 */
#include "puzzleAdventure/minigames/fountain/MosaicPart.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/minigames/fountain/FountainLayout.h"
#include "puzzleAdventure/minigames/fountain/FountainMG.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::fountain {

using platform::MouseEvent;
using platform::Point;

namespace {
// Marks that no pick-up place is remembered; moved() then answers true and the next release counts
// as a drop.
constexpr Point FORGOTTEN{-1, -1};

Point stagePoint(platform::Event& e) {
    auto* mouse = dynamic_cast<MouseEvent*>(&e);
    return mouse ? Point{mouse->stageX, mouse->stageY} : Point{};
}
}  // namespace

// The clip must already stand at its table place, since table_ is read once, here. The minigame is
// held by reference and has to outlive the piece, whose destructor may still stop a blink through
// it.
MosaicPart::MosaicPart(std::shared_ptr<platform::MovieClip> clip, int colour, int number_, Shape shape,
                       FountainMG& minigame)
    : type(colour), number(number_), mc(std::move(clip)), minigame_(minigame), shape_(std::move(shape)) {
    showView(VIEW_ON_TABLE);
    if (mc) table_ = pickUp_ = {mc->x(), mc->y()};
}

MosaicPart::~MosaicPart() { removeListeners(); }

// --- the rules, on plain tables ---

bool MosaicPart::fits(const Shape& shape, const std::vector<std::vector<int>>& cells, int column, int row) {
    if (column < 0 || row < 0 || shape.empty()) return false;
    const int rows = static_cast<int>(shape.size()), columns = static_cast<int>(shape.front().size());
    // On 5 x 5 cells a shape two rows high at row 4 would need 4 + 2 = 6 rows and is refused.
    if (row + rows > BOARDS_CELL_COUNT || column + columns > BOARDS_CELL_COUNT) return false;
    if (cells.size() != static_cast<size_t>(BOARDS_CELL_COUNT)) return false;
    // Zeros in the shape are gaps and may lie over taken cells. Any nonzero table entry blocks,
    // the piece's own number included.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && c < static_cast<int>(shape[r].size()); ++c)
            if (shape[r][c] != 0 && cells[row + r][column + c] != 0) return false;
    return true;
}

// Looks one step up, left, right and down from each filled cell, so touching at a corner does not
// count. A number met along several edges is listed once: two edges shared with piece 7 and one
// with piece 3 give two entries.
std::vector<int> MosaicPart::neighbours(const Shape& shape, const std::vector<std::vector<int>>& cells, int column,
                                        int row, int self) {
    std::vector<int> found;
    constexpr int STEPS[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (size_t r = 0; r < shape.size(); ++r)
        for (size_t c = 0; c < shape[r].size(); ++c) {
            if (shape[r][c] == 0) continue;
            for (const auto& step : STEPS) {
                const int x = column + static_cast<int>(c) + step[0], y = row + static_cast<int>(r) + step[1];
                if (x < 0 || y < 0 || x >= BOARDS_CELL_COUNT || y >= BOARDS_CELL_COUNT) continue;
                if (static_cast<size_t>(y) >= cells.size() || static_cast<size_t>(x) >= cells[y].size()) continue;
                const int other = cells[y][x];
                if (other != 0 && other != self && std::find(found.begin(), found.end(), other) == found.end())
                    found.push_back(other);
            }
        }
    return found;
}

// Each limit lies half a cell past its line: an edge 1.2 cells into the board fails 1.2 < 0.5,
// passes 1.2 < 1.5 and gives 1. An edge far before the board still gives 0, so the caller must
// test separately that the piece is over it.
int MosaicPart::cellFor(double at, double boardAt) {
    for (int k = 0; k < BOARDS_CELL_COUNT; ++k)
        if (at < boardAt + CELL_HALF_SIZE + CELL_SIZE * k) return k;
    return BOARDS_CELL_COUNT - 1;
}

// --- listening ---

void MosaicPart::addListeners() {
    if (!mc) return;
    // restAgain() calls this for all pieces after a drop; clearing first keeps one press from
    // being handled twice.
    clipListeners_.clear();
    mc->setMouseEnabled(true);
    mc->setMouseChildren(true);
    clipListeners_.push_back(mc->listen(MouseEvent::MOUSE_DOWN, *this, [this](platform::Event& e) {
        pointer_ = stagePoint(e);
        onPress();
    }));
    clipListeners_.push_back(mc->listen(MouseEvent::MOUSE_OVER, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    }));
    clipListeners_.push_back(mc->listen(MouseEvent::MOUSE_OUT, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    }));
    release_ = mc->listen(MouseEvent::MOUSE_UP, *this, [this](platform::Event&) { onOwnRelease(); });
}

void MosaicPart::removeListenersBeforeMoving() { clipListeners_.clear(); }

void MosaicPart::removeListeners() {
    clipListeners_.clear();
    release_.reset();
    move_.reset();
    roomRelease_.reset();
    pickUpTimer_.reset();
    settleTimer_.reset();
    following_ = false;
    if (blinking_ && mc) minigame_.services().tweens().stopAnimation(mc);
    blinking_ = false;
}

// --- press and pick-up ---

void MosaicPart::onPress() {
    if (IsMooving || blinking_ || !minigame_.acceptsPress(*this)) return;
    // The pointer is followed from the press on, so that pickUp(), 80 ms later, centres the piece
    // on the pointer's latest place.
    trackPointer();
    pickUpTimer_ = std::make_unique<platform::Lifetime>();
    // A plain timer, on while the game is paused; the release does not stop it.
    minigame_.services().callLater(
        TIMER_OF_TICK, [this] { pickUp(); }, *pickUpTimer_);
    playSound();
}

// A release before the pick-up does not cancel it: pickUp() still runs and writes a fresh place
// over this mark.
void MosaicPart::onOwnRelease() { pickUp_ = FORGOTTEN; }

void MosaicPart::trackPointer() {
    if (move_.connected() || !mc) return;
    platform::EventDispatcher* source = mc->stage() ? static_cast<platform::EventDispatcher*>(mc->stage())
                                                    : static_cast<platform::EventDispatcher*>(minigame_.room.get());
    if (!source) return;
    move_ = source->listen(MouseEvent::MOUSE_MOVE, *this, [this](platform::Event& e) { onPointerMove(stagePoint(e)); });
}

void MosaicPart::pickUp() {
    pickUpTimer_.reset();
    if (!mc || !minigame_.room) return;
    showView(VIEW_NORMAL);
    IsMooving = true;
    // Must be read before deleteMosaicFromBoard(), which sets all three values to -1.
    liftedFrom_ = {currentBoardNumber, cellX, cellY};
    bringToTop(mc);
    centreOn(pointer_);
    following_ = true;
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    deleteMosaicFromBoard();
    listenRoomRelease();
    // Without press listeners no other piece can be lifted during the carry; restAgain() puts them
    // back.
    for (const auto& piece : minigame_.mosaicParts) piece->removeListenersBeforeMoving();
    minigame_.updatePanel(false);
    // moved() compares with the place after centring. With the press at 0 ms, the piece lifts at
    // 80 and this place is forgotten at 180: an unmoved release at 120 keeps it in hand, one at
    // 200 drops it.
    pickUp_ = {mc->x(), mc->y()};
    settleTimer_ = std::make_unique<platform::Lifetime>();
    minigame_.services().callLater(
        SETTLE_TIME,
        [this] {
            settleTimer_.reset();
            pickUp_ = FORGOTTEN;
        },
        *settleTimer_);
}

void MosaicPart::listenRoomRelease() {
    roomRelease_ = minigame_.room->listen(MouseEvent::MOUSE_UP, *this,
                                          [this](platform::Event& e) { onRoomRelease(stagePoint(e)); });
}

// --- carrying ---

void MosaicPart::centreOn(Point stage) {
    if (!mc || !minigame_.room) return;
    const Point local = minigame_.room->globalToLocal(stage);
    mc->setPosition(local.x - mc->width() / 2, local.y - mc->height() / 2);
}

void MosaicPart::onPointerMove(Point stage) {
    pointer_ = stage;
    // Before the pick-up and during a refused piece's blink only the pointer's place is kept,
    // ready for the moment the piece follows again.
    if (!following_) return;
    centreOn(stage);
    liveCheck();
}

bool MosaicPart::moved() const {
    if (pickUp_.x == FORGOTTEN.x && pickUp_.y == FORGOTTEN.y) return true;
    return mc && mc->x() != pickUp_.x && mc->y() != pickUp_.y;
}

void MosaicPart::liveCheck() {
    // Board -1 stands for a place beside the boards, a board with column -1 for a spot that does
    // not fit, and all three set for free cells. Colour is not tested here, so a spot beside the
    // same colour looks allowed until the drop.
    candidate_ = {};
    if (!mc || !minigame_.room || !moved()) {
        setState(STATE_ENABLED);
        return;
    }
    const auto* room = minigame_.room.get();
    const platform::Rectangle piece = mc->getBounds(room);
    for (size_t b = 0; b < minigame_.boardsMC.size(); ++b) {
        const auto& boardClip = minigame_.boardsMC[b];
        if (!boardClip) continue;
        const platform::Rectangle board = boardClip->getBounds(room);
        if (!piece.intersects(board)) continue;
        // The first board overlapped decides alone.
        candidate_.board = static_cast<int>(b);
        // Half a cell of overhang is tolerated, in step with the rounding in cellFor(): a piece
        // two cells wide with its left edge 3.4 cells in overhangs by 0.4, snaps to column 3 and
        // fits, as 3 + 2 = 5.
        const bool inside =
            piece.left() >= board.left() - CELL_HALF_SIZE && piece.top() >= board.top() - CELL_HALF_SIZE &&
            piece.right() <= board.right() + CELL_HALF_SIZE && piece.bottom() <= board.bottom() + CELL_HALF_SIZE;
        const int column = cellFor(mc->x(), boardClip->x()), row = cellFor(mc->y(), boardClip->y());
        if (inside && column >= 0 && row >= 0 && b < minigame_.boardsMatrix.size() &&
            fits(shape_, minigame_.boardsMatrix[b], column, row)) {
            candidate_.column = column;
            candidate_.row = row;
            setState(STATE_ENABLED);
        } else {
            setState(STATE_DISABLED);
        }
        return;
    }
    setState(STATE_ENABLED);
}

void MosaicPart::onRoomRelease(Point stage) {
    // One listening serves one release; the paths that keep the piece in hand listen again.
    roomRelease_.reset();
    if (following_) onPointerMove(stage);
    following_ = false;
    // Nothing has been written to the tables yet. IsMooving stays true through the blink, after
    // which the piece is taken in hand again.
    if (state == STATE_DISABLED) {
        pickUp_ = FORGOTTEN;
        startAlphaAnim(BLINK_COUNT, BLINK_STEP, true);
        return;
    }
    liveCheck();
    if (!moved()) {
        // Let go before the pointer moved, just after the pick-up: still in hand.
        centreOn(pointer_);
        following_ = true;
        listenRoomRelease();
        pickUp_ = FORGOTTEN;
        return;
    }
    pickUp_ = FORGOTTEN;
    mc->setMouseEnabled(true);
    mc->setMouseChildren(true);
    playSound();
    if (candidate_.board < 0) {
        mc->setPosition(table_.x, table_.y);
        showView(VIEW_ON_TABLE);
        restAgain();
        return;
    }
    if (candidate_.column < 0) {
        mc->setMouseEnabled(false);
        mc->setMouseChildren(false);
        startAlphaAnim(BLINK_COUNT, BLINK_STEP, true);
        return;
    }
    // The colour test reads the board and cell stored by placeAt(), so placing comes first. A
    // refused piece keeps its cells until takeInHandAgain() clears them after the blink.
    placeAt(candidate_.column, candidate_.row, candidate_.board);
    if (!placementStands(true)) {
        mc->setMouseEnabled(false);
        mc->setMouseChildren(false);
        return;
    }
    restAgain();
}

void MosaicPart::restAgain() {
    // Cleared before onPieceRested(), so that busy() no longer reports a carry when the layout is
    // kept.
    IsMooving = false;
    move_.reset();
    for (const auto& piece : minigame_.mosaicParts) piece->addListeners();
    minigame_.updatePanel(true);
    minigame_.onPieceRested();
}

void MosaicPart::stopMoving() {
    if (IsMooving && !blinking_) onRoomRelease(pointer_);
}

void MosaicPart::endCarry() {
    removeListeners();
    IsMooving = false;
    pickUp_ = FORGOTTEN;
    liftedFrom_ = {};
    if (mc) {
        mc->setMouseEnabled(true);
        mc->setMouseChildren(true);
    }
    setState(STATE_ENABLED);
    // setState() does nothing for a piece already enabled, so a blink cut off midway would
    // otherwise leave it partly transparent.
    if (mc) mc->setAlpha(1);
}

// --- placing ---

void MosaicPart::placeAt(int column, int row, int board) {
    // A bad board index or a missing board clip leaves the piece's place unchanged. Taken cells
    // are not tested below but overwritten, so the caller must know that the spot is free.
    if (board < 0 || static_cast<size_t>(board) >= minigame_.boardsMatrix.size() ||
        static_cast<size_t>(board) >= minigame_.boardsMC.size() || !minigame_.boardsMC[board])
        return;
    auto& cells = minigame_.boardsMatrix[board];
    for (size_t r = 0; r < shape_.size(); ++r)
        for (size_t c = 0; c < shape_[r].size(); ++c) {
            const size_t y = static_cast<size_t>(row) + r, x = static_cast<size_t>(column) + c;
            if (shape_[r][c] != 0 && y < cells.size() && x < cells[y].size()) cells[y][x] = number;
        }
    const auto& boardClip = minigame_.boardsMC[board];
    if (mc) mc->setPosition(boardClip->x() + CELL_SIZE * column, boardClip->y() + CELL_SIZE * row);
    currentBoardNumber = board;
    cellX = column;
    cellY = row;
    // Placed pieces lie under the overlay.
    if (minigame_.shadow) bringToTop(minigame_.shadow);
}

bool MosaicPart::placementStands(bool byPlayer) {
    if (!byPlayer || currentBoardNumber < 0) return true;
    const auto found = neighbours(shape_, minigame_.boardsMatrix[currentBoardNumber], cellX, cellY, number);
    // A piece without neighbours cannot have completed a board unless it fills one alone, so this
    // path does not ask for a win test.
    if (found.empty()) return true;
    bool conflict = false;
    for (int other : found) {
        if (other < 1 || other > static_cast<int>(minigame_.mosaicParts.size())) continue;
        // Piece numbers start at 1: piece 5 is element 4 of the list.
        const auto& piece = minigame_.mosaicParts[other - 1];
        if (piece->type != type) continue;
        conflict = true;
        // Every neighbour of the same colour blinks but stays in place; only the piece just
        // dropped goes back in hand.
        piece->startAlphaAnim(BLINK_COUNT, BLINK_STEP, false);
    }
    if (conflict) {
        startAlphaAnim(BLINK_COUNT, BLINK_STEP, true);
        return false;
    }
    minigame_.checkWin();
    return true;
}

void MosaicPart::deleteMosaicFromBoard() {
    if (currentBoardNumber >= 0 && cellX >= 0 && cellY >= 0 &&
        static_cast<size_t>(currentBoardNumber) < minigame_.boardsMatrix.size()) {
        auto& cells = minigame_.boardsMatrix[currentBoardNumber];
        for (size_t r = 0; r < shape_.size(); ++r)
            for (size_t c = 0; c < shape_[r].size(); ++c) {
                // Only cells still holding this piece's number are cleared, so entries of other
                // pieces survive.
                const size_t y = static_cast<size_t>(cellY) + r, x = static_cast<size_t>(cellX) + c;
                if (shape_[r][c] != 0 && y < cells.size() && x < cells[y].size() && cells[y][x] == number)
                    cells[y][x] = 0;
            }
    }
    currentBoardNumber = cellX = cellY = -1;
}

void MosaicPart::moveToStartPosition() {
    // Has to precede endCarry(), which clears IsMooving and would leave nothing to let go.
    // Whatever this drop leads to, a placement or a blink, is undone by the calls that follow.
    stopMoving();
    endCarry();
    deleteMosaicFromBoard();
    showView(VIEW_ON_TABLE);
    if (mc) mc->setPosition(table_.x, table_.y);
}

void MosaicPart::moveToFinalPosition(int column, int row, int board) {
    stopMoving();
    endCarry();
    deleteMosaicFromBoard();
    // Placing directly runs neither the colour test nor the win test.
    placeAt(column, row, board);
    showView(VIEW_NORMAL);
}

void MosaicPart::putMosaicOnBoardAndChangeView(int column, int row, int board, bool check) {
    placeAt(column, row, board);
    showView(VIEW_NORMAL);
    if (check) placementStands(true);
}

// --- blinking ---

void MosaicPart::startAlphaAnim(int count, double stepTime, bool resume) {
    if (!mc) return;
    // Each blink is two fades: a count of 2 gives 4 fades, 800 ms at 200 ms each. From alpha 0.5
    // they run to 1, 0.5, 1, 0.5, so the piece ends as it began, matching its state.
    if (count > 0) blinkLeft_ = 2 * count;
    if (stepTime > 0) blinkStep_ = stepTime;
    blinkResume_ = resume;
    blinking_ = true;
    blinkStep();
}

void MosaicPart::blinkStep() {
    if (!blinking_) return;
    if (blinkLeft_ <= 0) {
        blinking_ = false;
        if (blinkResume_) takeInHandAgain();
        return;
    }
    --blinkLeft_;
    minigame_.updatePanel(false);
    const double to = mc->alpha() < 1 ? 1.0 : 0.5;
    // The fade may end after the piece is gone, so the callback tests this watch before touching
    // any member.
    std::weak_ptr<const void> alive = lifetime().watch();
    minigame_.services().tweens().startAnimation(mc, {"alpha"}, {to}, blinkStep_, 0, [this, alive] {
        if (!alive.expired()) blinkStep();
    });
}

void MosaicPart::takeInHandAgain() {
    if (!mc || !minigame_.room) return;
    IsMooving = true;
    trackPointer();
    centreOn(pointer_);
    following_ = true;
    mc->setMouseEnabled(false);
    mc->setMouseChildren(false);
    listenRoomRelease();
    // Must come before liveCheck(), because fits() would count the piece's own cells as taken and
    // refuse the spot it still lies on.
    deleteMosaicFromBoard();
    liveCheck();
    bringToTop(mc);
}

// --- looks ---

void MosaicPart::setState(int next) {
    if (state == next) return;
    state = next;
    if (mc) mc->setAlpha(next == STATE_DISABLED ? 0.5 : 1);
}

void MosaicPart::showView(int v) {
    if (v == view_ || !mc) return;
    view_ = v;
    mc->gotoAndStop(v);
}

void MosaicPart::playSound() { sound_.play(minigame_.services(), SND643); }

void MosaicPart::bringToTop(const std::shared_ptr<platform::MovieClip>& clip) const {
    auto& room = minigame_.room;
    if (!clip || !room) return;
    if (clip->parent() == room.get()) room->setChildIndex(clip.get(), room->numChildren() - 1);
    else room->addChild(clip);
}

}  // namespace puzzleAdventure::minigames::fountain
