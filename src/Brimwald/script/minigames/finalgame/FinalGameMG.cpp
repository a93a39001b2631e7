/*
 * Hosts the three laser levels and swaps one level logic for the next in the same room. startLevel
 * builds and initialises a logic, and subscribe unlocks it and routes its events: a win to
 * makeWinActions, blocking and unblocking to updatePanel. The logics call back through the host
 * methods to change level, show content or end the game. Opening restores a checked record, and
 * closing saves, destroys the logic and, after a win, hands over to the secret room. Free mode
 * neither loads nor saves.
 */
#include "Brimwald/script/minigames/finalgame/FinalGameMG.h"

#include <set>

#include "Brimwald/script/locations/unique/SecretBW.h"
#include "Brimwald/script/minigames/finalgame/FinalGameData.h"
#include "Brimwald/script/minigames/finalgame/game/GameLogic.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "Brimwald/script/minigames/finalgame/utils/DragHelper.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "sdk/managers/AnimationMgr.h"

namespace Brimwald::script::minigames::finalgame {

using platform::Value;
using sdk::managers::AnimationMgr;

namespace {
// Field clips by level, row 0 for level 1. Shorter rows are filled up with null pointers, five of
// them in the first row, and showLevelContent skips those.
const char* const SETS[3][8] = {
    {"elem_full_FirstLevel", "elem_full1_FirstLevel", "elem_top_FirstLevel"},
    {"elem_full_SecondLevel", "elem_full1_SecondLevel", "elem_full2_SecondLevel", "elem_full3_SecondLevel",
     "elem_half1_SecondLevel", "elem_top_SecondLevel"},
    {"elem_full_ThirdLevel", "elem_full1_ThirdLevel", "elem_full2_ThirdLevel", "elem_full3_ThirdLevel",
     "elem_full4_ThirdLevel", "elem_half_ThirdLevel", "elem_half1_ThirdLevel", "elem_bottom_ThirdLevel"},
};
const char* const CONTAINERS[3] = {"firstLevelContainer", "secondLevelContainer", "thirdLevelContainer"};
}  // namespace

FinalGameMG::FinalGameMG() = default;
FinalGameMG::~FinalGameMG() = default;

std::unique_ptr<puzzleAdventure::data::LocationData> FinalGameMG::getNewSave() const {
    return std::make_unique<FinalGameData>();
}

FinalGameData* FinalGameMG::finalRecord() const { return dynamic_cast<FinalGameData*>(getSaveData()); }

// Free mode needs no diamonds in the container.
bool FinalGameMG::playable() const { return freeMode || areContainersFilled(); }

void FinalGameMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    auto mov = view ? view->getLocationMov() : nullptr;
    room_ = mov;
    if (!room_) return;
    if (auto anim = std::dynamic_pointer_cast<platform::MovieClip>(room_->getChildByName(LEVEL_ANIM))) {
        anim->gotoAndStop(1);
        // The next level is played while the change shows over it.
        anim->setMouseEnabled(false);
        anim->setMouseChildren(false);
    }
    const Value stored = loadGame();
    // loadGame returns either nothing or a record whose level is 1, 2 or 3, so the number can be
    // dereferenced here.
    if (!stored.isNone()) level_ = static_cast<int>(*puzzleAdventure::data::RecordList::number(stored.get("level")));
    startLevel(level_);
    if (!stored.isNone() && gameLogic_) {
        // The mirrors' cells can only be set once startLevel has built the right logic. A stored
        // level 2 then shows set 2 and hides sets 1 and 3.
        gameLogic_->setGameState(stored);
        for (int set = 1; set <= 3; ++set) showLevelContent(set, set == level_);
    }
    if (playable()) {
        subscribe();
    } else {
        // The field waits for the diamonds: nothing can be carried, nothing can end the game.
        setFirstMirrorsAlpha(0);
        // subscribe lifts this lock when the containers are filled.
        if (gameLogic_) gameLogic_->setLocked(true);
    }
}

void FinalGameMG::setFirstMirrorsAlpha(double alpha) {
    auto grid =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room_ ? room_->getChildByName(GRID) : nullptr);
    if (!grid) return;
    for (const char* name : {FULL_MIRROR, FULL_MIRROR_1})
        if (auto clip = grid->getChildByName(name)) clip->setAlpha(alpha);
}

