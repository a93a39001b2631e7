// The panel as scene items drive it: its layer, the inventory bar's pictures and slots, and
// the brain-device button, each quiet while the panel lacks it.

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"

namespace puzzleAdventure::gamePanel {

namespace {
Inventory* inventoryBar(const GamePanelLogic& panel) { return dynamic_cast<Inventory*>(panel.getPanelContent()); }
}  // namespace

std::shared_ptr<platform::DisplayObjectContainer> GamePanelLogic::panelLayer() const {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content());
}

// The picture the player gets, on the cursor's frame of that item (its first frame without one).
// Only the item flies: the slot's name tooltip, which no slot shows yet, stays hidden.
std::shared_ptr<platform::DisplayObjectContainer> GamePanelLogic::newInventoryPicture(
    const std::string& itemName) const {
    auto picture = ItemFromInventory::newPicture();
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(picture)) {
        const std::string label = ItemFromInventory::DRAG_PREFIX + itemName;
        if (clip->timeline().frameOfLabel(label) > 0) clip->gotoAndStop(label);
        else clip->gotoAndStop(1);
    }
    if (picture)
        if (auto tip = picture->getChildByName(ItemFromInventory::DESCRIPTION)) tip->setVisible(false);
    return picture;
}

std::optional<platform::Point> GamePanelLogic::nextSlotOnStage() const {
    auto* bar = inventoryBar(*this);
    if (!bar) return std::nullopt;
    auto barContent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(bar->getContent());
    auto slots = barContent ? barContent->getChildByName("inventory") : nullptr;
    const platform::DisplayObject* from = slots ? slots.get() : barContent.get();
    // The slot's place is in the bar's coordinates.
    if (!from) return std::nullopt;
    return from->localToGlobal(bar->getItemPositionInToolbar());
}

bool GamePanelLogic::carryFromInventory(const std::string& name) {
    auto* bar = inventoryBar(*this);
    return bar && bar->pickUpByName(name);
}

bool GamePanelLogic::isPower(const std::string& name) const { return power_ && power_->isPower(name); }

void GamePanelLogic::addPower(const std::string& name) {
    if (power_) power_->addPower(name);
}

void GamePanelLogic::addAllPowers() {
    if (power_) power_->addAllPowers(false);
}

void GamePanelLogic::playPowerAnim(const std::string& name) {
    if (power_) power_->playPowerAnim(name);
}

void GamePanelLogic::stopPowerAnim(const std::string& name) {
    if (power_) power_->stopPowerAnim(name);
}

}  // namespace puzzleAdventure::gamePanel
