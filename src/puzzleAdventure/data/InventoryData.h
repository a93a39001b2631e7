#pragma once
// The profile's inventory record (record type 1) and the rule book of the inventory items:
// the items carried, in the order obtained, one `InventoryItemData` per item of the rules,
// the pair combinations and the frame table. Sends "itemAdded" on itself whenever the
// carried list may have changed (true: jump to the newest item and show its arrival).
//
//   inventory.initItems(rules);          // first request of the game's loading queue
//   inventory.addItem("coin", true);     // may combine, or go into a holder's picture
//   if (inventory.isItemInInventory("key,lamp")) ...
//   inventory.removeItem("key");
//
// Stored form: "items" = the carried items' numbers joined by ","; then each item record's
// positional text under the item's name.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzleAdventure/data/AbstractSave.h"
#include "puzzleAdventure/data/InventoryItemData.h"
#include "sdk/data/Xml.h"

namespace puzzleAdventure::data {

class InventoryData : public AbstractSave {
public:
    static constexpr unsigned SN_INVENTORY = 1;
    static constexpr const char* ITEMS_CHANGED = "itemAdded";
    static constexpr const char* ADD_BOOK_PAGE = "add_book_page";
    /// Combinations that lead to further combinations, at most this deep; deeper ones are logged.
    static constexpr int MAX_COMBINE_DEPTH = 16;

    /// `chapter`: the Brimwald chapter's record, whose display names are "inventoryItemsNamesBW".
    explicit InventoryData(std::string storageName, bool chapter = false);

    /// Builds the model from the rules document: registers the item names (in document order,
    /// before anything else is numbered), makes the item records and queues their set-up on the
    /// work queue; reads the combination and frame tables at once. None: no items, logged.
    void initItems(const std::shared_ptr<sdk::data::Xml>& rules);
    /// The loading queue's step: the rules under the data name "inventory" into `inventory`;
    /// without a record only the rules' names are registered, so that later numbers stay put.
    static void buildFromLoadedRules(InventoryData* inventory);

    /// Obtaining an item: into a holder's picture, or combined with a carried item, or carried.
    /// A name the rules do not list adds nothing.
    void addItem(const std::string& name, bool animate = false);
    /// Removes the exact name; sends "itemAdded" (false) whether or not it was carried.
    void removeItem(const std::string& name);
    /// Combines the carried items named (sorted in place) when the table has their pair.
    bool tryCombine(std::vector<std::string>& names);
    /// Whether obtaining `name` went into a carried holder's picture instead of the list.
    bool tryShowFrameItem(const std::string& name);

    /// The carried list itself, in the order obtained.
    const std::vector<std::string>& getItems() const { return items; }
    /// `names`: one name or several joined by ","; exact case.
    bool isItemInInventory(const std::string& names) const;
    /// The first record of that name in rules order, case not minded; none for "".
    InventoryItemData* getItemData(const std::string& name) const;
    /// The records in rules order.
    const std::vector<std::shared_ptr<InventoryItemData>>& getAllItemData() const { return allItems; }
    void addBookPageOnItemObtained(const std::string& name);

    /// Always writes; nothing after `destroy`.
    void save() override;
    int load() override;
    platform::Value getSaveData() override;
    void parseSaveData(const platform::Value& stored) override;
    void destroy() override;

    /// Makes "puzzleAdventure.data.InventoryItemData" known to the class registry.
    static void registerClass();
    /// Told the name of a carried item a combination used up (what carries items on the cursor
    /// puts that one back); none: nothing is told.
    static void setUsedUpHandler(std::function<void(const std::string& name)> handler);

protected:
    /// The sound named after a combination's result.
    virtual void playCombinationSound(const std::string& result);

private:
    void storeItems();
    void sendChanged(bool animate);
    std::string namesData() const;

    std::vector<std::string> itemsOrder;
    std::map<std::string, std::vector<std::shared_ptr<InventoryItemData>>> itemsData;
    std::vector<std::shared_ptr<InventoryItemData>> allItems;
    std::map<std::string, InventoryItemData*> byLowerName;
    std::map<std::string, std::string> hInteractions;
    std::map<std::string, std::string> hFramesItems;
    std::vector<std::string> items;
    std::shared_ptr<sdk::data::Xml> rules_;
    bool chapter_;
    int combineDepth = 0;
    platform::Value unparsed_;  // a stored record read before any rules were built
    bool destroyed_ = false;
};

}  // namespace puzzleAdventure::data
