#pragma once
// One entry of a hidden-object list made of several scene items: a puzzle where a part
// (`DragableItem`) goes onto its target (a stated hidden-object item). To the scene and
// the list it is one object: hit where a component is hit, passing taps on to them,
// "complex_item_puzzle_solved" once its stated components have taken their parts,
// "foundAnimStart" when its last component starts its find animation (the scene's record
// is then saved with all of them found, so leaving mid-animation keeps the puzzle done),
// and found when every component is. The components are not in the location's tables;
// their clips lie inside the complex item's clip, and their records are keyed by their
// full clip paths.
//
//   <item name="PUZZLE=LAMP" class="puzzleAdventure.items.ComplexItem" puzzle="true">
//     <item name="lamp_2" class="puzzleAdventure.items.StatedHOItem" removeOnFinish="this">...</item>
//     <item name="lamp_1" class="puzzleAdventure.items.DragableItem">...</item>
//   </item>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/HiddenObjItem.h"

namespace puzzleAdventure::items {

class ComplexItem : public HiddenObjItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.ComplexItem";
    static constexpr const char* PUZZLE_SOLVED = "complex_item_puzzle_solved";
    /// Content bound on the components of one entry.
    static constexpr size_t MAX_COMPONENTS = 32;

    void load(ItemHost& location) override;
    void setRoom(const std::shared_ptr<platform::DisplayObjectContainer>& room) override;
    bool checkHitTest(platform::Point globalPoint) override;
    bool isCorrectMouseItem(bool click = false) override;
    bool onMouseUpEvent(platform::Event* event = nullptr) override;
    void setEnabled(bool enabled, bool updateLabel = true) override;
    void onLocationWasClosed() override;
    void destroy() override;

    const std::vector<std::shared_ptr<ItemBase>>& getItemsArr() const { return itemsArr; }
    /// At least one component is found.
    bool isFoundItem() const;
    /// Every stated component has no activator left and stands at its second-to-last state or later.
    bool isPuzzleSolved() const;
    /// The centre of the component to tap next: the part to pick up, or with `onPlace` the place
    /// it goes. The middle of the whole entry often lies between its components, where a tap
    /// finds nothing. None when no unfound component is drawn.
    std::optional<platform::Point> componentHintPoint(bool onPlace);

protected:
    void parseParams(pugi::xml_node xml) override;

private:
    void onComponentLabelChanged();
    void onComponentAnimStart(ItemBase* component);
    void onComponentFound(ItemBase* component);

    std::vector<std::shared_ptr<ItemBase>> itemsArr;
    std::map<const ItemBase*, platform::ListenerHandle> foundListeners_, animListeners_, labelListeners_;
    std::optional<platform::Point> lastHitPoint_;
};

}  // namespace puzzleAdventure::items
