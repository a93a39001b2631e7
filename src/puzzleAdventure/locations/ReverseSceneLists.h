#pragma once
// What the two kinds of reverse scene read of their lists: the hidden-object inventory's entries
// (object id, text, spot) and the names list, which gives spots their display names ("~" entries)
// and makes text-only entries. Shared so both read them alike.

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace puzzleAdventure::locations {

class LocationBase;

struct ReverseSceneEntry {
    std::string proofId;
    std::string displayName;
    std::string spot;
};

/// Bound on the entries of one list; the rest are left out with a log line.
constexpr size_t REVERSE_LIST_MAX_ENTRIES = 500;

/// The `item` children of `list`, in order, at most the bound; `truncated` says whether more stood there.
std::vector<ReverseSceneEntry> readReverseEntries(pugi::xml_node list, bool& truncated);

}  // namespace puzzleAdventure::locations
