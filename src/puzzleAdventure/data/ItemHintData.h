#pragma once
// An item's remark table, from its `messages` element: for each state of the item, which
// remark ids answer an empty-handed tap and which a wrong inventory item. Each list goes
// round, so repeated taps voice its remarks in turn. It only picks an id; the item sends it
// to the message bar.
//
//   <messages>
//     <state name="initial">
//       <emptyClick messages="m1,m2"/>
//       <wrongItem itemID="key,rope" messages="m3"/>   <!-- each name has a cursor of its own -->
//       <wrongItem messages="@WrongItemUsed"/>         <!-- every other item -->
//     </state>
//   </messages>
//
// A single state without a name answers for every state name (key "single_state"). An empty
// list holds one empty id: no remark, and for a "wrongItem" the common list is not asked.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "puzzleAdventure/tools/ArrayEx.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::data {

class ItemHintData : public sdk::core::BaseObject {
public:
    static constexpr const char* SINGLE_STATE = "single_state";
    static constexpr const char* NO_ITEM_USED = "no_item_used";
    static constexpr const char* WRONG_ITEM_USED_COMMON = "wrong_item_used_common";
    /// Content bounds: remarks are a handful of lines per item.
    static constexpr std::size_t MAX_STATES = 64;
    static constexpr std::size_t MAX_LISTS = 64;
    /// The message table whose sections a list's "@Section" names.
    static constexpr const char* MESSAGES_TABLE = "hintMessages";
    /// Ids of one list, sections expanded.
    static constexpr std::size_t MAX_EXPANDED = 256;

    /// Expands a remark list: split at ",", each "@Section" replaced by one "Section.id" per
    /// message of that section of the message table (whatever the chapter).
    static std::vector<std::string> expandList(const std::string& list);

    void parseParams(pugi::xml_node messages);
    /// The id at the cursor of the state's empty-click list, which then moves on; none (with a
    /// log line) for a state the table lacks. An empty id means no remark.
    std::optional<std::string> getNoItemUsedMsg(const std::string& state);
    /// The id for that inventory item in the state: its own list, else the state's common one;
    /// the list moves on. A named state's own list for the item always answers its first id.
    std::optional<std::string> getWrongItemUsedMsg(const std::string& state, const std::string& itemName);
    /// What `getWrongItemUsedMsg` would answer, without moving any list on and without a log line.
    std::optional<std::string> peekWrongItemUsedMsg(const std::string& state, const std::string& itemName) const;
    void destroy();

private:
    using Lists = std::map<std::string, tools::ArrayEx<std::string>>;
    std::string stateKey(const std::string& state) const { return singleState_ ? SINGLE_STATE : state; }
    const tools::ArrayEx<std::string>* wrongList(const std::string& state, const std::string& itemName,
                                                 bool& firstOnly) const;

    std::map<std::string, Lists> states_;
    bool singleState_ = false;
};

}  // namespace puzzleAdventure::data
