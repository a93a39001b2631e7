/*
 * Runs a puzzle in which a die is rolled from cell to cell until it stands on the goal cell with
 * the goal face on top. Opening builds board and die from the scene's clips, then shows the solved
 * state or takes up the stored position. A click on an arrow moves the board and the net on and
 * starts the roll; when the roll stops, new arrows appear and the goal is checked. Matrix, net,
 * clip position and frame describe one state and must change together. The label of the final
 * animation tells whether the puzzle is still unsolved ("initial"), and only then is the position
 * stored on closing.
 */
#include "puzzleAdventure/minigames/bookShelf/BookShelfMG.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/bookShelf/BookShellData.h"
#include "puzzleAdventure/minigames/bookShelf/Dice.h"
#include "puzzleAdventure/minigames/bookShelf/Direction.h"
#include "puzzleAdventure/minigames/bookShelf/Field.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::minigames::bookShelf {

using platform::Value;

namespace {
constexpr const char* INITIAL = "initial";
constexpr const char* FINAL = "final";
}  // namespace

BookShelfMG::BookShelfMG() = default;
BookShelfMG::~BookShelfMG() = default;

std::unique_ptr<data::LocationData> BookShelfMG::getNewSave() const { return std::make_unique<BookShellData>(); }

// Null when the save is of another type; saving and loading then do nothing.
BookShellData* BookShelfMG::shelfRecord() const { return dynamic_cast<BookShellData*>(getSaveData()); }

std::shared_ptr<items::StatedItem> BookShelfMG::stated(const char* name) const {
    return std::dynamic_pointer_cast<items::StatedItem>(getItem(name));
}

// Without the animation item the answer is false for every label. A test for "initial" then blocks
// saving and replay, while a negated test for "final" lets the base class decide.
bool BookShelfMG::finalReached(const char* label) const {
    auto anim = finalAnimItem();
    return anim && anim->getCurrentLabelName() == label;
}

// The die fills exactly one cell, so its width serves as the side of a cell; 0 without a die.
double BookShelfMG::cell() const {
    auto clip = dice ? dice->getContent() : nullptr;
    return clip ? clip->width() : 0;
}

// --- opening ---

void BookShelfMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    // Numbers the openings, so that a delayed call from an earlier one can tell that it is out of
    // date.
    ++opening_;
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    gameField = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(GAME_FIELD));
    if (!gameField) {
        LogError("The book shelf's scene has no board \"" + std::string(GAME_FIELD) + "\"; the die cannot roll.");
        return;
    }
    field = std::make_unique<Field>(gameField);
    cubeAnim = stated(CUBE_ANIM);
    auto dieClip = std::dynamic_pointer_cast<platform::MovieClip>(gameField->getChildByName(DICE_CLIP));
    if (!dieClip) {
        LogError("The book shelf's board has no die \"" + std::string(DICE_CLIP) + "\"; the die cannot roll.");
        // The other methods check the board before they act, so dropping it here turns rolling,
        // saving and loading off together.
        field.reset();
        return;
    }
    dice = std::make_shared<Dice>(dieClip, services());
    // Until the cube item has left its first state the player has not placed it, so the die stays
    // hidden; onItemUsed shows it later.
    if (cubeAnim && cubeAnim->getCurrentLabelName() == INITIAL) dice->setVisible(false);
    // The start is column 2, row 2: with a die 100 wide the clip goes to (200, 200). A stored
    // position may move it below.
    dieClip->setPosition(2 * dieClip->width(), 2 * dieClip->height());
    diceStop_ = dice->listen(Dice::STOP_ANIMATION, *this, [this](platform::Event&) { onStopAnimationDice(); });
    auto anim = finalAnimItem();
    if (anim && anim->getCurrentLabelName() != INITIAL) {
        // The die has reached its goal (or the game was skipped): it stays there, nothing to play.
        dieClip->setPosition(0, 0);
        // The clip's frame number is the face on top, so the goal face is also the frame to show.
        dieClip->gotoAndStop(WIN_FACE);
        return;
    }
    // The stored position must be loaded before the arrows are made, because they are placed
    // around the die's current cell.
    if (areContainersFilled()) {
        dice->enable = true;
        loadGame();
        clickDice();
    }
    helpHit = stated(HELP_HIT);
    if (helpHit && helpHit->getCurrentLabelName() != FINAL && helpHit->getContent()) {
        auto clip = helpHit->getContent();
        if (auto* parent = room->parent()) {
            // Above the minigame's picture, where it stood on the screen.
            const platform::Point at = clip->parent() ? clip->parent()->localToGlobal({clip->x(), clip->y()})
                                                      : platform::Point{clip->x(), clip->y()};
            parent->addChild(clip);
            const platform::Point local = parent->globalToLocal(at);
            clip->setPosition(local.x, local.y);
        }
        clip->setMouseEnabled(true);
        helpHit->setEnabled(true);
        helpClick_ = clip->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { onHelpClick(); });
    }
}

