/*
 * Gathers the room's clips, builds the board and the dice, and opens play once the map and dice
 * animations have reached their final label. A start click locks the controls and loops through
 * walk, moveToken and onStepEnd until a die's value is used up; dieDone and the timer then lead to
 * the next die or to endRun. Each token animation carries the count anim_, so the end of a stopped
 * one is ignored. A lost run ends in replayGame, while a token on the final tile starts the film,
 * after which the minigame closes.
 */
#include "puzzleAdventure/minigames/treasureMap/TreasureMapMG.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::minigames::treasureMap {

namespace {
constexpr int USE_BOTH_FADE_EFFECTS = 3;
/// The start button's frames: at rest, under the pointer, and its press played from 3 to 10.
constexpr int BUTTON_NORMAL = 1, BUTTON_OVER = 2, BUTTON_PRESS = 3, BUTTON_PRESSED = 10;
constexpr const char* DICE_ANIM = "diceAnim";
constexpr const char* MAP_ANIM = "mapAnim";

// Gives none for a missing room, a missing child and a child that is no movie clip alike; the
// callers go on without that clip.
std::shared_ptr<platform::MovieClip> clipIn(const std::shared_ptr<platform::DisplayObjectContainer>& room,
                                            const std::string& name) {
    return room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(name)) : nullptr;
}

bool atFinal(const std::shared_ptr<items::StatedItem>& item) {
    return item && item->getCurrentLabelName() == tools::Constants::FINAL;
}
}  // namespace

TreasureMapMG::TreasureMapMG() = default;
TreasureMapMG::~TreasureMapMG() = default;

std::unique_ptr<data::LocationData> TreasureMapMG::getNewSave() const { return std::make_unique<TreasureMapData>(); }

// None when the save is not of this kind; saveGame and loadGame then do nothing.
TreasureMapData* TreasureMapMG::record() const { return dynamic_cast<TreasureMapData*>(getSaveData()); }

std::shared_ptr<platform::MovieClip> TreasureMapMG::getMonsterAnim(int track) const {
    return track >= 0 && track < TRACKS ? monstersAnim[track] : nullptr;
}

// --- opening ---

void TreasureMapMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isWin = isVideoShow = isBookOpen = checkPending_ = winRecorded_ = false;
    auto mov = view ? view->getLocationMov() : nullptr;
    // Set before the dice are built, as they reach the room through their host.
    DiceHost::room = mov;
    if (!mov) return;
    if (!services().gameRunning() && view->content()) {
        // Kept only when the registration is made here, so that closeView undoes just what this
        // opening did.
        tweenRoot_ = view->content();
        services().tweens().registerEvents(*tweenRoot_);
    }
    // One timer serves the pauses between dice; dieDone resets and starts it for each.
    timer = std::make_shared<platform::Timer>(TIMER_DELAY, 1);
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    bookOpened_ = bus.listen(BOOK_OPENED, *this, [this](platform::Event& e) {
        // An event without data, or with a false value, counts as a closed book.
        auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
        onChangeBook(trans && trans->data().truthy());
    });
    bookClosed_ = bus.listen(BOOK_CLOSE, *this, [this](platform::Event&) { onChangeBook(false); });

    int missing = 0;
    // The board uses this function only while it is being built, so holding the local count by
    // reference is sound.
    board_ = std::make_unique<TreasureMapBoard>([&](const std::string& name) {
        auto clip = clipIn(mov, name);
        if (!clip) ++missing;
        return clip;
    });
    if (missing) LogError("The treasure map lacks " + std::to_string(missing) + " tile clips; the token skips them.");

    for (int slot = 0; slot < DICES; ++slot) {
        auto clip = clipIn(mov, DICE_NAME + std::to_string(slot + 1));
        if (!clip) {
            LogError("The treasure map has no die \"" + std::string(DICE_NAME) + std::to_string(slot + 1) +
                     "\"; the dice cannot be played.");
            // The dice are all or none: a run needs five, and with an empty row onStartClick,
            // placeDice and saveGame each turn away. They are cleaned before they are destroyed,
            // and dices goes too because it points at them.
            for (auto& d : diceOwned_) d->clean();
            diceOwned_.clear();
            dices.clear();
            break;
        }
        // The slots' places are noted before a die can move; placeDice later puts dice back on
        // them.
        dicesXY[slot] = {clip->x(), clip->y()};
        // diceOwned_ stays in die-number order for good, while dices follows the slots and changes
        // with each swap.
        diceOwned_.push_back(std::make_unique<Dice>(DICES_START[slot][0], DICES_START[slot][1], clip, slot,
                                                    static_cast<DiceHost&>(*this)));
        dices.push_back(diceOwned_.back().get());
    }

    for (int t = 0; t < TRACKS; ++t) {
        monstersAnim[t] = clipIn(mov, MONSTERS_ANIM_NAME + std::to_string(t + 1));
        if (monstersAnim[t]) monstersAnim[t]->gotoAndStop(MONSTER_ANIM_STATE_DEFAULT);
        monsters[t] = mov->getChildByName(MONSTERS_NAME + std::to_string(t + 1));
    }
    player = clipIn(mov, PLAYER_NAME);
    startButton = clipIn(mov, START_BUTTON_NAME);
    if (startButton) {
        startButton->gotoAndStop(BUTTON_NORMAL);
        // The press plays once and rests on its last frame.
        startButton->addFrameScript(BUTTON_PRESSED, [clip = std::weak_ptr<platform::MovieClip>(startButton)] {
            // The script is held by the clip itself, so a strong pointer in it would make the clip
            // keep itself alive.
            if (auto c = clip.lock()) c->stop();
        });
    }
    setCaption();
    // Brings token, tiles and monsters to rest, but also starts the listening, which is therefore
    // taken off again right below until startGame.
    replayGame();
    // The start button waits for the dice.
    start_.clear();
    for (auto& d : diceOwned_) d->removeListeners();

    mapAnim = std::dynamic_pointer_cast<items::StatedItem>(getItem(MAP_ANIM));
    diceAnim = std::dynamic_pointer_cast<items::StatedItem>(getItem(DICE_ANIM));
    // Free play does not wait for the opening animations, and neither does a return to a room
    // where they are already done.
    if (freeMode || atFinal(mapAnim)) {
        showBoard(true);
    } else {
        showBoard(false);
        if (mapAnim)
            mapAnim_ = mapAnim->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
                // Labels before the final one are passed over; at the final one the listener is
                // dropped so that the board is shown once.
                if (!atFinal(mapAnim)) return;
                mapAnim_.reset();
                showBoard(true);
            });
    }
    if (freeMode || atFinal(diceAnim)) {
        startGame();
    } else {
        for (auto& d : diceOwned_) d->setVisible(false);
        if (diceAnim)
            diceAnim_ = diceAnim->listen(items::StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
                if (!atFinal(diceAnim)) return;
                diceAnim_.reset();
                startGame();
            });
    }
}

// Leaves the dice out: they have their own animation to wait for and are shown by startGame.
void TreasureMapMG::showBoard(bool show) {
    for (auto& m : monsters)
        if (m) m->setVisible(show);
    for (auto& m : monstersAnim)
        if (m) m->setVisible(show);
    if (player) player->setVisible(show);
    if (startButton) startButton->setVisible(show);
    if (!board_) return;
    for (int t = 0; t < TRACKS; ++t)
        for (const Tile& tile : board_->track(t))
            if (tile.mc) tile.mc->setVisible(show);
}

// Free play keeps the start row, as nothing is stored for it either.
void TreasureMapMG::startGame() {
    for (auto& d : diceOwned_) d->setVisible(true);
    addListeners();
    addDiceListeners();
    if (!freeMode) loadGame();
}

