#pragma once
// A receptacle that needs several inventory items, its activators, in any order: a map
// that takes two flags, a shelf that takes two books. Each use is recorded by the item
// number of the activator's lower-case name, so matching ignores case everywhere; the
// picture is the state whose `activators` list is exactly the set used. When all are in
// place the item completes: it may give an inventory item and a journal page, runs its
// on-found actions and announces "allActivatorsUsed". With `needClickAfterAllUsed` it
// waits for one more empty-hand tap and then plays its find animation.
//
//   <item name="shelf" class="puzzleAdventure.items.ActivatedItem">
//     <activator hintX="40" hintY="20">bookRed</activator>
//     <activator>bookBlue</activator>
//     <state label="initial" activators=""/>
//     <state label="red" activators="bookRed" sound="SND136"/>
//     <state label="full" activators="bookRed,bookBlue" newState="5"/>
//     <inventory>gem</inventory>
//   </item>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "puzzleAdventure/items/HiddenObjItem.h"

namespace puzzleAdventure::items {

class ActivatedItem : public HiddenObjItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.ActivatedItem";
    static constexpr const char* ACTIVATORS_USED = "activatorsUsed";
    static constexpr const char* ALL_ACTIVATORS_USED = "allActivatorsUsed";
    static constexpr const char* HINT_MOVIE_NAME = "hintMarker";
    static constexpr std::size_t MAX_ACTIVATORS = 64;  // content bound
    static constexpr std::size_t MAX_STATES = 256;     // content bound

    std::unique_ptr<data::ItemData> getNewSave() const override;
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    /// A real tap is always taken; otherwise an activator not yet used, or an empty hand.
    bool isCorrectMouseItem(bool click = false) override;
    void onMouseAction() override;

    /// One activator not yet used, as written (the first in document order); "" when all are used.
    std::string getCurrentActivator() const;
    /// Every activator not yet used, as written, in document order.
    std::vector<std::string> getCurrentActivators() const;
    /// Every activator, used or not, as written, in document order.
    const std::vector<std::string>& getAllActivators() const { return hActivators2; }
    /// The activator's own hint point, else the "hintMarker" child's centre, else the item's hint point.
    std::optional<platform::Point> getHintCoords(const std::string& activator);

    // --- work and hint answers ---
    /// Work at the use step once an activator not yet used is held.
    bool offersWork(WorkStep step, const data::InventoryData* held) const override;
    bool usesActivators() const override { return true; }
    /// Every activator, used or not.
    std::vector<std::string> activatorsToPick(bool) const override { return getAllActivators(); }
    /// The first unused activator held; in a minigame or close-up, else the first unused one.
    std::optional<std::string> hintActivator(const data::InventoryData* held, bool inMinigame) const override;
    /// With an activator asked for, the point of that activator.
    std::optional<platform::Point> hintPoint(const std::optional<std::string>& activator) override {
        return activator ? getHintCoords(*activator) : HiddenObjItem::hintPoint(activator);
    }
    bool placesOwnHint(const std::optional<std::string>& activator) const override { return activator.has_value(); }
    const std::string& getItemText() const { return itemText; }
    /// Whether an activator of that name (any case) is recorded as used.
    bool isItemUsed(const std::string& name) const;
    /// Developer operation: one unused activator counts as used, without event or cursor change.
    void CheatActivateItem();
    std::size_t usedCount() const;

    /// Activator names in lower case.
    std::set<std::string> hActivators;

protected:
    void parseParams(pugi::xml_node xml) override;
    virtual void updateVisualState(int animType = 1);
    /// Whether the item completes although activators remain.
    virtual bool isItemFindWithoutAllActivators() const { return false; }
    void onAllActivatorsUsed();
    /// Records the activator (lower case) and proceeds as after a use.
    void useActivator(const std::string& lowerName);
    void playEntranceSound();

    /// Activator names as written, in document order.
    std::vector<std::string> hActivators2;
    /// Per state label, the activator names (lower case) of its `activators` attribute.
    std::map<std::string, std::vector<std::string>> hItemStates;
    /// The state labels in document order.
    std::vector<std::string> stateLabels;
    std::map<std::string, std::string> hGameStates;
    std::map<std::string, pugi::xml_node> hStateParams;
    std::map<std::string, platform::Point> hHintPoints;
    std::string inventoryObj;
    bool removeAfterAllUsed = false;
    std::string itemText;

private:
    std::vector<std::string> usedIds() const;
};

}  // namespace puzzleAdventure::items
