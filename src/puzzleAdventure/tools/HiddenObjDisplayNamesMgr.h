#pragma once
// The wordings of grouped captions in hidden-object lists, by scene, item key and count:
// "2 candles" and "1 candle" may differ from scene to scene. Read from the string tables'
// section "hiddenObjDisplayNames" (the chapter's merged in) at each game start; the
// templates are opaque text to it.
//
//   <hiddenObjDisplayNames>
//     <hoAttic><t id="CANDLE" display_name="%%items_number%% candles" plural_forms="2-4"/></hoAttic>
//   </hiddenObjDisplayNames>
//
//   HiddenObjDisplayNamesMgr::GetInstance().getReplacementString("hoAttic", "Candle", 3);

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools {

class HiddenObjDisplayNamesMgr : public sdk::core::BaseObject {
public:
    static constexpr const char* STORAGE_NAME = "hiddenObjDisplayNames";
    /// Content bounds: counts one `plural_forms` may name, templates one table may hold.
    static constexpr int MAX_COUNT = 1000;
    static constexpr size_t MAX_TEMPLATES = 10000;

    static HiddenObjDisplayNamesMgr& GetInstance();
    /// Builds a new table from the data entry as it is now; none without the entry.
    void Init();
    /// The template for exactly that count; none for a missing table, scene, key or count.
    std::optional<std::string> getReplacementString(const std::string& sceneId, const std::string& itemKey,
                                                    int count = 1) const;
    void destroy() { table_.reset(); }

    /// Builds the table from a section element (none: no table).
    void parseDictionary(pugi::xml_node section);
    /// "1,2-4" gives 1, 2, 3, 4; "" gives 1; a piece that is no number counts 0.
    static std::vector<int> getNumbersFromIntervals(const std::string& forms);

private:
    using Table = std::map<std::string, std::map<std::string, std::map<int, std::string>>>;
    std::optional<Table> table_;
};

}  // namespace puzzleAdventure::tools
