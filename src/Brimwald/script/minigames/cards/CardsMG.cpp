/*
 * Runs the cards' scene from opening to closing: it brings the room's items into line with the
 * ladder and coil, then deals or restores the cards once the containers are filled. The card play
 * lives in the controller, whose two events drive the win. The position is read from the record at
 * opening and written back at closing and on replay. isWin is set as soon as the outcome is
 * certain, while winBooked_ keeps the story's win from being booked twice. A game in free mode
 * neither reads nor writes the position.
 */
#include "Brimwald/script/minigames/cards/CardsMG.h"

#include "Brimwald/script/minigames/cards/CardsData.h"
#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::minigames::cards {

using platform::Value;
using puzzleAdventure::data::AbstractSave;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::tools::Constants;

namespace {
// A missing item is in no state, so callers may pass the result of a failed lookup.
bool inState(const std::shared_ptr<StatedItem>& item, const char* label) {
    return item && item->getCurrentLabelName() == label;
}
}  // namespace

CardsMG::CardsMG() = default;
CardsMG::~CardsMG() {
    if (controller_) controller_->destroy();
}

std::unique_ptr<puzzleAdventure::data::LocationData> CardsMG::getNewSave() const {
    return std::make_unique<CardsData>();
}

// Null when the save data is absent or of another type; loading and saving both allow for that.
CardsData* CardsMG::cardsRecord() const { return dynamic_cast<CardsData*>(getSaveData()); }

std::shared_ptr<StatedItem> CardsMG::ownStated(const char* name) const {
    return std::dynamic_pointer_cast<StatedItem>(getItem(name));
}

std::shared_ptr<StatedItem> CardsMG::ladder() const {
    auto room = const_cast<CardsMG*>(this)->services().room(LADDER_ROOM);
    return room ? std::dynamic_pointer_cast<StatedItem>(room->getItem(LADDER)) : nullptr;
}

std::shared_ptr<StatedItem> CardsMG::coil() const {
    auto room = const_cast<CardsMG*>(this)->services().room(SUPPORT_ROOM);
    return room ? std::dynamic_pointer_cast<StatedItem>(room->getItem(COIL)) : nullptr;
}

// --- opening ---

void CardsMG::initGraphics() {
    ActivatingMinigame::initGraphics();
    isWin = false;
    auto* record = minigameRecord();
    // A record already solved counts as booked, so winning again in the story skips winGame()'s
    // bookkeeping.
    winBooked_ = record && record->isSolved();
    stored_ = Value();
    // A replay from the extras leaves the story's rooms as they are.
    if (!freeMode) {
        if (auto cache = ownStated(CACHE))
            cacheChanged_ =
                cache->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onChangedCache(); });
        // The listener above may hear this change, but onChangedCache() acts only while the ladder
        // is still in its initial state, and the rule needs it to have left that state.
        applyCacheRule();
        applyRopeLumpRule();
    }
    if (auto bkg = ownStated(BKG))
        bkgChanged_ = bkg->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onChangedBkg(); });
    // Called once by hand, since a background already in its final state sends no change.
    onChangedBkg();
    if (controller_) controller_->destroy();
    controller_ = std::make_shared<CardController>(services());
    if (!freeMode) stored_ = loadGame();
    // In the story, play waits for the containers and onAllContainersFilled() takes over from
    // here; free mode goes straight to the cards.
    if (!areContainersFilled() && !freeMode) return;
    startCards();
    // No first card means that init() failed or the view had no clip, so there is nothing to
    // listen to.
    if (!controller_->card(0, 0)) return;
    listenController();
    if (isWin) winAndClose();
}

// The rows dealt or restored, and a trio left open settled. Its events are not heard yet: the
// stored won flag stands for a trio settled here.
void CardsMG::startCards() {
    auto room = view ? view->getLocationMov() : nullptr;
    if (!room || !controller_->init(*room)) return;
    if (!stored_.isNone()) {
        // A position that fails the check is dropped whole, never restored in part, and its won
        // flag goes with it.
        if (const auto fault = CardController::checkState(stored_)) {
            LogError("The cards' stored game is left out (" + *fault + "); the cards are dealt again.");
            stored_ = Value();
        }
    }
    if (stored_.isNone()) {
        controller_->setStartPosition(START_STATE);
    } else {
        controller_->setCardsState(stored_);
        isWin = AbstractSave::flagOf(stored_.get("isWin"));
    }
    controller_->startCheckForUnraveling();
}

void CardsMG::listenController() {
    winGame_ = controller_->listen(CardController::WIN_GAME, *this, [this](platform::Event&) { makeWinActions(); });
    scipBtn_ = controller_->listen(CardController::SCIP_BTN, *this, [this](platform::Event&) { unblockMainGame(); });
}

