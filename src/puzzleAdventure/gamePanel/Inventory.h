#pragma once
// The inventory bar: the game panel's content in every ordinary scene. It shows the
// profile's held items ten at a time, pages by ten, takes an item onto the cursor
// when its slot is pressed, combines the carried item with the item it is let go
// over, jumps to the newest item, and highlights an item for the hint. The list and
// its rules are the profile's inventory model; the bar only shows a window on them.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"

namespace platform {
class MouseEvent;
}
namespace puzzleAdventure::data {
class InventoryData;
}
namespace sdk::ui::controls {
class ButtonBase;
}

namespace puzzleAdventure::gamePanel {

class ItemFromInventory;
class LabeledMovieLogic;

class Inventory : public IGamePanelLogic {
public:
    static constexpr int ITEMS_COUNT = 10;
    static constexpr const char* SHOW_LABEL = "show";
    static constexpr double HINT_FADE_TIME = 300;

    Inventory(Content content, const platform::Value& params = {});
    ~Inventory() override;

    /// Ignores the label: the first page, laid out from the model.
    void activate(const std::string& label) override;
    std::string deactivate() override;
    bool needHide() const override { return true; }
    /// Offers the tutorial each shown item ("inventoryCheck") until one shows a bubble.
    void checkInventory() override;

    /// True recomputes the page buttons.
    void enableScroll(bool enable);
    /// Plays the content clip's "show" segment.
    void show();
    /// Where the next arriving item will show, in the "inventory" clip's coordinates.
    platform::Point getItemPositionInToolbar() const;
    /// Takes the slot of the current page that shows `name` as if pressed; false when none does.
    bool pickUpByName(const std::string& name);
    /// Highlights the first held item of `names` (joined by ","), paging as needed.
    void showHint(const std::string& names, bool firstPass = true);
    void hideHint();

    int getFirstItemIndex() const { return firstItemIndex; }
    ItemFromInventory* slot(int i) const;
    sdk::ui::controls::ButtonBase* getPrevButton() const { return btnPrev.get(); }
    sdk::ui::controls::ButtonBase* getNextButton() const { return btnNext.get(); }
    const std::shared_ptr<platform::MovieClip>& getHintClip() const { return hint; }
    /// The placeholders' places, read from the first bar of the run.
    static const std::vector<platform::Point>& slotPositions();

private:
    void updateItemsList(std::optional<bool> animate = std::nullopt);
    void updateButtonsAvailability();
    void scrollList(int step, std::optional<bool> animate = std::nullopt, bool sound = false);
    void onMouseClick(platform::MouseEvent& event);
    void pickUpItem(ItemFromInventory& slot);
    void updateOpenState();
    void listenForPresses(bool presses);
    int count() const;
    std::shared_ptr<platform::DisplayObjectContainer> inventoryClip() const;

    data::InventoryData* inventoryData = nullptr;
    std::vector<std::shared_ptr<ItemFromInventory>> inventoryItems;
    std::shared_ptr<sdk::ui::controls::ButtonBase> btnPrev, btnNext;
    int firstItemIndex = 0;
    std::shared_ptr<platform::MovieClip> hint;
    bool isDraggingItem = false;
    bool activated_ = false;
    std::shared_ptr<LabeledMovieLogic> labeledLogic;
    platform::ListenerHandle press_, release_, toolbarCount_, itemsChanged_, prev_, next_, drag_, drop_;
};

}  // namespace puzzleAdventure::gamePanel
