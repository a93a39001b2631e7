/*
 * Takes a minigame room from its file through opening, winning and closing. initializeItems reads
 * rewards and goals, initItemsOnOpen gives each unfinished goal a counter, and the goal listeners
 * move the counters until winGame may run. winGame does the bookkeeping, while MINIGAME_WIN is
 * sent apart from it by dispatchWin; winUntold_ remembers a win not yet announced. closeView takes
 * an opening down once and makes up for a win still unchecked or unannounced. In free mode winGame
 * changes nothing, yet onFinalAnimEnd still sends the win.
 */
#include "puzzleAdventure/minigames/MinigameBase.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display/MovieClip.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/LocationWork.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/BookTriggers.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace puzzleAdventure::minigames {

using locations::GameFlowMgr;

namespace {
constexpr int MINIGAMER = 5;

// A whole number of the text; none for anything else.
std::optional<long> wholeNumberOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Text left after the digits refuses the whole: "12" gives 12, while "12a" and "3.5" give
    // nothing.
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return value;
}

// The hidden-object kinds that, together with the journal open, keep the panel's request mark.
bool isHiddenObjectKind(const locations::LocationBase& location) { return location.isHiddenObjectScene(); }
}  // namespace

MinigameBase::MinigameBase() = default;
MinigameBase::~MinigameBase() = default;

std::unique_ptr<data::LocationData> MinigameBase::getNewSave() const { return std::make_unique<data::MinigameData>(); }

std::unique_ptr<locations::hint::HintLogic> MinigameBase::getNewHintLogic() {
    return std::make_unique<MgmLocationHintLogic>();
}

data::MinigameData* MinigameBase::minigameRecord() const { return dynamic_cast<data::MinigameData*>(getSaveData()); }

MinigameServices& MinigameBase::services() {
    // Made on first use; a set of services already in place is kept.
    if (!services_) services_ = std::make_shared<GameMinigameServices>(*this);
    return *services_;
}

bool MinigameBase::isSolved() const {
    // A missing record, or one of another kind, counts as unsolved.
    auto* record = minigameRecord();
    return record && record->isSolved();
}

bool MinigameBase::isFrameOrJournal() const { return isPuzzleFrame() || id == GameFlowMgr::BOOK_ID; }

// --- building ---

void MinigameBase::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    // Taken before the next line moves roomFile away. A null file gives an empty node, from which
    // the readings below come out empty or zero.
    pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    LocationBase::initializeItems(std::move(roomFile), readRecord);
    inventoryItemsOnWin.clear();
    inventoryItemsOnClose.clear();
    const std::string where = "Minigame file of \"" + id + "\"";
    auto texts = [&](const char* element, std::vector<std::string>& into) {
        for (pugi::xml_node node : root.children(element)) {
            // The limit counts stored names, so blank elements take no place in it.
            if (into.size() >= MAX_FILE_ENTRIES) {
                LogError(where + ": more than " + std::to_string(MAX_FILE_ENTRIES) + " \"" + element +
                         "\" elements; the rest is left out.");
                break;
            }
            const std::string name = node.text().get();
            if (!name.empty()) into.push_back(name);
        }
    };
    texts(NODE_INVENTORY, inventoryItemsOnWin);
    texts(NODE_INVENTORY_ON_CLOSE, inventoryItemsOnClose);
    const auto next = wholeNumberOf(root.child(NODE_NEXT_STATE).text().get());
    // Missing, malformed, zero and negative values all become 0, which winGame reads as no change
    // of state.
    newStateId = next && *next > 0 ? static_cast<unsigned>(*next) : 0;
    const std::string always = root.child(IS_SHOULD_OPEN).text().get();
    // The comparison is exact: any text other than "false" turns the flag on, and a missing or
    // empty element leaves it off.
    bShouldOpenAlways = !always.empty() && always != "false";
    entranceSound = root.child(NODE_ENTRANCE_SOUND).attribute("sound").value();
    itemsToFind.reset();
    for (pugi::xml_node node : root.children(NODE_ITEM_TO_FIND)) {
        // The list stays unset in a file without goal elements, the case initItemsOnOpen and
        // isFinalItem test first.
        if (!itemsToFind) itemsToFind.emplace();
        if (itemsToFind->size() >= MAX_FILE_ENTRIES) {
            LogError(where + ": more than " + std::to_string(MAX_FILE_ENTRIES) + " goals; the rest is left out.");
            break;
        }
        ItemToFind goal;
        goal.name = node.attribute("name").value();
        goal.eType = static_cast<int>(wholeNumberOf(node.attribute(EVENTS_TYPE_ATTR_NAME).value()).value_or(0));
        // Goals are checked against the items by name, which is why the base reads the file first.
        if (goal.name.empty() || !hItemByNames.count(goal.name)) {
            LogError(where + ": the goal \"" + goal.name + "\" names no item of the file; it is left out.");
            continue;
        }
        itemsToFind->push_back(goal);
    }
}

