#pragma once
// The hook of the door close-up. When the close-up takes the hook itself as it closes,
// it sets `isTakeItem` first: the hook then finishes without the item dialog, the
// flight and the inventory item, but still runs its on-found actions.

#include "puzzleAdventure/items/StatedItem.h"

namespace puzzleAdventure::items::unique {

class DoorHook : public StatedItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.unique.DoorHook";

    bool getIsTakeItem() const { return isTakeItem; }
    /// Stays set once set.
    void setIsTakeItem(bool flag) { isTakeItem = isTakeItem || flag; }
    /// Nothing while `isTakeItem` is set; otherwise the flight to the inventory.
    void animToToolbar() override;

protected:
    void onItemFind() override;

private:
    bool isTakeItem = false;
};

}  // namespace puzzleAdventure::items::unique
