/*
 * Writes a tree of elements and attributes as indented XML text and reads such text back with a
 * strict parser of its own. Text content, CDATA and document types are refused on reading and
 * passed over on writing, so data lives in attributes. escape and unescape convert attribute
 * values between UTF-8 and an ASCII percent form that counts in UTF-16 units, like JavaScript's
 * functions of those names. The tree functions do not call them, so a caller escapes before
 * storing a value and unescapes after fetching it.
 */
#include "sdk/utils/RecordText.h"

#include "platform/core/Utf8.h"

#include <cstdint>
#include <vector>

namespace sdk::utils {

namespace {

// ---- UTF-8 / UTF-16 ------------------------------------------------------

// Decodes one code point leniently: a byte that does not start a well-formed
// sequence stands for itself (as Latin-1). Surrogates encoded in three bytes
// are accepted so that lone surrogates survive a round trip.
std::uint32_t nextCodePoint(std::string_view s, size_t& i) {
    // The caller must pass i < s.size(). Every path moves i on by at least one, which is what ends
    // the callers' loops.
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    auto cont = [&](size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    if (c < 0x80) {
        ++i;
        return c;
    }
    // C0 and C1 are left out because they could only start overlong forms. C3 A9 gives (3 << 6) |
    // 0x29 = 0xE9; a lone E9 byte also ends up as 0xE9, through the fallback at the end.
    if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
        std::uint32_t cp = ((c & 0x1Fu) << 6) | (b(i + 1) & 0x3Fu);
        i += 2;
        return cp;
    }
    if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
        std::uint32_t cp = ((c & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6) | (b(i + 2) & 0x3Fu);
        // A smaller value is an overlong form. It falls through to the end, where only the first
        // byte is consumed and the next call starts at the second.
        if (cp >= 0x800) {
            i += 3;
            return cp;
        }
    }
    if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        std::uint32_t cp =
            ((c & 0x07u) << 18) | ((b(i + 1) & 0x3Fu) << 12) | ((b(i + 2) & 0x3Fu) << 6) | (b(i + 3) & 0x3Fu);
        // The first bound rejects overlong forms that begin with F0, the second rejects values
        // past the Unicode range that begin with F4.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            i += 4;
            return cp;
        }
    }
    ++i;
    return c;
}

void appendUtf8(std::string& out, char32_t cp) { platform::utf8::append(out, cp); }

// Collects UTF-16 code units and writes them out as UTF-8, pairing surrogates.
class Utf16Sink {
public:
    explicit Utf16Sink(std::string& out) : out_(out) {}
    // Writes out a high surrogate still waiting when the input ends, so the target string is
    // complete only once the sink is gone or flushed.
    ~Utf16Sink() { flush(); }
    void unit(std::uint32_t u) {
        if (high_) {
            if (u >= 0xDC00 && u <= 0xDFFF) {
                // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                appendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (u - 0xDC00));
                high_ = 0;
                return;
            }
            // The waiting surrogate found no partner. It is written alone before the new unit,
            // which keeps the order.
            flush();
        }
        if (u >= 0xD800 && u <= 0xDBFF) high_ = u;
        else appendUtf8(out_, u);
    }
    // Splits a large code point into surrogates and sends both through unit(), so that a high
    // surrogate waiting from earlier is flushed first.
    void codePoint(std::uint32_t cp) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    void flush() {
        if (high_) appendUtf8(out_, high_);
        high_ = 0;
    }

private:
    std::string& out_;
    // The high surrogate waiting for its partner; 0 means none, which is unambiguous because
    // surrogates start at 0xD800.
    std::uint32_t high_ = 0;
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The characters escape leaves alone. '%' is missing, so a literal one becomes "%25" and cannot be
// mistaken for an escape; blanks, quotes, '&' and '<' are missing too, so an escaped value needs
// no XML escaping.
bool keepsItself(std::uint32_t u) {
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '@' || u == '*' ||
           u == '_' || u == '+' || u == '-' || u == '.' || u == '/';
}

// ---- writer --------------------------------------------------------------

void appendAttributeValue(std::string& out, const char* v) {
    // Record values are already percent-encoded; this only matters for
    // elements that came from elsewhere, and keeps the output readable.
    for (const char* p = v; *p; ++p) {
        switch (*p) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Raw blanks of these kinds would read back as spaces.
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default: out += *p;
        }
    }
}

