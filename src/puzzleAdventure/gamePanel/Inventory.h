#pragma once
// The inventory bar: the game panel's content in every ordinary scene. It shows the
// profile's held items ten at a time, pages by ten, takes an item onto the cursor
// when its slot is pressed, combines the carried item with the item it is let go
// over, jumps to the newest item, and highlights an item for the hint. The list and
// its rules are the profile's inventory model; the bar only shows a window on them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/PagedInventory.h"

namespace puzzleAdventure::data {
class InventoryData;
}

namespace puzzleAdventure::gamePanel {

class Inventory : public PagedInventory {
public:
    static constexpr const char* SHOW_LABEL = "show";

    Inventory(Content content, const platform::Value& params = {});
    ~Inventory() override;

    /// Ignores the label: the first page, laid out from the model.
    void activate(const std::string& label) override;
    bool needHide() const override { return true; }

    /// Plays the content clip's "show" segment.
    void show();
    /// Where the next arriving item will show, in the "inventory" clip's coordinates.
    platform::Point getItemPositionInToolbar() const;
    /// Highlights the first held item of `names` (joined by ","), paging as needed.
    void showHint(const std::string& names, bool firstPass = true);
    /// The placeholders' places, read from the first bar of the run.
    static const std::vector<platform::Point>& slotPositions();

protected:
    int count() const override;
    void updateItemsList(std::optional<bool> animate = std::nullopt) override;
    void pickUpItem(ItemFromInventory& slot) override;
    void onPressMissed() override;
    void onPrevClicked() override;
    void onNextClicked() override;
    void onDeactivate() override;
    void onHintShown() override;
    void onHintHiding() override;

private:
    void updateOpenState();

    data::InventoryData* inventoryData = nullptr;
    platform::ListenerHandle toolbarCount_, itemsChanged_;
};

}  // namespace puzzleAdventure::gamePanel
