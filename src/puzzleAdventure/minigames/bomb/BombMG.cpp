/*
 * Runs the puzzle along one path: a plate's click reaches onClickPlate, which asks the field for
 * the plate's cell and an empty neighbour, marks the matrix and starts a tween, whose end turns
 * the plate, tests for the win and saves. The matrix changes before the tween while a plate's cell
 * is read from its clip, so the two agree only between moves; isAnimation keeps clicks and resets
 * out meanwhile. initGraphics builds the field, then the plates, and only then loads a stored
 * position. closeView drops a running move and, after a win, starts the story's end.
 */
#include "puzzleAdventure/minigames/bomb/BombMG.h"

#include <cmath>
#include <set>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/StoryFinale.h"
#include "puzzleAdventure/minigames/bomb/BombData.h"
#include "puzzleAdventure/minigames/bomb/GameFieldBomb.h"
#include "puzzleAdventure/minigames/bomb/ItemBomb.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::bomb {

using platform::Value;

namespace {
// Exact comparison works because the caller passes the plate's own angle, which moves in whole
// quarter turns, and not the clip's tweened rotation. Plate 3 has orientation 90, so 90 and -90
// pass while 0 and 180 fail.
bool countsFor(int orientation, double angle) {
    if (orientation == 0) return angle == 0 || angle == 180 || angle == -180;
    return angle == 90 || angle == -90;
}

bool isStoredAngle(double angle) { return angle == 180 || angle == -180 || angle == 90 || angle == -90 || angle == 0; }
}  // namespace

BombMG::BombMG() = default;
BombMG::~BombMG() = default;

std::unique_ptr<data::LocationData> BombMG::getNewSave() const { return std::make_unique<BombData>(); }

// Null when there is no record or it is of another type; saveGame and loadGame then do nothing.
BombData* BombMG::bombRecord() const { return dynamic_cast<BombData*>(getSaveData()); }

void BombMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isFinishGame = false;
    isWin = false;
    isAnimation = false;
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    // A replay from the extras runs without the game, which otherwise drives the tweens.
    if (!services().gameRunning() && view->content()) {
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName(FIELD_CLIP));
    if (!container) {
        LogError("The bomb's scene has no field \"" + std::string(FIELD_CLIP) + "\"; its plates stay still.");
        return;
    }
    field = std::make_unique<GameFieldBomb>(container);
    initPlates(*container);
    if (freeMode) {
        if (auto cover = room->getChildByName(COVER_ANIM)) cover->setVisible(false);
        listenPlates();
        loadGame();
    }
    // Containers filled in an earlier opening are handled here; onAllContainersFilled covers those
    // filled while the view is open.
    if (areContainersFilled()) {
        listenPlates();
        loadGame();
    }
}

// All or nothing: one missing clip empties the list, so checkWin cannot report a win on fewer
// plates. The clip's number is the plate's index, which FIN_POSITIONS and the stored lists rely
// on.
void BombMG::initPlates(platform::DisplayObject& gameContainer) {
    items.clear();
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&gameContainer);
    for (int i = 0; i < ITEMS_VALUE; ++i) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
            container ? container->getChildByName("item" + std::to_string(i)) : nullptr);
        if (!clip) {
            LogError("The bomb's field has no plate \"item" + std::to_string(i) + "\"; the puzzle cannot be played.");
            items.clear();
            return;
        }
        items.push_back(std::make_shared<ItemBomb>(clip, services()));
    }
}

void BombMG::listenPlates() {
    // Dropping the old handles first keeps one listener a plate when this runs more than once in
    // an opening.
    plateClicks_.clear();
    for (const auto& plate : items) {
        ItemBomb* raw = plate.get();
        plateClicks_.push_back(
            plate->listen(ItemBomb::CLICK_ITEM_BOMB, *this, [this, raw](platform::Event&) { onClickPlate(*raw); }));
    }
}

void BombMG::enablePlates(bool enable) {
    for (const auto& plate : items) plate->enable = enable;
}

void BombMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    listenPlates();
}

// --- play ---

void BombMG::onClickPlate(ItemBomb& plate) {
    if (isAnimation || !field || !plate.getContent()) return;
    const GameFieldBomb::Cell cell = field->checkInPlace(*plate.getContent());
    enablePlates(false);
    // A plate without a readable cell is treated like one with no empty neighbour: nothing moves
    // and the plates are enabled again.
    const auto next = field->inside(cell) ? field->checkEmptyPlace(cell) : std::nullopt;
    if (!next) {
        enablePlates(true);
        return;
    }
    // From the start board, plate 6 at column 1, row 2 finds column 0, row 2 empty: matrix[2][1]
    // becomes 0, matrix[2][0] becomes 1, and the tween gets dx -1, dy 0.
    field->set(cell, 0);
    field->set(*next, 1);
    startTweenAnimation(plate, (*next)[0] - cell[0], (*next)[1] - cell[1]);
}

