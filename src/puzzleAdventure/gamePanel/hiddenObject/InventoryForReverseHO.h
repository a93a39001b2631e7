#pragma once
// The hidden-object inventory of the reverse scenes: the game panel's content while the player
// puts objects back into the picture. It keeps its own list of objects (the scene fills it at
// opening and removes each object its spot accepts), shows ten at a time, pages by ten, puts an
// object on the cursor when its slot is pressed, and highlights one object for the hint. Unlike
// the inventory bar it never combines, plays no sound on taking or putting back, and a right
// click drops the carried object.
//
//   panel.setPanelContentClass(PanelContentClass::of<InventoryForReverseHO>());
//   inventory->addItem("arrow", "Arrow", {"PUZZLE=ARROW"});
//   int left = inventory->removeItem("arrow");

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/PagedInventory.h"

namespace platform {
class Timer;
}
namespace puzzleAdventure::data {
class InventoryItemData;
}

namespace puzzleAdventure::gamePanel::hiddenObject {

class InventoryForReverseHO : public PagedInventory {
public:
    static constexpr const char* LABEL_SHOW = "hiddenObjSecond_show";
    static constexpr const char* LABEL_HIDE = "hiddenObjSecond_hide";
    /// The slot symbol of this content, in the inventory pictures' package.
    static constexpr const char* SLOT_SYMBOL = "itemsHO";
    /// Bound on the objects one scene may list; the rest are left out with a log line.
    static constexpr size_t MAX_ITEMS = 500;

    InventoryForReverseHO(Content content, const platform::Value& params = {});
    ~InventoryForReverseHO() override;

    void activate(const std::string& label) override;
    bool needHide() const override { return false; }

    /// Appends an object and its record (display text, its one spot), then lays the page out.
    void addItem(const std::string& id, const std::string& displayName, const std::vector<std::string>& removeAfter);
    /// Removes the first entry of `id` (nothing when none) and answers the objects left.
    int removeItem(const std::string& id);
    const std::vector<std::string>& getInventoryHOItems() const { return inventoryHOItems; }
    /// Highlights the slot of `id`, paging back first, then forward.
    void showHint(const std::string& id, bool firstPass = true);
    /// False also disables both page buttons.
    void enableScroll(bool flag) override;

protected:
    int count() const override { return static_cast<int>(inventoryHOItems.size()); }
    void updateItemsList(std::optional<bool> animate = std::nullopt) override;
    void pickUpItem(ItemFromInventory& slot) override;
    /// Puts the carried object back, without a sound.
    void onPressMissed() override;
    void onPrevClicked() override;
    /// Refused while a tutorial bubble is up.
    void onNextClicked() override;
    void onDeactivate() override;

private:
    void onClickItem(platform::Event& event);
    void dropCarried();

    std::vector<std::string> inventoryHOItems;
    std::vector<std::shared_ptr<data::InventoryItemData>> inventoryHOItemsData;
    std::shared_ptr<platform::Timer> forcedDropTimeoutID;
    platform::ListenerHandle forcedDropTick_, rightDown_;
    std::vector<platform::ListenerHandle> slotClicks_;
};

}  // namespace puzzleAdventure::gamePanel::hiddenObject
