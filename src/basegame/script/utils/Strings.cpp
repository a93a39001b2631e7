/*
 * Looks up display texts by walking the active string table one name at a time. getString keeps a
 * list of every element that matches so far and narrows it with each part of the key, so repeated
 * elements are all followed. A single match with plain text gives that text, anything else gives
 * markup, and both pass through the same length limit.
 */
#include "basegame/script/utils/Strings.h"

#include <sstream>
#include <string>
#include <vector>

#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/SettingsMgr.h"

namespace basegame::script::utils {

namespace {
using Nodes = std::vector<pugi::xml_node>;

// Results keep the order of the parents, then document order within each, which fixes the order of
// the lines when several elements match.
Nodes childrenNamed(const Nodes& parents, const std::string& name) {
    Nodes out;
    if (name.empty()) return out;
    for (const auto& p : parents)
        for (pugi::xml_node c = p.child(name.c_str()); c; c = c.next_sibling(name.c_str())) out.push_back(c);
    return out;
}

bool holdsOnlyText(const pugi::xml_node& node) {
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element) return false;
    return true;
}
constexpr const char* kTag = "basegame.script.utils::Strings";

// A huge text would cost its weight many times over once laid out: cut it, whole characters only.
std::string bounded(std::string text, const std::string& section, const std::string& key) {
    if (text.size() <= kMaxStringBytes) return text;
    // text[cut] is the first byte left out. If it continues a UTF-8 character, the cut moves back
    // to that character's first byte: one filling bytes 16383 to 16385 is dropped whole, leaving
    // 16383 bytes.
    size_t cut = kMaxStringBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    sdk::managers::LogMgr::GetInstance().LogError("String \"" + section + "." + key + "\" is longer than " +
                                                      std::to_string(kMaxStringBytes) + " bytes; the rest is left out.",
                                                  kTag);
    text.resize(cut);
    return text;
}
}  // namespace

std::string getString(const std::string& section, const std::string& key) {
    auto table = sdk::data::Xml::from(
        sdk::managers::DataMgr::GetInstance().GetData(sdk::managers::SettingsMgr::STRINGS_STORAGE_NAME));
    if (!table) return {};
    Nodes found = childrenNamed({table->node()}, section);
    // Every part counts, empty ones too ("a." or ""): an empty name matches no element.
    for (size_t start = 0;;) {
        size_t dot = key.find('.', start);
        // For the last part `dot` is npos; the huge count it gives makes substr take the rest of
        // the key.
        found = childrenNamed(found, key.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (found.empty()) return {};
    if (found.size() == 1 && holdsOnlyText(found.front())) return bounded(found.front().text().get(), section, key);
    std::ostringstream markup;
    // Printing stops once the limit is passed, so many matches don't build a huge text only to
    // have it cut.
    for (size_t i = 0; i < found.size() && markup.tellp() <= std::streamoff(kMaxStringBytes); ++i) {
        if (i) markup << '\n';
        found[i].print(markup, "", pugi::format_raw);
    }
    return bounded(markup.str(), section, key);
}

}  // namespace basegame::script::utils
