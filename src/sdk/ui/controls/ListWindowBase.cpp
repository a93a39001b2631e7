/*
 * Keeps rows stacked by setting the y of their clips, while a radio group holds their order and
 * the selection. A row's index is its index in that group, so without the group the list counts as
 * empty. Adding and removing rows change clips and group together and then run
 * checkScrollingSuitable, which fits the bar's step to the new count. A row checked in the group
 * is announced as a list event with the current index.
 */
#include "sdk/ui/controls/ListWindowBase.h"

#include <algorithm>

#include "sdk/events/ListWindowEvent.h"
#include "sdk/ui/controls/ListItemBase.h"
#include "sdk/ui/controls/RadioGroupEvent.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;
using platform::Value;
using utils::CommonUtils;

ListWindowBase::ListWindowBase(Content content, const Value& params)
    : WindowScrollableBase(std::move(content), params) {
    Value itemData = CommonUtils::getFieldSafe(params, "itemData");
    shiftX = CommonUtils::getFieldSafe(itemData, "shiftX", 0).asNumber();
    shiftY = CommonUtils::getFieldSafe(itemData, "shiftY", 0).asNumber();
    itemLogicClass = WindowClass::from(CommonUtils::getFieldSafe(itemData, "logicClass"));
    if (!itemLogicClass) itemLogicClass = WindowClass::from(WindowClass::of<ListItemBase>("ListItemBase"));
    itemAdditionalParams = CommonUtils::getFieldSafe(itemData, "additionalParams");
    if (!itemAdditionalParams.isRecord()) itemAdditionalParams = Value::newRecord();
    // Reaches each row through its parameters, so that a row knows the container it belongs in.
    itemAdditionalParams.set("parentContent", scrollableContent());
    itemsGroup = std::make_unique<RadioGroupBase>();
    AddWindowEventListener(*itemsGroup, RadioGroupEvent::RADIO_BUTTON_CHECKED,
                           Handler::of(this, &ListWindowBase::onRadioButtonChecked));
}

void ListWindowBase::Destroy() {
    if (destroyed()) return;
    // Rows go while the group still exists, because length() and GetItem read from it.
    removeRange(0, length(), true);
    if (itemsGroup) {
        RemoveWindowEventListener(*itemsGroup, RadioGroupEvent::RADIO_BUTTON_CHECKED,
                                  Handler::of(this, &ListWindowBase::onRadioButtonChecked));
        itemsGroup->Destroy();
        itemsGroup.reset();
    }
    WindowScrollableBase::Destroy();
}

// `shown` is the content coordinate at the viewport's top edge. With the viewport at y 0 and 100
// high and the content at y -50, 50 to 150 is visible. A row from 140 to 170 ends below that, so
// `shown` becomes 170 - 100 = 70, and with d = 200 the bar goes to 0.35. A row above the edge sets
// `shown` to its own top.
void ListWindowBase::ShowItem(int index) {
    auto row = GetItem(index);
    auto bar = attachedScroll(WindowDirected::VERTICAL);
    double d = getScrollingDiff(true);
    if (!row || !row->content() || !bar || d <= 0 || !viewport() || !scrollableContent()) return;
    double top = row->content()->y(), bottom = top + row->content()->height();
    double shown = viewport()->y() - scrollableContent()->y(), length = viewport()->height();
    if (top < shown) shown = top;
    else if (bottom > shown + length) shown = bottom - length;
    else return;
    bar->setValue(std::clamp(shown / d, 0.0, 1.0));
    // The content follows the value read back from the bar, so the two agree.
    setScrollPercent(bar->value(), true);
}

void ListWindowBase::AttachScroll(const std::shared_ptr<ScrollBase>& scroll, const std::string& direction) {
    WindowScrollableBase::AttachScroll(scroll, direction);
}

