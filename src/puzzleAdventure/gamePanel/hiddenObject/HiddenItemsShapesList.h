#pragma once
// The game panel's content during a silhouette scene: ten slots showing the silhouettes of the
// objects still to find, and the count of those left. The scene hands over its objects in
// order; list position i stands in slot i below ten, the rest wait. Only a slotted object can
// be found: its silhouette fades for two seconds, then leaves the list, the silhouettes behind
// it move up a slot and the first waiting one takes the last. The list takes no taps.
//
//   panel.setPanelContentClass(PanelContentClass::of<HiddenItemsShapesList>());
//   auto* list = dynamic_cast<HiddenItemsShapesList*>(panel.getPanelContent());
//   list->addItemsShape(cup, "cup");     // each object, in list order
//   list->update();                      // fills the slots
//
// Reports "itemClicked" at a tap, "item_found" when a silhouette has left the list and
// "all_items_found" when the list became empty. Its art: the panel clip's label
// "hiddenObjShapes_show" and the child "inventory" with "slot_0" to "slot_9", the texts
// "counter" (or "itemsLeftCount") and "caption" (or "itemsLeft") and an optional "bkg"; the
// silhouettes are the frames of the symbol "allHOShapes" ("bw_allHOShapes" in the Brimwald
// chapter) of the package "shapesForHO", labelled by shape id.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"

namespace platform {
class TextField;
}
namespace puzzleAdventure::items {
class ItemBase;
}
namespace puzzleAdventure::tools {
class LabeledMovieLogic;
}

namespace puzzleAdventure::gamePanel::hiddenObject {

class ShapeItem;
class ShapePlaceholder;

class HiddenItemsShapesList : public IGamePanelLogic {
public:
    using Item = std::shared_ptr<items::ItemBase>;

    static constexpr const char* EVENT_ITEM_FOUND = "item_found";
    static constexpr const char* EVENT_ALL_ITEMS_FOUND = "all_items_found";
    static constexpr const char* ITEM_CLICKED = "itemClicked";
    static constexpr int SLOTS_COUNT = 10;
    static constexpr const char* PANEL_LABEL_SHOW = "hiddenObjShapes_show";
    static constexpr const char* INVENTORY_MOV_NAME = "inventory";
    static constexpr const char* SLOT_PREFIX = "slot_";
    static constexpr const char* ALL_SHAPES_LIBRARY_NAME_MAIN = "allHOShapes";
    static constexpr const char* ALL_SHAPES_LIBRARY_NAME_BW = "bw_allHOShapes";
    static constexpr const char* SHAPES_PACKAGE = "shapesForHO";
    static constexpr const char* TEXT_FIELD_COUNTER_NAME = "counter";
    static constexpr const char* TEXT_FIELD_CAPTION_NAME = "caption";
    /// The name of a silhouette clip inside its slot.
    static constexpr const char* SHAPE_CLIP_NAME = "shape";
    /// Content bound on the silhouettes one list may hold.
    static constexpr size_t MAX_SHAPES = 1000;

    HiddenItemsShapesList(Content content, const platform::Value& params = {});
    ~HiddenItemsShapesList() override;

    /// With a label, the panel clip plays from it to its end first; the set-up follows.
    void activate(const std::string& label) override;
    /// Empties the slots and the list (each removal reported) and answers "".
    std::string deactivate() override;
    bool needHide() const override { return false; }

    virtual void goPanelLabel();
    /// Appends the object's silhouette; false (with a log line) when the library has no such
    /// shape, or the list is full.
    bool addItemsShape(const Item& item, const std::string& shapeId);
    /// Refills the slots from `first` on.
    void update(int first = 0);
    /// Removes the silhouette at a list position; false when the list became empty.
    bool removeItem(int position);
    void setItemsLeftText(int count);

    bool isSetUp() const { return setUp_; }
    size_t shapesCount() const { return shapeItems.size(); }
    const std::vector<std::shared_ptr<ShapeItem>>& getShapeItems() const { return shapeItems; }
    ShapePlaceholder* getPlaceholder(int index) const;
    const std::shared_ptr<platform::TextField>& getCounter() const { return itemsLeftCounter; }

protected:
    std::shared_ptr<platform::DisplayObjectContainer> inventoryClip() const;
    std::shared_ptr<tools::LabeledMovieLogic> labeledLogic;

private:
    void setUp();
    void onPlaceholderEmpty(int index);
    void onShapeRemoved(ShapeItem* shape);
    int positionOf(const ShapeItem* shape) const;

    std::vector<std::shared_ptr<ShapePlaceholder>> placeholders;
    std::vector<std::shared_ptr<ShapeItem>> shapeItems;
    std::vector<platform::ListenerHandle> placeholderListeners_;
    std::vector<platform::ListenerHandle> shapeListeners_;
    std::shared_ptr<platform::TextField> itemsLeftCounter;
    bool setUp_ = false;
};

}  // namespace puzzleAdventure::gamePanel::hiddenObject
