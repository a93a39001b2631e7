#pragma once
// The game panel as scene items drive it: its layer (where taken items fly above the
// scene), its buttons, its texts, the inventory bar and the brain-device button. The panel
// implements it; items reach it through the world, and without a panel it is none.

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::items {

class ItemPanel {
public:
    virtual ~ItemPanel() = default;

    /// The panel's layer, above the locations' layer; its parent is the layout space.
    virtual std::shared_ptr<platform::DisplayObjectContainer> panelLayer() const = 0;
    virtual std::string getString(const std::string& section, const std::string& key) const = 0;

    // --- buttons ---
    virtual void setMapButtonEnabled(bool enable) = 0;
    virtual void setMapButtonVisible(bool visible) = 0;
    virtual void enableBook(bool enable) = 0;
    /// The panel's buttons (not the menu) take input or not.
    virtual void setControlsEnabled(bool enable) = 0;
    /// Hook: an item reached the panel.
    virtual void showOnItemFound() = 0;
    virtual const std::shared_ptr<platform::MovieClip>& getHintBtn() const = 0;
    /// The hint button's centre in the layout space.
    virtual platform::Point getHintCenterCoordinates() const = 0;
    /// A stage point in the layout space.
    virtual platform::Point layoutPointOf(platform::Point stagePoint) const = 0;
    /// Whether a layout point hits a visible part of the panel.
    virtual bool hitTestVisibleElements(double x, double y) const = 0;

    // --- the inventory bar (while the panel shows it) ---
    /// The inventory's picture of the item, on its cursor frame; none without the art.
    virtual std::shared_ptr<platform::DisplayObjectContainer> newInventoryPicture(
        const std::string& itemName) const = 0;
    /// The stage point of the slot the next item takes; none while the bar does not show.
    virtual std::optional<platform::Point> nextSlotOnStage() const = 0;
    /// Puts the bar's item of that name on the cursor; false when the bar does not hold it.
    virtual bool carryFromInventory(const std::string& name) = 0;

    // --- the brain-device button (when the panel has one) ---
    virtual bool hasPowerButton() const = 0;
    /// Whether the profile owns the power.
    virtual bool isPower(const std::string& name) const = 0;
    virtual void addPower(const std::string& name) = 0;
    virtual void addAllPowers() = 0;
    virtual void playPowerAnim(const std::string& name) = 0;
    virtual void stopPowerAnim(const std::string& name) = 0;
};

}  // namespace puzzleAdventure::items
