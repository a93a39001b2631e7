#pragma once
// A room package whose clips have a labelled segment of two frames per state, so that stated
// items play and end their states as they do in the game.

#include <map>
#include <string>
#include <vector>

namespace test {

using Clips = std::map<std::string, std::vector<std::string>>;

/// `texts` names, per clip, its children that hold a text field "txt".
inline std::string labelledPackage(const std::string& name, const Clips& clips, const Clips& texts = {}) {
    std::string out =
        "<package name=\"" + name + "\" root=\"" + name + "Scene\">\n" +
        "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n" +
        "<text class=\"Txt\" width=\"100\" height=\"20\"> </text>\n" +
        "<clip class=\"TextHolder\"><child symbol=\"Txt\" name=\"txt\"/></clip>\n";
    std::string room = "<clip class=\"Room\" frames=\"1\">";
    for (const auto& [clip, labels] : clips) {
        out += "<clip class=\"C_" + clip + "\" frames=\"" + std::to_string(2 * labels.size()) + "\">";
        for (std::size_t i = 0; i < labels.size(); ++i)
            out += "<label name=\"" + labels[i] + "\" frame=\"" + std::to_string(2 * i + 1) + "\"/>";
        out += "<child symbol=\"Box\"/>";
        if (auto held = texts.find(clip); held != texts.end())
            for (const auto& holder : held->second) out += "<child symbol=\"TextHolder\" name=\"" + holder + "\"/>";
        out += "</clip>\n";
        room += "<child symbol=\"C_" + clip + "\" name=\"" + clip + "\"/>";
    }
    return out + room + "</clip>\n<clip class=\"" + name +
           "Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n</package>\n";
}

}  // namespace test
