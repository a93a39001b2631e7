#pragma once
// The scrolling list the achievements and collectables screens share: "items.list" as a
// scrollable window, "items.scroll" as its vertical bar, attached and set to the top.

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "sdk/core/BaseObject.h"
#include "sdk/ui/controls/ScrollBase.h"
#include "sdk/ui/controls/WindowScrollableBase.h"

namespace basegame::script::ui::dialogs {

struct ScrollingList {
    std::shared_ptr<sdk::ui::controls::WindowScrollableBase> list;
    std::shared_ptr<sdk::ui::controls::ScrollBase> scroll;

    /// Builds the list inside `content`'s child "items"; `step`: the share of the whole length a
    /// step moves. A missing or broken list is logged under `owner`; what could be made is kept.
    static ScrollingList make(const sdk::core::BaseObject& owner, const platform::DisplayObjectContainer* content,
                              double step);
};

}  // namespace basegame::script::ui::dialogs
