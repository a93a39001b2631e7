#pragma once
// What the close-ups with code of their own do with stated items, theirs and those of the
// rooms they keep in step: find one by name, read its label, send it to a named state or one
// state on. A change to another location's item marks that location for the next save, as the
// item actions do, so it is kept while that location stays closed.

#include <memory>
#include <string>

namespace puzzleAdventure::items {
class IDynamicItem;
class StatedItem;
}  // namespace puzzleAdventure::items
namespace puzzleAdventure::locations {
class LocationBase;
}

namespace puzzleAdventure::puzzleframes::unique::closeUpItems {

/// The location of that id in the registry that made `asker`; none without one.
std::shared_ptr<locations::LocationBase> roomOf(const locations::LocationBase& asker, const std::string& id);
/// The stated item of that name in the location; none (logged once per call) when it lacks one.
std::shared_ptr<items::StatedItem> stated(const locations::LocationBase& location, const std::string& name);
/// The stated item of a location found by its id; none without either.
std::shared_ptr<items::StatedItem> statedIn(const locations::LocationBase& asker, const std::string& roomId,
                                            const std::string& name);
/// The item's current label; "" for none.
std::string labelOf(const std::shared_ptr<items::StatedItem>& item);
/// Sends the item to the state of that label unless it is there already; false when it has none.
bool moveTo(const std::shared_ptr<items::StatedItem>& item, const std::string& label);
/// One state on; nothing once it is in its last state.
void stepOn(const std::shared_ptr<items::StatedItem>& item);
/// `moveTo` on another location's item, which is then marked for saving.
void moveIn(const locations::LocationBase& asker, const std::string& roomId, const std::string& name,
            const std::string& label);
/// `stepOn` on another location's item, which is then marked for saving.
void stepOnIn(const locations::LocationBase& asker, const std::string& roomId, const std::string& name);
/// Marks a location whose items were changed for the next save; nothing for none.
void saveLater(const locations::LocationBase& asker, const std::shared_ptr<locations::LocationBase>& room);
/// Runs the automatic steps that the location's animations left undone, item by item, so that
/// a state left half-way ends where its segments would have taken it.
void settleAutomaticStates(const locations::LocationBase& location);
/// Whether the profile's list of shown videos holds the id; false without a running game.
bool videoShown(const locations::LocationBase& asker, const std::string& videoId);
/// The profile's story state; 0 without a running game.
double storyState(const locations::LocationBase& asker);
/// Raises the profile's story state to `state`; a higher one stays.
void raiseStoryState(const locations::LocationBase& asker, double state);
/// The remark of a close-up for an item used on `item` that is not the one it takes.
void remarkNoItemUsed(locations::LocationBase& asker, const std::string& item, const std::string& msgID,
                      bool skipCurrent = false);
/// Writes the text into the field "txt" of the child `clip` of the item's picture.
void fillText(const std::shared_ptr<items::IDynamicItem>& item, const std::string& clip, const std::string& text);

}  // namespace puzzleAdventure::puzzleframes::unique::closeUpItems
