/*
 * Translates between the HTML subset and styled text, which is a string of characters with one
 * format for each. parseHtml walks the markup from tag to tag, keeps a stack of open formats and
 * gives every run of text the format on top; parseTag splits a tag into name and attributes, and
 * formatOf turns these into a format. toHtml goes the other way, writing one <p> per line and one
 * <font> per run of equal character formats. Both directions rely on characters and formats having
 * the same length.
 */
#include "platform/text/HtmlText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/core/Utf8.h"

namespace platform {

namespace {

std::string lower(std::string s) {
    // The cast matters: bytes of a UTF-8 sequence can be negative as char, which tolower does not
    // accept.
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Decodes entities; an entity it does not know stays as written.
std::string decodeEntities(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        size_t semi = s.find(';', i);
        // A semicolon more than 10 bytes on is taken as unrelated to this '&'. The longest plain
        // code point, "&#x10FFFF;", has its semicolon at distance 9 and fits.
        if (semi == std::string::npos || semi - i > 10) {
            out += '&';
            continue;
        }
        std::string name = s.substr(i + 1, semi - i - 1);
        static const std::map<std::string, char32_t> named = {{"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},
                                                              {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
        char32_t cp = 0;
        bool ok = false;
        if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            std::string digits = name.substr(hex ? 2 : 1);
            char* end = nullptr;
            // "&#65;" gives the digits "65" in base 10 and "&#x41;" gives "41" in base 16; both
            // yield 65, the letter A.
            unsigned long v = digits.empty() ? 0 : std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
            // The digits must be used up to the end, so "&#12a;" stays as text, as do zero and
            // values above the Unicode range.
            ok = !digits.empty() && end && *end == 0 && v > 0 && v <= 0x10FFFF;
            // Surrogates are not characters of their own, so "&#xD800;" becomes the replacement
            // character instead of staying as written.
            cp = ok && (v < 0xD800 || v > 0xDFFF) ? char32_t(v) : U'\uFFFD';
        } else if (auto it = named.find(lower(name)); it != named.end()) {
            cp = it->second;
            ok = true;
        }
        if (!ok) {
            // Only the '&' is copied here; the loop then takes the rest of the unknown entity as
            // ordinary characters.
            out += '&';
            continue;
        }
        utf8::append(out, cp);
        // Jumps to the semicolon, and the loop's own step moves past it.
        i = semi;
    }
    return out;
}

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::map<std::string, std::string> attrs;  // lower-case names, decoded values
};

// Reads the inside of <...>.
Tag parseTag(const std::string& body) {
    Tag t;
    size_t i = 0, n = body.size();
    auto skipSpace = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    skipSpace();
    if (i < n && body[i] == '/') t.closing = true, ++i;
    size_t start = i;
    while (i < n && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == ':')) ++i;
    t.name = lower(body.substr(start, i - start));
    // Each round reads one attribute: a key, then optionally '=' and a value that is quoted or
    // runs to the next space. A key without '=' is stored with an empty value.
    while (i < n) {
        skipSpace();
        start = i;
        while (i < n && body[i] != '=' && body[i] != '/' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string key = lower(body.substr(start, i - start));
        if (key.empty()) {
            // A stray '/' or '=' yields an empty key; stepping over it is what keeps the loop
            // moving.
            ++i;
            continue;
        }
        skipSpace();
        std::string value;
        if (i < n && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < n && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                start = i;
                while (i < n && body[i] != q) ++i;
                value = body.substr(start, i - start);
                // Skips the closing quote; if it is missing, the value has already taken the rest
                // of the tag.
                if (i < n) ++i;
            } else {
                start = i;
                while (i < n && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = body.substr(start, i - start);
            }
        }
        t.attrs[key] = decodeEntities(value);
    }
    return t;
}

// Reads the number at the front and ignores what follows, so "12px" gives 12. Text that starts
// with no number gives none, which leaves the format unchanged in formatOf.
std::optional<double> number(const std::string& s) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end == s.c_str()) return std::nullopt;
    return v;
}

// Accepts hex digits with '#', with "0x" or bare. Colour names fail at the first character that is
// not a hex digit.
std::optional<std::uint32_t> colour(std::string s) {
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = s.substr(2);
    if (s.empty() || s.size() > 8) return std::nullopt;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str(), &end, 16);
    if (*end) return std::nullopt;
    // Up to eight digits are allowed but only the low 24 bits stay: "80FF8800" becomes 0xFF8800.
    return std::uint32_t(v & 0xFFFFFF);
}

