#pragma once
// One of the ten slots of the silhouette list: it shows the silhouette it holds inside its
// slot clip and makes that silhouette's object findable. When the object is tapped it says
// so ("placeholder_item_clicked") and sends the star trail from the object to the slot; when
// the silhouette has faded it says the slot is empty ("placeholder_empty").
//
//   slot->setContent(slotClip);   // "slot_3" of the panel's "inventory"
//   slot->setItem(shape);         // enables its object
//   slot->reset();                // disables it again, unless the game is being ended

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
class PanelRooms;
}  // namespace puzzleAdventure::gamePanel

namespace puzzleAdventure::gamePanel::hiddenObject {

class ShapeItem;

class ShapePlaceholder : public sdk::core::BaseObject {
public:
    static constexpr const char* EVENT_PLACEHOLDER_EMPTY = "placeholder_empty";
    static constexpr const char* EVENT_PLACEHOLDER_ITEM_CLICKED = "placeholder_item_clicked";

    ~ShapePlaceholder() override;

    /// The panel its star trail runs on and the rooms it finds the location layer in; none
    /// without a panel.
    void setPanel(GamePanelLogic* panel, PanelRooms* rooms) { panel_ = panel, rooms_ = rooms; }
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> slot);
    /// Holds the silhouette (after a reset): its object enabled, its clip in the slot.
    void setItem(const std::shared_ptr<ShapeItem>& shape);
    void reset();
    /// Resets, then forgets the slot clip.
    void deactivate();

    const std::shared_ptr<ShapeItem>& getItem() const { return shape_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& getContent() const { return slot_; }
    /// Where the star trail ends, on the stage: the slot's top-left corner for a slot drawn
    /// round its origin (the trail's path moves it 142 to the right).
    platform::Point getTrailEnd() const;

private:
    void onItemClicked();
    void onShapeRemoved();
    void startTrail(const std::shared_ptr<ShapeItem>& shape);

    std::shared_ptr<platform::DisplayObjectContainer> slot_;
    std::shared_ptr<ShapeItem> shape_;
    platform::ListenerHandle removed_, clicked_;
    GamePanelLogic* panel_ = nullptr;
    PanelRooms* rooms_ = nullptr;
};

}  // namespace puzzleAdventure::gamePanel::hiddenObject
