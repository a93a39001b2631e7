/*
 * Hands out numbers to names from two separate tables, one for locations and one for items, shared
 * by the whole program. The register methods walk XML documents and call `getObjectId` for each
 * usable name, so the order of their loops decides the numbers. Changing that order, or calling
 * them without `clearIds` first, gives names other numbers than those in stored progress.
 */
#include "puzzleAdventure/tools/UniqueIDGenerator.h"

#include <cstring>
#include <set>

#include "platform/core/TextCase.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::tools {

namespace {

constexpr const char* kTag = "puzzleAdventure.tools::UniqueIDGenerator";

// `ids` is keyed by the lower-cased name, and `next` is the number the next new name receives;
// numbers are not reused until the table is cleared.
struct Kind {
    std::map<std::string, unsigned> ids;
    unsigned next = 1;
};

Kind& kindOf(int kind) {
    static Kind kinds[2];
    // Any kind other than ID_LOCATION falls into the item table.
    return kinds[kind == UniqueIDGenerator::ID_LOCATION ? 0 : 1];
}

void logError(const std::string& message) { sdk::managers::LogMgr::GetInstance().LogError(message, kTag); }

bool isItem(pugi::xml_node node) { return node.type() == pugi::node_element && std::strcmp(node.name(), "item") == 0; }

}  // namespace

std::string UniqueIDGenerator::lowerCase(std::string text) { return platform::lowerCaseText(text); }

std::string UniqueIDGenerator::getObjectId(const std::string& name, int kind) {
    Kind& k = kindOf(kind);
    // `emplace` leaves an existing entry alone, so a repeat uses up no number: "Lamp" gets 1,
    // "Key" gets 2, and "LAMP" answers 1 again.
    auto [it, added] = k.ids.emplace(lowerCase(name), k.next);
    if (added) ++k.next;
    return std::to_string(it->second);
}

std::optional<std::string> UniqueIDGenerator::findObjectId(const std::string& name, int kind) {
    const Kind& k = kindOf(kind);
    auto it = k.ids.find(lowerCase(name));
    if (it == k.ids.end()) return std::nullopt;
    return std::to_string(it->second);
}

std::optional<std::string> UniqueIDGenerator::getNameById(const std::string& id, int kind) {
    // Searches the table entry by entry and compares as text, so "01" does not match number 1.
    for (const auto& [name, number] : kindOf(kind).ids)
        if (std::to_string(number) == id) return name;
    return std::nullopt;
}

void UniqueIDGenerator::clearIds() {
    kindOf(ID_LOCATION) = Kind{};
    kindOf(ID_ITEM) = Kind{};
}

std::vector<std::string> UniqueIDGenerator::registerInventoryNames(pugi::xml_node inventoryRoot) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (pugi::xml_node group : inventoryRoot.children()) {
        for (pugi::xml_node item : group.children()) {
            if (!isItem(item)) continue;
            std::string name = item.attribute("name").as_string();
            if (name.empty()) {
                logError("An inventory item without a name is skipped.");
                continue;
            }
            // `seen` covers this call alone: a name already numbered by an earlier call is still
            // returned, with its old number.
            if (!seen.insert(lowerCase(name)).second) {
                logError("Inventory item \"" + name + "\" is named twice; the first one is kept.");
                continue;
            }
            getObjectId(name, ID_ITEM);
            names.push_back(name);
        }
    }
    return names;
}

std::vector<UniqueIDGenerator::Location> UniqueIDGenerator::registerRoomList(pugi::xml_node roomList) {
    std::vector<Location> out;
    std::set<std::string> seen;
    // All rooms are numbered before the first minigame, wherever they stand: a document listing
    // minigame "m" before room "r" gives r 1 and m 2 in an empty table.
    for (const char* element : {"room", "minigame"}) {
        for (pugi::xpath_node found : roomList.select_nodes((std::string(".//") + element).c_str())) {
            std::string id = found.node().attribute("id").as_string();
            if (id.empty()) {
                logError(std::string("A ") + element + " without an id is skipped.");
                continue;
            }
            if (!seen.insert(lowerCase(id)).second) {
                logError("Location \"" + id + "\" is listed twice; the first one is kept.");
                continue;
            }
            getObjectId(id, ID_LOCATION);
            out.push_back({id, std::strcmp(element, "minigame") == 0});
        }
    }
    return out;
}

std::string UniqueIDGenerator::clipPathOf(pugi::xml_node item) {
    pugi::xml_attribute movName = item.attribute("movName");
    // A movName that is present but empty yields an empty path; the name is used just when the
    // attribute is absent.
    return movName ? movName.as_string() : item.attribute("name").as_string();
}

void UniqueIDGenerator::registerRoomFileNames(pugi::xml_node roomFile) {
    // The items are gathered once because three passes follow, each finishing for the whole room
    // before the next begins.
    std::vector<pugi::xml_node> items;
    for (pugi::xml_node group : roomFile.children())
        for (pugi::xml_node item : group.children())
            if (isItem(item)) items.push_back(item);
    auto add = [](const std::string& name) {
        if (!name.empty()) getObjectId(name, ID_ITEM);
    };
    for (pugi::xml_node item : items) add(item.attribute("name").as_string());
    for (pugi::xml_node item : items)
        for (pugi::xml_node inner : item.children())
            if (isItem(inner)) add(inner.attribute("name").as_string());
    // With an item "Box" of movName "mcBox" holding "Key", the passes register "box", then "key",
    // then "mcbox" and "mcbox.key". A path equal to a known name keeps that name's number.
    for (pugi::xml_node item : items) {
        std::string path = clipPathOf(item);
        add(path);
        for (pugi::xml_node inner : item.children())
            if (isItem(inner) && !path.empty()) add(path + "." + clipPathOf(inner));
    }
}

}  // namespace puzzleAdventure::tools