void CardsMG::onAllContainersFilled() {
    ActivatingMinigame::onAllContainersFilled();
    if (!controller_) controller_ = std::make_shared<CardController>(services());
    // Uses stored_ as initGraphics() read it, before the containers were full.
    startCards();
    if (!controller_->card(0, 0)) return;
    listenController();
    if (isWin) makeWinActions();
}

// --- the chain with the ladder and the support ---

void CardsMG::applyCacheRule() {
    // Moves the cache straight to its final state once both the ladder and the coil have left
    // their initial ones. A room or item that can't be found counts as not moved.
    auto cache = ownStated(CACHE);
    if (!cache || inState(cache, Constants::FINAL)) return;
    auto theLadder = ladder();
    auto theCoil = coil();
    if (!theLadder || !theCoil || inState(theLadder, Constants::INITIAL) || inState(theCoil, Constants::INITIAL))
        return;
    cache->activateNextState(cache->getStateNumByName(Constants::FINAL));
}

void CardsMG::applyRopeLumpRule() {
    // The lump follows the ladder by one step, and only from its own initial state, so reopening
    // the scene doesn't push it further.
    auto theLadder = ladder();
    auto lump = ownStated(ROPE_LUMP);
    if (theLadder && !inState(theLadder, Constants::INITIAL) && inState(lump, Constants::INITIAL))
        lump->activateNextState();
}

void CardsMG::onChangedCache() {
    // The cache turning final while the ladder is still initial means the change came from play
    // here and not from applyCacheRule(), so now the ladder has to follow.
    if (!isOpen() || !inState(ownStated(CACHE), Constants::FINAL)) return;
    auto theLadder = ladder();
    if (!inState(theLadder, Constants::INITIAL)) return;
    closeView();
    theLadder->activateNextState();
    // The rope goes later than the ladder's step; the call is tied to this object's lifetime.
    services().callLater(
        ROPE_REMOVE_DELAY, [this] { removeItem(); }, lifetime());
}

void CardsMG::removeItem() {
    auto* profile = services().profile();
    auto* inventory = profile ? profile->getInventoryData() : nullptr;
    if (inventory && inventory->isItemInInventory(ROPE)) inventory->removeItem(ROPE);
}

void CardsMG::onChangedBkg() {
    if (inState(ownStated(BKG), Constants::FINAL)) hideStartAnim();
}

void CardsMG::hideStartAnim() {
    // Start animations that are missing or have no content are passed over.
    for (const char* name : START_ANIMS)
        if (auto item = ownStated(name); item && item->getContent()) item->getContent()->setVisible(false);
}

// The hint's search and the map ask whether there is work only after this repair.
void CardsMG::repairBeforeHint() {
    if (!freeMode) applyCacheRule();
}

// --- the win ---

void CardsMG::unblockMainGame() {
    // Runs when the tenth trio is opened, before its delay ends. Setting isWin already here lets
    // closeView() book the win if the player leaves during that delay.
    changeBtnBack(false);
    hideBtnReplay();
    showInventory();
    hideSkipButton();
    hideQuestionMark();
    isWin = true;
}

void CardsMG::makeWinActions() {
    isWin = true;
    winAndClose();
}

void CardsMG::winGame() {
    // closeView() also calls this when isWin is set, so a win may arrive twice. In free mode
    // winBooked_ stays false and the base class is called each time.
    if (winBooked_) return;
    winBooked_ = !freeMode;
    ActivatingMinigame::winGame();
}

void CardsMG::skipGame() { makeWinActions(); }

void CardsMG::onWinCheatPressed() {
    if (!isOpen()) return;
    makeWinActions();
}

void CardsMG::replay() {
    if (!controller_ || !controller_->card(0, 0)) return;
    // The order matters: addListeners() passes over cards still connected, so without the removal
    // matched cards would stay disabled, and the trio count would carry over into the new deal.
    controller_->removeListeners();
    controller_->addListeners();
    controller_->setStartPosition(START_STATE);
    saveGame();
}

// --- the record ---

void CardsMG::saveGame() {
    // Writes nothing in free mode, before the containers are filled or when the cards could not be
    // set up, so an earlier stored position is kept in those cases.
    auto* record = cardsRecord();
    if (freeMode || !record || !areContainersFilled() || !controller_ || !controller_->card(0, 0)) return;
    Value state = controller_->cardsState();
    state.set("isWin", Value(isWin));
    record->setPosition(state);
}

Value CardsMG::loadGame() {
    auto* record = cardsRecord();
    return record ? record->getPosition() : Value();
}

// --- closing ---

void CardsMG::closeView() {
    cacheChanged_.reset();
    bkgChanged_.reset();
    winGame_.reset();
    scipBtn_.reset();
    // Must come before the controller is destroyed, which empties the open slots. Three cards
    // waiting for their delay are saved as open and settled at the next opening.
    saveGame();
    // A tenth trio opened and closed before its delay ended still counts.
    if (isWin) winGame();
    if (controller_) controller_->destroy();
    ActivatingMinigame::closeView();
}

}  // namespace Brimwald::script::minigames::cards
