/*
 * Picks and marks the spot for a hint by what the player carries or still has in the hidden-object
 * inventory, working on the candidate list kept by the base class. One hint runs from chooseSpot
 * to the inventory highlight, the count and then the marker. Spot and inventory object are tied by
 * the spot's current activator, which is compared with the carried object's name and handed to the
 * inventory.
 */
#include "puzzleAdventure/locations/hint/HiddenObjLocationSecondHintLogic.h"

#include <cctype>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/hiddenObject/InventoryForReverseHO.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/hint/HintedLocation.h"

namespace puzzleAdventure::locations::hint {

using gamePanel::hiddenObject::InventoryForReverseHO;

namespace {
InventoryForReverseHO* hiddenObjectInventory(gamePanel::GamePanelLogic* panel) {
    return panel ? dynamic_cast<InventoryForReverseHO*>(panel->getPanelContent()) : nullptr;
}

// Empty for an item that has no states, so such a spot does not match a carried object that has a
// name.
std::string activatorOf(items::ItemBase& spot) {
    auto* stated = dynamic_cast<items::StatedItem*>(&spot);
    return stated ? stated->getCurrentActivator() : std::string();
}
}  // namespace

// Needs a filled candidate list, which the caller checks first. Null comes back only while
// something is carried that no candidate takes; the caller then spends no hint.
items::ItemBase* HiddenObjLocationSecondHintLogic::chooseSpot() {
    const auto& list = *tmpItemsList;
    if (items::ItemBase* carried = items::ItemBase::getMouseItem()) {
        for (auto* candidate : list)
            if (activatorOf(*candidate) == carried->getName()) return candidate;
        hintItem = nullptr;
        return nullptr;
    }
    auto* inventory = hiddenObjectInventory(panel());
    if (inventory && !inventory->getInventoryHOItems().empty()) {
        std::string name = inventory->getInventoryHOItems().front();
        // The cast to unsigned char is needed because toupper is undefined for negative values. An
        // id "key1" looks up "PUZZLE=KEY1".
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto* room = location_ ? location_ : topLocation();
        if (auto* spot = room ? dynamic_cast<items::ItemBase*>(room->getItem(SPOT_PREFIX + name).get()) : nullptr)
            return spot;
    }
    return list.front();
}

void HiddenObjLocationSecondHintLogic::startHighlightByHint(HintedLocation*) {
    if (!tmpItemsList || tmpItemsList->empty() || !hintEffect) return;
    items::ItemBase* target = chooseSpot();
    if (!target) return;
    hintItem = target;
    if (auto* inventory = hiddenObjectInventory(panel())) inventory->showHint(activatorOf(*target));
    setHintsCount(getHintsCount() - 1);
    std::optional<platform::Point> point = target->getChildCenterCoords(HINT_MOVIE_NAME);
    if (!point) return;
    hintEffect->setScaleX(MARKER_SCALE);
    hintEffect->setScaleY(MARKER_SCALE);
    // A marker already on display stays in its layer; one without a parent goes above the game
    // window. The point passes through stage coordinates, so it fits either layer.
    auto layer =
        hintEffect->parent()
            ? std::static_pointer_cast<platform::DisplayObjectContainer>(hintEffect->parent()->shared_from_this())
            : upperLayer();
    if (!layer) return;
    place(*hintEffect, *layer, layer->globalToLocal(stagePointOf(*point)));
    showHint();
}

void HiddenObjLocationSecondHintLogic::hideHint() {
    HiddenObjLocationHintLogic::hideHint();
    if (auto* inventory = hiddenObjectInventory(panel())) inventory->hideHint();
}

}  // namespace puzzleAdventure::locations::hint
