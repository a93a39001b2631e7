#pragma once
// One location mark of the in-game map and the rules it reads a location by: whether the
// location is finished, where the mark's popup goes, which close-up a scene's button opens.
// The mark passes its clip's click, roll-over and roll-out on as its own events while it is
// enabled.
//
//   CMapItem mark(clip, &flow);                         // status and markers from the location
//   mark.setEnabled(true);
//   auto over = mark.listen(CMapItem::EVENT_OVER, owner, [](Event&) { ... });
//   auto quarter = CMapItem::popupQuarter(x, y, 1024, 768);

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::locations {
class GameFlowMgr;
class LocationBase;
}  // namespace puzzleAdventure::locations

namespace basegame::script::ui::dialogs {

class CMapItem : public sdk::core::BaseObject {
public:
    static constexpr const char* EVENT_CLICK = "map_item_click";
    static constexpr const char* EVENT_OVER = "map_item_over";
    static constexpr const char* EVENT_OUT = "map_item_out";
    static constexpr const char* LOC_STATUS_COMPLETED = "completedLoc";
    static constexpr const char* LOC_STATUS_CURRENT = "currentLoc";
    static constexpr const char* LOC_STATUS_ENABLED = "enabledLoc";
    static constexpr const char* MARKER_CURRENT_LOCATION = "currentLocMarker";
    /// The popup stands this far off the mark, towards the map's centre.
    static constexpr double POPUP_OFFSET = 30;

    /// An activator still ahead that leaves the location finished: "", "unknown", "unknow", or
    /// "power" and digits, in any letter case.
    static bool ignoredActivator(const std::string& name);
    /// The close-up a scene's button leads to: its name less two characters at each end, "pf"
    /// in front when it holds "PF", then "mg" when it holds "MG" ("toCableCarDoorPF" gives
    /// "pfCableCarDoor").
    static std::string closeUpIdOf(const std::string& buttonName);
    /// Every item of the location passes its test (the map's "completedLoc").
    static bool checkLocationComplete(const puzzleAdventure::locations::LocationBase& location,
                                      const puzzleAdventure::locations::GameFlowMgr* registry);
    /// "completedLoc", else "currentLoc" when the player can do something there, else "enabledLoc".
    static std::string statusOf(puzzleAdventure::locations::LocationBase& location,
                                const puzzleAdventure::locations::GameFlowMgr* registry);
    /// 1 top left, 2 top right, 3 bottom right, 4 bottom left of a map of that size; none on a
    /// half line.
    static std::optional<int> popupQuarter(double x, double y, double mapWidth, double mapHeight);
    /// The popup's top left for a mark at (x, y) in that quarter.
    static platform::Point popupPosition(int quarter, double x, double y, double popupWidth, double popupHeight);

    /// The mark of the location named like the clip; its status is read at once. Disabled.
    CMapItem(std::shared_ptr<platform::MovieClip> clip, const puzzleAdventure::locations::GameFlowMgr* registry);
    ~CMapItem() override;

    bool checkLocationComplete() const;
    /// Shows the status's frame; "highLight" only while the location is open and not `noHighlight`.
    void setStatus(const std::string& status, bool noHighlight = false);
    const std::string& getStatus() const { return status_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    const std::shared_ptr<platform::MovieClip>& content() const { return clip_; }
    /// None when the clip names no location of the room list.
    const std::shared_ptr<puzzleAdventure::locations::LocationBase>& targetLocation() const { return target_; }
    const std::string& id() const { return id_; }
    /// Stops passing the clip's pointer events on.
    void stopListening();
    void Destroy() override;

private:
    void send(const char* type);

    std::shared_ptr<platform::MovieClip> clip_;
    std::string id_;
    std::shared_ptr<puzzleAdventure::locations::LocationBase> target_;
    const puzzleAdventure::locations::GameFlowMgr* registry_;
    std::string status_;
    bool enabled_ = false;
    platform::ListenerHandle click_, over_, out_;
};

}  // namespace basegame::script::ui::dialogs