// --- arrows and rolls ---

void BookShelfMG::clickDice() {
    // Puts an arrow on each neighbouring cell that lies on the board. At column 0, row 0 the left
    // and upper neighbours would be at -1, so they get none. Arrows already shown are not removed
    // here; callers must have cleared them.
    if (!field || !dice || !dice->getContent()) return;
    const auto at = field->dieCell();
    if (!at) return;
    const int c = at->column, r = at->row;
    if (Field::inside(c - 1, r)) createDirection(c - 1, r, Dice::LEFT);
    if (Field::inside(c + 1, r)) createDirection(c + 1, r, Dice::RIGHT);
    if (Field::inside(c, r - 1)) createDirection(c, r - 1, Dice::UP);
    if (Field::inside(c, r + 1)) createDirection(c, r + 1, Dice::DOWN);
}

void BookShelfMG::createDirection(int column, int row, const char* direction) {
    auto made = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(Direction::SYMBOL).create();
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(made);
    if (!clip || !gameField) {
        LogError("The book shelf has no arrow symbol \"" + std::string(Direction::SYMBOL) + "\"; no arrow shows.");
        return;
    }
    // An arrow is as wide as a cell, so at a width of 100 the cell at column 1, row 2 lies at
    // (100, 200). onClickDirection reads this place back as the end point of the roll.
    const double w = clip->width();
    clip->setPosition(w * column, w * row);
    clip->setName(direction);  // found by its way, by a scenario as by a reader of the tree
    gameField->addChild(clip);
    auto arrow = std::make_shared<Direction>(clip, direction);
    directions.push_back(arrow);
    // The handle is kept because the subscription lasts only as long as it does; removeDirection
    // ends them all by clearing the list.
    directionClicks_.push_back(arrow->listen(Direction::CLICK_DIRECTION, *this, [this](platform::Event& e) {
        auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
        if (trans && trans->data().isString()) onClickDirection(trans->data().asString());
    }));
}

void BookShelfMG::removeDirection() {
    // Listeners go first, so an arrow being taken down can no longer report a click.
    directionClicks_.clear();
    for (const auto& arrow : directions) {
        if (auto clip = arrow->getContent())
            if (auto* parent = clip->parent()) parent->removeChild(clip.get());
        arrow->clean();
    }
    directions.clear();
}

void BookShelfMG::onClickDirection(const std::string& direction) {
    // A roll in progress blocks further clicks, as the board already holds the cell the die is
    // rolling to.
    if (!field || !dice || dice->isMoving()) return;
    auto pressed = std::find_if(directions.begin(), directions.end(),
                                [&](const auto& arrow) { return arrow->direction() == direction; });
    if (pressed == directions.end() || !(*pressed)->getContent()) return;
    const auto at = field->dieCell();
    if (!at) return;
    Field::Cell target = *at;
    if (direction == Dice::UP) --target.row;
    else if (direction == Dice::DOWN) ++target.row;
    else if (direction == Dice::LEFT) --target.column;
    else if (direction == Dice::RIGHT) ++target.column;
    if (!Field::inside(target.column, target.row)) return;
    // The matrix is indexed by column, then row; 0 marks the die's cell and -1 an empty one.
    // Rolling up from column 2, row 2 sets [2][1] to 0 and [2][2] to -1. This happens as the roll
    // starts, not when it ends, and closeView relies on that.
    field->matrix[target.column][target.row] = 0;
    field->matrix[at->column][at->row] = -1;
    // Read before removeDirection below, which empties the list that the iterator points into.
    const double x = (*pressed)->getContent()->x(), y = (*pressed)->getContent()->y();
    dice->startAnim(x, y, direction);
    soundCubeMoving.play(services(), ROLL_SOUND);
    dice->changeDice(direction);
    removeDirection();
}

