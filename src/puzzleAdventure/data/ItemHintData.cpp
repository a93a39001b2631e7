/*
 * Turns remark settings into lists of message ids per state and hands out an id when an object is
 * clicked without an item or with a wrong one. parseParams fills the table, in which each state
 * maps item names, plus two reserved keys, to their lists. The get methods also move a list on, so
 * repeated calls can give different ids, while peekWrongItemUsedMsg moves nothing. Both wrong-item
 * methods choose through wrongList and so agree on the list.
 */
#include "puzzleAdventure/data/ItemHintData.h"

#include <vector>

#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::data {

namespace {
// Comments and text between the elements are left out, because parseParams goes by the number of
// nodes to recognise a single state.
std::vector<pugi::xml_node> elements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element) out.push_back(child);
    return out;
}

tools::ArrayEx<std::string> listOf(const char* messages) {
    tools::ArrayEx<std::string> list;
    list.setArray(ItemHintData::expandList(messages));
    return list;
}

}  // namespace

std::vector<std::string> ItemHintData::expandList(const std::string& list) {
    std::vector<std::string> out;
    std::shared_ptr<sdk::data::Xml> table;
    bool tableRead = false;
    for (std::string& entry : sdk::utils::NameList::split(list)) {
        // An entry with "@" names a section of the message table and is replaced by that section's
        // ids: "@door" with children of id a and b becomes "door.a", "door.b". A section the table
        // lacks adds nothing.
        if (const std::size_t at = entry.find('@'); at != std::string::npos) {
            entry.erase(at, 1);
            // The table is read on the first "@" entry and at most once per call. The separate
            // flag keeps a failed read from being tried again for each further entry.
            if (!tableRead) table = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(MESSAGES_TABLE));
            tableRead = true;
            pugi::xml_node root = table ? table->node() : pugi::xml_node();
            if (pugi::xml_node section = root ? root.child(entry.c_str()) : pugi::xml_node())
                for (pugi::xml_node message : section.children())
                    if (message.type() == pugi::node_element && out.size() < MAX_EXPANDED)
                        out.push_back(entry + "." + message.attribute("id").value());
        } else if (out.size() < MAX_EXPANDED) {
            out.push_back(std::move(entry));
        }
    }
    return out;
}

void ItemHintData::parseParams(pugi::xml_node messages) {
    // Clears earlier states, so parsing again replaces the remarks instead of merging them.
    destroy();
    std::vector<pugi::xml_node> stateNodes = elements(messages);
    if (stateNodes.size() > MAX_STATES) {
        LogError("Item remarks: more than " + std::to_string(MAX_STATES) + " states; the rest are left out.");
        stateNodes.resize(MAX_STATES);
    }
    // True only for exactly one state element with no name; wrongList uses it to decide between
    // stepping through an item's own list and repeating its first entry.
    singleState_ = stateNodes.size() == 1 && std::string(stateNodes[0].attribute("name").value()).empty();
    for (pugi::xml_node s : stateNodes) {
        Lists lists;
        lists[NO_ITEM_USED] = listOf(s.child("emptyClick").attribute("messages").value());
        std::size_t count = 0;
        for (pugi::xml_node wrong : s.children("wrongItem")) {
            if (++count > MAX_LISTS) {
                LogError("Item remarks: more than " + std::to_string(MAX_LISTS) + " wrong-item lists in a state.");
                break;
            }
            const std::string ids = wrong.attribute("itemID").value();
            const char* list = wrong.attribute("messages").value();
            // A list without item ids is the fallback for items that have none of their own; a
            // later one in the same state replaces it.
            if (ids.empty()) {
                lists[WRONG_ITEM_USED_COMMON] = listOf(list);
                continue;
            }
            for (const std::string& item : sdk::utils::NameList::split(ids))
                if (item != NO_ITEM_USED && item != WRONG_ITEM_USED_COMMON) lists[item] = listOf(list);
        }
        // A later state of the same name replaces the earlier one.
        states_[stateKey(s.attribute("name").value())] = std::move(lists);
    }
}

std::optional<std::string> ItemHintData::getNoItemUsedMsg(const std::string& state) {
    const std::string key = stateKey(state);
    auto entry = states_.find(key);
    if (entry == states_.end()) {
        LogError("Key \"" + key + "." + NO_ITEM_USED + "\" was not found in messages dictionary");
        return std::nullopt;
    }
    auto* list = &entry->second[NO_ITEM_USED];
    if (list->empty()) return std::nullopt;  // a group the table lacks expanded to nothing
    // Copied before the list moves on, since current would then give another entry.
    std::string id = list->current();
    list->next();
    return id;
}

const tools::ArrayEx<std::string>* ItemHintData::wrongList(const std::string& state, const std::string& itemName,
                                                           bool& firstOnly) const {
    firstOnly = false;
    auto entry = states_.find(stateKey(state));
    if (entry == states_.end()) return nullptr;
    const Lists& lists = entry->second;
    // The item's own list wins over the common one. The empty-click key is excluded, so passing it
    // as an item name leads to the common list and not to the empty-click remarks.
    if (auto own = lists.find(itemName); own != lists.end() && itemName != NO_ITEM_USED) {
        firstOnly = !singleState_;
        return &own->second;
    }
    auto common = lists.find(WRONG_ITEM_USED_COMMON);
    // The pointer leads into states_ and is good only until the next parseParams or destroy. Null
    // means an unknown state or one without a fallback.
    return common == lists.end() ? nullptr : &common->second;
}

std::optional<std::string> ItemHintData::getWrongItemUsedMsg(const std::string& state, const std::string& itemName) {
    bool firstOnly = false;
    // Dropping const is allowed here because this method is not const itself, so the list belongs
    // to a modifiable object. The list has to be modifiable for next.
    auto* list = const_cast<tools::ArrayEx<std::string>*>(wrongList(state, itemName, firstOnly));
    if (!list) {
        LogError("Key \"" + stateKey(state) + "." + WRONG_ITEM_USED_COMMON + "\" was not found in messages dictionary");
        return std::nullopt;
    }
    if (list->empty()) return std::nullopt;
    std::string id = list->current();
    list->next();
    // For an item's own list a, b, c among named states the answer is the front entry a, even
    // though the position has moved. With the single unnamed state it is the entry that was
    // current before the move.
    return firstOnly ? list->front() : id;
}

std::optional<std::string> ItemHintData::peekWrongItemUsedMsg(const std::string& state,
                                                              const std::string& itemName) const {
    bool firstOnly = false;
    const auto* list = wrongList(state, itemName, firstOnly);
    if (!list || list->empty()) return std::nullopt;
    // Gives the id the next getWrongItemUsedMsg call would return for the same arguments. An
    // absent or empty list gives none, without a log line.
    return firstOnly ? list->front() : list->current();
}

void ItemHintData::destroy() {
    states_.clear();
    singleState_ = false;
}

}  // namespace puzzleAdventure::data
