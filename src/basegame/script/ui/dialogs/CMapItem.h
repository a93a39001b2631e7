#pragma once
// One location mark of the in-game map and the rules it reads a location by: whether the
// location is finished, where the mark's popup goes, which close-up a scene's button opens.
//
//   auto status = CMapItem::statusOf(*room);            // "completedLoc", "currentLoc" or "enabledLoc"
//   auto quarter = CMapItem::popupQuarter(x, y, 1024, 768);

#include <optional>
#include <string>

#include "platform/display/Geometry.h"

namespace puzzleAdventure::locations {
class GameFlowMgr;
class LocationBase;
}  // namespace puzzleAdventure::locations

namespace basegame::script::ui::dialogs {

class CMapItem {
public:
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
    static std::string statusOf(const puzzleAdventure::locations::LocationBase& location,
                                const puzzleAdventure::locations::GameFlowMgr* registry);
    /// 1 top left, 2 top right, 3 bottom right, 4 bottom left of a map of that size; none on a
    /// half line.
    static std::optional<int> popupQuarter(double x, double y, double mapWidth, double mapHeight);
    /// The popup's top left for a mark at (x, y) in that quarter.
    static platform::Point popupPosition(int quarter, double x, double y, double popupWidth, double popupHeight);
};

}  // namespace basegame::script::ui::dialogs