void BookShelfMG::onStopAnimationDice() {
    // The arrows come first and the goal check second, because a win goes through skipGame, which
    // removes the arrows again.
    clickDice();
    checkWin();
}

bool BookShelfMG::checkWin() {
    if (!field || !dice || !dice->getContent()) return false;
    // Cell and face must both match: a die in the goal corner with another face on top has to be
    // rolled on.
    if (field->matrix[WIN_COLUMN][WIN_ROW] != 0 || dice->getContent()->currentFrame() != WIN_FACE) return false;
    skipGame();
    return true;
}

// --- filling ---

void BookShelfMG::onItemUsed(const std::string& itemName) {
    std::string used = itemName;
    // Item names are compared in lower case. The unsigned char matters, since tolower is undefined
    // for negative character values.
    std::transform(used.begin(), used.end(), used.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (used == "plate1") {
        if (auto plate = stated(PLATE_ANIM_1)) plate->activateNextState();
    } else if (used == "plate2") {
        if (auto plate = stated(PLATE_ANIM_2)) plate->activateNextState();
    } else if (used == "cube") {
        if (cubeAnim) {
            // Listening starts before the state is changed, so a label change sent at once is not
            // missed. The die appears only with that change, and the listener then drops itself.
            cubeLabel_ = cubeAnim->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
                cubeLabel_.reset();
                if (dice) dice->setVisible(true);
            });
            cubeAnim->activateNextState();
        }
    }
    auto placed = [this](const char* name) {
        auto item = stated(name);
        return item && item->getCurrentLabelName() != INITIAL;
    };
    // The help item's state follows from what is already placed. The cube with one plate gives
    // "act_4", both plates without the cube "act_3", a single plate "act_2". With all three in
    // place the name stays empty, and onAllContainersFilled moves the item to its final state.
    const bool p1 = placed(PLATE_ANIM_1), p2 = placed(PLATE_ANIM_2), cube = placed(CUBE_ANIM);
    std::string next;
    if (cube && !(p1 && p2)) next = "act_4";
    else if (!cube && p1 && p2) next = "act_3";
    else if (!cube && (p1 || p2)) next = "act_2";
    auto help = stated(HELP_HIT);
    if (help && !next.empty()) {
        const int n = help->getStateNumByName(next);
        // A negative number means the item has no state of that name; it then stays as it is.
        if (n >= 0) help->activateNextState(n);
    }
}

void BookShelfMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    // Covers the opening in which the last item is placed; initGraphics does the same for later
    // openings.
    if (dice) dice->enable = true;
    const unsigned opening = opening_;
    services().callLater(
        ARROWS_DELAY,
        [this, opening] {
            // During the delay the view may have been closed, opened again or solved, and each of
            // these cancels the arrows.
            if (opening != opening_ || !isOpen() || !field || !finalReached(INITIAL)) return;
            // A replay within the delay has already made arrows, and a second set on top of them
            // must not be added.
            if (directions.empty() && dice && !dice->isMoving()) clickDice();
        },
        lifetime());
    if (auto help = stated(HELP_HIT)) {
        const int n = help->getStateNumByName(FINAL);
        if (n >= 0 && help->getCurrentLabelName() != FINAL) help->activateNextState(n);
    }
}

// --- remarks ---

