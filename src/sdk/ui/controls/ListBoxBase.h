#pragma once
// A list ("list") with its vertical scroll bar ("scroll") attached.

#include <memory>

#include "sdk/ui/controls/ListWindowBase.h"
#include "sdk/ui/controls/ScrollBase.h"

namespace sdk::ui::controls {

class ListBoxBase : public WindowBase {
public:
    static constexpr const char* LIST_NAME = "list";
    static constexpr const char* SCROLL_NAME = "scroll";

    /// params: listParams, scrollParams (default: direction "vertical").
    ListBoxBase(Content content, const platform::Value& params = {});

    /// The list (which lets go of the bar), then the bar, then the window's teardown.
    void Destroy() override;
    using WindowBase::Destroy;

    const std::shared_ptr<ListWindowBase>& GetListWindow() const { return list; }
    const std::shared_ptr<ScrollBase>& GetScroll() const { return scroll; }

protected:
    std::shared_ptr<ListWindowBase> list;
    std::shared_ptr<ScrollBase> scroll;
};

}  // namespace sdk::ui::controls
