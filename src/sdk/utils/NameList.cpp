/*
 * Splits a text at one separator character, optionally trimming names, dropping empty ones and
 * stopping at a limit.
 */
#include "sdk/utils/NameList.h"

namespace sdk::utils {

namespace {
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

std::vector<std::string> NameList::split(std::string_view text, const Options& options, bool* cut) {
    std::vector<std::string> names;
    if (cut) *cut = false;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(options.separator, from);
        std::string_view name = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        // Trimmed before the test for emptiness, so that a name of blanks alone counts as empty.
        if (options.trim) name = trimmed(name);
        if (options.keepEmpty || !name.empty()) {
            // Only a name that would have been kept sets `cut`: with maxCount 1 and empties left
            // out, "a,b" is cut but "a,," is not.
            if (names.size() >= options.maxCount) {
                if (cut) *cut = true;
                break;
            }
            names.emplace_back(name);
        }
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return names;
}

}  // namespace sdk::utils
