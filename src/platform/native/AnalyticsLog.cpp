/*
 * Turns an analytics event into one line of JSON and reads such a line back. Writing joins the
 * three fields by hand and sends each text through jsonQuote. Reading moves a cursor along the
 * line: each small reader skips blanks, takes its characters and reports failure through its
 * result, and parseAnalyticsLine calls them key by key. A failure at one step makes the whole line
 * yield no event, so callers don't see a half-filled one.
 */
#include "platform/native/AnalyticsLog.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "platform/core/Utf8.h"
#include "platform/core/Value.h"

namespace platform {

// Escaping the line breaks is what keeps one record on one line of the log.
std::string jsonQuote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                // The cast matters where char is signed: the bytes of a UTF-8 "é" (C3 A9) would be
                // negative there and be escaped as control characters. As unsigned values they
                // pass through unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string analyticsLine(const AnalyticsEvent& event) {
    // JSON has no form for infinity or NaN, so such a time is written as 0. A time of 12.9 is
    // written as 12.
    double ms = std::isfinite(event.timeMs) ? std::floor(event.timeMs) : 0;
    // A missing param is written as null, not left out, because the reader insists on all three
    // keys. An empty text is written as "" and so stays distinct from a missing one.
    return "{\"time\":" + Value::numberToString(ms) + ",\"id\":" + jsonQuote(event.id) +
           ",\"param\":" + (event.param ? jsonQuote(*event.param) : std::string("null")) + "}";
}

namespace {

// A reader for the flat records written above: texts, numbers and null.
class FlatReader {
public:
    // Keeps a view, not a copy, so the text must outlive the reader.
    explicit FlatReader(std::string_view text) : s_(text) {}

    using Item = std::variant<std::monostate, double, std::string>;  // null, number, text

    // On a mismatch only the blanks are consumed, so the caller can go on to try another
    // character.
    bool literal(char c) {
        blanks();
        if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
        return false;
    }
    bool atEnd() {
        blanks();
        return i_ == s_.size();
    }

    std::optional<std::string> text() {
        if (!literal('"')) return std::nullopt;
        std::string out;
        while (i_ < s_.size()) {
            char c = s_[i_++];
            if (c == '"') return out;
            // A raw control character is not allowed inside a JSON string; the writer escapes
            // them.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return std::nullopt;
            switch (s_[i_++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    auto cp = hex4();
                    if (!cp) return std::nullopt;
                    unsigned code = *cp;
                    if (code >= 0xD800 && code < 0xDC00) {
                        if (i_ + 1 >= s_.size() || s_[i_] != '\\' || s_[i_ + 1] != 'u') return std::nullopt;
                        i_ += 2;
                        auto low = hex4();
                        if (!low || *low < 0xDC00 || *low >= 0xE000) return std::nullopt;
                        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        return std::nullopt;
                    }
                    utf8::append(out, char32_t(code));
                    break;
                }
                default: return std::nullopt;
            }
        }
        // The text ended before its closing quote.
        return std::nullopt;
    }

    std::optional<Item> item() {
        blanks();
        if (i_ >= s_.size()) return std::nullopt;
        if (s_[i_] == '"') {
            auto t = text();
            if (!t) return std::nullopt;
            return Item(std::move(*t));
        }
        // Near the end substr gives a shorter piece, which simply compares unequal.
        if (s_.substr(i_, 4) == "null") {
            i_ += 4;
            return Item(std::monostate{});
        }
        // Takes the longest run of number characters, then requires strtod to use up all of it:
        // "1.5e3" gives 1500, while "1-2" is refused because strtod stops after the 1.
        size_t start = i_;
        while (i_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[i_]) != std::string_view::npos) ++i_;
        if (start == i_) return std::nullopt;
        // strtod needs a terminated string, which a view does not promise.
        std::string number(s_.substr(start, i_ - start));
        char* end = nullptr;
        double d = std::strtod(number.c_str(), &end);
        if (end != number.c_str() + number.size()) return std::nullopt;
        return Item(d);
    }

private:
    void blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) ++i_;
    }
    // Each digit shifts the earlier ones up by four bits, so "00e9" gives 0xE9; capitals count
    // too.
    std::optional<unsigned> hex4() {
        if (i_ + 4 > s_.size()) return std::nullopt;
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s_[i_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
            else return std::nullopt;
        }
        return v;
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

std::optional<AnalyticsEvent> parseAnalyticsLine(std::string_view line) {
    FlatReader r(line);
    if (!r.literal('{')) return std::nullopt;
    AnalyticsEvent event;
    bool hasTime = false, hasId = false, hasParam = false;
    if (!r.literal('}')) {
        // After a comma the loop demands another key, so a trailing comma before the brace is
        // refused. Keys other than the three are read and passed over, provided their value is a
        // text, a number or null.
        do {
            auto key = r.text();
            if (!key || !r.literal(':')) return std::nullopt;
            auto item = r.item();
            if (!item) return std::nullopt;
            if (*key == "time") {
                if (!std::holds_alternative<double>(*item)) return std::nullopt;
                event.timeMs = std::get<double>(*item), hasTime = true;
            } else if (*key == "id") {
                if (!std::holds_alternative<std::string>(*item)) return std::nullopt;
                event.id = std::get<std::string>(*item), hasId = true;
            } else if (*key == "param") {
                if (std::holds_alternative<double>(*item)) return std::nullopt;
                // A null leaves event.param empty but still counts as given.
                if (auto* t = std::get_if<std::string>(&*item)) event.param = *t;
                hasParam = true;
            }
        } while (r.literal(','));
        if (!r.literal('}')) return std::nullopt;
    }
    if (!r.atEnd() || !hasTime || !hasId || !hasParam) return std::nullopt;
    return event;
}

}  // namespace platform