// Writes the element without a line break after it; the caller supplies the break and the indent.
// An element "a" holding an empty "b" takes three lines, with "b" indented by two spaces.
void writeElement(std::string& out, pugi::xml_node node, int indent, int depth) {
    out.append(static_cast<size_t>(indent), ' ');
    out += '<';
    out += node.name();
    for (pugi::xml_attribute a : node.attributes()) {
        out += ' ';
        out += a.name();
        out += "=\"";
        appendAttributeValue(out, a.value());
        out += '"';
    }
    bool hasChildren = false;
    if (depth < RecordText::kMaxDepth) {
        for (pugi::xml_node c : node.children()) {
            if (c.type() != pugi::node_element) continue;
            // The start tag is closed only when a first child element turns up, because an element
            // without one ends in "/>" instead. Text and comments do not count as children.
            if (!hasChildren) out += ">";
            hasChildren = true;
            out += '\n';
            writeElement(out, c, indent + 2, depth + 1);
        }
    }
    if (!hasChildren) {
        out += "/>";
        return;
    }
    out += '\n';
    out.append(static_cast<size_t>(indent), ' ');
    out += "</";
    out += node.name();
    out += '>';
}

// ---- reader --------------------------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Wider than XML's own rule: digits may come first and bytes from 0x80 up are accepted. What is
// excluded are the characters the reader needs to find the end of a name, and NUL, which would cut
// the name short when it is passed on as a C string.
bool isNameChar(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '<':
        case '>':
        case '/':
        case '=':
        case '"':
        case '\'':
        case '!':
        case '?':
        case '&':
        case '\0': return false;
        default: return true;
    }
}

// A forward-only parser over a view of the text, which must outlive it. i_ is the next unread byte
// and stays within the text's size. The parsing methods answer false on failure, with the reason
// in error_, and callers hand that straight up to run().
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::shared_ptr<pugi::xml_document> run(std::string* error) {
        auto doc = std::make_shared<pugi::xml_document>();
        // Blanks, comments and processing instructions may surround the element, but exactly one
        // element is accepted. On failure the partly built document is dropped as a whole.
        if (!skipMisc()) return fail(error);
        if (!at('<')) return fail(error, "no element");
        if (!element(*doc)) return fail(error);
        if (!skipMisc()) return fail(error);
        if (i_ != s_.size()) return fail(error, "content after the element");
        return doc;
    }