// --- opening ---

void MinigameBase::attachView(const std::shared_ptr<locations::LocationViewBase>& newView) {
    // Gives this opening its own number. closeView compares closing_ with it, so a reopened room
    // can be closed again.
    ++opening_;
    winUntold_ = false;
    LocationBase::attachView(newView);
    if (!view) return;
    // ActivatingMinigame answers false here while containers are open, and hides the inventory
    // itself once they are filled.
    if (needHideInventory()) {
        hideInventory();
        if (auto* panel = runningPanel()) panel->showTemporary(true);
        changeBtnBack();
        if (isBtnReplay()) showBtnReplay();
        services().reportGameEvent("logMiniGameStart", id);
    }
    showQuestionMark();
    // Free mode stops here, without skip button, opening sound, remark or keys, and with the way
    // back turned off.
    if (freeMode) {
        enableBtnBack(false);
        return;
    }
    if (canShowSkipBtn()) showSkipButton();
    playOpeningSound();
    if (isSolved()) {
        auto remark = std::make_shared<data::HintData>();
        remark->type = data::HintData::ON_LOCATION_ENTERED;
        remark->param = platform::Value(1);
        remark->skipCurrent = true;
        remark->setLocation(this);
        data::HintData::send(remark);
    }
    registerMinigameKeys();
}

void MinigameBase::initGraphics() {
    LocationBase::initGraphics();
    difficulty_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
        gamePanel::GamePanelLogic::GAME_DIFFICULT_CHANGED, *this, [this](platform::Event&) { changeGameDifficult(); });
}

// Each unfinished goal gets an entry at the same index in both lists. Its counter is 1 while it
// waits to be found, −2 for a click goal not yet clicked, −1 once clicked and 0 once found.
void MinigameBase::initItemsOnOpen() {
    goalListeners_.clear();
    remainingItemsToFind.reset();
    itemsToFindStates.reset();
    if (!itemsToFind) return;
    for (const ItemToFind& goal : *itemsToFind) {
        Item item = getItem(goal.name);
        // Goals already found take no index. If none is left, both lists stay unset and no goal
        // listener exists.
        if (!item || item->isFound()) continue;
        if (!remainingItemsToFind) {
            remainingItemsToFind.emplace();
            itemsToFindStates.emplace();
        }
        const size_t index = remainingItemsToFind->size();
        remainingItemsToFind->push_back(item);
        if (goal.eType == FOUND_ITEM_EVENTS_TYPE_ADVANCED) {
            itemsToFindStates->push_back(-2);
            // A click goal listens for the find as well, which takes its counter to 0 whether or
            // not it was clicked before.
            goalListeners_.push_back(item->listen(items::ItemBase::MOUSE_CLICK, *this,
                                                  [this, index](platform::Event&) { onOneOfFinalItemsClick(index); }));
        } else {
            itemsToFindStates->push_back(1);
        }
        goalListeners_.push_back(item->listen(items::FindableItem::ITEM_FOUND, *this,
                                              [this, index](platform::Event&) { onOneOfFinalItemsFound(index); }));
    }
}

