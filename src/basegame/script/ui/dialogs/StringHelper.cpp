/*
 * Trims one repeated byte from the ends of a string, checks text against a set of permitted
 * characters and lowers ASCII case, working on bytes and returning new strings.
 */
#include "basegame/script/ui/dialogs/StringHelper.h"

#include <bitset>

namespace basegame::script::ui::dialogs {

// An empty `ch` gives an empty result rather than throwing, which the trims take as nothing to
// strip.
std::string StringHelper::stringToCharacter(const std::string& ch) { return ch.substr(0, 1); }

std::string StringHelper::trimFront(const std::string& text, const std::string& ch) {
    std::string c = stringToCharacter(ch);
    if (c.empty()) return text;
    size_t start = text.find_first_not_of(c[0]);
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string StringHelper::trimBack(const std::string& text, const std::string& ch) {
    std::string c = stringToCharacter(ch);
    if (c.empty()) return text;
    size_t end = text.find_last_not_of(c[0]);
    // `end` is an index, so the length is one more: "ab--" trimmed of "-" has end 1 and keeps 2
    // bytes.
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string StringHelper::trim(const std::string& text, const std::string& ch) {
    return trimBack(trimFront(text, ch), ch);
}

bool StringHelper::isAllowed(const std::string& text, const std::string& restrict) {
    if (restrict.empty()) return true;
    std::bitset<128> allowed;
    for (size_t i = 0; i < restrict.size(); ++i) {
        unsigned char first = static_cast<unsigned char>(restrict[i]);
        // A '-' that is first or last in `restrict` forms no range and stands for itself.
        if (i + 2 < restrict.size()&& restrict[i + 1] == '-') {
            unsigned char last = static_cast<unsigned char>(restrict[i + 2]);
            // The 128 bound keeps `set` from throwing; a reversed range such as "z-a" adds
            // nothing.
            for (unsigned c = first; c <= last && c < 128; ++c) allowed.set(c);
            // With the loop's own step this passes the whole triple: in "a-z0", i goes from 0 to
            // 3.
            i += 2;
        } else if (first < 128) {
            allowed.set(first);
        }
    }
    // Empty text passes; a byte of 128 or more fails under any non-empty `restrict`.
    for (unsigned char c : text)
        if (c >= 128 || !allowed.test(c)) return false;
    return true;
}

std::string StringHelper::asciiLower(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace basegame::script::ui::dialogs
