#pragma once
// Carrying one item on the cursor: its clip leaves its place for the drawn cursor
// and follows the pointer until a drop puts it back where it was (at its old index,
// or last when its parent has lost children meanwhile), notes what it was dropped
// on, restores the game's cursor and announces the drop.
//
//   ItemDrag::getInstance().start(item);        // "itemDrag"
//   ItemDrag::getInstance().stop(target);       // "itemDropped"; getDropParams() = {target, point}

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::items {

class ItemBase;

class ItemDrag : public sdk::core::BaseObject {
public:
    static constexpr const char* ITEM_DRAG = "itemDrag";
    static constexpr const char* ITEM_DROP = "itemDropped";
    /// A press this close to where a draggable item's clip started puts it back.
    static constexpr double PUT_BACK_DISTANCE = 30;

    struct DropParams {
        std::shared_ptr<platform::Object> target;  // what it was used on; none for a plain drop
        std::string targetName;                    // a target given by name
        platform::Point point;
    };

    static ItemDrag& getInstance();

    /// Begins carrying `item` (dropping what was carried first). `forcedDrop`: a later press
    /// near its start, or a right-button press, puts it back (draggable scene items).
    void start(const std::shared_ptr<ItemBase>& item, bool forcedDrop = false);
    /// Ends the drag; nothing happens while nothing is carried. While the top location's miss
    /// penalty runs (see setPenaltyShownQuery), the pointer stays hidden.
    void stop(const std::shared_ptr<platform::Object>& target = nullptr, const std::string& targetName = "");

    /// The carried item, or none. One whose clip has gone (its scene closed) counts as dropped.
    ItemBase* getMouseItem();
    const std::shared_ptr<platform::DisplayObjectContainer>& getMouseItemContent() const { return mouseItemContent; }
    int getCursorID() const { return mouseItem ? cursorId : -1; }
    const DropParams& getDropParams() const { return dropParams; }

    /// Makes the item base and the cursor controller ask this drag for the carried item, and
    /// the inventory record tell it of a carried item a combination used up.
    static void install();
    /// Whether the top location's miss penalty shows; the location engine answers it. Without
    /// an answer none shows.
    static void setPenaltyShownQuery(std::function<bool()> query);

private:
    void armForcedDrop();
    void onPressAnywhere(bool rightButton);

    std::shared_ptr<ItemBase> mouseItem;
    std::shared_ptr<platform::DisplayObjectContainer> mouseItemContent;
    double saveX = 0, saveY = 0;
    std::weak_ptr<platform::DisplayObjectContainer> saveParent;
    int saveIndex = 0;
    int prevNumChildren = 0;
    int cursorId = -1;
    DropParams dropParams;
    bool forcedDrop_ = false;
    platform::ListenerHandle pressListener_;
    platform::ListenerHandle rightPressListener_;
};

}  // namespace puzzleAdventure::items