std::optional<TextFormatAlign> alignment(const std::string& s) {
    std::string a = lower(s);
    if (a == "left") return TextFormatAlign::Left;
    if (a == "center") return TextFormatAlign::Center;
    if (a == "right") return TextFormatAlign::Right;
    if (a == "justify") return TextFormatAlign::Justify;
    return std::nullopt;
}

// The format a tag opens over the current one.
TextFormat formatOf(const Tag& t, const TextFormat& cur) {
    // Starting from a copy makes nested tags add up, and lets a tag unknown here pass the current
    // format on unchanged.
    TextFormat f = cur;
    auto attr = [&](const char* k) -> const std::string* {
        auto it = t.attrs.find(k);
        return it == t.attrs.end() ? nullptr : &it->second;
    };
    if (t.name == "b" || t.name == "strong") f.bold = true;
    else if (t.name == "i" || t.name == "em") f.italic = true;
    else if (t.name == "u") f.underline = true;
    else if (t.name == "font") {
        if (auto* v = attr("face"); v && !v->empty()) f.font = *v;
        if (auto* v = attr("size")) {
            bool relative = !v->empty() && ((*v)[0] == '+' || (*v)[0] == '-');
            // A sign makes the size relative to the enclosing format: over size 12, "+2" gives 14
            // and "-2" gives 10, while "2" gives 2.
            if (auto s = number(*v)) f.size = relative ? cur.size.value_or(12) + *s : *s;
        }
        if (auto* v = attr("color"))
            if (auto c = colour(*v)) f.color = c;
        if (auto* v = attr("letterspacing"))
            if (auto s = number(*v)) f.letterSpacing = s;
    } else if (t.name == "p") {
        if (auto* v = attr("align"))
            if (auto a = alignment(*v)) f.align = a;
    } else if (t.name == "textformat") {
        if (auto* v = attr("leading"))
            if (auto s = number(*v)) f.leading = s;
        if (auto* v = attr("indent"))
            if (auto s = number(*v)) f.indent = s;
        if (auto* v = attr("leftmargin"))
            if (auto s = number(*v)) f.leftMargin = s;
        if (auto* v = attr("rightmargin"))
            if (auto s = number(*v)) f.rightMargin = s;
    }
    return f;
}

bool isVoid(const std::string& name) { return name == "br" || name == "img"; }

}  // namespace

StyledText parseHtml(const std::string& html, const TextFormat& base, bool multiline) {
    StyledText out;
    struct Open {
        std::string name;
        TextFormat format;
    };
    // The bottom entry holds the base format and is never popped, so stack.back() is valid
    // throughout.
    std::vector<Open> stack{{"", base}};
    bool pendingParagraphBreak = false;  // a paragraph ended; the break goes in when more text comes

    auto addText = [&](const std::string& raw) {
        std::u32string chars = utf8::decode(decodeEntities(raw));
        if (chars.empty()) return;
        // Holding the break back until text arrives means "<p>a</p><p>b</p>" gives "a\nb" with no
        // break at the end. The break gets a format as well, to keep both lists equally long.
        if (pendingParagraphBreak) {
            out.chars += U'\n';
            out.formats.push_back(stack.back().format);
            pendingParagraphBreak = false;
        }
        out.chars += chars;
        out.formats.insert(out.formats.end(), chars.size(), stack.back().format);
    };

    size_t i = 0, n = html.size();
    while (i < n) {
        size_t lt = html.find('<', i);
        if (lt == std::string::npos) {
            addText(html.substr(i));
            break;
        }
        addText(html.substr(i, lt - i));
        // Comments are handled before the search for '>', because they may contain one. An
        // unclosed comment swallows the rest of the input.
        if (html.compare(lt, 4, "<!--") == 0) {
            size_t end = html.find("-->", lt + 4);
            i = end == std::string::npos ? n : end + 3;
            continue;
        }
        size_t gt = html.find('>', lt + 1);
        if (gt == std::string::npos) {
            // An unclosed '<' is text, as a browser would show it.
            addText("&lt;" + html.substr(lt + 1));
            break;
        }
        std::string body = html.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        if (body.empty() || body[0] == '!' || body[0] == '?') continue;
        bool selfClosing = body.back() == '/';
        // The slash goes before parsing, or it would end up in an unquoted last value, as in <img
        // src=a/>.
        if (selfClosing) body.pop_back();
        Tag tag = parseTag(body);
        if (tag.name.empty()) continue;
        if (tag.name == "br") {
            if (tag.closing) continue;
            if (multiline) {
                // A break still owed by a finished paragraph goes in before the one of <br>, so
                // "<p>a</p><br>b" gives "a\n\nb".
                if (pendingParagraphBreak) {
                    out.chars += U'\n';
                    out.formats.push_back(stack.back().format);
                    pendingParagraphBreak = false;
                }
                out.chars += U'\n';
                out.formats.push_back(stack.back().format);
            }
            continue;
        }
        if (!tag.closing) {
            // Text in front of an opening <p> is ended like a paragraph, unless a line break
            // already ends it: "a<br><p>b</p>" gives "a\nb".
            if (tag.name == "p" && !out.chars.empty() && out.chars.back() != U'\n' && multiline)
                pendingParagraphBreak = true;
            // These tags have no closing partner, so pushing them would leave their entry on the
            // stack.
            if (isVoid(tag.name) || selfClosing) continue;
            stack.push_back({tag.name, formatOf(tag, stack.back().format)});
            continue;
        }
        // A closing tag closes its latest opening and everything opened after it;
        // one without an opening is ignored.
        for (size_t k = stack.size(); k-- > 1;) {
            if (stack[k].name != tag.name) continue;
            stack.resize(k);
            break;
        }
        if (tag.name == "p" && multiline && !out.chars.empty()) pendingParagraphBreak = true;
    }
    return out;
}