void BombMG::startTweenAnimation(ItemBomb& plate, int dx, int dy) {
    isAnimation = true;
    auto clip = plate.getContent();
    // The end callback keeps the plate's index and not a reference, since cleanItems may empty the
    // list before it runs.
    size_t index = 0;
    while (index < items.size() && items[index].get() != &plate) ++index;
    const unsigned move = ++move_;
    std::weak_ptr<const void> alive = lifetime().watch();
    services().tweens().startAnimation(
        clip, {"x", "y", "rotation"},
        {clip->x() + dx * clip->width(), clip->y() + dy * clip->height(), clip->rotation() + 90}, MOVE_TIME, 0,
        [this, alive, index, move] {
            // The lifetime is tested first because move_ and items belong to this object and may
            // be read only while it lives.
            if (alive.expired() || move != move_ || index >= items.size()) return;
            onAnimationFinish(*items[index], move);
        });
    soundMouseClick.play(services(), "SND386");
}

void BombMG::onAnimationFinish(ItemBomb& plate, unsigned) {
    // The tween aimed at the clip's rotation plus 90; this sets the plate's own angle and puts the
    // clip exactly on it, 180 becoming -90. It must precede checkWin, which reads that angle.
    plate.setAngle(ItemBomb::quarterTurn(plate.angle()));
    isAnimation = false;
    enablePlates(true);
    checkWin();
    // Free play stores nothing. With no plates left, a save would write empty lists, which
    // loadGame refuses.
    if (!freeMode && !items.empty()) saveGame();
}

// Cells are worked out afresh from the clips, so this is meaningful only when no plate is moving.
// Plate 6 moved left from its start stands at column 0, row 2 with -90, which already meets its
// goal.
bool BombMG::checkWin() {
    if (items.empty() || !field) return false;
    for (size_t i = 0; i < items.size() && i < FIN_POSITIONS.size(); ++i) {
        const auto& clip = items[i]->getContent();
        if (!clip) return false;
        const GameFieldBomb::Cell cell = field->checkInPlace(*clip);
        const PlatePlace& goal = FIN_POSITIONS[i];
        if (cell[0] != goal.column || cell[1] != goal.row || !countsFor(goal.orientation, items[i]->angle()))
            return false;
    }
    // Nothing in the win path clears this flag before the closing, so a solved board takes no more
    // clicks and cannot be reset by replay.
    isAnimation = true;
    enablePlates(false);
    plateClicks_.clear();
    // isWin stays false here, so closing a free play does not start the story's end.
    if (freeMode) {
        onFinalAnimEnd();
        return true;
    }
    isWin = true;
    // The win's bookkeeping before the final animation: that animation's end runs none.
    winGame();
    playFinalAnim();
    hideBtnReplay();
    hideQuestionMark();
    hideSkipButton();
    auto* profile = services().profile();
    if (profile && !profile->getSkip()) services().addAchievement(EXPERT_MINIGAMER);
    services().addAchievement(PERFECTIONIST);
    if (profile) profile->setGameComplete(true);
    services().reportGameEvent("logGameCompleted", std::nullopt);
    return true;
}

// --- the record ---

void BombMG::saveGame() {
    auto* record = bombRecord();
    if (!record || !field) return;
    Value matrix = Value::newList();
    for (const auto& row : field->matrix) {
        Value cells = Value::newList();
        for (int cell : row) cells.list()->push(Value(cell));
        matrix.list()->push(cells);
    }
    Value coords = Value::newList(), rotations = Value::newList();
    for (const auto& plate : items) {
        const auto& clip = plate->getContent();
        Value pair = Value::newList();
        pair.list()->push(Value(clip ? clip->x() : 0.0));
        pair.list()->push(Value(clip ? clip->y() : 0.0));
        coords.list()->push(pair);
        rotations.list()->push(Value(plate->angle()));
    }
    Value position = Value::newRecord();
    position.set("matrix", matrix);
    position.set("coords", coords);
    position.set("rotations", rotations);
    record->setPosition(position);
}