// Adding the field again moves it to the top of the button, which is why the button's handlers
// call this after changing the frame. The field takes no mouse events, leaving them to the "hit"
// child.
void TreasureMapMG::setCaption() {
    auto field =
        startButton ? std::dynamic_pointer_cast<platform::TextField>(startButton->getChildByName("txt")) : nullptr;
    if (!field) return;
    field->setMouseEnabled(false);
    if (auto* panel = gamePanel()) tools::Auxx::setText(*field, panel->getString("MinigamesButtons", "btnTreasureMap"));
    startButton->addChild(field);
}

// --- what the dice call ---

void TreasureMapMG::updatePanel(bool enable) {
    enableBtnReplay(enable);
    enableBtnSkip(enable);
    enableBtnBack(enable);
    if (auto* panel = gamePanel()) panel->enableBook(enable);
}

// Safe to repeat, since the old handles go first. Without the "hit" child the button cannot start
// a run.
void TreasureMapMG::addListeners() {
    start_.clear();
    auto hit = startButton ? startButton->getChildByName("hit") : nullptr;
    if (!hit) return;
    using platform::MouseEvent;
    start_.push_back(hit->listen(MouseEvent::CLICK, *this, [this](platform::Event&) {
        if (!isMooving) onStartClick();
        setCaption();
    }));
    auto hover = [this](bool over) {
        // During a drag the cursor belongs to the carried die.
        if (selectedDice) return;
        tools::CursorController::setCursorByType(over ? tools::CursorType::HAND_TOUCH : tools::CursorType::DEFAULT);
        if (!isMooving && startButton) startButton->gotoAndStop(over ? BUTTON_OVER : BUTTON_NORMAL);
        setCaption();
    };
    start_.push_back(hit->listen(MouseEvent::ROLL_OVER, *this, [hover](platform::Event&) { hover(true); }));
    start_.push_back(hit->listen(MouseEvent::ROLL_OUT, *this, [hover](platform::Event&) { hover(false); }));
}

// Also cuts the pause between dice, so it must run before a run's first die and not in the middle
// of one.
void TreasureMapMG::removeListeners() {
    start_.clear();
    for (auto& d : diceOwned_) d->removeListeners();
    timer_.reset();
}

void TreasureMapMG::addDiceListeners() {
    for (auto& d : diceOwned_) d->addListeners();
}

// --- the run ---

void TreasureMapMG::onStartClick() {
    // The later steps index five dice and use the board without asking again, so both are made
    // sure of here.
    if (isMooving || dices.size() != static_cast<size_t>(DICES) || !board_) return;
    isMooving = true;
    countOfSteps = 0;
    removeListeners();
    updatePanel(false);
    if (startButton) startButton->gotoAndPlay(BUTTON_PRESS);
    walkDie();
}

// countOfSteps is the slot of the die being walked, and distanceOfOneStep the tiles it still has
// to go. The allowance of jumps starts anew for each die.
void TreasureMapMG::walkDie() {
    dices[countOfSteps]->shining(true);
    if (countOfSteps > 0) dices[countOfSteps - 1]->shining(false);
    distanceOfOneStep = dices[countOfSteps]->value();
    jumps_ = 0;
    walk();
}

void TreasureMapMG::walk() {
    currentTile->chageState(Tile::STATE_VISITED);
    // Tested before looking for the next tile, so ending exactly on a track's last tile is no
    // loss. From red 7 a value of 3 reaches red 10 and jumps on to green 17, while a value of 4
    // finds no tile after red 10 and is eaten.
    if (distanceOfOneStep <= 0) return dieDone();
    Tile* next = board_->following(*currentTile);
    if (!next) return eaten();
    // Counted down before the animation, so that onStepEnd finds 0 when the token lands on the
    // die's last tile.
    --distanceOfOneStep;
    moveToken(*next);
}

// Serves plain steps and jumps alike. currentTile changes only when the token arrives, in
// onStepEnd; a tile without a clip is reached at once, without an animation.
void TreasureMapMG::moveToken(Tile& to) {
    nextTile = &to;
    animType = ANIM_TYPE_MOVE_TO_DICES;
    soundPlayerMoving.play(services(), SOUND_STEP);
    const unsigned run = ++anim_;
    if (!player || !to.mc) {
        onStepEnd();
        return;
    }
    tweenCount = 1;
    services().tweens().startAnimation(player, {"x", "y"}, {to.mc->x(), to.mc->y()}, STEP_TIME, 0,
                                       [this, run, alive = lifetime().watch()] {
                                           if (!alive.expired()) onTweenEnd(run);
                                       });
}

