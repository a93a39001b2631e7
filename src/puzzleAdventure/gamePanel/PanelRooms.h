#pragma once
// The stack of open locations as the panel's parts need it: the active (top) location, which
// are open, the journal's and the map's switches, and the location an item or a remark belongs
// to. The running game hands one to the panel, which passes it to its tutorial, its message bar
// and its contents (`GamePanelLogic::rooms`).

#include <cstddef>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::data {
class FullSave;
class HintData;
}  // namespace puzzleAdventure::data
namespace puzzleAdventure::items {
class IDynamicItem;
}

namespace puzzleAdventure::gamePanel {

class PanelLocation;

class PanelRooms {
public:
    virtual ~PanelRooms() = default;

    /// The top location; none with nothing open.
    virtual std::shared_ptr<PanelLocation> activeLocation() const = 0;
    /// A location of the game by id, open or not; none for an unknown id.
    virtual std::shared_ptr<PanelLocation> location(const std::string& id) const = 0;
    /// The location that loaded the item; none before.
    virtual PanelLocation* locationOf(const items::IDynamicItem& item) const = 0;
    /// The location that asked for the remark; none when it is gone.
    virtual std::shared_ptr<PanelLocation> locationOf(const data::HintData& remark) const = 0;
    /// The remark is asked for by the active location.
    virtual void askFromActive(data::HintData& remark) const = 0;

    virtual std::size_t openCount() const = 0;
    virtual bool isOpen(const std::string& id) const = 0;
    /// Brings an open location of the id to the top.
    virtual void setActive(const std::string& id) = 0;
    virtual void setBookActive(bool open) = 0;
    virtual void setMapActive(bool active) = 0;

    /// The game is ending: items are left as they are.
    virtual bool isEnding() const = 0;
    /// The layer the locations are drawn on; none before the game window has one.
    virtual std::shared_ptr<platform::DisplayObjectContainer> locationLayer() const = 0;
    /// The profile's progress the locations play; none before a game has loaded.
    virtual std::shared_ptr<data::FullSave> profileRecord() const = 0;
};

}  // namespace puzzleAdventure::gamePanel
