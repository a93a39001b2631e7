#pragma once
// The active string table and the chapter merge, once the container phase has loaded
// the base table ("stringsSE") and the Brimwald chapter's ("stringsBW"):
//
//   StringTables::activate();   // "strings" = stringsSE's stringsCommon, then the twenty merges
//
// A merge puts a section's base entries first and the chapter's after them, under the
// section's name, both in "stringsSE" and in the data store under the section's name
// (or, for a merge with a sub-element, the merged sub-element). Without "stringsSE" nothing
// changes (logged); without "stringsBW" each section comes from the base table alone.

#include <string>
#include <vector>

namespace basegame::script::utils {

class StringTables {
public:
    static constexpr const char* GAME_STRINGS_NAME = "stringsSE";
    static constexpr const char* GAME_BW_STRINGS_NAME = "stringsBW";
    static constexpr const char* COMMON_SECTION = "stringsCommon";

    struct Merge {
        std::string section;
        /// Child elements deleted from the chapter's section before the merge.
        std::vector<std::string> tagsToDrop;
        /// Merge the first child of this name of each side instead of the sections; "" for none.
        std::string subElement;
    };

    /// The twenty merges, in the order they run.
    static const std::vector<Merge>& chapterMerges();

    /// The active table, then every merge of chapterMerges().
    static void activate();
    /// The data store entry "strings" becomes the first stringsCommon child of "stringsSE".
    static void setActiveStringTable();
    /// One merge of the chapter's section into the base table.
    static void combineBWXmlData(const std::string& section, const std::vector<std::string>& tagsToDrop = {},
                                 const std::string& subElement = {});
};

}  // namespace basegame::script::utils
