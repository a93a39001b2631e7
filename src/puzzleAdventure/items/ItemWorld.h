#pragma once
// The running game as its scene items see it: the rooms and their stack, the profile's
// record, and the parts of the game that items drive (the panel, the tutorial, the hint
// bar, the item information dialog), each none while the game runs without it. A location
// hands its items the world it was given where it was made; without a running game there
// is none, and items go on as if none of those parts were there.
//
//   if (auto* world = host.world())
//       if (auto* panel = world->panel()) panel->setMapButtonEnabled(true);

#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class EventDispatcher;
}  // namespace platform
namespace puzzleAdventure::data {
class FullSave;
class InventoryData;
}  // namespace puzzleAdventure::data

namespace puzzleAdventure::items {

class ItemHost;
class ItemPanel;
class ItemTutorial;
class ItemHints;
class ItemInfoDialogs;

class ItemWorld {
public:
    using Room = std::shared_ptr<ItemHost>;

    /// Sent on `worldEvents()` when a location is pushed onto the stack.
    static constexpr const char* SET_ACTIVE_ROOM = "setActRoom";
    /// The journal's location id.
    static constexpr const char* BOOK_ID = "mgBook";

    virtual ~ItemWorld() = default;

    // --- the rooms ---
    /// The registered location of that id; none for an unknown one.
    virtual Room room(const std::string& id) const = 0;
    /// The top of the stack of open locations; none when it is empty.
    virtual Room activeRoom() const = 0;
    /// The stack of open locations, bottom first.
    virtual std::vector<Room> openRooms() const = 0;
    virtual bool isRoomActive(const ItemHost& room) const = 0;
    /// The location's own availability for the profile's story state; false for an unknown id.
    virtual bool isRoomAvailable(const std::string& id) const = 0;
    /// Pushes the location and opens it; false for an id that is not registered.
    virtual bool setActiveRoom(const std::string& id) = 0;
    /// A way from `from` to `id`, as a room's script or way takes it: what is open over `from`
    /// closes first, then `id` is pushed, unless it is on top already. False for an unknown id.
    virtual bool takeWay(const ItemHost& from, const std::string& id) = 0;
    /// A way back to a location open beneath the top: those above it close. False when it is
    /// not open beneath the top.
    virtual bool closeAbove(const std::string& id) = 0;
    /// Another location whose record an item changed is saved with the next autosave.
    virtual void addRoomToSave(const Room& room) = 0;
    /// The layer the locations are drawn in; none before the flow starts.
    virtual const std::shared_ptr<platform::DisplayObjectContainer>& getLocationLayer() const = 0;
    virtual platform::EventDispatcher& worldEvents() = 0;

    // --- the profile ---
    /// The profile's record; none without one.
    virtual data::FullSave* profile() const = 0;
    /// The profile's story state: 0 without a record.
    virtual double profileState() const = 0;
    /// The profile's inventory model: none without a record.
    virtual data::InventoryData* inventory() const = 0;

    // --- the parts of the running game ---
    virtual ItemPanel* panel() const = 0;
    virtual ItemTutorial* tutorial() const = 0;
    virtual ItemHints* hints() const = 0;
    virtual ItemInfoDialogs* infoDialogs() const = 0;
};

}  // namespace puzzleAdventure::items