void FinalGameMG::startLevel(int number) {
    switch (number) {
        case 2: gameLogic_ = std::make_shared<GameLogicSecondLevel>(*this); break;
        case 3: gameLogic_ = std::make_shared<GameLogicThirdLevel>(*this); break;
        // Any number other than 2 or 3 gives the first level.
        default: gameLogic_ = std::make_shared<GameLogicFirstLevel>(*this); break;
    }
    // The handles belong to the previous logic. Nothing listens to the new one until subscribe is
    // called, so the level changes below call it themselves.
    logicListeners_.clear();
    gameLogic_->init(room_);
}

void FinalGameMG::startSecondLevel() {
    // Keeps the previous logic alive past startLevel, which replaces gameLogic_, because its drag
    // state is still read below. level_ is not touched here; it changes through setLevel.
    auto old = gameLogic_;
    startLevel(2);
    subscribe();
    // A drag cut short by the change ends as a drop would.
    if (old && old->dragMgr() && old->dragMgr()->getIsDragging()) updatePanel(true);
}

void FinalGameMG::startThirdLevel() {
    auto old = gameLogic_;
    startLevel(3);
    subscribe();
    if (old && old->dragMgr() && old->dragMgr()->getIsDragging()) updatePanel(true);
}

void FinalGameMG::subscribe() {
    // Emptied first, so that a repeated call leaves one set of handlers and a win or a panel
    // change is not handled twice.
    logicListeners_.clear();
    if (!gameLogic_) return;
    gameLogic_->setLocked(false);
    logicListeners_.push_back(
        gameLogic_->listen(GameLogicLevel::WIN_GAME, *this, [this](platform::Event&) { makeWinActions(); }));
    logicListeners_.push_back(
        gameLogic_->listen(GameLogicLevel::BLOCK_PANEL, *this, [this](platform::Event&) { updatePanel(false); }));
    logicListeners_.push_back(
        gameLogic_->listen(GameLogicLevel::UNBLOCK_PANEL, *this, [this](platform::Event&) { updatePanel(true); }));
}

void FinalGameMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    subscribe();
    // Brings back the two first-level mirrors that initGraphics made transparent while the field
    // was waiting.
    setFirstMirrorsAlpha(1);
}

// Skip, back, replay and the game panel are switched together, so a missed unblocking would leave
// all of them disabled.
void FinalGameMG::updatePanel(bool enabled) {
    enableBtnSkip(enabled);
    enableBtnBack(enabled);
    enableBtnReplay(enabled);
    if (auto* panel = services().panel()) panel->enableControls(enabled, true);
}

void FinalGameMG::showLevelContent(int level, bool show) {
    // The level is used as an index below, so anything outside 1 to 3 must stop here.
    if (level < 1 || level > 3 || !room_) return;
    auto grid = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room_->getChildByName(GRID));
    for (const char* name : SETS[level - 1])
        if (name && grid)
            if (auto clip = grid->getChildByName(name)) clip->setVisible(show);
    if (auto box = room_->getChildByName(CONTAINERS[level - 1])) box->setVisible(show);
}

void FinalGameMG::playLevelAnim() {
    auto anim = std::dynamic_pointer_cast<platform::MovieClip>(room_ ? room_->getChildByName(LEVEL_ANIM) : nullptr);
    if (!anim) return;
    // The end callback holds the clip weakly: it does not prolong the clip's life and does nothing
    // if the clip is gone. A clip of 40 frames plays as "1..40" and then returns to frame 1.
    std::weak_ptr<platform::MovieClip> weak = anim;
    AnimationMgr::GetInstance().Play(anim, platform::record({{"frames", "1.." + std::to_string(anim->totalFrames())}}),
                                     [weak](const AnimationMgr::Clip&) {
                                         if (auto clip = weak.lock()) clip->gotoAndStop(1);
                                     });
}

// --- the record ---

