#pragma once
// Display texts from the active string table (the XML element stored under
// "strings" in the data store).

#include <cstddef>
#include <string>

namespace basegame::script::utils {

/// Longest text a lookup gives, in bytes: far more than any screen shows, small enough
/// that laying it out stays cheap.
constexpr size_t kMaxStringBytes = 16 * 1024;

/// The text of `key` in `section`; a dotted key walks down nested elements
/// ("a.b"). A missing section or key gives the empty text. Percent escapes stay.
/// An element with child elements, or several matches, give their markup, one per line.
/// A text longer than kMaxStringBytes is cut there (at a character's start) and logged.
std::string getString(const std::string& section, const std::string& key);

}  // namespace basegame::script::utils
