#include "sdk/ui/controls/ListWindowBase.h"

#include <algorithm>

#include "sdk/events/ListWindowEvent.h"
#include "sdk/ui/controls/ListItemBase.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Event;
using platform::Handler;
using platform::Value;
using utils::CommonUtils;

namespace {
constexpr const char* BUTTON_CLICKED = "button_clicked";

}  // namespace

ListWindowBase::ListWindowBase(Content content, const Value& params)
    : WindowScrollableBase(std::move(content), params) {
    Value itemData = CommonUtils::getFieldSafe(params, "itemData");
    shiftX = CommonUtils::getFieldSafe(itemData, "shiftX", 0).asNumber();
    shiftY = CommonUtils::getFieldSafe(itemData, "shiftY", 0).asNumber();
    itemLogicClass = WindowClass::from(CommonUtils::getFieldSafe(itemData, "logicClass"));
    if (!itemLogicClass) itemLogicClass = WindowClass::from(WindowClass::of<ListItemBase>("ListItemBase"));
    itemAdditionalParams = CommonUtils::getFieldSafe(itemData, "additionalParams");
    if (!itemAdditionalParams.isRecord()) itemAdditionalParams = Value::newRecord();
    itemAdditionalParams.set("parentContent", scrollableContent());
}

void ListWindowBase::Destroy() {
    if (destroyed()) return;
    removeRange(0, length(), true);
    currentIndex_ = -1;
    WindowScrollableBase::Destroy();
}

void ListWindowBase::AttachScroll(const std::shared_ptr<ScrollBase>& scroll, const std::string& direction) {
    WindowScrollableBase::AttachScroll(scroll, direction);
}

std::shared_ptr<WindowBase> ListWindowBase::AddItem(const Value& display, const Value& params, int index) {
    const auto& content = scrollableContent();
    if (!content) return nullptr;
    Value rowParams = itemAdditionalParams;
    if (params.isRecord()) {
        rowParams = params;
        for (const auto& [name, value] : itemAdditionalParams.record()->entries()) rowParams.set(name, value);
    }
    if (index >= length()) index = -1;
    double h = content->height();
    auto row = itemLogicClass->create(display, rowParams, platform::record({{"x", shiftX}}));
    if (!row || !row->content()) return row;
    auto& clip = *row->content();
    if (index < 0) {
        clip.setY(rows_.empty() ? h : h + shiftY);
        rows_.push_back(row);
    } else {
        clip.setY(rows_[index]->content()->y());
        double grow = clip.height();
        for (size_t i = index; i < rows_.size(); ++i) {
            auto& later = *rows_[i]->content();
            later.setY(later.y() + grow);
        }
        rows_.insert(rows_.begin() + index, row);
    }
    AddWindowEventListener(*row, BUTTON_CLICKED, Handler::of(this, &ListWindowBase::onRowClicked));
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
    removeRange(start, count < 0 ? length() : count, removeContent);
    checkScrollingSuitable(WindowDirected::VERTICAL);
}

void ListWindowBase::removeRange(int start, int count, bool removeContent) {
    if (start < 0 || start >= length() || count <= 0) return;
    int last = std::min(length() - 1, start + count - 1);
    double y = rows_[start]->content() ? rows_[start]->content()->y() : 0;
    for (int i = last; i >= start; --i) {
        auto row = rows_[i];
        rows_.erase(rows_.begin() + i);
        RemoveWindowEventListener(*row, BUTTON_CLICKED, Handler::of(this, &ListWindowBase::onRowClicked));
        row->Destroy(removeContent);
    }
    for (size_t i = start; i < rows_.size(); ++i) {
        auto& clip = *rows_[i]->content();
        clip.setY(y);
        y += clip.height() + shiftY;
    }
}

std::shared_ptr<WindowBase> ListWindowBase::GetItem(int index) const {
    return index >= 0 && index < length() ? rows_[index] : nullptr;
}

int ListWindowBase::GetItemIndex(const WindowBase* item) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == item) return static_cast<int>(i);
    return -1;
}

void ListWindowBase::setCurrentItemIndex(int index) {
    if (index < -1 || index >= length()) index = -1;
    currentIndex_ = index;
    showChecked();
}

void ListWindowBase::showChecked() {
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->setProperty("checked", static_cast<int>(i) == currentIndex_);
}

bool ListWindowBase::checkScrollingSuitable(const std::string& direction) {
    if (direction == WindowDirected::VERTICAL)
        if (auto scroll = attachedScroll(direction))
            // An empty list steps over the whole range at once, as an unbounded step would, without
            // the infinite step that turns a zero-length track's knob position into NaN.
            scroll->setDelta(length() > 0 ? 1.0 / length() : 1.0);
    return WindowScrollableBase::checkScrollingSuitable(direction);
}

void ListWindowBase::onRowClicked(Event& event) {
    int index = GetItemIndex(dynamic_cast<WindowBase*>(event.target()));
    if (index < 0 || index == currentIndex_) return;
    currentIndex_ = index;
    showChecked();
    onRadioButtonChecked(event);
}

void ListWindowBase::onRadioButtonChecked(Event&) {
    dispatchEvent(events::ListWindowEvent(events::ListWindowEvent::LIST_ITEM_SELECTED, currentIndex_));
}

}  // namespace sdk::ui::controls
