/*
 * Decides whether a tap on the item may act, then gives, animates and consumes inventory items.
 * isCorrectMouseItem() examines a state and stores it in statesforSound; activators() reads its
 * names from there, so the checks, the remarks and onMouseAction() all work on the state examined
 * last. onMouseAction() picks the first held alternative, and its index selects the matching
 * entries of `foundItems` and `animItems`. Removals from the inventory come last, after trigger().
 */
#include "puzzleAdventure/items/CompositeItem.h"

#include <algorithm>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/ItemHintData.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::items {

void CompositeItem::parseParams(pugi::xml_node xml) {
    StatedItem::parseParams(xml);
    itemXml = xml;
    // Position links this list to `foundItems` and to the attributes items0, items1 and so on.
    // Empty names are dropped, so "apple,,pear" puts pear at index 1, not 2.
    inventoryItems = sdk::utils::NameList::split(xml.child("inventoryItems").attribute("items").value(),
                                                 {.keepEmpty = false, .maxCount = MAX_ALTERNATIVES});
    foundItems = sdk::utils::NameList::split(xml.child("foundItems").attribute("items").value(),
                                             {.keepEmpty = false, .maxCount = MAX_ALTERNATIVES});
}

std::vector<std::string> CompositeItem::activators() const {
    // Without `params` no state has been examined yet, and the current state supplies the names.
    const StateData& examined = statesforSound.params ? statesforSound : getCurrentState();
    return sdk::utils::NameList::split(examined.attr(PARAM_ACTIVATOR_NAME),
                                       {.keepEmpty = false, .maxCount = MAX_STATES});
}

bool CompositeItem::holds(const data::InventoryData* inventory, const std::string& names) {
    return inventory && !names.empty() && inventory->isItemInInventory(names);
}

bool CompositeItem::held(const std::string& names) const {
    return holds(world() ? world()->inventory() : nullptr, names);
}

bool CompositeItem::isNeededItemIn(const data::InventoryData* inventory) const {
    const auto list = activators();
    if (list.empty()) return false;
    return std::any_of(inventoryItems.begin(), inventoryItems.end(),
                       [inventory](const std::string& a) { return holds(inventory, a); }) &&
           holds(inventory, list.front());
}

bool CompositeItem::isNeededItemInInventory() const { return isNeededItemIn(world() ? world()->inventory() : nullptr); }

bool CompositeItem::holdsActivator(const std::string& activator, const data::InventoryData* held) const {
    // Just the first name counts: for "jar,apple,pear" a held jar is enough here, whatever
    // alternatives are held.
    const auto names = sdk::utils::NameList::split(activator, {.keepEmpty = false});
    return !names.empty() && held && held->isItemInInventory(names.front());
}

bool CompositeItem::isCorrectMouseItem(bool remarks, int offset) {
    if (labelesLogic && labelesLogic->isAnimPlayed()) return false;
    // Must come before the calls below: activators(), and through it isNeededItemInInventory(),
    // read this field. It keeps its value afterwards for the remarks and for onMouseAction().
    statesforSound = getState(offset);
    const std::string text = statesforSound.attr(PARAM_ACTIVATOR_NAME);
    if (text == UNDEFINED_ITEM_NAME) return shouldReactOnEmptyClicks();
    ItemBase* carried = getMouseItem();
    const auto list = activators();
    if (!list.empty()) {
        if (carried) {
            // Carrying a listed item is not enough; the first activator and an alternative must be
            // held as well.
            if (std::find(list.begin(), list.end(), carried->getName()) != list.end() && isNeededItemInInventory())
                return true;
            if (remarks) {
                onWrongItemUsed();
                playGameSound(tools::SoundConstants::SND22);
            }
            return false;
        }
        if (remarks) {
            onNoItemUsed();
            playGameSound(tools::SoundConstants::SND22);
        }
        return false;
    }
    if (carried) {
        if (remarks) {
            onWrongItemUsed();
            playGameSound(tools::SoundConstants::SND22);
        }
        return false;
    }
    return isNeededItemInInventory();
}