std::string BookShelfMG::remarkFor(const std::string& label) {
    // The numbers of states and remarks do not run in step: "act_2" gives "m4" and "act_3" gives
    // "m3". Any other label, the final one included, gives an empty id, and onHelpClick then shows
    // nothing.
    if (label == "initial") return "m1";
    if (label == "act_1") return "m2";
    if (label == "act_2") return "m4";
    if (label == "act_3") return "m3";
    if (label == "act_4") return "m5";
    return {};
}

void BookShelfMG::onHelpClick() {
    if (!helpHit) return;
    const std::string msg = remarkFor(helpHit->getCurrentLabelName());
    if (!msg.empty()) showHint(msg);
}

void BookShelfMG::showHint(const std::string& msgID) {
    auto request = std::make_shared<data::HintData>();
    request->type = data::HintData::ON_NO_ITEM_USED;
    request->item = HELP_HIT;
    request->msgID = msgID;
    request->setLocation(this);
    data::HintData::send(request);
}

// --- the record ---

void BookShelfMG::saveGame() {
    auto* record = shelfRecord();
    // Needs the board and the die's clip, so it has to run before closeView lets go of them.
    if (!record || !field || !dice || !dice->getContent()) return;
    const auto& clip = dice->getContent();
    Value combination = Value::newList();
    for (const auto& row : dice->getCombination()) {
        Value cells = Value::newList();
        for (int v : row) cells.list()->push(Value(v));
        combination.list()->push(cells);
    }
    Value matrix = Value::newList();
    // The outer list holds columns here, while that of the net above holds rows. loadGame reads
    // both in the same order.
    for (const auto& column : field->matrix) {
        Value cells = Value::newList();
        for (int v : column) cells.list()->push(Value(v));
        matrix.list()->push(cells);
    }
    Value position = Value::newRecord();
    position.set("x", Value(clip->x()));
    position.set("y", Value(clip->y()));
    position.set("frame", Value(clip->currentFrame()));
    position.set("combination", combination);
    position.set("matrix", matrix);
    record->setPosition(position);
}

// Takes up a stored position only if all its parts agree. With nothing stored, or after a refusal,
// the die keeps the start that initGraphics gave it. Clip and net are not touched until the last
// check has passed.
void BookShelfMG::loadGame() {
    auto* record = shelfRecord();
    if (!record || !field || !dice || !dice->getContent()) return;
    const Value position = record->getPosition();
    if (position.isNone()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The book shelf's stored position is left out (" + why + "); the die starts again.");
    };
    if (!position.isRecord()) return refuse("it is no record");
    Net net{};
    // The limit is one above the size wanted, so a net of five rows fails the size check instead
    // of passing as four.
    const auto netRows = data::RecordList::entries(position.get("combination"), 5);
    if (netRows.size() != 4) return refuse("the net has not four rows");
    for (size_t r = 0; r < 4; ++r) {
        const auto cells = data::RecordList::numbers(netRows[r], 4);
        if (!cells) return refuse("a row of the net is not four faces");
        for (size_t c = 0; c < 4; ++c) net[r][c] = static_cast<int>((*cells)[c]);
    }
    if (!Dice::isDieNet(net)) return refuse("the net is no die");
    Field::Matrix matrix{};
    const auto columns = data::RecordList::entries(position.get("matrix"), Field::FIELD_WITH + 1);
    if (columns.size() != static_cast<size_t>(Field::FIELD_WITH)) return refuse("the board has another size");
    int dies = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        const auto cells = data::RecordList::numbers(columns[c], Field::FIELD_HEIGHT);
        if (!cells) return refuse("a column of the board is not three cells");
        for (size_t r = 0; r < cells->size(); ++r) {
            const double v = (*cells)[r];
            if (v != 0 && v != -1) return refuse("a cell is neither the die's nor empty");
            // Adds 1 for each cell that holds 0. Exactly one is required, and the use of dieCell()
            // without a check further down depends on it.
            dies += v == 0;
            matrix[c][r] = static_cast<int>(v);
        }
    }
    if (dies != 1) return refuse("the board has not one die");
    const auto frame = data::RecordList::number(position.get("frame"));
    // The frame must show the net's top face; for the starting net that is face 1.
    if (!frame || *frame != Dice::top(net)) return refuse("the top face is not the net's");
    const auto x = data::RecordList::number(position.get("x")), y = data::RecordList::number(position.get("y"));
    field->matrix = matrix;
    const auto at = field->dieCell();
    const double w = cell();
    // The die's place follows from its cell: a place elsewhere is damage.
    if (!x || !y || std::fabs(*x - w * at->column) > 0.5 || std::fabs(*y - w * at->row) > 0.5) {
        // The matrix was already taken over to find the die's cell, so it is set back to the start
        // before refusing.
        field->fillMatrix();
        return refuse("the die stands off its cell");
    }
    const auto& clip = dice->getContent();
    // Place, frame and net are taken over together, so picture and rules agree from the first roll
    // on.
    clip->setPosition(*x, *y);
    clip->gotoAndStop(static_cast<int>(*frame));
    dice->loadGame(net);
}

