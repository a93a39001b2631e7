/*
 * Turns a pattern into an ordered list of character ranges, each marked as accepting or refusing,
 * and tests characters against it. "a-z^q" gives an accepting a-z and then a refusing q, so q is
 * refused.
 */
#include "platform/text/TextRestrict.h"

#include "platform/core/Utf8.h"

namespace platform {

TextRestrict::TextRestrict(const std::string& pattern) {
    std::u32string p = utf8::decode(pattern);
    any_ = p.empty();
    if (any_) return;
    bool accept = true;
    size_t i = 0;
    // A leading "^" makes unnamed characters accepted: "^0-9" takes "x" and refuses "5".
    if (p[0] == U'^') {
        startAccepting_ = true;
        accept = false;
        i = 1;
    }
    // Reads one character, `\` escaping the next; `literal` tells an escaped one apart.
    auto next = [&](bool& literal) {
        literal = false;
        if (p[i] == U'\\' && i + 1 < p.size()) {
            literal = true;
            i += 2;
            return p[i - 1];
        }
        return p[i++];
    };
    while (i < p.size()) {
        bool literal = false;
        char32_t c = next(literal);
        if (c == U'^' && !literal) {
            accept = !accept;
            continue;
        }
        char32_t last = c;
        // The hyphen forms a range only when a character follows it; in "a-" it is read as a rule
        // of its own.
        if (i + 1 < p.size() && p[i] == U'-') {
            ++i;
            bool lit2 = false;
            last = next(lit2);
            // A reversed range such as "z-a" is stored as a-z, since `allows` needs first <= last.
            if (last < c) std::swap(c, last);
        }
        rules_.push_back({c, last, accept});
    }
}

bool TextRestrict::allows(char32_t c) const {
    if (any_) return true;
    // The last rule that names the character decides.
    bool ok = startAccepting_;
    for (const Rule& r : rules_)
        if (c >= r.first && c <= r.last) ok = r.accept;
    return ok;
}

}  // namespace platform
