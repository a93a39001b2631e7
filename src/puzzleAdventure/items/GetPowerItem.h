#pragma once
// The brain device: found by a tap (or by another item's `addedItemName`), it flies into the
// game panel to the device's place, growing as it goes, then gives the profile its own name
// and "power1" to "power5" as powers, shows the brain-device button and the map button and
// voices the message named after it from the section "power". It gives no inventory item.
//
//   <item name="brain" class="puzzleAdventure.items.GetPowerItem" showHint="false"/>

#include <array>

#include "puzzleAdventure/items/FindableItem.h"

namespace puzzleAdventure::items {

class GetPowerItem : public FindableItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.GetPowerItem";
    static constexpr const char* GO_TO_NEXUS = "goToNexus";
    static constexpr const char* MESSAGES_SECTION = "power";
    /// The tutorial's manual event for a found device.
    static constexpr const char* SHOW_MAP_EVENT = "showMap";
    /// The device's place, in the game panel's coordinates.
    static constexpr double NEXUS_X = 1161;
    static constexpr double NEXUS_Y = 473;
    static constexpr int NEXUS_STEPS = 20;
    static constexpr std::array<double, NEXUS_STEPS> NEXUS_SCALES = {1,   1,   1.1, 1.1, 1.2, 1.2, 1.3, 1.3, 1.4, 1.4,
                                                                     1.5, 1.5, 1.6, 1.6, 1.7, 1.7, 1.8, 1.8, 1.8, 1.8};

    void onMouseAction() override;
    /// Something to take as it is; a hint leaves it alone while it flies.
    bool offersWork(WorkStep step, const data::InventoryData*) const override { return step == WorkStep::take; }
    bool isHintTarget(WorkStep step, const data::InventoryData* held) override {
        return offersWork(step, held) && !isAnimationPlayed();
    }

protected:
    void parseParams(pugi::xml_node xml) override;
    void setObjectToInventoryMove(const std::shared_ptr<platform::DisplayObjectContainer>& clip) override;
    void onItemFind() override;
};

}  // namespace puzzleAdventure::items
