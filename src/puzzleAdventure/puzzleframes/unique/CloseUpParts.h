#pragma once
// Small reads and moves of stated items that the close-ups share: an item of a location as a
// stated item, its current label, a move to a named state, and another room of the registry.

#include <memory>
#include <string>

namespace puzzleAdventure::items {
class StatedItem;
}
namespace puzzleAdventure::locations {
class LocationBase;
}

namespace puzzleAdventure::puzzleframes::unique {

/// The room of that id in the registry that made `asker`; none without one or for an unknown id.
std::shared_ptr<locations::LocationBase> roomOf(const locations::LocationBase& asker, const std::string& id);
/// The item of that name as a stated item; none for anything else.
std::shared_ptr<items::StatedItem> statedItem(const locations::LocationBase& location, const std::string& name);
/// The item's current label; "" for none.
std::string labelOf(const std::shared_ptr<items::StatedItem>& item);
/// Moves the item to its state of that label; nothing when it has none or stands there.
void moveTo(const std::shared_ptr<items::StatedItem>& item, const std::string& label);

}  // namespace puzzleAdventure::puzzleframes::unique
