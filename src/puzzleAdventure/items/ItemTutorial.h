#pragma once
// The tutorial as scene items drive it: its bubbles on item events, and the gate a shown
// bubble puts on other items' pointers.

#include <string>

namespace puzzleAdventure::items {

class ItemTutorial {
public:
    /// The event kinds items report.
    static constexpr const char* EVENT_ITEM_FOUND = "itemFound";
    static constexpr const char* EVENT_MANUAL_EVENT = "manualEvent";

    virtual ~ItemTutorial() = default;

    /// Whether the player plays with the tutorial on.
    virtual bool tutorialEnabled() const = 0;
    /// The bubble for an event of that kind and key, if the tutorial has one; answers whether it showed.
    virtual bool showMessage(const std::string& kind, const std::string& key) = 0;
    /// The shown bubble goes (and the profile keeps it gone).
    virtual void hideBubble() = 0;
    virtual bool messageShown() const = 0;
    /// Whether the shown bubble names the item.
    virtual bool isMessageItem(const std::string& name) const = 0;
};

}  // namespace puzzleAdventure::items
