#pragma once
// The ordinary thing to take: a tap sends it to the inventory, through the item
// dialog and the flight to its slot, or (with `needDrag`) straight onto the cursor.
// `MGInventoryItem` is the variant without a picture: never tapped, it is taken only
// when a minigame asks, found at once.
//
//   <item name="lamp" movName="deskLamp" class="puzzleAdventure.items.MovedToInventoryItem">
//     <addedItemName>lamp</addedItemName>      <!-- default: the item's own name -->
//     <needDrag>true</needDrag>
//   </item>

#include "puzzleAdventure/items/HiddenObjItem.h"

namespace puzzleAdventure::items {

class MovedToInventoryItem : public HiddenObjItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.MovedToInventoryItem";
    static constexpr const char* PICKED_UP_SOUND = "item_picked_up";

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onMouseAction() override;
    bool getNeedDrag() const { return needDrag; }
    /// Something to take as it is; a hint leaves it alone while it flies.
    bool offersWork(WorkStep step, const data::InventoryData*) const override { return step == WorkStep::take; }
    bool isHintTarget(WorkStep step, const data::InventoryData* held) override {
        return offersWork(step, held) && !isAnimationPlayed();
    }

protected:
    void parseParams(pugi::xml_node xml) override;
    /// The found bookkeeping, then the on-found actions.
    void onItemFind() override;

    bool needDrag = false;
};

class MGInventoryItem : public MovedToInventoryItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.MGInventoryItem";

    /// Binds nothing: the item keeps no clip.
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    bool checkHitTest(platform::Point) override { return false; }
};

}  // namespace puzzleAdventure::items
