/*
 * Reads lists and numbers back from saved values, whichever shape they return in. numbers() builds
 * on the other two: entries() flattens the list or indexed record, number() converts each entry,
 * and one bad entry or a wrong count rejects the whole result.
 */
#include "puzzleAdventure/data/RecordList.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace puzzleAdventure::data {

using platform::Value;

std::vector<Value> RecordList::entries(const Value& stored, std::size_t maxCount) {
    std::vector<Value> out;
    if (auto* list = stored.list()) {
        for (const Value& item : list->items()) {
            if (out.size() >= maxCount) break;
            out.push_back(item);
        }
    } else if (stored.isRecord()) {
        // Stops at the first gap: keys "0", "1" and "3" give two entries.
        for (std::size_t i = 0; out.size() < maxCount && stored.has(std::to_string(i)); ++i)
            out.push_back(stored.get(std::to_string(i)));
    }
    return out;
}

std::optional<double> RecordList::number(const Value& entry) {
    if (entry.isNumber() || entry.isBool()) return entry.asNumber();
    if (!entry.isString()) return std::nullopt;
    const std::string& text = entry.stringRef();
    // The store writes these for the numbers that have no digits.
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    // strtod would skip leading whitespace, so such text is refused beforehand.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Requires the whole text to be used: "12" passes, "12a" doesn't.
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    // Words and hexadecimal forms are no numbers the store writes.
    if (text.find_first_of("xXnNiI") != std::string::npos) return std::nullopt;
    return value;
}

std::optional<std::vector<double>> RecordList::numbers(const Value& stored, std::size_t count) {
    // One entry more than wanted is requested, so that a list that is too long shows up as a count
    // mismatch instead of being cut to fit.
    const std::vector<Value> all = entries(stored, count + 1);
    if (all.size() != count) return std::nullopt;
    std::vector<double> out;
    out.reserve(count);
    for (const Value& entry : all) {
        auto value = number(entry);
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

}  // namespace puzzleAdventure::data
