#pragma once
// Display texts from the active string table (the XML element stored under
// "strings" in the data store).

#include <string>

namespace basegame::script::utils {

/// The text of `key` in `section`; a dotted key walks down nested elements
/// ("a.b"). A missing section or key gives the empty text. Percent escapes stay.
/// An element with child elements, or several matches, give their markup, one per line.
std::string getString(const std::string& section, const std::string& key);

}  // namespace basegame::script::utils
