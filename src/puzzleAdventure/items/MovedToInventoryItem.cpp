/*
 * Takes an item in one of two ways: a plain tap sends it off through removeAnimated, while
 * needDrag marks it found at once and lifts it from the inventory bar onto the cursor.
 */
#include "puzzleAdventure/items/MovedToInventoryItem.h"

#include "puzzleAdventure/items/ItemPanel.h"

namespace puzzleAdventure::items {

void MovedToInventoryItem::parseParams(pugi::xml_node xml) {
    HiddenObjItem::parseParams(xml);
    if (itemToAddName.empty()) itemToAddName = name;
    needDrag = std::string(xml.child("needDrag").text().get()) == "true";
}

void MovedToInventoryItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    HiddenObjItem::setContent(std::move(clip));
    setAnimProps(nullptr, ANIM_TO_TOOLBAR);
}

void MovedToInventoryItem::onMouseAction() {
    if (!needDrag) {
        removeAnimated();
        playGameSound(PICKED_UP_SOUND);
        return;
    }
    const std::string given = itemToAddName;
    // Must come before carryFromInventory, which needs the item on the bar. The name is copied
    // beforehand, so nothing run here can alter it.
    onItemFind();
    auto* bar = panel();
    if (!bar || !bar->carryFromInventory(given))
        LogError("Item \"" + name + "\": \"" + given + "\" is not on the inventory bar to be carried.");
}

void MovedToInventoryItem::onItemFind() {
    HiddenObjItem::onItemFind();
    onFinish();
}

void MGInventoryItem::setContent(std::shared_ptr<platform::DisplayObjectContainer>) {
    MovedToInventoryItem::setContent(nullptr);
}

}  // namespace puzzleAdventure::items
