/*
 * Orders score rows by one or more fields. The field and option values are first turned into a
 * list of keys, then rows are compared key by key, a later key counting only when the earlier ones
 * tie. The sort works on a copy that replaces the caller's rows only at the end, so a refused sort
 * leaves them as they were.
 */
#include "basegame/script/managers/HighScoreTable.h"

#include <algorithm>
#include <string>

#include "platform/core/TextCase.h"

namespace basegame::script::managers {

using platform::Value;

namespace {
struct SortKey {
    std::string field;
    unsigned flags;
};

std::vector<SortKey> keysOf(const Value& fields, const Value& options) {
    std::vector<SortKey> keys;
    // One number serves every field, while a list is matched by position. Fields past the end of
    // the list get 0: ascending text, case respected.
    auto optionAt = [&options](size_t i) -> unsigned {
        if (options.isList()) {
            const auto& items = options.list()->items();
            return i < items.size() ? static_cast<unsigned>(items[i].asNumber(0)) : 0;
        }
        return options.isNone() ? 0 : static_cast<unsigned>(options.asNumber(0));
    };
    if (fields.isList()) {
        const auto& items = fields.list()->items();
        for (size_t i = 0; i < items.size(); ++i) keys.push_back({items[i].asString(), optionAt(i)});
    } else if (!fields.isNone()) {
        keys.push_back({fields.asString(), optionAt(0)});
    }
    return keys;
}

/// Negative, 0 or positive, as `a` sorts before, with or after `b` on one key.
int compareOn(const Value& a, const Value& b, const SortKey& key) {
    Value va = a.get(key.field);
    Value vb = b.get(key.field);
    int order = 0;
    if (key.flags & HighScoreTable::NUMERIC) {
        double x = va.asNumber(), y = vb.asNumber();
        bool nx = x != x, ny = y != y;  // not-a-number sorts last
        // Two values that aren't numbers tie and one alone counts as the larger, which keeps the
        // ordering consistent, as std::stable_sort requires. DESCENDING flips this result too,
        // putting such rows first.
        order = nx || ny ? (nx == ny ? 0 : nx ? 1 : -1) : (x < y ? -1 : x > y ? 1 : 0);
    } else {
        std::string x = va.asString(), y = vb.asString();
        if (key.flags & HighScoreTable::CASEINSENSITIVE) {
            x = platform::lowerCaseText(x);
            y = platform::lowerCaseText(y);
        }
        order = x.compare(y);
    }
    return (key.flags & HighScoreTable::DESCENDING) ? -order : order;
}

int compareRows(const Value& a, const Value& b, const std::vector<SortKey>& keys) {
    for (const SortKey& key : keys)
        if (int order = compareOn(a, b, key)) return order;
    return 0;
}
}  // namespace

void HighScoreTable::sortRows(std::vector<Value>& rows, const Value& fields, const Value& options) {
    std::vector<SortKey> keys = keysOf(fields, options);
    // The flags that concern the whole sort are read from the first key only.
    if (keys.empty() || (keys.front().flags & RETURNINDEXEDARRAY)) return;
    std::vector<Value> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&keys](const Value& a, const Value& b) { return compareRows(a, b, keys) < 0; });
    // Equal rows are neighbours once sorted, so comparing adjacent pairs finds any tie. With flags
    // 22 (2 + 4 + 16), scores 50, 80, 80 sort to 80, 80, 50; the first pair ties and the rows stay
    // 50, 80, 80.
    if (keys.front().flags & UNIQUESORT)
        for (size_t i = 1; i < sorted.size(); ++i)
            if (compareRows(sorted[i - 1], sorted[i], keys) == 0) return;
    rows = std::move(sorted);
}

}  // namespace basegame::script::managers
