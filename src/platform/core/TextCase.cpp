/*
 * Decodes the text to code points, folds each by the small table here first and by the C library
 * second, then encodes the result again.
 */
#include "platform/core/TextCase.h"

#include <clocale>
#include <cwctype>

#include <locale.h>
#include <wctype.h>

#include "platform/core/Utf8.h"

namespace platform {

namespace {
locale_t unicodeLocale() {
    // Made once on first use and kept; null when neither locale exists, which the caller checks.
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!l) l = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
        return l;
    }();
    return loc;
}
}  // namespace

namespace {
// The capitals of the game's three languages fold the same with or without the locale.
char32_t ownLower(char32_t c) {
    // A result of 0 means the table has no answer; ASCII non-letters return themselves.
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // 0xD7 is the multiplication sign, not a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x152) return 0x153;  // Œ
    if (c == 0x178) return 0xFF;   // Ÿ
    return 0;
}
}  // namespace

std::string lowerCaseText(const std::string& text) {
    locale_t loc = unicodeLocale();
    std::u32string points = utf8::decode(text);
    for (char32_t& c : points) {
        if (char32_t own = ownLower(c)) c = own;
        else if (loc) c = static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), loc));
    }
    return utf8::encode(points);
}

}  // namespace platform