private:
    std::shared_ptr<pugi::xml_document> fail(std::string* error, const char* why = nullptr) {
        // An earlier reason is kept, since it comes from the place where parsing stopped; i_ still
        // stands there and supplies the offset.
        if (why && error_.empty()) error_ = why;
        if (error) *error = error_ + " at offset " + std::to_string(i_);
        return nullptr;
    }
    // Always answers false, so that a caller can record the reason and fail in one statement.
    bool bad(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }
    // Near the end substr yields a shorter view, which compares unequal, so no separate length
    // check is needed.
    bool startsWith(std::string_view p) const { return s_.substr(i_, p.size()) == p; }
    void skipBlanks() {
        while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
    }

    // Blanks, comments and processing instructions (the declaration is one).
    bool skipMisc() {
        for (;;) {
            skipBlanks();
            if (startsWith("<!--")) {
                // The search starts behind the opening mark, so its dashes cannot also serve as
                // the end: "<!-->" remains unclosed.
                size_t end = s_.find("-->", i_ + 4);
                if (end == std::string_view::npos) return bad("unclosed comment");
                i_ = end + 3;
            } else if (startsWith("<?")) {
                size_t end = s_.find("?>", i_ + 2);
                if (end == std::string_view::npos) return bad("unclosed processing instruction");
                i_ = end + 2;
            } else {
                return true;
            }
        }
    }

    bool name(std::string& out) {
        size_t start = i_;
        while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
        if (i_ == start) return bad("name expected");
        out.assign(s_.substr(start, i_ - start));
        return true;
    }

    bool reference(std::string& out) {
        // s_[i_] == '&'
        size_t end = s_.find(';', i_);
        // The length limit stops a stray '&' from pairing with a semicolon far away. The longest
        // code point in hexadecimal, "&#x10FFFF;", is well within it.
        if (end == std::string_view::npos || end - i_ > 12) return bad("bad character reference");
        std::string_view ref = s_.substr(i_ + 1, end - i_ - 1);
        i_ = end + 1;
        if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "amp") out += '&';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.size() >= 2 && ref[0] == '#') {
            // Only a lower-case x marks hexadecimal. "&#x41;" runs through 4 and then 4 × 16 + 1 =
            // 65, the letter A.
            bool hex = ref[1] == 'x';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) return bad("bad character reference");
            std::uint32_t cp = 0;
            for (char c : digits) {
                int v = hex ? hexValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
                if (v < 0) return bad("bad character reference");
                cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
                // Checked after each digit, so that cp cannot overflow 32 bits however many digits
                // follow.
                if (cp > 0x10FFFF) return bad("bad character reference");
            }
            // A NUL would end the value early, because startTag passes it on as a C string.
            if (cp == 0) return bad("bad character reference");
            appendUtf8(out, cp);
        } else {
            return bad("unknown entity");
        }
        return true;
    }

    bool attributeValue(std::string& out) {
        if (!at('"') && !at('\'')) return bad("quoted value expected");
        // The value ends at the same kind of quote that opened it; the other kind may stand inside
        // unescaped.
        char quote = s_[i_++];
        for (;;) {
            if (i_ >= s_.size()) return bad("unclosed attribute value");
            char c = s_[i_];
            if (c == quote) {
                ++i_;
                return true;
            }
            if (c == '<' || c == '\0') return bad("character not allowed in attribute value");
            if (c == '&') {
                if (!reference(out)) return false;
                continue;
            }
            // Raw line breaks and tabs become spaces, as XML prescribes for attributes. Those
            // written as references, as the writer does, come through reference() and are kept.
            out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
            ++i_;
        }
    }

    // Reads the start tag at '<'; answers false on error. `closed` tells "/>".
    bool startTag(pugi::xml_node parent, pugi::xml_node& node, std::string& tag, bool& closed) {
        ++i_;  // '<'
        if (!name(tag)) return false;
        // The node joins the tree before its attributes are read; after an error, run() discards
        // the whole document.
        node = parent.append_child(pugi::node_element);
        node.set_name(tag.c_str());
        for (;;) {
            size_t before = i_;
            skipBlanks();
            if (startsWith("/>")) {
                i_ += 2;
                closed = true;
                return true;
            }
            if (at('>')) {
                ++i_;
                closed = false;
                return true;
            }
            // Reached only when another attribute must follow, so a="1"b="2" is refused while a
            // tag may end directly after a quote.
            if (i_ == before) return bad("blank expected before attribute");
            std::string key, value;
            if (!name(key)) return false;
            skipBlanks();
            if (!at('=')) return bad("'=' expected");
            ++i_;
            skipBlanks();
            if (!attributeValue(value)) return false;
            node.append_attribute(key.c_str()).set_value(value.c_str());
        }
    }

    // The element at '<' and everything in it, without recursion.
    bool element(pugi::xml_node root) {
        // The elements still waiting for their end tag, innermost last, each with the name that
        // tag must repeat. Keeping them here means that nesting in the input does not use up the
        // call stack.
        std::vector<std::pair<pugi::xml_node, std::string>> open;
        pugi::xml_node node;
        std::string tag;
        bool closed = false;
        if (!startTag(root, node, tag, closed)) return false;
        if (closed) return true;
        open.emplace_back(node, tag);
        while (!open.empty()) {
            // Drops the blanks and comments between children, so the indentation the writer adds
            // leaves no trace in the tree.
            if (!skipMisc()) return false;
            if (i_ >= s_.size()) return bad("unclosed element");
            if (startsWith("</")) {
                i_ += 2;
                std::string endName;
                if (!name(endName)) return false;
                if (endName != open.back().second) return bad("end tag does not match");
                skipBlanks();
                if (!at('>')) return bad("'>' expected");
                ++i_;
                open.pop_back();
                continue;
            }
            if (!at('<')) return bad("text content is not allowed");
            // Comments were consumed by skipMisc above, so what still begins this way is a
            // document type, a CDATA section or the like.
            if (startsWith("<!")) return bad("markup declarations are not allowed");
            if (static_cast<int>(open.size()) >= RecordText::kMaxDepth) return bad("elements nested too deeply");
            if (!startTag(open.back().first, node, tag, closed)) return false;
            // A self-closed element has no end tag to wait for and is not pushed. For an "a"
            // holding "b/", only "a" is pushed, and its end tag empties the stack and ends the
            // loop.
            if (!closed) open.emplace_back(node, tag);
        }
        return true;
    }

    std::string_view s_;
    size_t i_ = 0;
    std::string error_;
};

}  // namespace