void MinigameBase::onOneOfFinalItemsClick(size_t index) {
    if (!itemsToFindStates || index >= itemsToFindStates->size()) return;
    // Counted once: a click goal's counter stops at −1 until the item is found.
    if ((*itemsToFindStates)[index] < -1) ++(*itemsToFindStates)[index];
    // Two click goals start at −2, −2. The first click gives −1, −2 and the game goes on; the
    // second gives −1, −1 and wins. A goal at 1 still has to be found.
    for (int counter : *itemsToFindStates)
        if (counter != 0 && counter != -1) return;
    // Just the bookkeeping: the room stays open and the win event waits for the last find or for
    // closeView.
    winGame();
}

void MinigameBase::onOneOfFinalItemsFound(size_t index) {
    if (!itemsToFindStates || index >= itemsToFindStates->size()) return;
    (*itemsToFindStates)[index] = 0;
    // Stricter than the click check: a clicked goal at −1 still holds back the closing until it is
    // found.
    for (int counter : *itemsToFindStates)
        if (counter != 0) return;
    // Clicks may have won the game already; the closing and the win event are still due then.
    if (!isSolved()) winGame();
    onFinalAnimEnd();
}

// The counters are kept, because closeView still needs them for checkItemsToFind.
void MinigameBase::destroyItemsOnClose() { goalListeners_.clear(); }

void MinigameBase::playMusicTracks() {
    if (!needHideInventory()) return;
    sound::PlayersMgr::instance().musicPlayer().setPlaying(false);
    LocationBase::playMusicTracks();
}

void MinigameBase::playEntranceSound() {
    sound::PlayersMgr::instance().playSound(entranceSound.empty() ? DEFAULT_ENTRANCE_SOUND : entranceSound);
}

// --- winning ---

void MinigameBase::winGame() {
    // A solved record has had its bookkeeping: a second win step or goal click sends nothing twice.
    if (freeMode || isSolved()) return;
    if (canShowSkipBtn()) hideSkipButton();
    auto* profile = profileRecord();
    if (auto* inventory = profile ? profile->getInventoryData() : nullptr)
        for (const std::string& name : inventoryItemsOnWin) inventory->addItem(name);
    // Set before the page, the goal and the event go out, so a listener asking isSolved gets true
    // and a nested winGame returns at once.
    if (auto* record = minigameRecord()) record->setSolved(true);
    winUntold_ = true;
    addBookPageOnComplete();
    addBookGoalOnComplete();
    // A listener of this event may destroy the room. The watch shows that, and no member is
    // touched afterwards.
    std::weak_ptr<const void> alive = lifetime().watch();
    platform::Event changed(AVAILABILITY_CHANGED);
    dispatchEvent(changed);
    if (alive.expired()) return;
    if (newStateId != 0 && profile) profile->setState(newStateId);
    checkAchievement();
}

void MinigameBase::logGameCompletion() {
    // A skipped game is not reported as finished, and the flag keeps a second call from reporting
    // again.
    if (skipPressed || gameCompletionRecorded) return;
    Log("logGameCompletion");
    gameCompletionRecorded = true;
    services().reportGameEvent("logMiniGameFinished", id);
}

void MinigameBase::checkAchievement() {
    if (isPuzzleFrame() || skipPressed || tools::GameProbe::get().playingChapter()) return;
    tools::GameProbe::get().addAchievement(MINIGAMER);
}

void MinigameBase::addBookPageOnComplete() {
    tools::BookTriggers::sendPage("minigameComplete", "location", {{"id", id}});
}

void MinigameBase::addBookGoalOnComplete() {
    tools::BookTriggers::sendGoal("minigameComplete", "location", {{"id", id}});
}

void MinigameBase::dispatchWin() {
    // Cleared before the event, so a listener that closes the room does not make closeView
    // announce the win a second time.
    winUntold_ = false;
    platform::Event won(MINIGAME_WIN);
    dispatchEvent(won);
}

