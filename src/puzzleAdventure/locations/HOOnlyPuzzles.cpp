/*
 * Runs a scene of puzzles by counting itemsLeft down: at 2 the panel and the view are locked, and
 * at 1 onFinishGame may start the ending. The ending plays the closing animation when the visit
 * has one, takes the first unfound final item, saves the record as solved and leads back once that
 * item is found. Final items are picked by type when the visit starts, and closeView releases the
 * listeners, the instruction field and the panel lock.
 */
#include "puzzleAdventure/locations/HOOnlyPuzzles.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::locations {

HOOnlyPuzzles::HOOnlyPuzzles() { listsObjects_ = false; }

void HOOnlyPuzzles::initGraphics() {
    // What the last visit left goes before the base set-up, which may already take a final item
    // when nothing else is left.
    finished_ = false;
    takenItemName_.clear();
    bookClose_.reset();
    removePuzzlesField();
    HOWithAutoTaking::initGraphics();
    finalItems_.clear();
    takeStarts_.clear();
    for (const auto& item : aAllItems) {
        auto* takeable = dynamic_cast<items::MovedToInventoryItem*>(item.get());
        if (!takeable) continue;
        finalItems_.push_back(item);
        // The handles are kept per item because the lambda holds a bare pointer to it; closeView
        // drops them before finalItems_ lets the items go.
        takeStarts_[item.get()] =
            item->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this, [this, takeable](platform::Event&) {
                if (!takeable->itemToAddName.empty()) takenItemName_ = takeable->itemToAddName;
            });
    }
    // Entered with nothing left: no instruction, and no journal closing can end anything.
    if (itemsLeft == 0) return;
    showPuzzlesField();
    bookClose_ = sdk::managers::GlobalEventMgr::GetInstance().listen(BOOK_CLOSE, *this,
                                                                     [this](platform::Event&) { onFinishGame(); });
}

void HOOnlyPuzzles::showPuzzlesField() {
    auto* panel = gamePanel();
    auto holder = listArtClip();
    if (!holder) return;
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(FIELD_SYMBOL, FIELD_LIBRARY);
    auto field =
        definition ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(definition.create()) : nullptr;
    // Null both when the symbol is missing and when it is no container; the scene then plays on
    // without the instruction.
    if (!field) {
        LogError(std::string("Scene \"") + id + "\": no symbol \"" + FIELD_SYMBOL + "\" in the package \"" +
                 FIELD_LIBRARY + "\"; the instruction is not shown.");
        return;
    }
    field->setName(FIELD_SYMBOL);
    if (auto text = std::dynamic_pointer_cast<platform::TextField>(field->getChildByName(FIELD_TEXT)))
        tools::Auxx::setText(*text, panel->getString("GamePanel", "onlyPuzzle"));
    field->setPosition(FIELD_X, FIELD_Y);
    holder->addChild(field);
    puzzlesField_ = field;
}

void HOOnlyPuzzles::removePuzzlesField() {
    // The panel's clip outlives the scene: a field left there would stay on the next content.
    if (puzzlesField_)
        if (auto* parent = puzzlesField_->parent()) parent->removeChild(puzzlesField_.get());
    puzzlesField_.reset();
}

void HOOnlyPuzzles::onItemRemoved(items::IDynamicItem& item) {
    HOWithAutoTaking::onItemRemoved(item);
    // The last puzzle and the final item are left: nothing may be touched while it finishes.
    if (itemsLeft != 2) return;
    if (auto* panel = gamePanel()) {
        panel->setEnabled(false);
        // Remembers that this scene made the lock, so closeView enables the panel only in that
        // case.
        panelLocked_ = true;
    }
    if (view) view->setEnabled(false);
}

// With one item in additionalSet, reaching itemsLeft 1 zeroes both counts. This comes before the
// base call, which would otherwise start with finds still counted as running.
void HOOnlyPuzzles::onPlaceholderAnimEnd() {
    // No caption ever ends here, so the counts of running finds never come back down by themselves.
    if (itemsLeft == static_cast<int>(additionalSet.size())) {
        itemsAnimatingNow = 0;
        placeholdesAnimatingNow = 0;
    }
    HOWithAutoTaking::onPlaceholderAnimEnd();
}

// Several puzzles and the journal may all ask, so a call at itemsLeft 2 does nothing and a later
// one at 1 starts the end. The flag is set before the start, so a repeated call during the ending
// returns at once.
void HOOnlyPuzzles::onFinishGame() {
    if (finished_ || itemsLeft != 1 || finalItems_.empty() || !gamePanel()) return;
    finished_ = true;
    startFinalAnimation();
}

void HOOnlyPuzzles::startFinalAnimation() {
    HOWithAutoTaking::startFinalAnimation();
    // With an animation the item waits for its first label end; without one it is taken here.
    if (finalAnim_) return;
    if (auto taken = takeFirstFinalItem(finalItems_)) listenToFinalItem(taken);
}

// Takes from finalItems_, where the base would use additionalSet, and saves the solved state while
// the item may still be flying, so leaving early does not lose it.
void HOOnlyPuzzles::onFinalAnimLabelChanged() {
    if (auto taken = takeFirstFinalItem(finalItems_)) listenToFinalItem(taken);
    markSolved();
}

// Saves before the base leads back; without a closing animation this is the ending's first solved
// save.
void HOOnlyPuzzles::onFinalItemFound() {
    markSolved();
    HOWithAutoTaking::onFinalItemFound();
}

void HOOnlyPuzzles::markSolved() {
    if (auto* record = hiddenObjSave()) {
        record->setSolved(true);
        data::SavePoints::markOwnSave("solved " + getId());
        record->save();
    }
}

// Goes straight to the animation, past the checks in onFinishGame.
void HOOnlyPuzzles::cheat_onShowAdditionalSet() {
    disableAllItemsRecursively();
    itemsLeft = static_cast<int>(finalItems_.size());
    onItemsLeftCountChanged(true);
    startFinalAnimation();
}

// The name is recorded when a take starts, so a visit left in mid-flight still adds the item; if
// it has already landed, the inventory check prevents a second entry.
void HOOnlyPuzzles::closeView() {
    takeStarts_.clear();
    // Left while the final item flew: its inventory entry comes all the same, once.
    if (!takenItemName_.empty() && itemsLeft == 0 && !freeMode && registry())
        if (const auto& profile = registry()->profileRecord())
            if (auto* inventory = profile->getInventoryData();
                inventory && !inventory->isItemInInventory(takenItemName_))
                inventory->addItem(takenItemName_);
    takenItemName_.clear();
    finalItems_.clear();
    removePuzzlesField();
    // The panel was locked for the last puzzle; it serves the next location.
    if (auto* panel = gamePanel(); panel && panelLocked_) panel->setEnabled(true);
    panelLocked_ = false;
    HOWithAutoTaking::closeView();
    bookClose_.reset();
    // finished_ must last until here, as it tells whether this visit reached its end.
    if (finished_) checkAchievement();
    finished_ = false;
}

}  // namespace puzzleAdventure::locations