std::string RecordText::write(pugi::xml_node element) {
    std::string out;
    writeElement(out, element, 0, 0);
    return out;
}

// Answers null on failure and writes `error` only then. The document keeps its own copies of names
// and values, so `text` may go away afterwards.
std::shared_ptr<pugi::xml_document> RecordText::read(std::string_view text, std::string* error) {
    try {
        return Reader(text).run(error);
    } catch (const std::exception& e) {  // allocation failure on absurd input
        if (error) *error = e.what();
        return nullptr;
    }
}

// Uses the reader's own test, so a name accepted here is read back whole as a tag or attribute
// name.
bool RecordText::isName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!isNameChar(c)) return false;
    return true;
}

std::string RecordText::escape(std::string_view utf8) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    // Units below 256 take two digits and larger ones four after "%u": U+00E9 becomes "%E9",
    // U+20AC becomes "%u20AC".
    auto emitUnit = [&](std::uint32_t u) {
        if (keepsItself(u)) {
            out += static_cast<char>(u);
        } else if (u < 256) {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += "%u";
            out += hex[(u >> 12) & 15];
            out += hex[(u >> 8) & 15];
            out += hex[(u >> 4) & 15];
            out += hex[u & 15];
        }
    };
    size_t i = 0;
    while (i < utf8.size()) {
        std::uint32_t cp = nextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper part 0x3D and lower part 0x200 give
            // "%uD83D%uDE00".
            cp -= 0x10000;
            emitUnit(0xD800 + (cp >> 10));
            emitUnit(0xDC00 + (cp & 0x3FF));
        } else {
            emitUnit(cp);
        }
    }
    return out;
}

// Reverses escape for well-formed UTF-8; a stray byte that escape took as Latin-1 comes back as a
// proper UTF-8 character. An incomplete escape is not an error: its '%' stands for itself, so
// "100%" is unchanged.
std::string RecordText::unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    {
        // Lives in a block of its own, so that its destructor writes a trailing high surrogate
        // before `out` is returned.
        Utf16Sink sink(out);
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '%') {
                if (i + 5 < text.size() && text[i + 1] == 'u') {
                    int a = hexValue(text[i + 2]), b = hexValue(text[i + 3]), c = hexValue(text[i + 4]),
                        d = hexValue(text[i + 5]);
                    if (a >= 0 && b >= 0 && c >= 0 && d >= 0) {
                        // Goes in as a bare unit, so that two neighbouring "%u" escapes can join
                        // into one character.
                        sink.unit(static_cast<std::uint32_t>((a << 12) | (b << 8) | (c << 4) | d));
                        i += 6;
                        continue;
                    }
                }
                if (i + 2 < text.size()) {
                    int a = hexValue(text[i + 1]), b = hexValue(text[i + 2]);
                    if (a >= 0 && b >= 0) {
                        // The two digits name a character, not a UTF-8 byte: "%E9" is é, while
                        // "%C3%A9" gives two characters.
                        sink.unit(static_cast<std::uint32_t>((a << 4) | b));
                        i += 3;
                        continue;
                    }
                }
                sink.unit('%');
                ++i;
                continue;
            }
            sink.codePoint(nextCodePoint(text, i));
        }
    }
    return out;
}

}  // namespace sdk::utils
