#pragma once
// Text helpers of the name dialog: trimming one repeated character, and the check of a
// name against a character restriction in range notation ("A-Z a-z 0-9": ranges and single
// characters; a blank between them is itself allowed).

#include <string>

namespace basegame::script::ui::dialogs {

class StringHelper {
public:
    /// The first character of `ch`, or none for an empty text.
    static std::string stringToCharacter(const std::string& ch);
    static std::string trimFront(const std::string& text, const std::string& ch);
    static std::string trimBack(const std::string& text, const std::string& ch);
    /// Every leading, then every trailing occurrence of the first character of `ch` removed.
    static std::string trim(const std::string& text, const std::string& ch);
    /// Whether every character of `text` is one that `restrict` allows; bytes outside
    /// ASCII never are. An empty restriction allows everything.
    static bool isAllowed(const std::string& text, const std::string& restrict);
    /// ASCII letters folded to lower case, whatever the locale; other bytes as they are.
    static std::string asciiLower(const std::string& text);
};

}  // namespace basegame::script::ui::dialogs
