#pragma once
// One slot of the inventory bar: an item in its own right, so the item drag can
// carry it and the scene items can ask it by name and by its inventory record
// what to do after use. It shows the held item's picture (or its name as text),
// the arrival animation, a name tooltip and the item's picture while carried.

#include <memory>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "sdk/ui/WindowBase.h"

namespace platform {
class MouseEvent;
class TextField;
}  // namespace platform
namespace puzzleAdventure::data {
class InventoryItemData;
}
namespace sdk::utils::timers {
class TimerPauseable;
}

namespace puzzleAdventure::gamePanel {

class PanelRooms;

/// The slot's name tooltip, on the slot clip's "itemDescription" child.
class ItemDescription : public sdk::ui::WindowBase {
public:
    ItemDescription(Content content, const platform::Value& params = {});
    void setName(const std::string& text);
    const std::string& name() const { return sName; }
    void setShow(bool show);

private:
    std::shared_ptr<platform::TextField> txtName;
    std::string sName;
};

class ItemFromInventory : public items::ItemBase {
public:
    static constexpr const char* LIBRARY = "inventoryItems";
    static constexpr const char* SYMBOL = "items";
    static constexpr const char* CHAPTER_PREFIX = "bw_";
    static constexpr const char* LABEL_EMPTY = "empty";
    static constexpr const char* DRAG_PREFIX = "mouse_";
    /// The slot picture's name tooltip.
    static constexpr const char* DESCRIPTION = "itemDescription";
    static constexpr const char* DRAG2_PREFIX = "mouse2_";
    static constexpr double DELAY_ITEM_SHOW = 500;
    static constexpr double TOUCH_DESCRIPTION_TIME = 2000;
    static constexpr double TOUCH_DESCRIPTION_RAISE = 50;
    static constexpr const char* ON_SPECIAL_ITEMS_CLICK = "onSpecialItemClick";
    static constexpr int MODE_UNSET = -1;
    static constexpr int MODE_NORMAL = 0;
    static constexpr int MODE_MOUSE = 1;

    ItemFromInventory();
    ~ItemFromInventory() override;

    /// A new instance of the slot picture (the chapter's while it is played); none when the
    /// package lacks it.
    static std::shared_ptr<platform::DisplayObjectContainer> newPicture(const std::string& symbol = SYMBOL);
    /// The slot symbol `setContent` makes the picture from ("items" by default).
    void setPictureSymbol(const std::string& symbol) { pictureSymbol_ = symbol; }

    /// Replaces the placeholder clip by a new slot picture at its place, name and depth.
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> placeholder) override;
    /// Shows the slot for its name; `isNew` plays the arrival animation.
    void update(bool isNew = false);
    /// Whether a press at the event's stage point takes this slot.
    bool onClick(const platform::MouseEvent& event);
    /// The record tied to the slot, else the current profile's record of its name.
    data::InventoryItemData* getOriginalItem() const;
    void setOriginalItem(std::shared_ptr<data::InventoryItemData> record) { originalItem = std::move(record); }
    /// Where the profile's record is found; its bar hands its own.
    void setRooms(std::shared_ptr<PanelRooms> rooms) { rooms_ = std::move(rooms); }
    std::string displayName() const;
    /// True exactly when the rules drop the item on its use on `other`.
    bool mustBeDroppedAfterInteract(const items::ItemBase& other) const override;
    /// The item drag puts the slot on the cursor (true) and takes it off (false).
    void setMouseMode(bool on) override;
    int getMode() const { return modeType; }
    /// The second carried picture ("mouse2_" + name).
    void changeContent();
    void setUseHandCursor(bool on) { _useHandCursor = on; }
    void setDescriptionMode(bool show);
    void onShowItemDescription();
    void onHideItemDescription();
    ItemDescription* getItemDescription() const { return oItemDescription.get(); }
    bool isSaveNecessary() const override { return false; }
    void destroy() override;

private:
    bool hasLabel(const std::string& label) const;
    bool hasPicture() const { return !name.empty() && hasLabel(name); }
    void startDescriptionTimer(double delay, bool show);
    void removeDescriptionTimer();
    void onRollOver();
    void onRollOut();

    std::shared_ptr<ItemDescription> oItemDescription;
    std::shared_ptr<sdk::utils::timers::TimerPauseable> oDelayItemShowTimer;
    platform::ListenerHandle delayTimer_, rollOver_, rollOut_;
    int modeType = MODE_UNSET;
    std::shared_ptr<data::InventoryItemData> originalItem;
    std::shared_ptr<PanelRooms> rooms_;
    bool _useHandCursor = false;
    std::string pictureSymbol_ = SYMBOL;
};

}  // namespace puzzleAdventure::gamePanel