Value FinalGameMG::loadGame() {
    auto* record = finalRecord();
    // Free mode starts without a stored arrangement, just as saveGame writes none there.
    if (!record || freeMode) return {};
    const Value position = record->getPosition();
    if (position.isNone()) return {};
    auto refuse = [this](const std::string& why) {
        LogError("The final game's stored arrangement is left out (" + why + "); level 1 starts again.");
        return Value();
    };
    if (!position.isRecord()) return refuse("it is no record");
    const auto level = puzzleAdventure::data::RecordList::number(position.get("level"));
    if (!level || (*level != 1 && *level != 2 && *level != 3)) return refuse("no level 1 to 3");
    // Drop areas already taken by a mirror of this record.
    std::set<int> areas;
    // The result is built anew from checked values, so other keys in the stored record do not
    // reach the level.
    Value cells = Value::newRecord();
    cells.set("level", Value(*level));
    for (const auto& row : GameLogicLevel::table(static_cast<int>(*level)).mirrors) {
        const Value cell = position.get(row.key);
        const auto x = puzzleAdventure::data::RecordList::number(cell.isRecord() ? cell.get("x") : Value());
        const auto y = puzzleAdventure::data::RecordList::number(cell.isRecord() ? cell.get("y") : Value());
        if (!x || !y) return refuse(std::string("no cell for \"") + row.key + "\"");
        // Stays -1 unless the stored cell equals the computed position of some drop area, so a
        // mirror cannot be restored between areas.
        int area = -1;
        for (int k = 0; k < DraggedBarrier::AREAS; ++k)
            if (DraggedBarrier::calcPosByIndex(k) == Vector2D{*x, *y}) area = k;
        if (area < 0) return refuse(std::string("\"") + row.key + "\" stands on no drop area");
        // insert reports false for an area already in the set: if two mirrors both match k = 0,
        // the second one refuses the whole record.
        if (!areas.insert(area).second) return refuse("two mirrors on one drop area");
        Value copy = Value::newRecord();
        copy.set("x", Value(*x));
        copy.set("y", Value(*y));
        cells.set(row.key, copy);
    }
    return cells;
}

void FinalGameMG::saveGame() {
    auto* record = finalRecord();
    // Needs a living logic to ask for its state, which is why closeView saves before it gives the
    // logic up.
    if (!record || !gameLogic_ || freeMode) return;
    Value state = gameLogic_->gameState();
    // The level is added to the mirrors' state because loadGame needs it to choose the table of
    // mirrors to check against.
    state.set("level", Value(level_));
    record->setPosition(state);
}

void FinalGameMG::replay() {
    if (!gameLogic_) return;
    // Only the current level goes back to its start; levels already solved are not played again.
    gameLogic_->setGameState(GameLogicLevel::startState(level_));
    if (gameLogic_) gameLogic_->updateDragMgr();
    saveGame();
}

// --- the end ---

void FinalGameMG::theEnd() {
    if (!playable()) return;
    makeWinActions();
}

// Unlike theEnd, this does not ask playable, so a skip also works before the diamonds are in.
void FinalGameMG::skipGame() { makeWinActions(); }

void FinalGameMG::onWinCheatPressed() { skipGame(); }

void FinalGameMG::makeWinActions() {
    if (isWin) return;
    // Set before winAndClose, so a second win signal arriving meanwhile is ignored.
    isWin = true;
    if (!freeMode) {
        if (auto* profile = services().profile()) profile->setGameComplete(true);
        // Must be set before winAndClose, since the closing reads it. Free mode leaves both the
        // profile and the chapter's end alone.
        endPending_ = true;
    }
    winAndClose();
}

void FinalGameMG::closeView() {
    // Comes first, while gameLogic_ is still held.
    saveGame();
    // A drag cut short by the closing ends as a drop would: the way back is this minigame's own
    // item and would stay disabled at the next opening.
    if (gameLogic_ && gameLogic_->dragMgr() && gameLogic_->dragMgr()->getIsDragging()) updatePanel(true);
    // The level may be the one whose trace won: it stays alive until its handler returns.
    if (auto logic = std::move(gameLogic_)) logic->destroy();
    logicListeners_.clear();
    // From here room() returns null, while the local pointer still serves the animation's reset
    // below.
    auto room = std::move(room_);
    // When the whole game is finishing, the video is not started and the flag stays set. Otherwise
    // it is cleared before the call, so one win plays the video once.
    if (endPending_ && !gameFinishing()) {
        endPending_ = false;
        if (auto secret = std::dynamic_pointer_cast<locations::unique::SecretBW>(services().room(SECRET_ROOM)))
            secret->playVideoOnFinalGamePassed();
    }
    if (auto anim = std::dynamic_pointer_cast<platform::MovieClip>(room ? room->getChildByName(LEVEL_ANIM) : nullptr)) {
        // A running level change is stopped before the clip is put back to frame 1.
        if (AnimationMgr::IsAnimation(*anim)) AnimationMgr::GetInstance().Stop(anim);
        anim->gotoAndStop(1);
    }
    ActivatingMinigame::closeView();
}

}  // namespace Brimwald::script::minigames::finalgame
