/*
 * Keeps the target lists from an item's rules and answers, for a use on a target, whether the item
 * is used up and whether it stays on the cursor. setParams fills the lists, each of which holds a
 * single empty name until then. A caller asks mustBeRemoved first and calls countInteraction
 * afterwards, since counting changes the next answer. The progress lives in the data fields of the
 * stored record, whereas the lists come from the rules and shrink only in memory.
 */
#include "puzzleAdventure/data/InventoryItemData.h"

#include <algorithm>
#include <cmath>

#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::data {

using platform::Value;

InventoryItemData::InventoryItemData() {
    // The record is positional, so the order of these calls ties each stored value to its field;
    // reordering them would misread existing records.
    initData("intrCnt", TP_NUMBER, 0);
    initData("simpleItem", TP_BOOL, false);
    initData("currentFrameName", TP_STRING, "");
    // The targets counted in "intrCnt", so that a second use on one of them never counts twice.
    initData("intrWith", TP_ARRAY, Value::newList());
}

void InventoryItemData::setName(const std::string& newName, const std::string&, const std::string&) { name = newName; }

std::vector<std::string> InventoryItemData::namesOf(pugi::xml_node element, const char* child,
                                                    const std::string& item) {
    // An absent list reads as one empty name, which matches no target.
    const std::string text = element.child(child).text().get();
    bool cut = false;
    std::vector<std::string> names =
        sdk::utils::NameList::split(text, {.trim = true, .maxCount = MAX_LIST_NAMES}, &cut);
    if (cut)
        sdk::managers::LogMgr::GetInstance().LogError("Inventory item \"" + item + "\": more than " +
                                                          std::to_string(MAX_LIST_NAMES) + " names in " + child +
                                                          "; the rest are left out.",
                                                      "puzzleAdventure.data::InventoryItemData");
    return names;
}

void InventoryItemData::setParams(pugi::xml_node element) {
    removedAfter = namesOf(element, PARAM_REMOVED_AFTER, name);
    removedAfterOne = namesOf(element, PARAM_REMOVED_AFTER_ONE, name);
    stayOnMouseAfter = namesOf(element, PARAM_STAY_AFTER, name);
    stayOnMouseWhile = namesOf(element, PARAM_STAY_WHILE, name);
    allwaysStayOnMouseAfter = namesOf(element, PARAM_ALLWAYS_STAY_AFTER, name);
    // Stays empty when the table is absent or has no entry with this id. The first entry that
    // matches in exact case is taken.
    displayName.clear();
    const std::string id = element.attribute("name").value();
    if (auto names = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(namesData)))
        for (pugi::xml_node entry : names->node().children("item"))
            if (id == entry.attribute("id").value()) {
                displayName = entry.attribute("display_name").value();
                break;
            }
    sDescriptions = element.child("descriptions").text().get();
    // Any text in the element makes the item special, even "false" or "0".
    thisSpecialItem = !std::string(element.child(PARAM_THIS_SPECIAL_ITEM).text().get()).empty();
    if (!thisSpecialItem) setSimpleItem(true);
}

double InventoryItemData::getInteractionCount() const {
    const double count = getData("intrCnt").asNumber(0);
    // NaN needs its own test because it compares false with 0 and would otherwise pass through.
    return std::isnan(count) || count < 0 ? 0 : count;
}

bool InventoryItemData::lists(const std::vector<std::string>& names, const std::string& target) {
    // The empty target is ruled out first, because an absent list holds one empty name and would
    // match a target without a name.
    return !target.empty() && std::find(names.begin(), names.end(), target) != names.end();
}

bool InventoryItemData::counts(const std::string& target) const {
    if (!lists(removedAfter, target)) return false;
    // A target may be listed several times. With door, door, gate the door can count twice; once
    // "intrWith" holds two doors, a third use no longer counts.
    const auto listed = std::count(removedAfter.begin(), removedAfter.end(), target);
    long used = 0;
    if (Value with = getData("intrWith"); with.isList())
        for (const Value& v : with.list()->items()) used += v.asString() == target;
    return used < listed;
}

bool InventoryItemData::mustBeRemoved(const Target& target) const {
    if (!target.accepts) return false;
    if (lists(removedAfterOne, target.name)) return true;
    if (!lists(removedAfter, target.name)) return false;
    // With door, gate listed and the door already counted, the gate gives 1 + 1 = 2 and uses the
    // item up. The door again gives 1 + 0 = 1 and does not.
    const double after = getInteractionCount() + (counts(target.name) ? 1 : 0);
    return after >= static_cast<double>(removedAfter.size());
}

void InventoryItemData::countInteraction(const Target& target) {
    if (!target.accepts || !counts(target.name)) return;
    // The target list is copied, extended and set as a whole. It and the count are updated
    // together, so that they keep describing the same uses.
    Value with = Value::newList();
    if (Value held = getData("intrWith"); held.isList())
        for (const Value& v : held.list()->items()) with.list()->push(v);
    with.list()->push(target.name);
    setData("intrWith", with);
    setData("intrCnt", getInteractionCount() + 1);
}

int InventoryItemData::mustBeDropped(const Target& target, bool consume) {
    if (target.minigameButton) return DONT_DROP;
    // An item whose uses are complete drops at once. An absent list still has size 1 because of
    // its empty name, so a count of 0 passes on to the checks below; a list of size 0 would make
    // the item drop here each time.
    if (getInteractionCount() >= static_cast<double>(removedAfter.size())) return DROP_ON_INTERACTION;
    // A stated target may wait for one of several items: this item is one entry of its list.
    if (lists(allwaysStayOnMouseAfter, target.name) &&
        lists(sdk::utils::NameList::split(target.currentActivator, {.trim = true, .keepEmpty = false}), name))
        return DONT_DROP;
    // Each used entry leaves its list; the last one lets the item drop as usual.
    auto useUp = [&](std::vector<std::string>& list) {
        // The search must succeed, so call this only after lists has found the target. With door,
        // gate listed, the door leaves gate and the item stays; the gate then empties the list and
        // the checks go on.
        list.erase(std::find(list.begin(), list.end(), target.name));
        return !list.empty();
    };
    if (lists(stayOnMouseAfter, target.name)) {
        // Without consume the lists keep their entries, so even the last one answers DONT_DROP.
        if (!consume || useUp(stayOnMouseAfter)) return DONT_DROP;
    }
    if (lists(stayOnMouseWhile, target.name)) {
        if (!consume || useUp(stayOnMouseWhile)) return DROP_AFTER_INTERACTION;
    }
    return DROP_ON_INTERACTION;
}

void InventoryItemData::destroy() {
    ItemData::destroy();
    // Each list goes back to one empty name instead of none, which keeps the size comparison in
    // mustBeDropped working as for an absent list.
    removedAfter = removedAfterOne = stayOnMouseAfter = stayOnMouseWhile = allwaysStayOnMouseAfter = {""};
}

}  // namespace puzzleAdventure::data
