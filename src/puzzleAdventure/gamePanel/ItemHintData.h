#pragma once
// An item's remarks from its `messages` element: per frame label, the lines for
// a click with nothing carried and for a click with a wrong item carried.
// Successive asks take a list's lines in turn; `peek...` looks without moving on.
//
//   hints.parseParams(element.child("messages"));
//   std::optional<std::string> id = hints.getNoItemUsedMsg("notFound");

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::gamePanel {

class ItemHintData : public sdk::core::BaseObject {
public:
    void parseParams(pugi::xml_node xml);
    /// The current line of the label's empty-click list; the list moves on.
    std::optional<std::string> getNoItemUsedMsg(const std::string& label);
    /// The current line for the carried item's name, else the label's common list; the list moves on.
    std::optional<std::string> getWrongItemUsedMsg(const std::string& label, const std::string& itemName);
    /// What `getWrongItemUsedMsg` would give, without moving any list on.
    std::optional<std::string> peekWrongItemUsedMsg(const std::string& label, const std::string& itemName) const;
    void destroy();

private:
    struct MessageList {
        std::vector<std::string> ids;
        std::size_t current = 0;
    };
    struct StateEntry {
        std::optional<MessageList> emptyClick;
        std::map<std::string, MessageList> byItem;
        std::optional<MessageList> common;
    };
    const StateEntry* entryFor(const std::string& label) const;
    // Finds the list and whether it is a named entry's own list for the item (which always gives its first line).
    const MessageList* wrongList(const std::string& label, const std::string& itemName, bool& firstOnly) const;
    static std::optional<std::string> take(MessageList& list, bool advance);

    std::map<std::string, StateEntry> states;
    std::optional<StateEntry> everyLabel;  // a single `state` without a name
};

}  // namespace puzzleAdventure::gamePanel
