#include "puzzleAdventure/items/MovedToInventoryItem.h"

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"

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
    onItemFind();
    auto* panel = gamePanel::GamePanelLogic::current();
    auto* bar = panel ? dynamic_cast<gamePanel::Inventory*>(panel->getPanelContent()) : nullptr;
    if (!bar || !bar->pickUpByName(given))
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
