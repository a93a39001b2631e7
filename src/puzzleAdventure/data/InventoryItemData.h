#pragma once
// One inventory item: its rules from the inventory rules document (after which uses it
// leaves the inventory, when it stays on the cursor, its display name, whether it is
// special) and its positional record, stored in the inventory record under its name.
//
//   Target door{"door", door->isCorrectMouseItem(false)};   // asked before the tap
//   bool usedUp = key.mustBeRemoved(door);
//   if (door->onMouseUpEvent()) key.countInteraction(door);  // counted once the tap was taken

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "puzzleAdventure/data/SerializeableData.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::data {

class InventoryItemData : public ItemData, public sdk::core::BaseObject {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.data.InventoryItemData";
    static constexpr int DONT_DROP = 0;
    static constexpr int DROP_ON_INTERACTION = 1;
    static constexpr int DROP_AFTER_INTERACTION = 2;
    static constexpr const char* PARAM_REMOVED_AFTER = "removedAfterInteractionWith";
    static constexpr const char* PARAM_REMOVED_AFTER_ONE = "removedAfterInteractionWithOneOf";
    static constexpr const char* PARAM_STAY_AFTER = "stayOnMouseAfterInteraction";
    static constexpr const char* PARAM_STAY_WHILE = "stayOnMouseWhileInteraction";
    static constexpr const char* PARAM_ALLWAYS_STAY_AFTER = "allwaysStayOnMouseAfterInteraction";
    static constexpr const char* PARAM_THIS_SPECIAL_ITEM = "thisSpecialItem";
    static constexpr const char* DEFAULT_NAMES_DATA = "inventoryItemsNames";
    /// Bound on the names of one rule list; the rest are left out with a log line.
    static constexpr size_t MAX_LIST_NAMES = 200;

    /// What the rules ask of the thing the item is used on.
    struct Target {
        std::string name;
        /// It accepts this item in its current state (asked without side effects, before the tap).
        bool accepts = false;
        bool minigameButton = false;
        /// A stated target's current activator; empty for other kinds.
        std::string currentActivator;
    };

    InventoryItemData();

    /// Keeps only the name.
    void setName(const std::string& name, const std::string& movName = "", const std::string& prefix = "");
    void setParams(pugi::xml_node element);
    /// The string-table section the display name is looked up in (default "inventoryItemsNames").
    void setNamesData(const std::string& dataName) { namesData = dataName; }

    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    void setDisplayName(const std::string& text) { displayName = text; }
    const std::string& getDescriptions() const { return sDescriptions; }
    void setRemoveAfter(const std::vector<std::string>& targets) { removedAfter = targets; }
    const std::vector<std::string>& getRemoveAfter() const { return removedAfter; }
    bool isSpecialItem() const { return thisSpecialItem; }
    bool getSimpleItem() const { return getData("simpleItem").asBool(); }
    void setSimpleItem(bool flag) { setData("simpleItem", flag); }
    std::string getCurrentFrameName() const { return getData("currentFrameName").asString(); }
    void setCurrentFrameName(const std::string& label) { setData("currentFrameName", label); }
    /// Accepted uses on targets of `removedAfterInteractionWith` counted so far; never below 0.
    double getInteractionCount() const;

    /// Whether a use on `target` uses the item up: once on any target of the "one of" list, or
    /// when this use would bring the count to the length of `removedAfterInteractionWith`.
    /// Asks only; `countInteraction` counts.
    bool mustBeRemoved(const Target& target) const;
    /// After `target` took the tap: an accepted use on a target of `removedAfterInteractionWith`
    /// counts once per entry of the list that names it (the targets used on are stored too).
    void countInteraction(const Target& target);
    /// DONT_DROP, DROP_ON_INTERACTION or DROP_AFTER_INTERACTION; with `consume` the matching
    /// stay-on-cursor entry is used up (until the next start).
    int mustBeDropped(const Target& target, bool consume = true);

    void destroy() override;

private:
    static std::vector<std::string> namesOf(pugi::xml_node element, const char* child, const std::string& item);
    static bool lists(const std::vector<std::string>& names, const std::string& name);
    /// Whether a use on `name` has an entry of `removedAfter` left to count.
    bool counts(const std::string& name) const;

    std::string name;
    std::vector<std::string> removedAfter{""};
    std::vector<std::string> removedAfterOne{""};
    std::vector<std::string> stayOnMouseAfter{""};
    std::vector<std::string> stayOnMouseWhile{""};
    std::vector<std::string> allwaysStayOnMouseAfter{""};
    std::string displayName;
    std::string sDescriptions;
    bool thisSpecialItem = false;
    std::string namesData = DEFAULT_NAMES_DATA;
};

}  // namespace puzzleAdventure::data