void MinigameBase::onFinalAnimEnd() {
    bFinalAnimIsPlaying = false;
    winUntold_ = false;  // told below, after the closing
    // The view closes before the win is told. With winUntold_ still set, closeView would tell it
    // too, and the event would go out twice.
    if (mustCloseOnWin() && isOpen()) {
        if (freeMode) {
            // In free mode the closing is put off, so the win below is sent first. Tying the call
            // to lifetime() drops it if the room is gone by then.
            platform::callLater(
                1, [this] { closeView(); }, lifetime());
        } else {
            closeView();
        }
    }
    dispatchWin();
}

// closeView calls this when the player leaves during the final animation. It completes and
// announces the win but does not close, as closing is already under way.
void MinigameBase::onExitWhileFinalAnimPlaying() {
    bFinalAnimIsPlaying = false;
    if (!isSolved()) winGame();
    dispatchWin();
}

void MinigameBase::winAndClose() {
    winGame();
    onFinalAnimEnd();
}

// --- closing ---

void MinigameBase::closeView() {
    // The steps down to the isOpen check run on every call, even for a room that is not open.
    difficulty_.reset();
    if (id != GameFlowMgr::BOOK_ID && needHideInventory()) presentation().specialStopMusik();
    if (dlgMgHelp) {
        // The listener goes before the dialog, so destroying it is not taken for the player
        // closing it.
        helpClosed_.reset();
        auto dialog = std::move(dlgMgHelp);
        if (!dialog->destroyed()) dialog->Destroy();
    }
    if (auto* panel = gamePanel()) panel->enableControls();
    if (!isOpen()) return;
    // Closing has begun for this opening: a second request (a tap on the way out while the
    // location's part is queued) does nothing.
    if (closing_ == opening_) return;
    // Set before any step that could call closeView again. In the third opening closing_ becomes
    // 3, and a repeated call finds both numbers equal and returns.
    closing_ = opening_;
    destroyItemsOnClose();
    replayClick_.reset();
    replayAnimEnd_.reset();
    if (replayAnim) {
        if (auto* parent = replayAnim->parent()) parent->removeChild(replayAnim.get());
        replayAnim.reset();
    }
    if (btnReplay) {
        if (!btnReplay->destroyed()) btnReplay->Destroy();
        btnReplay.reset();
    }
    // Free mode goes straight to the base: no rewards, no goal check and no remark.
    if (freeMode) {
        LocationBase::closeView();
        return;
    }
    if (confirmDlg) {
        confirmClosed_.reset();
        auto dialog = std::move(confirmDlg);
        if (!dialog->destroyed()) dialog->Destroy();
        tools::GameProbe::get().enableEscape(true);
    }
    removeMinigameKeys();
    platform::Event hide(data::HintData::HIDE_HINT);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(hide);
    // Win listeners called from here on may destroy the room, so the watch is asked again after
    // them.
    std::weak_ptr<const void> alive = lifetime().watch();
    if (bFinalAnimIsPlaying) onExitWhileFinalAnimPlaying();
    if (alive.expired()) return;
    if (canShowSkipBtn()) hideSkipButton(false);
    if (needHideInventory()) showInventory();
    // Asked after the final animation was dealt with, so a player who leaves in the middle of it
    // still receives these items.
    if (isSolved()) {
        auto* profile = profileRecord();
        if (auto* inventory = profile ? profile->getInventoryData() : nullptr)
            for (const std::string& name : inventoryItemsOnClose) inventory->addItem(name);
    }
    finalAnimFound_.reset();
    finalAnim.reset();
    // Both lists must still exist for this check, so they are dropped after it.
    if (remainingItemsToFind) {
        checkItemsToFind();
        remainingItemsToFind.reset();
    }
    itemsToFindStates.reset();
    // However the win came (a click goal, a win kept open for its reward, the closing's own
    // check), the scripts waiting for it hear it.
    if (winUntold_) dispatchWin();
    if (alive.expired()) return;
    if (isSolved() && !bShouldOpenAlways) showMessageOnWin();
    closeViewOnLaterFrame();
}