// Checks the whole record before touching the board, then checks the plates against the matrix
// once they are placed. Any refusal puts both field and plates back to the start, so a
// half-applied position never remains.
void BombMG::loadGame() {
    auto* record = bombRecord();
    if (!record || !field || items.size() != static_cast<size_t>(ITEMS_VALUE)) return;
    const Value position = record->getPosition();
    if (!position.isRecord()) return;
    auto refuse = [this](const std::string& why) {
        LogError("The bomb's stored position is left out (" + why + "); the plates start again.");
        field->restart();
        for (const auto& plate : items) plate->replay();
    };
    // Every save writes the field's rows: a position without them is damaged, not new.
    const auto rows = data::RecordList::entries(position.get("matrix"), MAX_STORED);
    if (rows.empty()) return refuse("the field has no rows");
    if (rows.size() != static_cast<size_t>(GameFieldBomb::FIELD_HEIGHT)) return refuse("the field has another size");
    std::vector<std::vector<int>> matrix;
    int empty = 0;
    for (const Value& row : rows) {
        auto cells = data::RecordList::numbers(row, GameFieldBomb::FIELD_WITH);
        if (!cells) return refuse("a row of the field is not three cells");
        matrix.emplace_back();
        for (double cell : *cells) {
            if (cell != 0 && cell != 1) return refuse("a cell is neither taken nor empty");
            empty += cell == 0;
            matrix.back().push_back(static_cast<int>(cell));
        }
    }
    // Eight plates on nine cells leave exactly one empty; with none no plate could move.
    if (empty != 1) return refuse("the field has not one empty cell");
    const auto rotations = data::RecordList::numbers(position.get("rotations"), ITEMS_VALUE);
    if (!rotations) return refuse("not one angle a plate");
    // Reading up to nine entries lets a list that is too long show as a wrong size instead of
    // being cut to eight and accepted.
    const auto pairs = data::RecordList::entries(position.get("coords"), ITEMS_VALUE + 1);
    if (pairs.size() != static_cast<size_t>(ITEMS_VALUE)) return refuse("not one place a plate");
    std::vector<std::vector<double>> places;
    for (const Value& pair : pairs) {
        auto xy = data::RecordList::numbers(pair, 2);
        if (!xy || !std::isfinite((*xy)[0]) || !std::isfinite((*xy)[1])) return refuse("a place is no point");
        places.push_back(*xy);
    }
    for (double angle : *rotations)
        if (!isStoredAngle(angle)) return refuse("an angle is no quarter turn");
    field->matrix = matrix;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->setAngle((*rotations)[i]);
        items[i]->getContent()->setPosition(places[i][0], places[i][1]);
    }
    // Every plate on a taken cell of its own, so the board is a permutation of the start's.
    std::set<std::pair<int, int>> taken;
    for (const auto& plate : items) {
        const GameFieldBomb::Cell cell = field->checkInPlace(*plate->getContent());
        // Eight plates on eight different taken cells must cover them all. Two plates on one cell
        // fail the insert, and a plate on the empty cell or off the board fails the first test.
        if (field->at(cell) != 1 || !taken.insert({cell[0], cell[1]}).second)
            return refuse("the plates do not fill the taken cells");
    }
}

void BombMG::replay() {
    if (isAnimation || !field) return;
    field->restart();
    for (const auto& plate : items) plate->replay();
    saveGame();
}

// --- skip, developer win ---

void BombMG::skipGame() {
    if (auto* profile = services().profile()) profile->setGameComplete(true);
    services().reportGameEvent("logGameCompleted", std::nullopt);
    // closeView starts the story's end only if it finds this set, so it comes before the closing.
    isWin = true;
    winAndClose();
}

void BombMG::onWinCheatPressed() {
    if (isWin || freeMode) return;
    skipGame();
}

// --- closing ---

void BombMG::cleanItems() {
    plateClicks_.clear();
    for (const auto& plate : items) {
        // The tween is stopped while the plate still holds its clip; clean lets go of it.
        if (plate->getContent()) services().tweens().stopAnimation(plate->getContent());
        plate->clean();
    }
    items.clear();
    if (field) field->clean();
}

void BombMG::closeView() {
    // A move still running is dropped: nothing is tested or saved for it.
    ++move_;
    if (tweenRoot_) {
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    isAnimation = false;
    cleanItems();
    soundMouseClick.release();
    // Read before isWin is cleared; clearing it keeps a second closing from starting the end
    // again.
    const bool ending = isWin && !isFinishGame && !gameFinishing();
    isWin = false;
    if (ending) {
        endWait_ = std::make_unique<platform::Lifetime>();
        startStoryEnd();
    }
    ActivatingMinigame::closeView();
}

void BombMG::gameFinish() {
    // The flag stops an end not yet begun, and dropping endWait_ calls off one waiting for the
    // pop-ups. initGraphics clears the flag for the next opening.
    isFinishGame = true;
    endWait_.reset();
}

// The outro hides the panel, where the award pop-ups show: they are seen to their end first.
void BombMG::startStoryEnd() {
    if (!endWait_ || isFinishGame || gameFinishing()) return;
    // Looks again every 100 milliseconds while an award shows, tied to endWait_ and not to the
    // view, which closes meanwhile.
    if (services().awardShowing()) {
        services().callLater(
            AWARD_WAIT_STEP, [this] { startStoryEnd(); }, *endWait_);
        return;
    }
    // Released before the finale plays, so another call returns at the first test.
    endWait_.reset();
    if (auto* finale = dynamic_cast<StoryFinale*>(services().room(FINAL_LOCATION).get()))
        finale->playVideoOnFinalGamePassed();
}

}  // namespace puzzleAdventure::minigames::bomb
