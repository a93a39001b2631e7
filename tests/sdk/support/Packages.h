#pragma once
// Small package folders written for a test: clips with a given frame count,
// and a cursor clip with a "hotSpot" child.

#include <string>
#include <vector>

#include "platform/support/TempDir.h"

namespace test {

/// Writes folder `dir`/`name` holding a package of that name with one clip per
/// "Class:frames" item of `clips` (each clip holds a 10 × 10 box).
inline std::string writePackage(const TempDir& dir, const std::string& name, const std::string& clips) {
    std::string manifest = "<package name=\"" + name +
                           "\">\n"
                           "<shape class=\"" +
                           name +
                           "_Box\"><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></shape>\n";
    size_t start = 0;
    while (start < clips.size()) {
        size_t comma = clips.find(',', start);
        std::string item = clips.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? clips.size() : comma + 1;
        size_t colon = item.find(':');
        std::string cls = item.substr(0, colon);
        std::string frames = colon == std::string::npos ? "1" : item.substr(colon + 1);
        manifest += "<clip class=\"" + cls + "\" frames=\"" + frames + "\"><child symbol=\"" + name +
                    "_Box\" name=\"box\"/></clip>\n";
    }
    manifest += "</package>\n";
    dir.write(name + "/package.xml", manifest);
    return dir / name;
}

/// The manifest of a location's package: its root, the scene clip, holds the child "room",
/// which holds one small box clip under each of `clips`.
inline std::string scenePackage(const std::string& name, const std::vector<std::string>& clips) {
    std::string manifest =
        "<package name=\"" + name + "\" root=\"" + name + "Scene\">\n" +
        "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n" +
        "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n<clip class=\"Room\" frames=\"1\">";
    for (const auto& clip : clips) manifest += "<child symbol=\"Thing\" name=\"" + clip + "\"/>";
    manifest +=
        "</clip>\n<clip class=\"" + name + "Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n";
    return manifest + "</package>\n";
}

}  // namespace test