// A last look at the goals on closing. A counter of −2 blocks the win, and so does 1, unless the
// item is a StatedItem with just its animation left; −1 and 0 pass. Counters 0, −1 and 1 therefore
// win if the third item lacks only its animation.
void MinigameBase::checkItemsToFind() {
    if (isSolved() || !remainingItemsToFind || !itemsToFindStates) return;
    for (size_t i = 0; i < remainingItemsToFind->size() && i < itemsToFindStates->size(); ++i) {
        const int counter = (*itemsToFindStates)[i];
        if (counter == -2) return;
        if (counter == 1) {
            auto stated = std::dynamic_pointer_cast<items::StatedItem>((*remainingItemsToFind)[i]);
            if (stated && !stated->isOnlyAnimLeftToFound()) return;
            if (!stated) return;
        }
    }
    winGame();
}

void MinigameBase::showMessageOnWin() {
    if (freeMode) return;
    auto remark = std::make_shared<data::HintData>();
    remark->type = data::HintData::ON_MGM_SOLVED;
    remark->param = platform::Value(0);
    remark->skipCurrent = true;
    remark->setLocation(this);
    data::HintData::send(remark);
}

void MinigameBase::destroy() {
    goalListeners_.clear();
    // closeView keeps this list so that the next opening can rebuild its counters; here the room
    // itself ends.
    itemsToFind.reset();
    remainingItemsToFind.reset();
    itemsToFindStates.reset();
    difficulty_.reset();
    removeSkipTimer();
    removeMinigameKeys();
    finalAnimFound_.reset();
    finalAnim.reset();
    LocationBase::destroy();
}

// --- availability ---

bool MinigameBase::isAvailable(double state) const {
    // Overrides both the story state and the solved record, so a solved room can be entered again.
    if (bShouldOpenAlways) return true;
    return LocationBase::isAvailable(state) && !isSolved();
}

bool MinigameBase::isGlowingNeeded() const {
    // A room that stays open after its win glows until solved; other rooms glow exactly while they
    // are available.
    if (bShouldOpenAlways) return !isSolved();
    auto* profile = profileRecord();
    return isAvailable(profile ? profile->getState() : 0);
}

// --- presentation ---

void MinigameBase::hideInventory() {
    if (freeMode) return;
    auto* panel = runningPanel();
    auto* content = panel ? panel->getPanelContent() : nullptr;
    // Hides the panel's content clip alone; attachView shows the panel itself temporarily right
    // after.
    if (auto clip = content ? content->getContent() : nullptr) clip->setVisible(false);
}

void MinigameBase::showInventory() {
    if (freeMode) return;
    auto* panel = runningPanel();
    if (!panel) return;
    auto* content = panel->getPanelContent();
    if (auto clip = content ? content->getContent() : nullptr) clip->setVisible(true);
    bool sceneAndJournal = false;
    if (auto* flow = registry()) {
        bool scene = false, journal = false;
        for (const auto& open : flow->getOpenLocations()) {
            if (!open) continue;
            scene = scene || isHiddenObjectKind(*open);
            journal = journal || open->getId() == GameFlowMgr::BOOK_ID;
        }
        sceneAndJournal = scene && journal;
    }
    // A temporarily shown panel is put away unless a hidden-object scene and the journal are both
    // open; one of them alone does not keep it.
    if (!sceneAndJournal) panel->hideIfShownTemporary();
    if (auto* inventory = dynamic_cast<gamePanel::Inventory*>(content)) inventory->show();
}

void MinigameBase::changeBtnBack(bool down) {
    Item back = getItem(tools::Constants::BACK);
    auto clip = back ? back->content() : nullptr;
    if (!clip) return;
    // A button 60 high at y 700 goes to 730, or to 670 with down false. The move is relative, so
    // repeated calls add up.
    const double half = clip->height() / 2;
    clip->setY(clip->y() + (down ? half : -half));
}

void MinigameBase::showQuestionMark() {
    auto* panel = heldPanel();
    if (!panel) return;
    panel->showQuestionMark(!isFrameOrJournal());
}

void MinigameBase::hideQuestionMark() {
    if (auto* panel = heldPanel()) panel->showQuestionMark(false);
}

