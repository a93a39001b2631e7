#pragma once
// One named table of score rows (value records), kept sorted by its fields and
// cut to its limit. Sorting flags, as for list sorting: 1 ignore case,
// 2 descending, 4 keep the order when two rows sort equal, 8 keep the order
// (only an index list would be computed), 16 compare as numbers.

#include <vector>

#include "platform/core/Value.h"

namespace basegame::script::managers {

class HighScoreTable {
public:
    static constexpr unsigned CASEINSENSITIVE = 1;
    static constexpr unsigned DESCENDING = 2;
    static constexpr unsigned UNIQUESORT = 4;
    static constexpr unsigned RETURNINDEXEDARRAY = 8;
    static constexpr unsigned NUMERIC = 16;

    /// `sortByFieldNames`: none, a field name or a list of them; `sortingOptions`: a number or one per field.
    HighScoreTable(unsigned maxItemsCount, platform::Value sortByFieldNames = {}, platform::Value sortingOptions = 0)
        : maxItemsCount(maxItemsCount),
          sortByFieldNames(std::move(sortByFieldNames)),
          sortingOptions(std::move(sortingOptions)) {}

    /// Sorts `rows` in place by the fields and options (stable); none as fields leaves them.
    static void sortRows(std::vector<platform::Value>& rows, const platform::Value& fields,
                         const platform::Value& options);

    std::vector<platform::Value> rows;
    unsigned maxItemsCount;
    platform::Value sortByFieldNames;
    platform::Value sortingOptions;
};

}  // namespace basegame::script::managers
