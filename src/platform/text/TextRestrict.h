#pragma once
// The characters a user may type into an input field, in the classic pattern
// notation: "A-Za-z0-9" lists characters and ranges, "^" switches between
// accepting and refusing what follows ("^0-9" refuses digits, "a-z^q" takes
// the lower-case letters but q), "\" takes the next character as it stands
// ("\-", "\^", "\\"). An empty pattern accepts everything.

#include <string>
#include <vector>

namespace platform {

class TextRestrict {
public:
    TextRestrict() = default;
    /// Parses a UTF-8 pattern; a dangling "\" or "-" counts as that character.
    explicit TextRestrict(const std::string& pattern);

    bool allows(char32_t c) const;
    bool acceptsAll() const { return any_; }

private:
    struct Rule {
        char32_t first, last;
        bool accept;
    };
    std::vector<Rule> rules_;
    bool startAccepting_ = false;
    bool any_ = true;  // empty pattern
};

}  // namespace platform
