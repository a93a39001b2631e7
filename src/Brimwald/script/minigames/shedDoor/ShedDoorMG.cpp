/*
 * Runs the shed door puzzle from opening to win. Opening builds the sixteen tiles from the stored
 * or the start board, and clicks are heard once the containers are filled or in free mode. A click
 * hides a ring and starts the rotator; the rotator's end event applies the turn to the tiles,
 * saves, and tests for the win. The tiles' frames are the only live copy of the board, and an
 * empty tiles_ means that there is nothing to play.
 */
#include "Brimwald/script/minigames/shedDoor/ShedDoorMG.h"

#include "Brimwald/script/minigames/shedDoor/AnimRotate.h"
#include "Brimwald/script/minigames/shedDoor/ShedDoorData.h"
#include "Brimwald/script/minigames/shedDoor/TileShedDoor.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/events/EventTrans.h"

namespace Brimwald::script::minigames::shedDoor {

using platform::Value;
using puzzleAdventure::data::RecordList;
using puzzleAdventure::items::StatedItem;

namespace {
constexpr const char* FINAL = "final";
}

ShedDoorMG::ShedDoorMG() = default;
ShedDoorMG::~ShedDoorMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> ShedDoorMG::getNewSave() const {
    // Must stay the type that shedRecord casts to; with another type the cast gives null, the door
    // opens on the start board and saveGame does nothing.
    return std::make_unique<ShedDoorData>();
}

ShedDoorData* ShedDoorMG::shedRecord() const { return dynamic_cast<ShedDoorData*>(getSaveData()); }

// --- opening ---

void ShedDoorMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    // One lifetime per opening: delayed calls are tied to it, and closeView ends it.
    opening_ = std::make_unique<platform::Lifetime>();
    won_ = false;
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room) return;
    rotator_ =
        std::make_shared<AnimRotate>(std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(ROTATOR)));
    if (!rotator_->clip()) LogError("The shed door's scene has no \"animRotate\"; a turn shows no motion.");
    const Board board = loadBoard();
    tiles_.clear();
    for (int i = 0; i < TILES_VLUE; ++i) {
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("tile" + std::to_string(i)));
        if (!clip) {
            LogError("The shed door's scene has no tile \"tile" + std::to_string(i) + "\"; the door cannot be played.");
            // All sixteen or none: the ring tables index tiles up to 15, so a partly filled list
            // must not remain.
            tiles_.clear();
            return;
        }
        tiles_.push_back(std::make_shared<TileShedDoor>(clip, board[static_cast<size_t>(i)]));
    }
    if (areContainersFilled() || freeMode) {
        // Every filled opening is live, whatever the start items show; they are hidden once both
        // have reached their end, now or when their animations finish later.
        updateListenersTile(true);
        hideStartAnimElements();
        if (!startItemsHidden()) {
            watchStartItem(START_ANIMATION);
            watchStartItem(START_ANIMATION1);
        }
    }
}

Board ShedDoorMG::loadBoard() {
    auto* record = shedRecord();
    if (!record || freeMode) return START_POSITION;
    const Value position = record->getPosition();
    // Nothing stored yet is the normal first visit, so it is not logged, unlike a damaged board
    // below.
    if (position.isNone()) return START_POSITION;
    const auto frames = RecordList::numbers(position.isRecord() ? position.get(SAVE_KEY) : Value(), TILES_VLUE);
    Board board{};
    bool good = frames.has_value();
    for (size_t i = 0; good && i < board.size(); ++i) {
        const double f = (*frames)[i];
        // Only whole numbers pass: 2.5 is cut to 2, differs, and spoils the board.
        good = f == static_cast<int>(f);
        board[i] = good ? static_cast<int>(f) : 0;
    }
    // Turns only move pictures about, so a true board has the start's counts. One with a 7 in
    // place of a 1 has two 7s and is refused.
    if (!good || !isPermutationOfStart(board)) {
        LogError("The shed door's stored board is left out (not the start's sixteen pictures); the door starts again.");
        return START_POSITION;
    }
    return board;
}

Board ShedDoorMG::board() const {
    Board out{};
    for (size_t i = 0; i < tiles_.size() && i < out.size(); ++i) out[i] = tiles_[i]->getFrame();
    return out;
}

// --- the parts and the start items ---

void ShedDoorMG::onItemUsed(const std::string& itemName) {
    const char* name = itemName == "shedp1" ? START_ANIMATION : itemName == "shedp2" ? START_ANIMATION1 : nullptr;
    if (!name) return;
    auto item = std::dynamic_pointer_cast<StatedItem>(getItem(name));
    if (!item) return;
    item->activateNextState();
    // Listening begins after the state has advanced, so a label change made inside that call is
    // not the one waited for.
    watchStartItem(name);
}

// At the start item's next label change the hiding is tried, a moment later.
void ShedDoorMG::watchStartItem(const char* name) {
    auto item = std::dynamic_pointer_cast<StatedItem>(getItem(name));
    if (!item || !opening_) return;
    // Shared with the callback so that it can drop its own listener at the first change; closeView
    // resets those that never fired.
    auto handle = std::make_shared<platform::ListenerHandle>();
    *handle = item->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this, handle](platform::Event&) {
        handle->reset();
        if (!opening_) return;
        services().callLater(
            HIDE_DELAY, [this] { hideStartAnimElements(); }, *opening_);
    });
    labelListeners_.push_back(handle);
}

// Tells whether both start animations show their last label, not whether they are invisible. An
// item that is absent counts as finished.
bool ShedDoorMG::startItemsHidden() const {
    for (const char* name : {START_ANIMATION, START_ANIMATION1}) {
        auto item = std::dynamic_pointer_cast<StatedItem>(getItem(name));
        if (item && item->getCurrentLabelName() != FINAL) return false;
    }
    return true;
}

