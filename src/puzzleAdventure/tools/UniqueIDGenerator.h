#pragma once
// Small numbers for location and item names, which stored progress holds in
// place of the names. A number is given on first request, so stored numbers
// stay valid only if every start asks for the same names in the same order:
// the register* calls do that when the documents are read, in one fixed order
// (inventory rules, rooms, minigames, then each location's items).
//
//   UniqueIDGenerator::clearIds();
//   UniqueIDGenerator::registerInventoryNames(inventory);
//   for (const auto& entry : UniqueIDGenerator::registerRoomList(rooms)) ...
//   UniqueIDGenerator::registerRoomFileNames(roomFile);   // location by location, in that order

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace puzzleAdventure::tools {

class UniqueIDGenerator {
public:
    static constexpr int ID_LOCATION = 0;
    static constexpr int ID_ITEM = 1;

    /// The name's number as decimal text; names compare without case (Unicode: "Ölkanne"
    /// is "ölkanne"); an unknown
    /// name gets the kind's next number (from "1").
    static std::string getObjectId(const std::string& name, int kind);
    /// The name's number when the name was registered; never registers it.
    static std::optional<std::string> findObjectId(const std::string& name, int kind);
    /// The lower-cased name holding that number, or none.
    static std::optional<std::string> getNameById(const std::string& id, int kind);
    /// Forgets every name of both kinds; numbering starts again at 1.
    static void clearIds();

    /// Item names of the inventory rules (root > groups > item@name), in document order.
    /// Answers them without repeats; a repeated name is logged and skipped.
    static std::vector<std::string> registerInventoryNames(pugi::xml_node inventoryRoot);

    struct Location {
        std::string id;
        bool minigame = false;
    };
    /// The ids of every `room` element, then of every `minigame` element, in document order.
    /// Answers them without repeats; a repeated or empty id is logged and skipped.
    static std::vector<Location> registerRoomList(pugi::xml_node roomList);

    /// A room file's item names (groups > item@name, inner items of composite items
    /// after all group items), then their clip paths (movName, else name; inner items
    /// as "outer.inner"). `duplicate` elements register nothing.
    static void registerRoomFileNames(pugi::xml_node roomFile);

    /// The clip path an item element is stored under: its movName, else its name.
    static std::string clipPathOf(pugi::xml_node item);

    /// Unicode case folding, as the profile names use.
    static std::string lowerCase(std::string text);
};

}  // namespace puzzleAdventure::tools