void TreasureMapMG::onTweenEnd(unsigned run) {
    // A stale end must leave tweenCount alone, so the run is compared first. With two tweens under
    // way the first end brings the count from 2 to 1 and waits for the other.
    if (run != anim_ || --tweenCount > 0) return;
    if (animType == ANIM_TYPE_MOVE_TO_DICES) {
        onStepEnd();
    } else {
        // The lost run goes back to the start tile, but the dice keep their order and faces for
        // the next try.
        replayGame();
        if (startButton) startButton->gotoAndStop(BUTTON_NORMAL);
    }
}

void TreasureMapMG::onStepEnd() {
    currentTile = nextTile;
    // Jumps follow only when the die's tiles are used up. Landing on green 14 goes on to yellow 10
    // and from there to green 30, where walk() finds nothing left and ends the die.
    if (distanceOfOneStep == 0 && currentTile->nextTile && jumps_ < TreasureMapBoard::MAX_JUMPS) {
        ++jumps_;
        // walk() marks the tiles it is called on, and a jump skips that call, so the jump tile is
        // marked here.
        currentTile->chageState(Tile::STATE_VISITED);
        moveToken(*currentTile->nextTile);
        return;
    }
    walk();
}

void TreasureMapMG::dieDone() {
    // Raised before the pause, so onTimer already sees the next slot; after the fifth die it is 5
    // and the run ends.
    ++countOfSteps;
    timer_ = timer->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onTimer(); });
    timer->reset();
    timer->start();
}

void TreasureMapMG::onTimer() {
    timer_.reset();
    // A run that was reset during the pause must not go on to its next die.
    if (!isMooving) return;
    if (countOfSteps < DICES) return walkDie();
    endRun();
}

void TreasureMapMG::eaten() {
    // Jumps are taken only at the end of a walk, so the tile the token stands on still names the
    // track it ran out of.
    const int track = currentTile->type;
    animType = ANIM_TYPE_MOVE_TO_MONSTERS;
    if (monstersAnim[track]) monstersAnim[track]->gotoAndStop(MONSTER_ANIM_STATE_EATING);
    soundMonsterEating.play(services(), SOUND_EATING);
    const unsigned run = ++anim_;
    if (!player || !monstersAnim[track]) return onTweenEnd(run);
    // Moving into the monster and fading out run side by side, and the board is reset only after
    // both. With the green monster's clip at 100, 200 the token heads for 186, 285.
    tweenCount = 2;
    auto done = [this, run, alive = lifetime().watch()] {
        if (!alive.expired()) onTweenEnd(run);
    };
    services().tweens().startAnimation(
        player, {"x", "y"},
        {monstersAnim[track]->x() + MONSTER_OFFSETS[track][0], monstersAnim[track]->y() + MONSTER_OFFSETS[track][1]},
        STEP_TIME, 0, done);
    services().tweens().startEased(player, {"alpha"}, {0}, STEP_TIME, tools::Ease::QuadIn, 0, done);
}

void TreasureMapMG::endRun() {
    // walkDie takes the mark off the die before the current one, so the last die's mark is left
    // for here.
    if (!dices.empty()) dices.back()->shining(false);
    if (startButton) startButton->gotoAndStop(BUTTON_NORMAL);
    winCheck();
}

void TreasureMapMG::winCheck() {
    if (isBookOpen) {
        // The board stays locked until the journal or guide closes; then the check runs.
        checkPending_ = true;
        return;
    }
    checkPending_ = false;
    if (board_ && currentTile == &board_->finalTile()) return win();
    // A token that stopped short of the final tile shares the ending of an eaten one: it fades
    // out, and onTweenEnd resets the board.
    animType = ANIM_TYPE_MOVE_TO_MONSTERS;
    const unsigned run = ++anim_;
    if (!player) return onTweenEnd(run);
    tweenCount = 1;
    services().tweens().startEased(player, {"alpha"}, {0}, STEP_TIME, tools::Ease::QuadIn, 0,
                                   [this, run, alive = lifetime().watch()] {
                                       if (!alive.expired()) onTweenEnd(run);
                                   });
}

