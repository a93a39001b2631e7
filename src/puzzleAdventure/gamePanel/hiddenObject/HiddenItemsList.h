#pragma once
// The game panel's content during a find-list scene: twelve captions of the objects still
// to find and one for the scene's final item, over the panel's shared clip. The scene hands
// its set over as numbered groups; the first twelve take captions, and each caption that
// empties takes the next waiting group. The list counts the objects left and takes no taps.
//
//   panel.setPanelContentClass(PanelContentClass::of<HiddenItemsList>());
//   auto* list = dynamic_cast<HiddenItemsList*>(panel.getPanelContent());
//   list->setTexts(names);
//   list->startGroupsCreation();
//   list->addItemToGroup(0, cup);            // every item of every group, in set order
//   list->stopGroupsCreation();
//
// Its art: the clip's labels "hiddenObj_show" and "hiddenObj_hide", and the child "inventory"
// with the texts "itemsLeft", "itemsLeftCount" and "finalItem" and the captions
// "items.items.caption0" to "caption12" (see ItemPlaceholderLogic).

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ItemPlaceholderLogic.h"

namespace platform {
class TextField;
}
namespace puzzleAdventure::tools {
class LabeledMovieLogic;
}

namespace puzzleAdventure::gamePanel::hiddenObject {

class HiddenItemsList : public IGamePanelLogic {
public:
    using Item = ItemPlaceholderLogic::Item;

    static constexpr int BASE_PLACEHOLDERS_COUNT = 12;
    static constexpr int ADDITIONAL_PLACEHOLDERS_COUNT = 1;
    static constexpr int TOTAL_PLACEHOLDERS_COUNT = 13;
    static constexpr const char* PLACEHOLDER_ANIM_END = "placeholder_anim_end";
    static constexpr const char* NEED_START_MOVE_ITEM = "need_start_move_item";
    static constexpr const char* HIDDEN_OBJECT_PANEL_LABEL_CHANGED = "HO_panel_label_changed";
    static constexpr const char* SHOW_LABEL = "hiddenObj_show";
    static constexpr const char* HIDE_LABEL = "hiddenObj_hide";
    /// Content bound on the items one waiting group may hold.
    static constexpr size_t MAX_GROUP_ITEMS = 256;

    HiddenItemsList(Content content, const platform::Value& params = {});
    ~HiddenItemsList() override;

    void activate(const std::string& label) override;
    std::string deactivate() override;
    bool needHide() const override { return false; }

    void setTexts(const ItemPlaceholderLogic::Names& names);
    void startGroupsCreation() { itemsGroupsForPlaceholder.clear(); }
    /// Disables the item until a caption takes its group.
    void addItemToGroup(int groupIndex, const Item& item);
    /// Deals the waiting groups to the twelve captions, or (`additional`) the first to the final one.
    void stopGroupsCreation(bool additional = false);
    /// A count of 0 or more shows it; a negative count switches to the final item's look.
    void setItemsLeftText(int count);
    int getItemsLeftCount() const { return itemsLeftCount; }

    ItemPlaceholderLogic* getPlaceholder(int index) const;
    /// The first caption holding an item of that name; none when it only waits.
    ItemPlaceholderLogic* getPlaceholderByName(const std::string& itemName) const;
    /// The caption that last asked for a star trail.
    ItemPlaceholderLogic* eventPlaceHolder = nullptr;
    size_t waitingGroups() const { return itemsGroupsForPlaceholder.size(); }
    /// The list's show (or hide) segment still plays.
    bool isLabelAnimating() const;

private:
    void onPlaceholderEmpty(int index);
    std::shared_ptr<platform::DisplayObjectContainer> inventoryClip() const;

    std::shared_ptr<tools::LabeledMovieLogic> labels_;
    std::shared_ptr<platform::TextField> counter_;
    int itemsLeftCount = 0;
    std::vector<std::shared_ptr<ItemPlaceholderLogic>> placeholders;
    std::shared_ptr<ItemPlaceholderLogic::Names> hItemNames;
    std::map<int, std::vector<Item>> itemsGroupsForPlaceholder;
    platform::ListenerHandle labelEnd_;
    std::vector<platform::ListenerHandle> placeholderListeners_;
};

}  // namespace puzzleAdventure::gamePanel::hiddenObject