std::shared_ptr<RadioButtonBase> ListWindowBase::AddItem(const Value& display, const Value& params, int index) {
    const auto& content = scrollableContent();
    if (!content || !itemsGroup) return nullptr;
    Value rowParams = itemAdditionalParams;
    if (params.isRecord()) {
        rowParams = params;
        // The list's own parameters are written last and win over a row parameter of the same
        // name, "parentContent" among them.
        for (const auto& [name, value] : itemAdditionalParams.record()->entries()) rowParams.set(name, value);
    }
    // With three rows, index 3 or more means append.
    if (index >= length()) index = -1;
    // Measured before the row is created, since a row placed in this content would already add to
    // its height.
    double h = content->height();
    auto made = itemLogicClass->create(display, rowParams, platform::record({{"x", shiftX}}));
    auto row = std::dynamic_pointer_cast<RadioButtonBase>(made);
    if (!row || !row->content()) {
        LogError("Wrong row class " + itemLogicClass->className() + " - list rows are radio buttons.");
        // A window of the wrong class never enters the group, so nothing later would destroy it.
        if (made) made->Destroy();
        return nullptr;
    }
    auto& clip = *row->content();
    if (index < 0) {
        // The first row starts at the content's height as it is; a later one leaves the gap, so
        // height 60 and shiftY 4 give y 64.
        clip.setY(length() == 0 ? h : h + shiftY);
    } else {
        // The new row is not in the group yet, so this index still names the row that has to make
        // way.
        clip.setY(GetItem(index)->content()->y());
        double grow = clip.height();
        for (int i = index; i < length(); ++i) {
            auto& later = *GetItem(i)->content();
            later.setY(later.y() + grow);
        }
    }
    itemsGroup->AddRadioButton(row, index);
    checkScrollingSuitable(WindowDirected::VERTICAL);
    return row;
}

void ListWindowBase::RemoveItems(const Value& startFrom, int count, bool removeContent) {
    int start = -1;
    if (startFrom.isNumber()) {
        start = startFrom.asInt();
    } else if (auto row = startFrom.objectAs<WindowBase>()) {
        start = GetItemIndex(row.get());
        if (start < 0) {
            Log("Wrong \"startFromItem\" value (" + row->className() + ") - item was not found.");
            return;
        }
    } else {
        Log("Wrong \"startFromItem\" param type (Number or WindowBase expected).");
        return;
    }
    if (start < 0 || start >= length()) return;
    // A negative count becomes the full length, which removeRange cuts to the end: with 5 rows and
    // start 3 it removes rows 4 and 3.
    removeRange(start, count < 0 ? length() : count, removeContent);
    checkScrollingSuitable(WindowDirected::VERTICAL);
}

// Does no scroll check itself; RemoveItems makes one afterwards, Destroy does not need it.
void ListWindowBase::removeRange(int start, int count, bool removeContent) {
    if (!itemsGroup || start < 0 || start >= length() || count <= 0) return;
    int last = std::min(length() - 1, start + count - 1);
    // Taken before the row is destroyed, as the rows that follow are stacked from here. With rows
    // 20 high, shiftY 4 and tops at 0, 24 and 48, removing the middle one moves the last to 24.
    double y = GetItem(start)->content() ? GetItem(start)->content()->y() : 0;
    // From last to first, so that taking a row out of the group does not shift the indexes still
    // to be visited.
    for (int i = last; i >= start; --i) {
        auto row = GetItem(i);
        row->Destroy(removeContent);
        itemsGroup->RemoveRadioButton(i);
    }
    for (int i = start; i < length(); ++i) {
        auto& clip = *GetItem(i)->content();
        clip.setY(y);
        y += clip.height() + shiftY;
    }
}

std::shared_ptr<RadioButtonBase> ListWindowBase::GetItem(int index) const {
    return itemsGroup ? itemsGroup->GetRadioButton(index) : nullptr;
}

int ListWindowBase::GetItemIndex(const WindowBase* item) const {
    return itemsGroup ? itemsGroup->GetRadioButtonIndex(dynamic_cast<const RadioButtonBase*>(item)) : -1;
}

void ListWindowBase::setCurrentItemIndex(int index) {
    if (index < -1 || index >= length()) index = -1;
    if (itemsGroup) itemsGroup->setCurrent(index);
}

// The step is set before the base check runs: 8 rows give 0.125.
bool ListWindowBase::checkScrollingSuitable(const std::string& direction) {
    if (direction == WindowDirected::VERTICAL)
        if (auto scroll = attachedScroll(direction))
            // An empty list steps over the whole range at once, as an unbounded step would, without
            // the infinite step that turns a zero-length track's knob position into NaN.
            scroll->setDelta(length() > 0 ? 1.0 / length() : 1.0);
    return WindowScrollableBase::checkScrollingSuitable(direction);
}

void ListWindowBase::onRadioButtonChecked(Event&) {
    dispatchEvent(events::ListWindowEvent(events::ListWindowEvent::LIST_ITEM_SELECTED, currentItemIndex()));
}

}  // namespace sdk::ui::controls
