#pragma once
// Lists as a profile's record keeps them. A list is written as it is, but a record read back
// from the store holds it as a record keyed by index ("0", "1", ...) whose values are texts, and
// a list that was empty, or never written, comes back as nothing or an empty record. Every
// loader reads its lists through this one reader, for a bounded count, and turns the entries
// into numbers where numbers are meant.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Value.h"

namespace puzzleAdventure::data {

class RecordList {
public:
    /// The entries in index order, at most `maxCount`: a list as it is, a record by its keys
    /// "0", "1", ... up to the first missing one. Nothing, an empty record or any other value: none.
    static std::vector<platform::Value> entries(const platform::Value& stored, std::size_t maxCount);
    /// An entry as a number: numbers and flags as they are, a text read whole ("NaN", "Infinity"
    /// and "-Infinity" included); none for an empty or other text and any other value.
    static std::optional<double> number(const platform::Value& entry);
    /// Exactly `count` numbers; none when the list holds another count or an entry is no number.
    static std::optional<std::vector<double>> numbers(const platform::Value& stored, std::size_t count);
};

}  // namespace puzzleAdventure::data