void ShedDoorMG::hideStartAnimElements() {
    if (!startItemsHidden()) return;
    // The third item is hidden along with the other two, though its label is not waited for.
    for (const char* name : {START_ANIMATION, START_ANIMATION1, START_ANIMATION2}) {
        auto item = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(getItem(name));
        if (item && item->getContent()) {
            item->getContent()->setVisible(false);
            item->getContent()->setAlpha(0);
        }
    }
    if (areContainersFilled() || freeMode) updateListenersTile(true);
}

void ShedDoorMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    updateListenersTile(true);
}

void ShedDoorMG::updateListenersTile(bool on) {
    if (!on) {
        tileListeners_.clear();
        return;
    }
    // Several paths switch the tiles on, so a repeated call must add nothing; doubled listeners
    // would handle one click twice.
    if (!tileListeners_.empty() || tiles_.empty()) return;
    for (const auto& tile : tiles_)
        if (tile->centreIndex() >= 0)
            tileListeners_.push_back(tile->listen(TileShedDoor::CLICK_SHED_DOOR, *this, [this](platform::Event& e) {
                auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
                // The fallback of -1 fails onClickTile's range check.
                if (trans) onClickTile(trans->data().asInt(-1));
            }));
    if (rotator_)
        tileListeners_.push_back(
            rotator_->listen(AnimRotate::STOP_ANIMATION, *this, [this](platform::Event&) { stopAnimation(); }));
}

// --- turning ---

void ShedDoorMG::setAllActive(bool on) {
    for (const auto& tile : tiles_) tile->setActivated(on);
}

void ShedDoorMG::onClickTile(int centre) {
    if (centre < 0 || centre >= static_cast<int>(RELATIONSHIP.size()) || tiles_.empty() || !rotator_) return;
    // No second click may come during the motion, since ring_ has to name the turning ring until
    // stopAnimation reads it.
    setAllActive(false);
    ring_ = centre;
    std::array<int, RING> frames{};
    const auto& ring = RELATIONSHIP[static_cast<size_t>(centre)];
    // The tiles are hidden but keep their frames. For centre 2 on the start board, tiles 4, 5, 6,
    // 10, 14, 13, 12, 8 give the rotator 10, 2, 9, 1, 4, 2, 6, 3; tile 9 in the middle stays
    // visible.
    for (size_t k = 0; k < ring.size(); ++k) {
        auto& tile = *tiles_[static_cast<size_t>(ring[k])];
        tile.changeVisible(false);
        frames[k] = tile.getFrame();
    }
    // The ring's first entry is its top left corner, which is where the rotator is placed.
    const auto& corner = *tiles_[static_cast<size_t>(ring[0])];
    rotator_->startAnimation(frames, corner.x(), corner.y());
    clickSound_.play(services(), "SND636");
}

void ShedDoorMG::stopAnimation() {
    if (tiles_.empty()) return;
    for (const auto& tile : tiles_) tile->changeVisible(true);
    setAllActive(true);
    // The tiles still hold the board from before the turn, so it is applied exactly once, here. In
    // the example for centre 2, tile 4 now takes tile 8's 3 and tile 5 takes tile 4's 10.
    const Board turned = turnRing(board(), ring_);
    for (size_t i = 0; i < tiles_.size(); ++i) tiles_[i]->setFrame(turned[i]);
    // Saved before the win test, so the record holds the winning board too.
    saveGame();
    rotator_->restartRotator();
    if (isWin(turned)) {
        skipGame();
        return;
    }
    setAllActive(true);
}

void ShedDoorMG::saveGame() {
    auto* record = shedRecord();
    if (!record || tiles_.empty()) return;
    Value frames = Value::newList();
    // Index order, 0 to 15, is what loadBoard expects when it reads the list back.
    for (const auto& tile : tiles_) frames.list()->push(Value(static_cast<double>(tile->getFrame())));
    Value position = Value::newRecord();
    position.set(SAVE_KEY, frames);
    record->setPosition(position);
}

// --- replay, skip, win ---

void ShedDoorMG::replay() {
    if (tiles_.empty()) return;
    for (size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setActivated(true);
        tiles_[i]->changeVisible(true);
        tiles_[i]->setFrame(START_POSITION[i]);
    }
    saveGame();
    // A turn in motion is dropped without its end event, so it cannot turn the fresh start board.
    if (rotator_) rotator_->restartRotator();
}

void ShedDoorMG::skipGame() {
    // A won board and the win cheat both end here; the flag lets the ending run once per opening.
    if (won_) return;
    won_ = true;
    updateListenersTile(false);
    // Free mode goes straight to the end of the final animation, without winGame or changes to the
    // buttons.
    if (freeMode) {
        onFinalAnimEnd();
        return;
    }
    hideBtnReplay();
    changeBtnBack(false);
    hideQuestionMark();
    hideSkipButton();
    showInventory();
    winGame();
    playFinalAnim();
    for (const auto& tile : tiles_) tile->clean();
}

void ShedDoorMG::onWinCheatPressed() {
    if (!won_ && !freeMode) skipGame();
}

// --- closing ---

void ShedDoorMG::closeView() {
    // Goes first, so a label callback that still runs finds no opening and schedules nothing.
    opening_.reset();
    for (const auto& handle : labelListeners_) handle->reset();
    labelListeners_.clear();
    updateListenersTile(false);
    // Stopped while the tiles still exist; no end event follows, so no unfinished turn is applied
    // or saved during closing.
    if (rotator_) rotator_->restartRotator();
    for (const auto& tile : tiles_) tile->clean();
    tiles_.clear();
    rotator_.reset();
    clickSound_.release();
    ActivatingMinigame::closeView();
}

}  // namespace Brimwald::script::minigames::shedDoor
