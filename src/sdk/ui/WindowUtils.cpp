/*
 * Pours string-table XML into the text fields of a display tree. setChildrenTexts turns its
 * argument into a flat element list, then fill walks the tree and the list in step, narrowing the
 * list by child name at each container. A field that finds elements goes through setText, which
 * decodes percent escapes, puts the character format back and notifies the field's parent.
 */
#include "sdk/ui/WindowUtils.h"

#include "platform/core/Utf8.h"

#include <vector>

#include "sdk/core/ArgumentError.h"
#include "sdk/data/Xml.h"
#include "sdk/events/WindowEvent.h"

namespace sdk::ui {

using platform::Value;

namespace {

using Elements = std::vector<std::shared_ptr<::sdk::data::Xml>>;

void appendUtf8(std::string& out, char32_t cp) { platform::utf8::append(out, cp); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of `count` hex digits at `at`, or -1.
long hexAt(const std::string& s, size_t at, size_t count) {
    // Covers an escape cut off by the end of the text: for "5%" the digits would start at 2, and 2
    // + 2 exceeds the size 2.
    if (at + count > s.size()) return -1;
    long v = 0;
    for (size_t i = 0; i < count; ++i) {
        int d = hexDigit(s[at + i]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// The text directly inside the elements, in order.
std::string directText(const Elements& elements) {
    std::string text;
    for (const auto& e : elements)
        for (pugi::xml_node n : e->node().children())
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
    return text;
}

// Matches from all the elements are pooled, so two entries of one name both reach the field, their
// texts joined without a separator.
Elements childrenNamed(const Elements& elements, const std::string& name) {
    Elements out;
    for (const auto& e : elements)
        for (pugi::xml_node n : e->node().children(name.c_str())) out.push_back(e->wrap(n));
    return out;
}

void fill(platform::DisplayObjectContainer& container, const Elements& elements) {
    // Top-most first.
    auto children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        platform::DisplayObject& child = **it;
        Elements sub = childrenNamed(elements, child.name());
        if (auto* inner = dynamic_cast<platform::DisplayObjectContainer*>(&child)) {
            fill(*inner, sub);
        } else if (auto* field = dynamic_cast<platform::TextField*>(&child)) {
            const Elements& source = field->name() == "text" ? elements : sub;
            // With no matching element the field keeps its present text, while a matching element
            // without text blanks it to a space.
            if (!source.empty()) WindowUtils::setText(*field, directText(source));
        }
    }
}

}  // namespace

void WindowUtils::setChildrenTexts(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                   const Value& stringsXML) {
    if (!container || stringsXML.isNone()) return;
    Elements elements;
    if (auto xml = ::sdk::data::Xml::from(stringsXML)) {
        elements.push_back(xml);
    } else if (stringsXML.isList()) {
        // The whole list is checked before fill runs, so a bad item throws with no field changed
        // yet.
        for (const Value& item : stringsXML.list()->items()) {
            auto xml = ::sdk::data::Xml::from(item);
            if (!xml)
                throw core::ArgumentError(
                    "Wrong \"stringsXML\" param type: expected an XML element or an element list");
            elements.push_back(xml);
        }
    } else {
        throw core::ArgumentError("Wrong \"stringsXML\" param type: expected an XML element or an element list");
    }
    fill(*container, elements);
}

std::string WindowUtils::decodeText(const std::string& text) {
    std::string out;
    // A high surrogate waiting for its low half; 0 means none, as no surrogate has that value.
    char16_t pendingHigh = 0;
    auto flushHigh = [&] {
        if (pendingHigh) appendUtf8(out, 0xFFFD);
        pendingHigh = 0;
    };
    auto emitUnit = [&](char32_t unit) {
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            flushHigh();
            pendingHigh = char16_t(unit);
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (pendingHigh) {
                // Joins a surrogate pair: "%uD83D%uDE00" gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. A half without its partner becomes U+FFFD instead.
                appendUtf8(out, 0x10000 + ((char32_t(pendingHigh) - 0xD800) << 10) + (unit - 0xDC00));
                pendingHigh = 0;
            } else {
                appendUtf8(out, 0xFFFD);
            }
            return;
        }
        flushHigh();
        appendUtf8(out, unit);
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '%') {
            long v;
            // When the four digits are missing, the two-digit check below fails too, since "u" is
            // no hex digit, and the percent sign is copied as it stands.
            if (i + 1 < text.size() && text[i + 1] == 'u' && (v = hexAt(text, i + 2, 4)) >= 0) {
                emitUnit(char32_t(v));
                i += 6;
                continue;
            }
            if ((v = hexAt(text, i + 1, 2)) >= 0) {
                emitUnit(char32_t(v));
                i += 3;
                continue;
            }
        }
        flushHigh();
        out += text[i++];
    }
    flushHigh();
    return out;
}

void WindowUtils::setText(platform::TextField& textField, const std::string& text) {
    // Read before the text is replaced, because the style to carry over is that of the old first
    // character.
    platform::TextFormat format =
        textField.length() > 0 ? textField.getTextFormat(0, 1) : textField.defaultTextFormat();
    // The space keeps the field's length above 0, so the next call can still read the format from
    // a character instead of falling back to the default one.
    textField.setText(decodeText(text.empty() ? " " : text));
    textField.setTextFormat(format);
    if (auto* parent = textField.parent())
        parent->dispatchEvent(events::WindowEvent(events::WindowEvent::CHILD_TEXT_CHANGE, Value(textField.self())));
}

}  // namespace sdk::ui
