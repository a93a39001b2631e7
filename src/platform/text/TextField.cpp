/*
 * Lays out, draws and edits a box of formatted text. New text goes through setChars(), which
 * updates the characters, their formats, the UTF-8 copy and the editor together, then calls
 * changed() to drop the cached layout. Code that needs line positions calls layout(), which
 * rebuilds them through relayout() when they are missing or the fonts have changed; an auto-sized
 * field rebuilds at once. The event handlers edit editor_ first, and commitEdit() copies its text
 * back and dispatches CHANGE. Character indices, byte offsets within a paragraph and Pango units
 * are separate scales, converted through Layout::byteOf and units().
 */
#include "platform/text/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Utf8.h"
#include "platform/display/PictureChanges.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/KeyCodes.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/HtmlText.h"
#include "platform/time/TimeSource.h"

namespace platform {

namespace {

constexpr double GUTTER = 2;
constexpr double BLINK_MS = 530;                       // caret on, then off, for this long each
constexpr int LAST = std::numeric_limits<int>::min();  // field handlers run after the user's
constexpr char32_t BULLET = U'\u2022';

// Without a time source both the clock and a blinkFrom_ taken from it read 0, which caretShown()
// counts as on.
double clockMs() { return TimeSource::installed() ? nowMs() : 0; }

bool isBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

// Gives a value to each format field the layout reads, so a new field's look does not depend on
// the value_or fallbacks further down.
TextFormat builtInFormat() {
    TextFormat f(FontRegistry::DEFAULT_FAMILY, 12, 0x000000);
    f.bold = false;
    f.italic = false;
    f.underline = false;
    f.letterSpacing = 0;
    f.align = TextFormatAlign::Left;
    f.leading = 0;
    f.leftMargin = 0;
    f.rightMargin = 0;
    f.indent = 0;
    return f;
}

// Keeps what may differ from one character to the next. setTextFormat() merges this part into the
// exact range and paragraphPart() into whole paragraphs.
TextFormat characterPart(TextFormat f) {
    f.align.reset();
    f.leading.reset();
    f.leftMargin.reset();
    f.rightMargin.reset();
    f.indent.reset();
    return f;
}

TextFormat paragraphPart(const TextFormat& f) {
    TextFormat p;
    p.align = f.align;
    p.leading = f.leading;
    p.leftMargin = f.leftMargin;
    p.rightMargin = f.rightMargin;
    p.indent = f.indent;
    return p;
}

// The caller owns the result and frees it with pango_font_description_free. An absolute size is in
// device units times PANGO_SCALE, so size 12 becomes 12288 and no screen resolution enters into
// it; sizes under 1 are raised to 1.
PangoFontDescription* describe(const TextFormat& f) {
    PangoFontDescription* d = pango_font_description_new();
    std::string family = FontRegistry::familyFor(f.font.value_or(FontRegistry::DEFAULT_FAMILY));
    pango_font_description_set_family(d, family.c_str());
    pango_font_description_set_absolute_size(d, std::max(1.0, f.size.value_or(12)) * PANGO_SCALE);
    pango_font_description_set_weight(d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// start and end are byte offsets into one paragraph's UTF-8 text, not character indices. The list
// takes ownership of each inserted attribute, so none is freed here.
void addAttributes(PangoAttrList* list, const TextFormat& f, guint start, guint end) {
    auto add = [&](PangoAttribute* a) {
        a->start_index = start;
        a->end_index = end;
        pango_attr_list_insert(list, a);
    };
    PangoFontDescription* d = describe(f);
    // The attribute keeps its own copy of the description, so d can be freed right after.
    add(pango_attr_font_desc_new(d));
    pango_font_description_free(d);
    std::uint32_t c = f.color.value_or(0);
    // Pango's colour channels have 16 bits: times 257 maps 0 to 0 and 0xFF to 65535, the full
    // range.
    add(pango_attr_foreground_new(guint16(((c >> 16) & 0xFF) * 257), guint16(((c >> 8) & 0xFF) * 257),
                                  guint16((c & 0xFF) * 257)));
    if (f.underline.value_or(false)) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (double ls = f.letterSpacing.value_or(0); ls != 0) add(pango_attr_letter_spacing_new(int(ls * PANGO_SCALE)));
}

// Compares just the fields addAttributes() uses. Paragraph fields are left out so that they never
// split a run.
bool sameCharacterFormat(const TextFormat& a, const TextFormat& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.letterSpacing == b.letterSpacing;
}

double units(int v) { return double(v) / PANGO_SCALE; }

}  // namespace

// One finished layout: the Pango objects and the line positions in the field's coordinates, before
// scrolling. It has at least one line even for an empty text, and maxScrollV(), bottomScrollV()
// and drawContent() rely on that when they index lines without a check.
struct TextField::Layout {
    struct Line {
        int begin = 0, length = 0;  // characters, the line break included on a paragraph's last line
        int paragraph = 0;
        // Borrowed from the PangoLayout in paragraphs; valid only while that layout lives and is
        // not modified.
        PangoLayoutLine* line = nullptr;
        bool firstOfParagraph = false;
        TextFormatAlign align = TextFormatAlign::Left;
        double leftMargin = 0, rightMargin = 0, indent = 0;
        double x = 0, top = 0, width = 0, ascent = 0, descent = 0, leading = 0;
        double bottom() const { return top + ascent + descent; }
    };
    // Each entry holds one reference, released in the destructor.
    std::vector<PangoLayout*> paragraphs;
    std::vector<int> paragraphBegin;         // first character of each paragraph
    std::vector<std::vector<guint>> byteOf;  // per paragraph: byte offset of each character, and the end
    std::vector<Line> lines;
    double textWidth = 0, textHeight = 0;
    // The font generation this was built with; layout() rebuilds when the registry has moved on.
    std::uint64_t generation = 0;

    ~Layout() {
        for (auto* p : paragraphs) g_object_unref(p);
    }
};

TextField::TextField() : defaultFormat_(builtInFormat()) {}

// Defined here, where Layout is complete, because unique_ptr needs the full type to delete it.
TextField::~TextField() = default;

// formats must have one entry per character of chars, since relayout() indexes both with the same
// position. changed() has to come last: with auto-size on it lays out at once and reads the
// members set before it.
void TextField::setChars(std::u32string chars, std::vector<TextFormat> formats) {
    chars_ = std::move(chars);
    formats_ = std::move(formats);
    text_ = utf8::encode(chars_);
    editor_.setText(chars_);
    changed();
}

void TextField::setText(const std::string& t) {
    std::u32string chars = utf8::decode(t);
    std::vector<TextFormat> formats(chars.size(), defaultFormat_);
    setChars(std::move(chars), std::move(formats));
}

std::string TextField::htmlText() const { return toHtml(chars_, formats_); }

void TextField::setHtmlText(const std::string& html) {
    // multiline_ is read while parsing, so a later setMultiline() does not reinterpret HTML that
    // is already set.
    StyledText s = parseHtml(html, defaultFormat_, multiline_);
    setChars(std::move(s.chars), std::move(s.formats));
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    defaultFormat_ = defaultFormat_.merged(f);
    if (chars_.empty()) changed();  // an empty line takes its height from the default format
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    int n = length();
    if (n == 0) return;
    // Any negative begin means the whole text, whatever end says.
    if (begin < 0) begin = 0, end = n;
    else if (end < 0) end = begin + 1;
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, begin, n);
    if (begin >= end) return;
    TextFormat chars = characterPart(f);
    for (int i = begin; i < end; ++i) formats_[i] = formats_[i].merged(chars);
    if (f.hasParagraphFields()) {
        // Widens the range to whole paragraphs. In "a\nbc\nd", formatting character 3 (c) walks pb
        // back to 2 and pe on to 5, so b, c and their line break all get the paragraph fields.
        int pb = begin, pe = end;
        while (pb > 0 && !isBreak(chars_[pb - 1])) --pb;
        while (pe < n && !isBreak(chars_[pe - 1])) ++pe;
        // A \r\n pair is one break, so its \n belongs to the same paragraph.
        if (pe < n && chars_[pe - 1] == U'\r' && chars_[pe] == U'\n') ++pe;
        TextFormat para = paragraphPart(f);
        for (int i = pb; i < pe; ++i) formats_[i] = formats_[i].merged(para);
    }
    changed();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    int n = length();
    if (begin < 0) begin = 0, end = n;
    else if (end < 0) end = begin + 1;
    end = std::min(end, n);
    // Catches an empty text and a begin at or past the end, so formats_[begin] is in range below.
    if (begin >= end) return defaultFormat_;
    TextFormat r = formats_[begin];
    for (int i = begin + 1; i < end; ++i) r.intersect(formats_[i]);
    return r;
}

void TextField::setTextColor(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    defaultFormat_.color = rgb;
    for (auto& f : formats_) f.color = rgb;
    changed();
}

// Needs no new layout, because relayout() breaks at line break characters whatever this flag says.
// The editor gets the flag too, since it decides there whether typed line breaks are kept.
void TextField::setMultiline(bool v) {
    redraw();
    multiline_ = v;
    editor_.setMultiline(v);
}

void TextField::setWordWrap(bool v) {
    if (wordWrap_ == v) return;
    wordWrap_ = v;
    changed();
}

void TextField::setAutoSize(TextFieldAutoSize a) {
    if (autoSize_ == a) return;
    autoSize_ = a;
    changed();
}

void TextField::setWidth(double w) {
    double s = std::abs(scaleX());
    // w is measured in the parent, so the scale is divided out: 50 at scale 2 gives a box of 25.
    // At scale 0 there is nothing to divide by and w is taken as the box width.
    boxWidth_ = std::max(0.0, s > 0 ? w / s : w);
    changed();
}

void TextField::setHeight(double h) {
    double s = std::abs(scaleY());
    // With auto-size on, changed() lays out at once and applyAutoSize() overwrites this with the
    // text's height.
    boxHeight_ = std::max(0.0, s > 0 ? h / s : h);
    changed();
}

// Const because drawing and scrolling call it too; the revision it stores is mutable.
void TextField::redraw() const {
    PictureChanges::note();
    drawRevision_ = PictureChanges::count();
}

std::uint64_t TextField::contentRevision() const {
    // New fonts lay every text out anew.
    if (fontGeneration_ != FontRegistry::generation()) {
        // Remembering the generation makes one font change raise the revision once, not on every
        // call.
        fontGeneration_ = FontRegistry::generation();
        redraw();
    }
    return drawRevision_;
}

// Without auto-size the layout is only dropped, and the next call to layout() rebuilds it, so
// several setters in a row cost one layout.
void TextField::changed() {
    redraw();
    layout_.reset();
    // Auto-size moves the box at once, so position and size read right straight after a change.
    if (autoSize_ != TextFieldAutoSize::None) relayout();
}

const TextField::Layout& TextField::layout() const {
    if (!layout_ || layout_->generation != FontRegistry::generation()) {
        // Laying out may resize an auto-sized box; the field itself is never really const.
        const_cast<TextField*>(this)->relayout();
    }
    return *layout_;
}

// Splits the text at line breaks, gives each paragraph its own PangoLayout, then stacks all lines
// downwards from the top gutter. A break at the very end opens one more, empty paragraph: "a\n"
// has two lines, and an empty text has one.
void TextField::relayout() {
    auto L = std::make_unique<Layout>();
    L->generation = FontRegistry::generation();
    PangoContext* ctx = FontRegistry::context();
    std::u32string masked;
    if (password_) {
        // Each bullet stands for one character and line breaks stay, so positions in the masked
        // text still fit chars_ and formats_.
        masked = chars_;
        for (char32_t& c : masked)
            if (!isBreak(c)) c = BULLET;
    }
    const std::u32string& shown = password_ ? masked : chars_;
    size_t n = shown.size();
    size_t p = 0;
    for (;;) {
        size_t end = p;
        while (end < n && !isBreak(shown[end])) ++end;
        size_t next = end;
        if (end < n) {
            next = end + 1;
            if (shown[end] == U'\r' && next < n && shown[next] == U'\n') ++next;
        }
        // The paragraph's first character supplies its paragraph format. An empty paragraph uses
        // its line break, an empty last one the text's last character, and an empty text the
        // default format.
        const TextFormat& pf = p < end   ? formats_[p]
                               : end < n ? formats_[end]
                               : n > 0   ? formats_[n - 1]
                                         : defaultFormat_;

        std::string utf;
        std::vector<guint> byteOf;
        // Records where each character starts, then the end: "aéb" gives 0, 1, 3, 4. The extra
        // entry lets the end of a run or line be looked up like any other position.
        for (size_t i = p; i < end; ++i) {
            byteOf.push_back(guint(utf.size()));
            utf8::append(utf, shown[i]);
        }
        byteOf.push_back(guint(utf.size()));

        PangoLayout* pl = pango_layout_new(ctx);
        L->paragraphs.push_back(pl);
        L->paragraphBegin.push_back(int(p));
        L->byteOf.push_back(byteOf);
        int paragraph = int(L->paragraphs.size()) - 1;
        pango_layout_set_text(pl, utf.data(), int(utf.size()));
        // The base font gives an empty paragraph its height, as it has no characters to carry
        // attributes.
        PangoFontDescription* d = describe(pf);
        pango_layout_set_font_description(pl, d);
        pango_font_description_free(d);
        PangoAttrList* attrs = pango_attr_list_new();
        // Neighbours with equal character formats share one set of attributes.
        for (size_t r = p; r < end;) {
            size_t re = r + 1;
            while (re < end && sameCharacterFormat(formats_[re], formats_[r])) ++re;
            addAttributes(attrs, formats_[r], byteOf[r - p], byteOf[re - p]);
            r = re;
        }
        pango_layout_set_attributes(pl, attrs);
        // The layout holds its own reference to the list.
        pango_attr_list_unref(attrs);

        double lm = pf.leftMargin.value_or(0), rm = pf.rightMargin.value_or(0), indent = pf.indent.value_or(0);
        TextFormatAlign align = pf.align.value_or(TextFormatAlign::Left);
        if (wordWrap_) {
            double avail = boxWidth_ - 2 * GUTTER - lm - rm;
            // Pango reads a width of -1 as no wrapping, so margins wider than the box are held at
            // 1 unit instead of going negative.
            pango_layout_set_width(pl, std::max(1, int(avail * PANGO_SCALE)));
            pango_layout_set_wrap(pl, PANGO_WRAP_WORD_CHAR);
            // This only affects where lines wrap; placeLines() adds the indent to the line's x
            // itself.
            pango_layout_set_indent(pl, int(indent * PANGO_SCALE));
            pango_layout_set_justify(pl, align == TextFormatAlign::Justify);
        }

        bool first = true;
        for (GSList* it = pango_layout_get_lines_readonly(pl); it; it = it->next) {
            auto* line = static_cast<PangoLayoutLine*>(it->data);
            Layout::Line ln;
            ln.line = line;
            ln.paragraph = paragraph;
            // Turns a byte offset into a character position within the paragraph: in "aéb", byte 3
            // is character 2.
            auto charAt = [&](guint byte) {
                return int(std::lower_bound(byteOf.begin(), byteOf.end(), byte) - byteOf.begin());
            };
            ln.begin = int(p) + charAt(guint(line->start_index));
            int stop = int(p) + charAt(guint(line->start_index + line->length));
            // The paragraph's last line also takes the break: "ab\r\n" on one line has stop -
            // begin = 2 and a length of 4.
            ln.length = stop - ln.begin + (it->next ? 0 : int(next - end));
            PangoRectangle logical;
            pango_layout_line_get_extents(line, nullptr, &logical);
            ln.width = units(logical.width);
            // Pango measures from the baseline with y pointing down, so the top is negative: y =
            // -11 and height = 14 give ascent 11 and descent 3.
            ln.ascent = -units(logical.y);
            ln.descent = units(logical.height + logical.y);
            ln.leading = pf.leading.value_or(0);
            ln.firstOfParagraph = first;
            ln.align = align;
            ln.leftMargin = lm;
            ln.rightMargin = rm;
            ln.indent = first ? indent : 0;
            first = false;
            L->lines.push_back(ln);
        }
        // Ends only when no break was found, so a break at the end of the text goes round once
        // more for the empty last paragraph.
        if (end >= n) break;
        p = next;
    }

    double y = GUTTER;
    for (size_t i = 0; i < L->lines.size(); ++i) {
        auto& ln = L->lines[i];
        ln.top = y;
        y += ln.ascent + ln.descent + ln.leading;
        L->textWidth = std::max(L->textWidth, ln.leftMargin + ln.indent + ln.width + ln.rightMargin);
        // Leading counts between lines but not after the last: three lines of 14 with leading 2
        // make 46.
        L->textHeight += ln.ascent + ln.descent + (i + 1 < L->lines.size() ? ln.leading : 0);
    }
    layout_ = std::move(L);
    layoutCount_++;
    // The order matters: applyAutoSize() reads the new layout_ and may change boxWidth_, which
    // placeLines() needs to align the lines.
    applyAutoSize();
    placeLines();
}

void TextField::applyAutoSize() {
    if (autoSize_ == TextFieldAutoSize::None) return;
    boxHeight_ = layout_->textHeight + 2 * GUTTER;
    // Wrapped text was broken to the present box width, so only the height follows it.
    if (wordWrap_) return;
    double w = layout_->textWidth + 2 * GUTTER;
    // How far the left edge moves so that the anchor stays put: a box of 100 shrinking to 60 gives
    // 20 for Center and 40 for Right.
    double dx = autoSize_ == TextFieldAutoSize::Center  ? (boxWidth_ - w) / 2
                : autoSize_ == TextFieldAutoSize::Right ? boxWidth_ - w
                                                        : 0;
    boxWidth_ = w;
    if (dx != 0) {
        // The box grows about its anchor; moving it this way does not claim the
        // transform from the timeline.
        Matrix m = matrix();
        // dx is in the field's own coordinates; the matrix terms turn it into the parent's, so the
        // anchor also holds in a scaled or rotated field.
        applyTimelineTransform(x() + m.a * dx, y() + m.b * dx, scaleX(), scaleY(), rotation(), alpha());
    }
}

void TextField::placeLines() {
    for (auto& ln : layout_->lines) {
        double start = GUTTER + ln.leftMargin + ln.indent;
        double avail = boxWidth_ - 2 * GUTTER - ln.leftMargin - ln.rightMargin - ln.indent;
        // Shares out what margins and indent leave free: 96 available and a line of 56 give 20 for
        // Center and 40 for Right. The offset is negative when the line is wider than the space,
        // and placeScrollH() allows for that.
        double off = ln.align == TextFormatAlign::Center  ? (avail - ln.width) / 2
                     : ln.align == TextFormatAlign::Right ? avail - ln.width
                                                          : 0;
        ln.x = start + off;
    }
}

double TextField::textWidth() const { return layout().textWidth; }
double TextField::textHeight() const { return layout().textHeight; }
int TextField::numLines() const { return int(layout().lines.size()); }

TextLineMetrics TextField::getLineMetrics(int i) const {
    const Layout& L = layout();
    if (i < 0 || i >= int(L.lines.size())) return {};
    const auto& ln = L.lines[size_t(i)];
    return {ln.x, ln.width, ln.ascent + ln.descent + ln.leading, ln.ascent, ln.descent, ln.leading};
}

std::string TextField::getLineText(int i) const {
    const Layout& L = layout();
    if (i < 0 || i >= int(L.lines.size())) return {};
    const auto& ln = L.lines[size_t(i)];
    return utf8::encode(chars_.substr(size_t(ln.begin), size_t(ln.length)));
}

int TextField::getLineOffset(int i) const {
    const Layout& L = layout();
    if (i < 0 || i >= int(L.lines.size())) return -1;
    return L.lines[size_t(i)].begin;
}

int TextField::maxScrollV() const {
    const Layout& L = layout();
    double visible = boxHeight_ - 2 * GUTTER;
    double bottom = L.lines.back().bottom();
    for (size_t k = 0; k < L.lines.size(); ++k)
        if (bottom - L.lines[k].top <= visible + 1e-9) return int(k) + 1;
    return int(L.lines.size());
}

int TextField::scrollV() const { return std::clamp(scrollV_, 1, maxScrollV()); }

void TextField::setScrollV(int v) {
    // Only the lower bound is applied here. scrollV() clamps to maxScrollV() on each read, so a
    // value too large for the present text takes effect once the text grows.
    scrollV_ = std::max(1, v);
    redraw();
}

int TextField::bottomScrollV() const {
    const Layout& L = layout();
    int first = scrollV() - 1;
    double visible = boxHeight_ - 2 * GUTTER, top = L.lines[size_t(first)].top;
    // The first visible line counts even when it is taller than the box.
    int last = first;
    for (size_t k = size_t(first) + 1; k < L.lines.size(); ++k)
        if (L.lines[k].bottom() - top <= visible + 1e-9) last = int(k);
    return last + 1;
}

int TextField::unknownGlyphCount() const {
    int n = 0;
    for (auto* p : layout().paragraphs) n += pango_layout_get_unknown_glyphs_count(p);
    return n;
}

Rectangle TextField::contentBounds() const { return {0, 0, boxWidth_, boxHeight_}; }

bool TextField::hitTestContent(Point local) const { return contentBounds().contains(local.x, local.y); }

void TextField::drawContent(cairo_t* cr) const {
    const Layout& L = layout();
    auto rgb = [&](std::uint32_t c) {
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    };
    bool typing = hasTextFocus();
    // Comes before dx is computed, because it may change scrollH_.
    if (typing) scrollToCaret();
    double dx = typing || type_ == TextFieldType::Input ? scrollH_ : 0;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    if (background_) {
        rgb(backgroundColor_);
        // Preserving the path leaves the rectangle in place for cairo_clip() below.
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    size_t first = size_t(scrollV() - 1);
    // Subtracted from the unscrolled line tops, this puts the first visible line at the top
    // gutter.
    double shift = L.lines[first].top - GUTTER;
    if (typing && editor_.hasSelection()) {
        // Selection highlight under the text, one band per line it touches.
        cairo_set_source_rgba(cr, 0.55, 0.7, 1.0, 0.6);
        int sb = editor_.selectionBegin(), se = editor_.selectionEnd();
        for (size_t i = first; i < L.lines.size(); ++i) {
            const auto& ln = L.lines[i];
            int b = std::max(sb, ln.begin), e = std::min(se, ln.begin + ln.length);
            if (b >= e) continue;
            double x0 = boundaryX(b), x1 = boundaryX(e);
            cairo_rectangle(cr, std::min(x0, x1) - dx, ln.top - shift, std::abs(x1 - x0), ln.ascent + ln.descent);
        }
        cairo_fill(cr);
    }
    for (size_t i = first; i < L.lines.size(); ++i) {
        const auto& ln = L.lines[i];
        double top = ln.top - shift;
        if (top >= boxHeight_) break;
        if (ln.width <= 0) continue;
        cairo_move_to(cr, ln.x - dx, top + ln.ascent);
        pango_cairo_show_layout_line(cr, ln.line);
    }
    if (typing && caretShown()) {
        int c = editor_.caret();
        // Picks the last line that begins at or before the caret, as boundaryX() does, so the
        // caret's x and its height come from the same line.
        size_t li = 0;
        while (li + 1 < L.lines.size() && L.lines[li + 1].begin <= c) ++li;
        const auto& ln = L.lines[li];
        // A stroke of width 1 centred on a half pixel fills one pixel column at scale 1 instead of
        // spreading over two.
        double x = std::round(boundaryX(c) - dx) + 0.5;
        // The caret takes the colour of the character before it, or of the first character at
        // index 0; an empty text falls back to the default format.
        rgb(getTextFormat(std::max(0, c - 1), -1).color.value_or(textColor()));
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x, ln.top - shift);
        cairo_line_to(cr, x, ln.top - shift + ln.ascent + ln.descent);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (border_) {
        cairo_save(cr);
        rgb(borderColor_);
        cairo_set_line_width(cr, 1);
        // Drawn after the restore, so the clip no longer applies. The half-pixel inset keeps the
        // stroke inside the box: a width of 100 runs from 0.5 to 99.5.
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Editing.

void TextField::setType(TextFieldType t) {
    if (t != type_) redraw();  // an input field shows its horizontal scroll
    type_ = t;
    // Listeners are added once and stay when the type goes back to Dynamic; the press, key and
    // text handlers check the type themselves.
    if (t != TextFieldType::Input || listening_) return;
    listening_ = true;
    addEventListener(MouseEvent::MOUSE_DOWN, Handler::of(this, &TextField::onMouseDown), false, LAST);
    addEventListener(KeyboardEvent::KEY_DOWN, Handler::of(this, &TextField::onKeyDown), false, LAST);
    addEventListener(KeyboardEvent::KEY_UP, Handler::of(this, &TextField::onKeyUp), false, LAST);
    addEventListener(TextEvent::TEXT_INPUT, Handler::of(this, &TextField::onTextInput), false, LAST);
    addEventListener(FocusEvent::FOCUS_IN, Handler::of(this, &TextField::onFocusIn), false, LAST);
}

void TextField::setRestrict(std::string r) {
    restrict_ = std::move(r);
    editor_.setRestrict(restrict_);
}

void TextField::setDisplayAsPassword(bool v) {
    if (password_ == v) return;
    password_ = v;
    changed();
}

void TextField::setSelection(int anchor, int active) {
    redraw();
    editor_.select(anchor, active);
    // Restarts the blink so the caret shows at its new place at once.
    blinkFrom_ = clockMs();
}

bool TextField::hasTextFocus() const {
    Stage* s = stage();
    return type_ == TextFieldType::Input && s && s->textFocus() == this;
}

bool TextField::caretShown() const {
    double since = clockMs() - blinkFrom_;
    // With 530 ms per phase, 600 ms after the restart the caret is off, and at 1100 ms (40 into
    // the next cycle) it is on again. A clock that reads earlier than blinkFrom_ counts as on.
    return since < 0 || std::fmod(since, 2 * BLINK_MS) < BLINK_MS;
}

// x of the boundary before character `index`, in the field's coordinates without scrolling.
double TextField::boundaryX(int index) const {
    const Layout& L = layout();
    // Where a line wraps, the index belongs to the line that begins there, so a caret between two
    // wrapped lines stands at the start of the lower one.
    size_t li = 0;
    while (li + 1 < L.lines.size() && L.lines[li + 1].begin <= index) ++li;
    const auto& ln = L.lines[li];
    const auto& bytes = L.byteOf[size_t(ln.paragraph)];
    // Positions within the line break are held at the paragraph's end entry, the x after its last
    // character.
    int k = std::clamp(index - L.paragraphBegin[size_t(ln.paragraph)], 0, int(bytes.size()) - 1);
    int x = 0;
    pango_layout_line_index_to_x(ln.line, int(bytes[size_t(k)]), 0, &x);
    return ln.x + units(x);
}

void TextField::scrollToCaret() const {
    double was = scrollH_;
    placeScrollH();
    // Drawing calls this while the field has focus, so the revision rises only when the scroll
    // really moved.
    if (scrollH_ != was) redraw();
}

void TextField::placeScrollH() const {
    if (wordWrap_) {
        scrollH_ = 0;
        return;
    }
    double x = boundaryX(editor_.caret());
    double right = boxWidth_ - GUTTER;
    // Scrolls just far enough to bring the caret to the nearer gutter: in a box of 100, a caret at
    // x = 150 with no scroll gives 150 - 98 = 52.
    if (x - scrollH_ > right) scrollH_ = x - right;
    if (x - scrollH_ < GUTTER) scrollH_ = x - GUTTER;
    // A centred or right-aligned line that overflows starts left of the box: it scrolls that far too.
    double left = 0, far = 0;
    for (const auto& ln : layout().lines) {
        left = std::min(left, ln.x - GUTTER);
        far = std::max(far, ln.x + ln.width + GUTTER + 1 - boxWidth_);
    }
    // left is at most 0 and far at least 0, so the bounds are in the order std::clamp requires.
    scrollH_ = std::clamp(scrollH_, left, far);
}

int TextField::caretIndexAtPoint(double x, double y) const {
    const Layout& L = layout();
    size_t first = size_t(scrollV() - 1);
    double shift = L.lines[first].top - GUTTER;
    // A point above the first visible line picks that line, and one below the text picks the last.
    size_t li = first;
    while (li + 1 < L.lines.size() && L.lines[li + 1].top - shift <= y) ++li;
    const auto& ln = L.lines[li];
    const auto& bytes = L.byteOf[size_t(ln.paragraph)];
    int index = 0, trailing = 0;
    double dx = type_ == TextFieldType::Input ? scrollH_ : 0;
    pango_layout_line_x_to_index(ln.line, int((x + dx - ln.x) * PANGO_SCALE), &index, &trailing);
    int k = int(std::lower_bound(bytes.begin(), bytes.end(), guint(index)) - bytes.begin());
    // trailing is 0 on the leading half of a character cluster and its character count on the
    // trailing half, so the caret goes to the nearer side.
    int c = L.paragraphBegin[size_t(ln.paragraph)] + k + trailing;
    int end = ln.begin + ln.length;
    while (end > ln.begin && isBreak(chars_[size_t(end - 1)])) --end;
    // Keeps the caret before the line's break: a press far to the right of "ab" in "ab\ncd" gives
    // 2, not 3, which would be the start of the next line.
    return std::clamp(c, ln.begin, end);
}

void TextField::commitEdit() {
    std::u32string chars = editor_.text();
    int anchor = editor_.anchor(), caret = editor_.caret();
    std::vector<TextFormat> formats(chars.size(), defaultFormat_);
    setChars(std::move(chars), std::move(formats));
    editor_.select(anchor, caret);
    Event change(Event::CHANGE, true);
    // Dispatched last, so a listener reads the new text, formats and selection.
    dispatchEvent(change);
}

void TextField::onMouseDown(MouseEvent& e) {
    Stage* s = stage();
    if (type_ != TextFieldType::Input || !s) return;
    // Read before setTextFocus() below, which would make it true. Shift extends the selection only
    // in a field that already had the focus.
    bool had = hasTextFocus();
    int at = caretIndexAtPoint(e.localX, e.localY);
    editor_.moveTo(at, had && e.shiftKey);
    s->setTextFocus(this);
    blinkFrom_ = clockMs();
    scrollToCaret();
}

void TextField::onFocusIn(FocusEvent& e) {
    if (e.target() == this) blinkFrom_ = clockMs();
}

void TextField::onKeyDown(KeyboardEvent& e) {
    if (!hasTextFocus()) return;
    // used says whether the key belongs to the field, not whether it did something: Backspace at
    // the start of the text is still stopped here.
    bool shift = e.shiftKey, changedText = false, used = true;
    switch (e.keyCode) {
        case KeyCodes::LEFT: editor_.left(shift); break;
        case KeyCodes::RIGHT: editor_.right(shift); break;
        case KeyCodes::HOME: editor_.moveTo(0, shift); break;
        case KeyCodes::END: editor_.moveTo(editor_.length(), shift); break;
        case KeyCodes::BACKSPACE: changedText = editor_.backspace(); break;
        case KeyCodes::DELETE: changedText = editor_.deleteForward(); break;
        case KeyCodes::ENTER:
            // In a one-line field Enter changes nothing but still counts as used.
            if (multiline_) changedText = editor_.type(U"\n");
            break;
        case KeyCodes::ESCAPE: break;
        case KeyCodes::A:
            // Ctrl+A selects everything. A plain A counts as a typed letter whose text comes
            // through onTextInput(), and other combinations pass on to listeners further up.
            if (e.ctrlKey && !e.altKey) editor_.selectAll();
            else used = !e.ctrlKey && !e.altKey;
            break;
        default:
            // Keys that type a character are the field's too; their text arrives as text input.
            used = e.charCode >= 0x20 && !e.ctrlKey && !e.altKey;
            break;
    }
    if (!used) return;
    blinkFrom_ = clockMs();
    e.stopPropagation();
    // Has to precede the scroll, which measures the caret in the layout of the new text.
    if (changedText) commitEdit();
    scrollToCaret();
}

void TextField::onKeyUp(KeyboardEvent& e) {
    if (!hasTextFocus()) return;
    unsigned k = e.keyCode;
    bool editing = k == KeyCodes::BACKSPACE || k == KeyCodes::ENTER || k == KeyCodes::ESCAPE || k == KeyCodes::END ||
                   k == KeyCodes::HOME || k == KeyCodes::LEFT || k == KeyCodes::RIGHT || k == KeyCodes::DELETE ||
                   (k == KeyCodes::A && e.ctrlKey);
    // Stops releases of editing and typing keys as onKeyDown() stops presses, judged by the
    // modifiers held at the release.
    if (editing || (e.charCode >= 0x20 && !e.ctrlKey && !e.altKey)) e.stopPropagation();
}

void TextField::onTextInput(TextEvent& e) {
    if (!hasTextFocus()) return;
    e.stopPropagation();
    // Handlers of higher priority have run by now, so one that prevented the default keeps the
    // text out; the event stops at the field either way.
    if (e.isDefaultPrevented()) return;
    blinkFrom_ = clockMs();
    // type() answers false when nothing was accepted, and then no CHANGE is sent.
    if (editor_.type(utf8::decode(e.text))) commitEdit();
    scrollToCaret();
}

}  // namespace platform
