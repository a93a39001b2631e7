#pragma once
// Character and paragraph format of a text range. Every field is optional:
// an unset field leaves the format underneath as it is, so a format works
// like a layer applied over a range.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class TextFormatAlign { Left, Center, Right, Justify };

struct TextFormat {
    // Character fields.
    std::optional<std::string> font;
    std::optional<double> size;          // pixels
    std::optional<std::uint32_t> color;  // RGB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<double> letterSpacing;  // pixels added between characters
    // Paragraph fields: one value per paragraph, taken from its first character.
    std::optional<TextFormatAlign> align;
    std::optional<double> leading;  // pixels added below each line; may be negative
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;  // first line of each paragraph

    TextFormat() = default;
    TextFormat(std::string f, double s, std::uint32_t c) : font(std::move(f)), size(s), color(c) {}

    /// This format with every field that `over` sets replaced by its value.
    TextFormat merged(const TextFormat& over) const;
    /// Keeps only the fields whose values equal those of `other` (the format common to both).
    void intersect(const TextFormat& other);
    /// Whether any paragraph field is set.
    bool hasParagraphFields() const;
    bool operator==(const TextFormat&) const = default;
};

inline TextFormat TextFormat::merged(const TextFormat& o) const {
    TextFormat r = *this;
    if (o.font) r.font = o.font;
    if (o.size) r.size = o.size;
    if (o.color) r.color = o.color;
    if (o.bold) r.bold = o.bold;
    if (o.italic) r.italic = o.italic;
    if (o.underline) r.underline = o.underline;
    if (o.letterSpacing) r.letterSpacing = o.letterSpacing;
    if (o.align) r.align = o.align;
    if (o.leading) r.leading = o.leading;
    if (o.leftMargin) r.leftMargin = o.leftMargin;
    if (o.rightMargin) r.rightMargin = o.rightMargin;
    if (o.indent) r.indent = o.indent;
    return r;
}

inline void TextFormat::intersect(const TextFormat& o) {
    auto keep = [](auto& mine, const auto& theirs) {
        if (mine != theirs) mine.reset();
    };
    keep(font, o.font);
    keep(size, o.size);
    keep(color, o.color);
    keep(bold, o.bold);
    keep(italic, o.italic);
    keep(underline, o.underline);
    keep(letterSpacing, o.letterSpacing);
    keep(align, o.align);
    keep(leading, o.leading);
    keep(leftMargin, o.leftMargin);
    keep(rightMargin, o.rightMargin);
    keep(indent, o.indent);
}

inline bool TextFormat::hasParagraphFields() const { return align || leading || leftMargin || rightMargin || indent; }

}  // namespace platform
