#pragma once
// A "cursors" package whose every picture marks itself: its child "hotSpot" lies at
// (index of the type in registration order, 1 for the standard picture else 0).

#include <set>
#include <string>
#include <vector>

#include "puzzleAdventure/tools/CursorType.h"

namespace test {

/// Every cursor type, "default" first, in registration order.
inline std::vector<std::string> allCursorTypes() {
    std::vector<std::string> types{puzzleAdventure::tools::CursorType::DEFAULT};
    for (const char* t : puzzleAdventure::tools::CursorType::TYPES_LIST_WO_DEFAULT) types.emplace_back(t);
    return types;
}

/// The package manifest; pictures named in `missing` are left out.
inline std::string cursorsPackage(const std::set<std::string>& missing = {}) {
    std::string m =
        "<package name=\"cursors\">\n<shape class=\"Art\"><rect x=\"0\" y=\"0\" width=\"8\" "
        "height=\"8\" fill=\"#ff0000\"/></shape>\n<shape class=\"Spot\"><rect x=\"0\" y=\"0\" "
        "width=\"1\" height=\"1\" alpha=\"0\" fill=\"#000000\"/></shape>\n";
    const auto types = allCursorTypes();
    for (std::size_t i = 0; i < types.size(); ++i)
        for (int standard : {0, 1}) {
            std::string name = types[i] + (standard ? "_standart" : "");
            if (missing.count(name)) continue;
            m += "<clip class=\"" + name + "\"><child symbol=\"Art\" name=\"art\"/><child symbol=\"Spot\" " +
                 "name=\"hotSpot\" x=\"" + std::to_string(i) + "\" y=\"" + std::to_string(standard) + "\"/></clip>\n";
        }
    return m + "</package>\n";
}

}  // namespace test
