#pragma once
// The one reader of the separated lists content and records write names in ("key,door.handle,coin").
// Callers differ only in what they drop and how many they keep; the options say which.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::utils {

/// How a list is read; outside the class, so that its defaults can stand in the default argument.
struct NameListOptions {
    bool trim = false;      ///< strip blanks, tabs and line breaks around each name
    bool keepEmpty = true;  ///< keep empty names ("a,,b" reads as three); off, they are left out
    std::size_t maxCount = std::numeric_limits<std::size_t>::max();  ///< names kept; later ones are left out
    char separator = ',';
};

class NameList {
public:
    using Options = NameListOptions;

    /// The names of `text` in order; an empty text is one empty name unless empties are left out.
    /// `cut`, when given, tells whether a name past `maxCount` was left out (for the caller's log line).
    static std::vector<std::string> split(std::string_view text, const Options& options = {}, bool* cut = nullptr);
};

}  // namespace sdk::utils
