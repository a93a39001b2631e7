/*
 * Lets an item count as found without flying to the toolbar while isTakeItem is set. In that case
 * onItemFind does the bookkeeping itself; otherwise, or if the item is already found, has no
 * content or names no item to add, the inherited course runs.
 */
#include "puzzleAdventure/items/unique/DoorHook.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/SoundConstants.h"

namespace puzzleAdventure::items::unique {

void DoorHook::animToToolbar() {
    if (isTakeItem) return;
    StatedItem::animToToolbar();
}

void DoorHook::onItemFind() {
    if (!isTakeItem || itemToAddName.empty() || isFound() || !content_) {
        StatedItem::onItemFind();
        return;
    }
    // Taken by the close-up: the found record and the on-found actions, no flight and no item.
    playGameSound(tools::SoundConstants::SND23);
    if (saveData) saveData->setFound(true);
    bAnimationPlayed = true;
    if (!tools::GameProbe::get().freeMode())
        if (auto* record = profile())
            if (auto* inventory = record->getInventoryData())
                for (const std::string& item : aInventory) inventory->addItem(item, true);
    // Finishing is left to the last state: with three states only index 2 calls onFinish.
    if (!states.empty() && getStateIndex() == static_cast<int>(states.size()) - 1) onFinish();
}

}  // namespace puzzleAdventure::items::unique