void CompositeItem::onWrongItemUsed() {
    ItemBase* carried = getMouseItem();
    if (!oItemHintData || !carried) return;
    const std::string& used = carried->getName();
    const auto list = activators();
    const bool isAlternative = std::find(inventoryItems.begin(), inventoryItems.end(), used) != inventoryItems.end();
    const bool anyActivatorHeld =
        std::any_of(list.begin(), list.end(), [this](const std::string& a) { return held(a); });
    // The order of the cases matters. With the list "jar,apple" and the alternatives apple and
    // pear, a carried pear gives "store" when neither jar nor apple is held, and "ALL" when one of
    // them is. A carried jar is no alternative but is listed, so it gives "composite".
    if (isAlternative && !anyActivatorHeld) notCompositeHint(KIND_STORE);
    else if (std::find(list.begin(), list.end(), used) != list.end()) notCompositeHint(KIND_COMPOSITE);
    else if (isAlternative) notCompositeHint(KIND_ALL);
    else StatedItem::onWrongItemUsed();
}

void CompositeItem::notCompositeHint(const std::string& kind) {
    auto request = std::make_shared<data::HintData>();
    request->type = ON_NO_ITEM_USED;
    request->item = kind;
    request->msgID = MSG_NOT_COMPOSITE;
    if (auto* flow = world())
        if (auto active = flow->activeRoom()) active->askAs(*request);
    data::HintData::send(request);
}

void CompositeItem::onNoItemUsed() {
    // Unlike the stated base, an empty tap never jumps to another state.
    if (!oItemHintData) return;
    std::string id;
    // With the combination already held, the text comes from the item's own XML; otherwise the
    // hint data supplies it for the current hint state. An empty id sends nothing.
    if (isNeededItemInInventory()) {
        id = itemXml.child("messages").child("state").child("emptyClickFindItem").attribute("messages").value();
    } else if (auto msg = oItemHintData->getNoItemUsedMsg(getCurHintState())) {
        id = *msg;
    }
    if (!id.empty()) sendShowHintEvent(id, ON_NO_ITEM_USED);
}

void CompositeItem::animToToolbar() {
    // FindableItem::finishAnimation() returns at once unless this flag is set, so it has to be
    // raised before the flight starts.
    bAnimationPlayed = true;
    StatedItem::animToToolbar();
}

void CompositeItem::onMouseAction() {
    std::size_t index = inventoryItems.size();
    for (std::size_t i = 0; i < inventoryItems.size(); ++i)
        if (held(inventoryItems[i])) {
            index = i;
            break;
        }
    if (index == inventoryItems.size()) return;
    // Copied before trigger(), so the removals at the end still use the names of the state that
    // was acted on.
    const auto list = activators();
    const std::string animated =
        itemXml.child("animItems").attribute(("items" + std::to_string(index)).c_str()).value();
    if (!animated.empty()) {
        for (const std::string& other :
             sdk::utils::NameList::split(animated, {.keepEmpty = false, .maxCount = MAX_STATES}))
            animatedItems.push_back(other);
        auto* flow = world();
        auto active = flow ? flow->activeRoom() : nullptr;
        for (const std::string& other : animatedItems)
            if (auto item = active ? std::dynamic_pointer_cast<StatedItem>(active->getItem(other)) : nullptr)
                item->activateNextState();
    }
    // With fewer found items than alternatives, a later alternative leaves the pending name as it
    // was.
    if (index < foundItems.size()) itemToAddName = foundItems[index];
    // A gift through a scene item of that name clears the pending name; a flight keeps it until it
    // lands, which may be at once: decide by the scene, not by the name left.
    const bool pendingStays =
        index + 1 == foundItems.size() && !itemToAddName.empty() && !(location && location->getItem(itemToAddName));
    trigger();
    data::InventoryData* inv = world() ? world()->inventory() : nullptr;
    if (!inv || list.empty()) return;
    // At most one further activator is removed, the first held in list order. For "jar,apple,pear"
    // with pear alone as the alternative, index is 1: apple is skipped, pear goes, and jar goes
    // too if pendingStays. With apple held, index is 0 of two found items, so apple goes and jar
    // stays.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (held(list[i])) {
            inv->removeItem(list[i]);
            break;
        }
    if (pendingStays && held(list.front())) inv->removeItem(list.front());
}

}  // namespace puzzleAdventure::items