// --- reset, skip, developer win ---

void BookShelfMG::replay() {
    if (!field || !dice || !dice->getContent() || !finalReached(INITIAL)) return;
    // The roll is stopped first, or it could go on moving the clip after it has been put back.
    dice->forceStopAnimation();
    field->fillMatrix();
    const auto& clip = dice->getContent();
    clip->setPosition(2 * clip->width(), 2 * clip->height());
    dice->restart();
    removeDirection();
    // Stored only after board, clip and net are all back at the start, so the record replaces the
    // old position as a whole.
    saveGame();
    clickDice();
}

// A win, the developer key and a skip end here alike. The animation is moved on only from
// "initial", so a repeated call does not push it a state further. Matrix and net keep their last
// values, as a solved game is drawn from the label at the next opening.
void BookShelfMG::skipGame() {
    if (auto anim = finalAnimItem(); anim && anim->getCurrentLabelName() == INITIAL) anim->activateNextState();
    // Dropped before the die is cleaned, so no late stop event can bring the arrows back.
    diceStop_.reset();
    if (dice) {
        // The clip is placed on the goal before clean(), while the die is still known to hold it.
        if (const auto clip = dice->getContent()) {
            clip->setPosition(0, 0);
            clip->gotoAndStop(WIN_FACE);
        }
        dice->clean();
    }
    removeDirection();
    hideBtnReplay();
    showInventory();
    hideSkipButton();
    hideQuestionMark();
    changeBtnBack(false);
}

void BookShelfMG::onWinCheatPressed() {
    if (!finalReached(INITIAL)) return;
    skipGame();
}

// Once the final label is reached all three answer false, whatever the base class says; before
// that, the base class decides.
bool BookShelfMG::canShowSkipBtn() const { return !finalReached(FINAL) && ActivatingMinigame::canShowSkipBtn(); }
bool BookShelfMG::isBtnReplay() const { return !finalReached(FINAL) && ActivatingMinigame::isBtnReplay(); }
bool BookShelfMG::needHideInventory() const { return !finalReached(FINAL) && ActivatingMinigame::needHideInventory(); }

// --- closing ---

void BookShelfMG::closeView() {
    helpClick_.reset();
    if (dice && dice->isMoving()) {
        // A roll cut short counts as done: board and net have already moved on, so the die is
        // stored on its new cell rather than half-way, which no later opening could take up.
        dice->forceStopAnimation();
        if (const auto at = field ? field->dieCell() : std::nullopt)
            dice->getContent()->setPosition(cell() * at->column, cell() * at->row);
    }
    // Comes after a cut-off roll has been settled and before die and board are released. A solved
    // game keeps whatever position was stored last, as opening it no longer loads one.
    if (finalReached(INITIAL)) saveGame();
    cubeLabel_.reset();
    cubeAnim.reset();
    helpHit.reset();
    removeDirection();
    diceStop_.reset();
    // Both are cleaned while they still exist, and only then are the pointers dropped. The base
    // class closes the view last, after everything that hangs on its clips has let go.
    if (field) field->clean();
    if (dice) dice->clean();
    field.reset();
    dice.reset();
    gameField.reset();
    soundCubeMoving.release();
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::bookShelf