namespace {

// Quotes are escaped too, because toHtml also uses this inside the face attribute.
std::string escape(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        switch (c) {
            case U'&': out += "&amp;"; break;
            case U'<': out += "&lt;"; break;
            case U'>': out += "&gt;"; break;
            case U'"': out += "&quot;"; break;
            default: utf8::append(out, c);
        }
    }
    return out;
}

const char* alignName(TextFormatAlign a) {
    switch (a) {
        case TextFormatAlign::Center: return "center";
        case TextFormatAlign::Right: return "right";
        case TextFormatAlign::Justify: return "justify";
        default: return "left";
    }
}

std::string num(double v) {
    char buf[32];
    // %g drops needless zeros: 12.0 is written as "12" and 12.5 as "12.5".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Decides where toHtml starts a new <font>. Alignment is left out because it is written once for
// the paragraph.
bool sameCharacterFormat(const TextFormat& a, const TextFormat& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.letterSpacing == b.letterSpacing;
}

}  // namespace

// Needs at least one format per character, since formats are indexed by character position. Empty
// text still gives one empty paragraph, and so does a line break at the very end.
std::string toHtml(const std::u32string& chars, const std::vector<TextFormat>& formats) {
    std::string out;
    size_t n = chars.size();
    size_t p = 0;
    for (;;) {
        size_t end = p;
        while (end < n && chars[end] != U'\n' && chars[end] != U'\r') ++end;
        // The paragraph takes its alignment from its first character; in an empty line that is the
        // line break itself. After a final break there is no character left, hence the null and
        // the fallback to left.
        const TextFormat* pf = p < n ? &formats[p] : nullptr;
        out += "<p align=\"";
        out += alignName(pf && pf->align ? *pf->align : TextFormatAlign::Left);
        out += "\">";
        for (size_t r = p; r < end;) {
            size_t re = r + 1;
            while (re < end && sameCharacterFormat(formats[re], formats[r])) ++re;
            const TextFormat& f = formats[r];
            char col[8];
            // Padding keeps six digits: 0x0000FF is written as "0000FF". These and the terminator
            // fit the buffer.
            std::snprintf(col, sizeof col, "%06X", unsigned(f.color.value_or(0)));
            out += "<font face=\"" + escape(utf8::decode(f.font.value_or(""))) + "\" size=\"" +
                   num(f.size.value_or(12)) + "\" color=\"#" + col + "\"";
            if (f.letterSpacing.value_or(0) != 0) out += " letterSpacing=\"" + num(*f.letterSpacing) + "\"";
            out += ">";
            if (f.bold.value_or(false)) out += "<b>";
            if (f.italic.value_or(false)) out += "<i>";
            if (f.underline.value_or(false)) out += "<u>";
            out += escape(chars.substr(r, re - r));
            // Closes in the reverse order of opening, so the tags nest properly.
            if (f.underline.value_or(false)) out += "</u>";
            if (f.italic.value_or(false)) out += "</i>";
            if (f.bold.value_or(false)) out += "</b>";
            out += "</font>";
            r = re;
        }
        out += "</p>";
        if (end >= n) break;
        // A carriage return followed by a line feed counts as one break.
        if (chars[end] == U'\r' && end + 1 < n && chars[end + 1] == U'\n') ++end;
        p = end + 1;
    }
    return out;
}

}  // namespace platform