void MinigameBase::setEnabled(bool flag) {
    LocationBase::setEnabled(flag);
    // Enabling brings back the skip button and the mark; disabling is left to the base.
    if (freeMode || !flag) return;
    if (canShowSkipBtn()) enableBtnSkip();
    showQuestionMark();
}

void MinigameBase::enableBtnBack(bool enable) {
    // In free mode the way back can be turned off but not on, so the lock set in attachView holds.
    if (freeMode && enable) return;
    LocationBase::enableBtnBack(enable);
}

void MinigameBase::changeGameDifficult() {
    if (freeMode || tools::GameProbe::get().freeMode() || !gamePanel()) return;
    // Only the skip button is looked at again: a change of mode finishes nothing.
    hideSkipButton(false);
    // The button hidden above returns if the new mode allows it, and the hint logic is replaced
    // along with it. A solved room keeps its old logic and loses the mark.
    if (canShowSkipBtn() && !isSolved()) {
        showSkipButton();
        showQuestionMark();
        replaceHintLogic();
    }
    if (isSolved()) {
        hideSkipButton(false);
        hideQuestionMark();
    }
}

void MinigameBase::replaceHintLogic() {
    if (!view || !hintLogic) return;
    // The old logic is detached and closed before it is replaced. The new one needs its own
    // attachment and listener, or hint clicks would no longer reach work().
    hintLogic->cleanAttach();
    hintLogic->onCloseView();
    hintClicked_.reset();
    hintLogic = getNewHintLogic();
    hintLogic->onAttachView(view, *this);
    hintClicked_ = hintLogic->listen(locations::hint::HintLogic::HINT_CLICKED, *this,
                                     [this](platform::Event&) { work().onHintClicked(); });
}

// --- hints ---

bool MinigameBase::isFinalItem() const {
    if (!itemsToFind) return false;
    for (const ItemToFind& goal : *itemsToFind)
        // Pending: there to be found and not found yet. A goal that is never enabled (the treasure
        // map's crown) or already found leaves the hint to the instructions.
        if (Item item = getItem(goal.name); item && item->getEnabled() && !item->isFound() && item->isHintAvailable())
            return true;
    return false;
}

bool MinigameBase::canDoAnything() const {
    // A room that needs no item check counts as having something to do.
    if (!needCheckItems()) return true;
    return LocationBase::canDoAnything();
}

void MinigameBase::onEnabledHintClick() {
    // Close-ups and rooms with a pending goal get the location's hint; otherwise the instructions
    // are shown.
    if (isPuzzleFrame() || isFinalItem()) {
        LocationBase::onEnabledHintClick();
        return;
    }
    showHintMessage();
}

// --- developer keys ---

void MinigameBase::onWinCheatPressed() {
    auto* video = registry() ? registry()->videoPlayer() : nullptr;
    // Ignored while a film is attached, and in the journal.
    if ((video && video->isVideoAttached()) || id == GameFlowMgr::BOOK_ID) return;
    winAndClose();
}

void MinigameBase::registerMinigameKeys() {
    // Cleared first, so reopening the room does not register the keys twice.
    keys_.clear();
    if (!tools::GameProbe::developerCheats()) return;
    using sdk::data::KeyCode;
    const std::string up = sdk::managers::GlobalEventMgr::KEY_UP;
    keys_.push_back(listenKey(KeyCode::F1, {}, up, [this] {
        if (!canShowSkipBtn()) return;
        // The mark is set and the timer removed before the button appears, so no wait is left
        // running behind it.
        if (auto* record = minigameRecord()) record->setBtnSkipShown(true);
        removeSkipTimer();
        showSkipButton();
    }));
    keys_.push_back(listenKey(KeyCode::F4, {}, up, [this] { onFillContainersCheat(); }));
    keys_.push_back(listenKey(KeyCode::F5, {}, up, [this] { onWinCheatPressed(); }));
}

void MinigameBase::removeMinigameKeys() { keys_.clear(); }

}  // namespace puzzleAdventure::minigames
