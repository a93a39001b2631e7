#pragma once
// What is asked of everything built by class name from a document: a name and a
// clip path right after construction, its element later. The rest is what the
// location engine asks of its items; `ItemBase` implements it all.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::data {
class InventoryData;
}

namespace puzzleAdventure::items {

class ItemHost;

class IDynamicItem : public sdk::core::BaseObject {
public:
    /// The clip path is `movName` when not empty, else `name`; a prefix goes before it with a full stop.
    virtual void setName(const std::string& name, const std::string& movName = "", const std::string& prefix = "") = 0;
    /// The object's element of its document.
    virtual void setParams(pugi::xml_node xml) = 0;

    /// Remembers the location and takes the item's record from the location's record.
    virtual void load(ItemHost& location) = 0;
    /// Binds the item to its clip inside the room clip (none when the room clip lacks it).
    virtual void setRoom(const std::shared_ptr<platform::DisplayObjectContainer>& room) = 0;
    virtual void onLocationWasClosed() = 0;
    virtual void destroy() = 0;

    virtual const std::string& getName() const = 0;
    virtual const std::string& getClipName() const = 0;
    /// The location that loaded the item; none before.
    virtual ItemHost* owner() const = 0;
    /// The bound clip; none while the location's view is closed.
    virtual const std::shared_ptr<platform::DisplayObjectContainer>& content() const = 0;
    virtual bool isFound() const = 0;
    virtual bool getEnabled() const = 0;
    virtual void setEnabled(bool enabled, bool updateLabel = true) = 0;
    virtual void pause(bool paused) = 0;
    /// The item's own glow and effects stand still or run (while the location's view shows).
    virtual void setItemEffectsPaused(bool paused = true) = 0;
    /// The kind's action on an accepted click; location scripts call it to act for the player.
    virtual void onMouseAction() = 0;
    /// Where the item flies once found (a path in the panel, or "center"); kinds that do not fly ignore it.
    virtual void setAnimProps(std::shared_ptr<platform::DisplayObjectContainer> clip = nullptr,
                              const std::string& type = "") {
        (void)clip, (void)type;
    }

    // --- the location's work query and hint ask every item the same questions ---
    /// The passes over a location's items, in the order both run them.
    enum class WorkStep { take, use, minigame, hiddenObjectScene };
    /// Whether the item offers the player something to do at this step now, with `held` the
    /// profile's inventory (none: nothing is held).
    virtual bool offersWork(WorkStep step, const data::InventoryData* held) const = 0;
    /// Whether a hint may point at the item at this step; a kind may mark its record as hinted
    /// on being asked.
    virtual bool isHintTarget(WorkStep step, const data::InventoryData* held) = 0;
    /// The room-file flag `showHint`: the item counts for hints and work.
    virtual bool isHintAvailable() const = 0;
    /// Whether another item of the location still has to enable this one.
    virtual bool willBeDisabledOnEnter() const = 0;
    /// The item's find animation (its flight to the inventory) is under way.
    virtual bool isFindAnimationPlaying() const { return false; }
    /// What the developer picker puts into the inventory for the item. `ownOfTop` is false for an
    /// item whose namesake in the minigame on top is another item.
    virtual std::vector<std::string> activatorsToPick(bool ownOfTop) const {
        (void)ownOfTop;
        return {};
    }
    /// The room the item leads to; none for items that lead nowhere.
    virtual std::shared_ptr<ItemHost> leadsTo() const { return nullptr; }
    /// A view the item holds open over its room (a collectable being read) is finished when the
    /// room closes; answers whether there was one.
    virtual bool finishOpenView() { return false; }
    /// The hint button was pressed while the item's room is on top.
    virtual void onHintRequested() {}
};

}  // namespace puzzleAdventure::items