void TreasureMapMG::win() {
    isWin = true;
    playVideo(VIDEO_ID_1);
}

void TreasureMapMG::onChangeBook(bool open) {
    isBookOpen = open;
    // Opening the book only sets the flag; the rest is for a closing one, and not once a win or
    // its film is under way.
    if (open || isWin || isVideoShow || !board_) return;
    if (currentTile == &board_->finalTile()) {
        checkPending_ = false;
        // Set at once and not with the film, so that closing the minigame during the 500 ms wait
        // still records the win.
        isWin = true;
        hideBtnReplay();
        showInventory();
        hideSkipButton();
        hideQuestionMark();
        services().callLater(
            500, [this] { playVideo(VIDEO_ID_1); }, lifetime());
        return;
    }
    // The token is not on the final tile here, so the check put off by winCheck now leads to the
    // fade and the reset.
    if (checkPending_) winCheck();
}

void TreasureMapMG::playVideo(const std::string& videoId) {
    if (isVideoShow) return;
    isVideoShow = true;
    auto* videos = registry() ? registry()->videoPlayer() : nullptr;
    // Shared by a film that finishes and one that cannot be played: brings the ambient sound back
    // and leaves the minigame as won.
    auto end = [this] {
        videoEnd_.reset();
        presentation().playAmbientSound();
        winAndClose();
    };
    // Listens before the film is started, so that an end reported during the start is not missed.
    // Ends of other films are told apart by their id.
    if (videos)
        videoEnd_ = videos->playbackEvents().listen(locations::VideoPlaybackEvent::PLAYBACK_FINISHED, *this,
                                                    [videoId, end](platform::Event& e) {
                                                        auto* finished = e.as<locations::VideoPlaybackEvent>();
                                                        if (finished && finished->id == videoId) end();
                                                    });
    const bool playable = videos && videos->hasVideo(videoId);
    presentation().playSplashVideo(videoId, USE_BOTH_FADE_EFFECTS);
    // Stopped before the unplayable case below calls end, which would otherwise have its restarted
    // sound silenced again.
    presentation().stopAmbientSound();
    hideBtnReplay();
    // A film the player cannot play ends at once: the win goes on as after it.
    if (!playable && isOpen()) end();
}

void TreasureMapMG::winGame() {
    // closeView can ask twice, once for the running film and once for isWin, but the base class is
    // to be told of the win once.
    if (winRecorded_) return;
    winRecorded_ = true;
    ActivatingMinigame::winGame();
}

// --- resets ---

void TreasureMapMG::replayGame() {
    addListeners();
    addDiceListeners();
    updatePanel(true);
    // Comes before the token is placed, or a tween still running would carry it off the start
    // tile.
    stopTweens();
    timer_.reset();
    isMooving = false;
    checkPending_ = false;
    distanceOfOneStep = 0;
    // No die is being walked; a run sets this back to 0.
    countOfSteps = DICES;
    if (board_) {
        board_->resetVisited();
        currentTile = &board_->startTile();
        if (player && currentTile->mc) player->setPosition(currentTile->mc->x(), currentTile->mc->y());
    }
    nextTile = nullptr;
    for (auto& d : diceOwned_) d->shining(false);
    for (auto& m : monstersAnim)
        if (m) m->gotoAndStop(MONSTER_ANIM_STATE_DEFAULT);
    // Both ways of losing leave the token faded out.
    if (player) player->setAlpha(1);
}

void TreasureMapMG::stopTweens() {
    // The new count makes ends of the animations stopped here stale, even one that arrives during
    // the stop.
    ++anim_;
    tweenCount = 0;
    if (player) services().tweens().stopAnimation(player);
}

