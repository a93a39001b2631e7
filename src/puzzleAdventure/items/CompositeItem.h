#pragma once
// A stated item that advances only on a combination held in the inventory: the first
// activator of its state and one of several alternatives. The first alternative held
// decides the inventory item given and the scene items that animate; one further held
// activator leaves the inventory, and with the last alternative the first activator
// too. Its own remarks name the usual mistakes ("store", "composite", "ALL").
//
//   <item name="press" class="puzzleAdventure.items.CompositeItem">
//     <state label="initial" nextStateActivator="jar,apple,pear"/>
//     <state label="final"/>
//     <inventoryItems items="apple,pear"/>
//     <foundItems items="appleJuice,pearJuice"/>
//     <animItems items0="basket" items1="basket,crate"/>
//   </item>

#include <string>
#include <vector>

#include "puzzleAdventure/items/StatedItem.h"

namespace puzzleAdventure::items {

class CompositeItem : public StatedItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.CompositeItem";
    static constexpr const char* MSG_NOT_COMPOSITE = "NOT_COMPOSITE";
    static constexpr const char* KIND_STORE = "store";
    static constexpr const char* KIND_COMPOSITE = "composite";
    static constexpr const char* KIND_ALL = "ALL";
    static constexpr std::size_t MAX_ALTERNATIVES = 32;  // content bound

    using StatedItem::isCorrectMouseItem;
    bool isCorrectMouseItem(bool remarks, int offset) override;
    void onMouseAction() override;
    void onNoItemUsed() override;
    void animToToolbar() override;
    /// Whether an alternative and the first activator are both held.
    bool isNeededItemInInventory() const;
    /// The hint asks for the whole list; the first name is the one that must be held.
    bool holdsActivator(const std::string& activator, const data::InventoryData* held) const override;
    /// The remark of kind `kind` ("store", "composite", "ALL") on the bus.
    void notCompositeHint(const std::string& kind);
    const std::vector<std::string>& getInventoryItems() const { return inventoryItems; }
    const std::vector<std::string>& getAnimatedItems() const { return animatedItems; }

protected:
    void parseParams(pugi::xml_node xml) override;
    void onWrongItemUsed() override;
    /// Only with an alternative and the first activator held.
    bool isReadyToUse(const data::InventoryData* held) const override { return isNeededItemIn(held); }

private:
    /// The activators of the state examined last (the current one before any).
    std::vector<std::string> activators() const;
    bool held(const std::string& names) const;
    static bool holds(const data::InventoryData* inventory, const std::string& names);
    bool isNeededItemIn(const data::InventoryData* inventory) const;

    pugi::xml_node itemXml;
    std::vector<std::string> inventoryItems;
    std::vector<std::string> foundItems;
    std::vector<std::string> animatedItems;
};

}  // namespace puzzleAdventure::items
