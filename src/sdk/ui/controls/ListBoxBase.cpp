/*
 * Builds a list and a scroll bar from two named children of the clip and connects them. A missing
 * child, or one that is not a container, makes the constructor throw an ArgumentError.
 */
#include "sdk/ui/controls/ListBoxBase.h"

#include "sdk/ui/controls/ControlParts.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui::controls {

using platform::Value;
using utils::CommonUtils;

ListBoxBase::ListBoxBase(Content content, const Value& params) : WindowBase(std::move(content), params) {
    auto copy = [](const Value& v) { return CommonUtils::copyObject(v, Value::newRecord()); };
    list = CreateChildWindow<ListWindowBase>(Value(requireContainer(*this->content(), LIST_NAME)),
                                             copy(CommonUtils::getFieldSafe(params, "listParams")));
    Value scrollParams = CommonUtils::getFieldSafe(params, "scrollParams");
    scrollParams =
        scrollParams.isRecord() ? copy(scrollParams) : platform::record({{"direction", WindowDirected::VERTICAL}});
    scroll = CreateChildWindow<ScrollBase>(Value(requireContainer(*this->content(), SCROLL_NAME)), scrollParams);
    // The bar is set to its start before it is attached, so the list meets it at 0.
    scroll->setValue(0);
    list->AttachScroll(scroll);
}

void ListBoxBase::Destroy() {
    // A second call ends here, before the children and the base are torn down again.
    if (destroyed()) return;
    if (list) list->Destroy();
    list.reset();
    if (scroll) scroll->Destroy();
    scroll.reset();
    WindowBase::Destroy();
}

}  // namespace sdk::ui::controls
