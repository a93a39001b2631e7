/*
 * Finds stated items and moves them to a labelled state without logging: a missing room, item or
 * label ends in null, an empty label or no move.
 */
#include "puzzleAdventure/puzzleframes/unique/CloseUpParts.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::puzzleframes::unique {

std::shared_ptr<locations::LocationBase> roomOf(const locations::LocationBase& asker, const std::string& id) {
    auto* registry = asker.registry();
    return registry ? registry->getRoom(id) : nullptr;
}

std::shared_ptr<items::StatedItem> statedItem(const locations::LocationBase& location, const std::string& name) {
    // Null both for an unknown name and for an item that is not a stated one.
    return std::dynamic_pointer_cast<items::StatedItem>(location.getItem(name));
}

std::string labelOf(const std::shared_ptr<items::StatedItem>& item) {
    return item ? item->getCurrentLabelName() : std::string();
}

void moveTo(const std::shared_ptr<items::StatedItem>& item, const std::string& label) {
    if (!item) return;
    const int index = item->getStateNumByName(label);
    // An unknown label and the state the item is already in both stop here, so repeating a call
    // does not activate the state twice.
    if (index < 0 || index == item->getStateIndex()) return;
    item->activateNextState(index);
}

}  // namespace puzzleAdventure::puzzleframes::unique
