#pragma once
// A scrollable list of row windows stacked from top to bottom in the
// scrollable content. The rows are radio buttons kept in a radio group, so that
// one row can be selected. Rows are built from a symbol (or display object)
// with the list's row class; the list destroys them.
//
//   auto list = screen.CreateChildWindow<ListWindowBase>(Value(clip), record({{"itemData", record({{"shiftY", 4}})}}));
//   list->AddItem("mcListItem", record({{"itemValue", "Anna"}}));
//   screen.AddWindowEventListener(*list, ListWindowEvent::LIST_ITEM_SELECTED, Handler::of(this, &Screen::onPick));

#include <memory>
#include <vector>

#include "sdk/ui/controls/RadioGroupBase.h"
#include "sdk/ui/controls/WindowClass.h"
#include "sdk/ui/controls/WindowScrollableBase.h"

namespace sdk::ui::controls {

class ListWindowBase : public WindowScrollableBase {
public:
    /// params.itemData: shiftX, shiftY, logicClass (a WindowClass of radio-button rows; ListItemBase
    /// by default), additionalParams.
    ListWindowBase(Content content, const platform::Value& params = {});

    /// Removes every row (with its clip), then the scrollable window's teardown.
    void Destroy() override;
    using WindowBase::Destroy;

    void AttachScroll(const std::shared_ptr<ScrollBase>& scroll, const std::string& direction = {}) override;
    /// Builds a row and stacks it at `index` (−1, negative or past the end: appended). A row class
    /// that does not make a radio button is logged and gives none.
    virtual std::shared_ptr<RadioButtonBase> AddItem(const platform::Value& display, const platform::Value& params = {},
                                                     int index = -1);
    /// Removes `count` rows (−1: all) from `startFrom` (a row index or a row window) and restacks the rest.
    virtual void RemoveItems(const platform::Value& startFrom = 0, int count = -1, bool removeContent = true);
    virtual std::shared_ptr<RadioButtonBase> GetItem(int index) const;
    virtual int GetItemIndex(const WindowBase* item) const;
    /// Out of range becomes −1; turns that row on and the others off; sends nothing.
    virtual void setCurrentItemIndex(int index);
    virtual int currentItemIndex() const { return itemsGroup ? itemsGroup->current() : -1; }
    virtual std::shared_ptr<RadioButtonBase> currentItem() const { return GetItem(currentItemIndex()); }
    virtual int length() const { return itemsGroup ? itemsGroup->length() : 0; }
    /// Moves the vertical bar, and the content with it, the least that shows the whole row at
    /// `index` in the viewport; sends nothing. No row, no bar or nothing to scroll: nothing moves.
    void ShowItem(int index);

protected:
    /// The vertical bar's step becomes 1 / rows first.
    bool checkScrollingSuitable(const std::string& direction) override;
    virtual void onRadioButtonChecked(platform::Event& event);
    void removeRange(int start, int count, bool removeContent);

    double shiftX = 0, shiftY = 0;
    std::unique_ptr<RadioGroupBase> itemsGroup;
    std::shared_ptr<WindowClass> itemLogicClass;
    platform::Value itemAdditionalParams;
};

}  // namespace sdk::ui::controls
