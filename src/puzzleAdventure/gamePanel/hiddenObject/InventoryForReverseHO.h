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
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"

namespace platform {
class MouseEvent;
class Timer;
}  // namespace platform
namespace puzzleAdventure::data {
class InventoryItemData;
}
namespace sdk::ui::controls {
class ButtonBase;
}

namespace puzzleAdventure::gamePanel {

class ItemFromInventory;
class LabeledMovieLogic;

namespace hiddenObject {

class InventoryForReverseHO : public IGamePanelLogic {
public:
    static constexpr const char* LABEL_SHOW = "hiddenObjSecond_show";
    static constexpr const char* LABEL_HIDE = "hiddenObjSecond_hide";
    static constexpr const char* INVENTORY_MOV_NAME = "inventory";
    static constexpr const char* ITEM_PREFIX = "item_";
    static constexpr const char* BTN_PREV_NAME = "btnPrev";
    static constexpr const char* BTN_NEXT_NAME = "btnNext";
    /// The slot symbol of this content, in the inventory pictures' package.
    static constexpr const char* SLOT_SYMBOL = "itemsHO";
    static constexpr int ITEMS_COUNT = 10;
    static constexpr double HINT_FADE_TIME = 300;
    /// Bound on the objects one scene may list; the rest are left out with a log line.
    static constexpr size_t MAX_ITEMS = 500;

    InventoryForReverseHO(Content content, const platform::Value& params = {});
    ~InventoryForReverseHO() override;

    void activate(const std::string& label) override;
    std::string deactivate() override;
    bool needHide() const override { return false; }
    void checkInventory() override;

    /// Appends an object and its record (display text, its one spot), then lays the page out.
    void addItem(const std::string& id, const std::string& displayName, const std::vector<std::string>& removeAfter);
    /// Removes the first entry of `id` (nothing when none) and answers the objects left.
    int removeItem(const std::string& id);
    const std::vector<std::string>& getInventoryHOItems() const { return inventoryHOItems; }
    /// The first slot of the page that shows `id` is taken as if pressed; false when none does.
    bool pickUpByName(const std::string& id);
    /// Highlights the slot of `id`, paging back first, then forward.
    void showHint(const std::string& id, bool firstPass = true);
    void hideHint();
    void enableScroll(bool flag);

    int getFirstItemIndex() const { return firstItemIndex; }
    ItemFromInventory* slot(int i) const;
    sdk::ui::controls::ButtonBase* getPrevButton() const { return btnPrev.get(); }
    sdk::ui::controls::ButtonBase* getNextButton() const { return btnNext.get(); }
    const std::shared_ptr<platform::MovieClip>& getHintClip() const { return hint; }

private:
    void updateItemsList();
    void updateButtonsAvailability();
    void scrollList(int delta);
    void onPrev();
    void onNext();
    void onMouseClick(const platform::MouseEvent& event);
    void onClickItem(platform::Event& event);
    /// The tutorial's say on a slot: true lets the pick-up go on.
    bool tutorialLetsThrough(const std::string& id);
    void pickUpItem(ItemFromInventory& slot);
    void listenForPresses(bool presses);
    void dropCarried();
    int count() const { return static_cast<int>(inventoryHOItems.size()); }

    std::vector<std::string> inventoryHOItems;
    std::vector<std::shared_ptr<data::InventoryItemData>> inventoryHOItemsData;
    std::vector<std::shared_ptr<ItemFromInventory>> inventoryItems;
    std::shared_ptr<sdk::ui::controls::ButtonBase> btnPrev, btnNext;
    int firstItemIndex = 0;
    std::shared_ptr<platform::MovieClip> hint;
    std::shared_ptr<LabeledMovieLogic> labeledLogic;
    bool isDraggingItem = false;
    bool activated_ = false;
    std::shared_ptr<platform::Timer> forcedDropTimeoutID;
    platform::ListenerHandle press_, release_, prev_, next_, drag_, drop_, forcedDropTick_, rightDown_;
    std::vector<platform::ListenerHandle> slotClicks_;
};

}  // namespace hiddenObject
}  // namespace puzzleAdventure::gamePanel
