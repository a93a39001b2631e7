/*
 * Builds a list window and its scroll bar from the children of "items" and joins them when both
 * exist. Failures are logged under the owner instead of thrown, so the caller gets a struct in
 * which either pointer may be null.
 */
#include "basegame/script/ui/dialogs/ScrollingList.h"

#include <exception>
#include <string>

#include "platform/core/Value.h"
#include "sdk/ui/WindowBase.h"

namespace basegame::script::ui::dialogs {

namespace {
std::shared_ptr<platform::DisplayObjectContainer> childBox(const platform::DisplayObjectContainer* parent,
                                                           const char* name) {
    // Accepting a null parent lets a missing "items" pass through both lookups below as nothing
    // found.
    if (!parent) return nullptr;
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name));
}
}  // namespace

ScrollingList ScrollingList::make(const sdk::core::BaseObject& owner, const platform::DisplayObjectContainer* content,
                                  double step) {
    ScrollingList made;
    auto items = childBox(content, "items");
    // The list is stored before the bar is tried, so a bar that throws still leaves a usable list;
    // a list that throws skips the bar too.
    try {
        if (auto listClip = childBox(items.get(), "list"))
            made.list =
                sdk::ui::WindowBase::CreateWindow<sdk::ui::controls::WindowScrollableBase>(platform::Value(listClip));
        if (auto bar = childBox(items.get(), "scroll"))
            made.scroll = sdk::ui::WindowBase::CreateWindow<sdk::ui::controls::ScrollBase>(
                platform::Value(bar), platform::record({{"direction", "vertical"}, {"hideDisabled", true}}));
    } catch (const std::exception& e) {
        owner.LogError(std::string("The list \"items\" can't scroll: ") + e.what());
    }
    if (made.list && made.scroll) {
        made.list->AttachScroll(made.scroll, "vertical");
        made.scroll->setDelta(step);
        // With a step of 0.1 this asks for -0.1, just before the start of the range.
        made.scroll->setValue(-step);  // clamped to the top
    }
    if (!made.list) owner.LogError("The list has no \"items.list.scrollableContent\"; no cell shows.");
    return made;
}

}  // namespace basegame::script::ui::dialogs