void TreasureMapMG::replay() {
    // Unlike replayGame this also puts the dice back in their first order and faces, so it is
    // refused during a run or the film.
    if (isMooving || isVideoShow) return;
    replayGame();
    placeDice(TreasureMapData::startRow());
}

// Each row entry names a die by number, which is its place in diceOwned_. An entry of 2, 1 for
// slot 0 puts die 2 first with its second face, worth 5. The row must name each die once, as
// startRow and read() ensure.
void TreasureMapMG::placeDice(const TreasureMapData::Row& row) {
    if (diceOwned_.size() != static_cast<size_t>(DICES)) return;
    for (int slot = 0; slot < DICES; ++slot) {
        Dice* d = diceOwned_[row[slot][0]].get();
        // A swap's slide still under way would carry the die off its new slot.
        if (d->getContent()) services().tweens().stopAnimation(d->getContent());
        d->setState(row[slot][1]);
        d->setStartXYAndMove(dicesXY[slot][0], dicesXY[slot][1]);
        dices[slot] = d;
    }
}

// Ends a run in progress by dropping its tweens and its pause, then lets winCheck find the token
// on the final tile. With the book open, the win waits until it closes.
void TreasureMapMG::skipGame() {
    if (isVideoShow || !board_) return;
    soundPlayerMoving.release();
    stopTweens();
    timer_.reset();
    currentTile = &board_->finalTile();
    if (player && currentTile->mc) player->setPosition(currentTile->mc->x(), currentTile->mc->y());
    winCheck();
}

void TreasureMapMG::onWinCheatPressed() { skipGame(); }

// --- the record ---

void TreasureMapMG::saveGame() {
    auto* data = record();
    // With an incomplete set of dice the stored row is left as it was, not overwritten.
    if (!data || freeMode || dices.size() != static_cast<size_t>(DICES)) return;
    TreasureMapData::Row row{};
    for (int slot = 0; slot < DICES; ++slot) row[slot] = {dices[slot]->index(), dices[slot]->state()};
    data->setPosition(TreasureMapData::toValue(row));
}

void TreasureMapMG::loadGame() {
    auto* data = record();
    if (!data) return;
    const auto read = TreasureMapData::read(data->getPosition());
    // A refused row is only logged, and the dice stay as initGraphics laid them; a row that was
    // never stored passes in silence.
    if (!read.damage.empty())
        LogError("The treasure map's stored dice are left out (" + read.damage + "); they lie in their first order.");
    if (read.row) placeDice(*read.row);
}

// --- closing ---

void TreasureMapMG::closeView() {
    // The book goes first, so that its closing cannot start a check on a board being taken down.
    bookOpened_.reset();
    bookClosed_.reset();
    // The film plays only after a win, so leaving in the middle of it still counts.
    if (isVideoShow) winGame();
    videoEnd_.reset();
    if (isWin) winGame();
    // Must precede the clearing of dices, as an empty row is not saved.
    saveGame();
    removeListeners();
    mapAnim_.reset();
    diceAnim_.reset();
    stopTweens();
    if (timer) timer->stop();
    // The dice are cleaned while the services they reach through this host can still be used, and
    // only then destroyed.
    for (auto& d : diceOwned_) d->clean();
    dices.clear();
    diceOwned_.clear();
    selectedDice = nullptr;
    board_.reset();
    // Both pointed into the board released just above.
    currentTile = nextTile = nullptr;
    monsters = {};
    monstersAnim = {};
    player.reset();
    if (startButton) startButton->addFrameScript(BUTTON_PRESSED, nullptr);
    startButton.reset();
    mapAnim.reset();
    diceAnim.reset();
    DiceHost::room.reset();
    isMooving = false;
    if (tweenRoot_) {
        // Moved out first, which leaves tweenRoot_ empty, so a second closing does not unregister
        // again.
        auto root = std::move(tweenRoot_);
        services().tweens().unregisterEvents(*root);
    }
    ActivatingMinigame::closeView();
}

}  // namespace puzzleAdventure::minigames::treasureMap
