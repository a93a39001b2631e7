/*
 * Raises the story state when the container reaches its final label, or at closing if it has at
 * least left its initial one. Both can happen in one opening, with the same STORY_STATE.
 */
#include "puzzleAdventure/puzzleframes/unique/MedicineCloset.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void MedicineCloset::linkItems() {
    medicineClosetContainer = link("medicineClosetContainer");
    hear(medicineClosetContainer, StatedItem::LABEL_CHANGED_EVENT, [this] { onContainerChanged(); });
}

void MedicineCloset::onContainerChanged() {
    if (labelOf(medicineClosetContainer) == Constants::FINAL) raiseStoryState(*this, STORY_STATE);
}

// The container is tested as well as its label, so a missing item does not count as past its first
// state.
void MedicineCloset::settle() {
    // Past its first state the cutter was used: the rest plays on by itself.
    if (medicineClosetContainer && labelOf(medicineClosetContainer) != Constants::INITIAL)
        raiseStoryState(*this, STORY_STATE);
}

}  // namespace puzzleAdventure::puzzleframes::unique
