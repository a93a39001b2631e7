#pragma once
// What the game panel's two inventories share: ten slots over the art's placeholders, paging by
// ten with two buttons, answering presses while nothing is carried and releases while something
// is, taking a slot onto the cursor, a tutorial bubble's say on a slot, and the hint highlight
// that pages back first, then forward, until it finds its slot. Each inventory says where its
// list comes from, how it lays a page out and what a pick-up does.
//
//   class MyInventory : public PagedInventory {
//       int count() const override;
//       void updateItemsList(std::optional<bool> animate) override;
//       void pickUpItem(ItemFromInventory& slot) override;
//   };

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"

namespace platform {
class MouseEvent;
}
namespace sdk::ui::controls {
class ButtonBase;
}

namespace puzzleAdventure::tools {
class LabeledMovieLogic;
}

namespace puzzleAdventure::gamePanel {

class ItemFromInventory;

class PagedInventory : public IGamePanelLogic {
public:
    static constexpr const char* INVENTORY_MOV_NAME = "inventory";
    static constexpr const char* ITEM_PREFIX = "item_";
    static constexpr const char* BTN_PREV_NAME = "btnPrev";
    static constexpr const char* BTN_NEXT_NAME = "btnNext";
    static constexpr int ITEMS_COUNT = 10;
    static constexpr double HINT_FADE_TIME = 300;

    PagedInventory(Content content, const platform::Value& params = {});
    ~PagedInventory() override;

    std::string deactivate() override;
    /// Offers the tutorial each shown item ("inventoryCheck") until one shows a bubble.
    void checkInventory() override;

    /// True recomputes the page buttons.
    virtual void enableScroll(bool enable);
    /// Takes the slot of the current page that shows `name` as if pressed; false when none does.
    bool pickUpByName(const std::string& name);
    void hideHint();

    int getFirstItemIndex() const { return firstItemIndex; }
    ItemFromInventory* slot(int i) const;
    sdk::ui::controls::ButtonBase* getPrevButton() const { return btnPrev.get(); }
    sdk::ui::controls::ButtonBase* getNextButton() const { return btnNext.get(); }
    const std::shared_ptr<platform::MovieClip>& getHintClip() const { return hint; }

protected:
    /// How many entries the list holds.
    virtual int count() const = 0;
    /// Gives the page's slots their entries; `animate` plays the newest entry's arrival.
    virtual void updateItemsList(std::optional<bool> animate = std::nullopt) = 0;
    /// A slot pressed (or named), the tutorial having let it through.
    virtual void pickUpItem(ItemFromInventory& slot) = 0;
    /// A press or release that hit no slot.
    virtual void onPressMissed() = 0;
    /// The page buttons' actions; the hint highlight pages with them too.
    virtual void onPrevClicked() = 0;
    virtual void onNextClicked() = 0;
    /// Releases what the inventory holds beyond the shared parts, as it is deactivated.
    virtual void onDeactivate() {}
    /// The highlight is about to fade in, or out.
    virtual void onHintShown() {}
    virtual void onHintHiding() {}

    /// The content clip's child "inventory", or none.
    std::shared_ptr<platform::DisplayObjectContainer> inventoryClip() const;
    /// Mouse off the "inventory" clip and its caption, which shows the panel's string `captionKey`.
    void setUpCaption(platform::DisplayObjectContainer& inventory, const char* captionKey);
    /// Takes the "hint" clip: mouse off, transparent, stopped.
    void takeHintClip(platform::DisplayObjectContainer& inventory);
    /// Ten empty slots over the placeholders; `prepare` sets each up before its first update.
    void buildSlots(platform::DisplayObjectContainer& inventory,
                    const std::function<void(ItemFromInventory&)>& prepare = {});
    /// The two page buttons, heard.
    void makeButtons(platform::DisplayObjectContainer& inventory);
    void updateButtonsAvailability();
    /// Moves the page start by `step` within the list, lays out, and ends the top location's hint.
    void scrollList(int step, std::optional<bool> animate = std::nullopt);
    void listenForPresses(bool presses);
    /// The tutorial's say on a slot press: a bubble that any press ends takes it, another lets only
    /// its targets through (and closes); true lets the pick-up go on.
    bool tutorialLetsThrough(const std::string& name);
    /// Lights the first slot whose name is in `wanted`, paging back first, then forward.
    void showHintOf(const std::vector<std::string>& wanted, bool firstPass);

    std::vector<std::shared_ptr<ItemFromInventory>> inventoryItems;
    std::shared_ptr<sdk::ui::controls::ButtonBase> btnPrev, btnNext;
    int firstItemIndex = 0;
    std::shared_ptr<platform::MovieClip> hint;
    std::shared_ptr<tools::LabeledMovieLogic> labeledLogic;
    bool isDraggingItem = false;
    bool activated_ = false;

private:
    void onMouseClick(const platform::MouseEvent& event);

    platform::ListenerHandle press_, release_, prev_, next_, drag_, drop_;
};

}  // namespace puzzleAdventure::gamePanel
