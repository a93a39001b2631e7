/*
 * Turns the XML of an item's remarks into lists of message ids and deals them out one per ask.
 * parseParams() fills either everyLabel, which then answers for whatever label is asked, or the
 * states map keyed by label. The get methods find a list through entryFor() or wrongList() and
 * normally let take() move its cursor, while the peek method reads the same place and moves
 * nothing. The cursors live inside the lists, so they last until destroy() or until a later parse
 * replaces the entry.
 */
#include "puzzleAdventure/gamePanel/ItemHintData.h"

#include <sstream>

namespace puzzleAdventure::gamePanel {

namespace {
// Content bounds: remarks are a handful of lines per item.
constexpr std::size_t kMaxStates = 64;
constexpr std::size_t kMaxLists = 64;
constexpr std::size_t kMaxIds = 64;

// A "@Group" entry stands for a whole group of the message table; the message bar expands it when it exists.
std::vector<std::string> splitIds(const std::string& text) {
    // Empty pieces are dropped and do not count toward the cap, and spaces are kept: "a,, b" gives
    // "a" and " b".
    std::vector<std::string> ids;
    std::stringstream in(text);
    for (std::string id; std::getline(in, id, ',') && ids.size() < kMaxIds;)
        if (!id.empty()) ids.push_back(id);
    return ids;
}
}  // namespace

void ItemHintData::parseParams(pugi::xml_node xml) {
    // Nodes are gathered first because the choice between everyLabel and states below depends on
    // how many there are.
    std::vector<pugi::xml_node> stateNodes;
    for (pugi::xml_node s : xml.children("state")) {
        if (stateNodes.size() >= kMaxStates) {
            LogError("Item remarks: more than " + std::to_string(kMaxStates) + " states; the rest are left out.");
            break;
        }
        stateNodes.push_back(s);
    }
    for (pugi::xml_node s : stateNodes) {
        StateEntry entry;
        if (pugi::xml_node empty = s.child("emptyClick"))
            entry.emptyClick = MessageList{splitIds(empty.attribute("messages").value())};
        std::size_t lists = 0;
        for (pugi::xml_node wrong : s.children("wrongItem")) {
            if (++lists > kMaxLists) break;
            MessageList list{splitIds(wrong.attribute("messages").value())};
            // A list without itemID becomes the label's fallback, and a later one replaces it. An
            // itemID that is present but empty names no item, so its list is dropped.
            pugi::xml_attribute ids = wrong.attribute("itemID");
            if (!ids) {
                entry.common = list;
                continue;
            }
            // Each item gets its own copy of the list, so asking about one item does not advance
            // another's cursor.
            for (const std::string& item : splitIds(ids.value())) entry.byItem[item] = list;
        }
        pugi::xml_attribute name = s.attribute("name");
        if (!name && stateNodes.size() == 1) everyLabel = std::move(entry);
        else states[name.value()] = std::move(entry);
    }
}

const ItemHintData::StateEntry* ItemHintData::entryFor(const std::string& label) const {
    if (everyLabel) return &*everyLabel;
    auto it = states.find(label);
    return it == states.end() ? nullptr : &it->second;
}

std::optional<std::string> ItemHintData::take(MessageList& list, bool advance) {
    // Also keeps the modulo below from dividing by zero.
    if (list.ids.empty()) return std::nullopt;
    std::string id = list.ids[list.current % list.ids.size()];
    // With three ids and current at 2, the third id is returned and current wraps to (2 + 1) % 3 =
    // 0.
    if (advance) list.current = (list.current + 1) % list.ids.size();
    return id;
}

std::optional<std::string> ItemHintData::getNoItemUsedMsg(const std::string& label) {
    const StateEntry* entry = entryFor(label);
    if (!entry || !entry->emptyClick) {
        LogError("Key \"" + label + ".no_item_used\" was not found in messages dictionary");
        return std::nullopt;
    }
    // The cast only undoes the const added by entryFor(); the list belongs to this object, which
    // is not const here.
    return take(const_cast<MessageList&>(*entry->emptyClick), true);
}

const ItemHintData::MessageList* ItemHintData::wrongList(const std::string& label, const std::string& itemName,
                                                         bool& firstOnly) const {
    firstOnly = false;
    const StateEntry* entry = entryFor(label);
    if (!entry) return nullptr;
    if (auto it = entry->byItem.find(itemName); it != entry->byItem.end()) {
        firstOnly = !everyLabel;
        return &it->second;
    }
    return entry->common ? &*entry->common : nullptr;
}

std::optional<std::string> ItemHintData::getWrongItemUsedMsg(const std::string& label, const std::string& itemName) {
    bool firstOnly = false;
    const MessageList* list = wrongList(label, itemName, firstOnly);
    if (!list) {
        LogError("Key \"" + label + ".wrong_item_used_common\" was not found in messages dictionary");
        return std::nullopt;
    }
    if (firstOnly) return list->ids.empty() ? std::nullopt : std::optional<std::string>(list->ids.front());
    return take(const_cast<MessageList&>(*list), true);
}

std::optional<std::string> ItemHintData::peekWrongItemUsedMsg(const std::string& label,
                                                              const std::string& itemName) const {
    bool firstOnly = false;
    const MessageList* list = wrongList(label, itemName, firstOnly);
    // A missing list is not logged here, unlike in getWrongItemUsedMsg().
    if (!list || list->ids.empty()) return std::nullopt;
    return firstOnly ? list->ids.front() : list->ids[list->current % list->ids.size()];
}

void ItemHintData::destroy() {
    states.clear();
    everyLabel.reset();
}

}  // namespace puzzleAdventure::gamePanel
