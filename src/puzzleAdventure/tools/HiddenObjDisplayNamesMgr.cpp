/*
 * Turns a section of the string tables into a nested lookup from scene to item key to count to
 * wording. Init() fetches the section and parseDictionary() replaces the table; lookups then read
 * it without changing it. Scene names and keys are upper-cased on both sides, so case does not
 * matter.
 */
#include "puzzleAdventure/tools/HiddenObjDisplayNamesMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::tools {

namespace {
std::string upper(std::string text) {
    // The unsigned char parameter matters: toupper() is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// The whole number a text begins with, as the tables write them; 0 for none.
int numberOf(const std::string& text) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    // No digits at the start gives 0, while "12abc" gives 12.
    if (end == text.c_str()) return 0;
    return static_cast<int>(
        std::clamp<long>(n, -HiddenObjDisplayNamesMgr::MAX_COUNT, HiddenObjDisplayNamesMgr::MAX_COUNT));
}
}  // namespace

HiddenObjDisplayNamesMgr& HiddenObjDisplayNamesMgr::GetInstance() {
    static HiddenObjDisplayNamesMgr instance;
    return instance;
}

void HiddenObjDisplayNamesMgr::Init() {
    auto xml = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(STORAGE_NAME));
    parseDictionary(xml ? xml->node() : pugi::xml_node());
}

void HiddenObjDisplayNamesMgr::parseDictionary(pugi::xml_node section) {
    // The old table goes first, so a missing section leaves none rather than stale wordings.
    table_.reset();
    if (!section) return;
    Table table;
    size_t templates = 0;
    for (pugi::xml_node scene : section.children()) {
        if (scene.type() != pugi::node_element) continue;
        // Scene elements whose names differ only in case share one entry.
        auto& keys = table[upper(scene.name())];
        for (pugi::xml_node entry : scene.children()) {
            if (entry.type() != pugi::node_element) continue;
            // The count runs across all scenes; on passing the limit, the templates read so far
            // are still put to use.
            if (++templates > MAX_TEMPLATES) {
                LogError("More than " + std::to_string(MAX_TEMPLATES) +
                         " display-name templates; the rest are left out.");
                table_ = std::move(table);
                return;
            }
            auto& counts = keys[upper(entry.attribute("id").value())];
            // When two entries name the same count for a key, the later wording wins.
            for (int n : getNumbersFromIntervals(entry.attribute("plural_forms").value()))
                counts[n] = entry.attribute("display_name").value();
        }
    }
    table_ = std::move(table);
}

std::vector<int> HiddenObjDisplayNamesMgr::getNumbersFromIntervals(const std::string& forms) {
    if (forms.empty()) return {1};
    std::vector<int> out;
    for (const std::string& piece : sdk::utils::NameList::split(forms)) {
        size_t dash = piece.find('-');
        // Exactly one dash makes a range: "2-4" gives 2, 3, 4, "4-2" gives nothing, and "-3" is
        // read as 0 to 3 because the empty left side counts 0. With two dashes, as in "1-2-3",
        // only the number before the first is taken.
        if (dash != std::string::npos && piece.find('-', dash + 1) == std::string::npos) {
            // A range: both ends included, none when the first is larger; bounded.
            const int first = numberOf(piece.substr(0, dash)), last = numberOf(piece.substr(dash + 1));
            for (int n = std::max(first, -MAX_COUNT); n <= last && out.size() < size_t(MAX_COUNT); ++n)
                out.push_back(n);
        } else {
            out.push_back(numberOf(piece.substr(0, dash)));
        }
    }
    return out;
}

std::optional<std::string> HiddenObjDisplayNamesMgr::getReplacementString(const std::string& sceneId,
                                                                          const std::string& itemKey, int count) const {
    if (!table_) return std::nullopt;
    auto scene = table_->find(upper(sceneId));
    if (scene == table_->end()) return std::nullopt;
    auto key = scene->second.find(upper(itemKey));
    if (key == scene->second.end()) return std::nullopt;
    // The count must match exactly: with forms "2-4", a count of 5 finds nothing.
    auto found = key->second.find(count);
    if (found == key->second.end()) return std::nullopt;
    return found->second;
}

}  // namespace puzzleAdventure::tools
