/*
 * Sets paragraphs into display objects in one pass, with a cursor made of a column and a height.
 * Text is split into words, measured through a cache and gathered into lines, while a picture
 * becomes a box that narrows the lines set after it. Both kinds ask the same helper for the free
 * span at a height, so the order of paragraphs decides what gives way to what; lines already set
 * are not revisited. Running out of columns ends the pass and sets the overflow flag.
 */
#include "platform/text/TextFlow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

// `style` points into the caller's runs, so a piece must not outlive the paragraphs given to
// `compose`.
struct Piece {
    std::string text;
    const FlowRun* style = nullptr;
};

// A word: pieces of one or more runs with no blank between them.
struct Word {
    std::vector<Piece> pieces;
    double width = 0;
};

// The box of a placed picture, paddings included, in area coordinates. It affects its own column
// only.
struct Float {
    int column = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    FloatSide side = FloatSide::Start;
};

// What a damaged or hand-typed value gives the layout: never a box of no size or no place.
double finite(double v) { return std::isfinite(v) ? v : 0; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "né" has three bytes and
// gives 2.
int codePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A bold format makes every run bold, and a run cannot switch it off; italic and underline come
// from the run alone.
TextFormat styleFormat(const FlowFormat& format, const FlowRun& style) {
    TextFormat f(format.fontFamily, format.fontSize, format.color);
    f.bold = format.bold || style.bold;
    f.italic = style.italic;
    f.underline = style.underline;
    return f;
}

double measureWithTextLayer(const std::string& text, const FlowFormat& format, const FlowRun& style) {
    // The probe field is made on the first call and shared by all later ones, so font source,
    // format and text are set again before each reading.
    static std::shared_ptr<TextField> probe = [] {
        auto field = DisplayObject::create<TextField>();
        field->setAutoSize(TextFieldAutoSize::Left);
        return field;
    }();
    probe->setEmbedFonts(format.embedFonts);
    probe->setDefaultTextFormat(styleFormat(format, style));
    probe->setText(text);
    return probe->textWidth();
}

}  // namespace

TextFlow::TextFlow(FlowFormat format, FlowArea area, Measure measure)
    : format_(std::move(format)), area_(area), measure_(measure ? std::move(measure) : Measure(measureWithTextLayer)) {
    // At least one column must remain, as the column width divides by this number and the flow
    // starts in column 0.
    area_.columns = std::clamp(area_.columns, 1, MAX_COLUMNS);
}

Composition TextFlow::compose(const std::vector<FlowParagraph>& paragraphs, DisplayObjectContainer& container) const {
    container.removeChildren();
    Composition out;
    const double lh = lineHeight();
    const double columnWidth = area_.columnWidth();
    int column = 0;
    double y = 0;
    std::vector<Float> floats;

    // The format is the same for the whole call, so text and the three style flags are enough as a
    // key. A new run property that changes the width would have to join it.
    std::map<std::tuple<std::string, bool, bool, bool>, double> widths;
    auto width = [&](const std::string& text, const FlowRun& style) {
        auto key = std::make_tuple(text, style.bold, style.italic, style.underline);
        auto found = widths.find(key);
        if (found != widths.end()) return found->second;
        return widths[key] = measure_(text, format_, style);
    };
    const FlowRun plain;
    // The blank is measured between letters and the letters are taken off again: 20 for "a a" and
    // 16 for "aa" give 4.
    const double space = std::max(0.0, width("a a", plain) - width("aa", plain));

    // The free span of a band of the current column, between the floats that cross it.
    auto span = [&](double top, double height) {
        // For an area of width 785 with two columns and a gap of 120, a column is 332.5 wide and
        // column 1 starts at 452.5. A start float 100 wide in column 0 leaves 100 to 332.5. A
        // float that ends exactly at `top` does not count, and facing floats may leave a negative
        // width.
        double left = area_.columnX(column), right = left + columnWidth;
        for (const Float& f : floats) {
            if (f.column != column || f.y1 <= top || f.y0 >= top + height) continue;
            if (f.side == FloatSide::Start) left = std::max(left, f.x1);
            else right = std::min(right, f.x0);
        }
        return std::make_pair(left, right);
    };
    // The lowest float bottom below `top` that crosses the band, or none.
    auto nextFloatBottom = [&](double top, double height) {
        // -1 stands for no float; since tops start at 0, callers can test the result with a plain
        // "greater than".
        double best = -1;
        for (const Float& f : floats)
            if (f.column == column && f.y1 > top && f.y0 < top + height && (best < 0 || f.y1 < best)) best = f.y1;
        return best;
    };
    // A false answer leaves `column` at the column count, which also ends the loop over the
    // paragraphs.
    auto nextColumn = [&] {
        ++column;
        y = 0;
        return column < area_.columns;
    };

    const int count = std::min<int>(int(paragraphs.size()), MAX_PARAGRAPHS);
    if (int(paragraphs.size()) > count) out.overflow = true;
    for (int p = 0; p < count && column < area_.columns; ++p) {
        const FlowParagraph& paragraph = paragraphs[p];
        if (const auto& picture = paragraph.picture) {
            if (!picture->source) continue;
            Rectangle bounds = picture->source->getBounds(picture->source.get());
            const double w = finite(bounds.width) + finite(picture->paddingLeft) + finite(picture->paddingRight);
            const double h = finite(bounds.height) + finite(picture->paddingTop) + finite(picture->paddingBottom);
            // The box opens where the flow stands, below the floats beside it that leave it no room;
            // a box taller than the whole area still gets a column of its own.
            double top = y;
            bool placed = false;
            while (true) {
                auto [l, r] = span(top, h);
                const bool fitsHeight = top == 0 || top + h <= area_.height;
                // A box wider than the column asks only for the full column width; otherwise no
                // column would ever take it.
                if (fitsHeight && r - l >= std::min(w, columnWidth)) {
                    placed = true;
                    break;
                }
                const double below = nextFloatBottom(top, h);
                // Stepping below the nearest float bottom tries each gap in turn. Every round
                // either lowers `top` past a float or changes the column, so the search ends.
                if (fitsHeight && below > top) {
                    top = below;
                    continue;
                }
                if (!nextColumn()) break;
                top = 0;
            }
            if (!placed) {
                out.overflow = true;
                break;
            }
            auto [left, right] = span(top, h);
            const double x0 = picture->side == FloatSide::Start ? left : right - w;
            // The cursor `y` is not moved past the box, so the next text starts at the cursor and
            // finds its span narrowed where the box crosses it.
            floats.push_back({column, x0, x0 + w, top, top + h, picture->side});
            picture->holder = DisplayObject::create<Sprite>();
            if (picture->source->parent()) picture->source->parent()->removeChild(picture->source.get());
            picture->source->setPosition(finite(picture->shiftX), finite(picture->shiftY));
            picture->holder->addChild(picture->source);
            picture->holder->setPosition(x0 + finite(picture->paddingLeft), top + finite(picture->paddingTop));
            container.addChild(picture->holder);
            out.pictures.push_back({picture, p, column, picture->holder->x(), picture->holder->y()});
            continue;
        }

        std::vector<Word> words;
        // True while the last piece ran up to the end of its run, so the next run may continue the
        // word. "Hel" followed by "lo you" gives the words "Hello", in two pieces, and "you".
        bool glued = false;
        for (const FlowRun& run : paragraph.runs) {
            size_t i = 0;
            while (i < run.text.size()) {
                if (isBlank(run.text[i])) {
                    glued = false;
                    ++i;
                    continue;
                }
                size_t end = i;
                while (end < run.text.size() && !isBlank(run.text[end])) ++end;
                if (!glued || words.empty()) words.emplace_back();
                words.back().pieces.push_back({run.text.substr(i, end - i), &run});
                words.back().width += width(run.text.substr(i, end - i), run);
                glued = end == run.text.size();
                i = end;
            }
        }

        size_t next = 0;
        bool first = true;
        while (next < words.size()) {
            if (y + lh > area_.height && !nextColumn()) {
                out.overflow = true;
                break;
            }
            const double indent = first ? format_.firstLineIndent : 0;
            auto [left, right] = span(y, lh);
            // The next word does not fit beside the floats, so the line is tried again below the
            // nearest one. With no float in the way, the word is set although it is too wide.
            if (right - left - indent < words[next].width) {
                double below = nextFloatBottom(y, lh);
                if (below > y) {
                    y = below;
                    continue;
                }
            }
            // The first word is taken without a test, so each line set uses up at least one word
            // and the loop advances.
            double used = words[next].width;
            size_t last = next + 1;
            // With 100 free, a blank of 4 and words of 40, 30 and 30, the line takes two words
            // (74), as the third would make 108.
            while (last < words.size() && used + space + words[last].width <= right - left - indent)
                used += space + words[last++].width;

            auto field = DisplayObject::create<TextField>();
            field->setEmbedFonts(format_.embedFonts);
            field->setSelectable(false);
            field->setMouseEnabled(false);
            field->setDefaultTextFormat(styleFormat(format_, plain));
            std::string text;
            struct Range {
                int begin, end;
                const FlowRun* style;
            };
            std::vector<Range> ranges;
            for (size_t w = next; w < last; ++w) {
                if (w > next) text += ' ';
                for (const Piece& piece : words[w].pieces) {
                    // Ranges count code points in the joined line, not bytes, with the end
                    // excluded; the blank between words belongs to no range.
                    int begin = codePoints(text);
                    text += piece.text;
                    ranges.push_back({begin, codePoints(text), piece.style});
                }
            }
            field->setText(text);
            for (const Range& r : ranges)
                if (!(*r.style == plain)) field->setTextFormat(styleFormat(format_, *r.style), r.begin, r.end);
            // After the shift by -2 below, the field reaches 6 pixels past the measured width and
            // 4 past the line height.
            field->setWidth(used + 8);
            field->setHeight(lh + 6);
            // The field's 2-pixel gutter sits outside the line.
            field->setPosition(left + indent - 2, y - 2);
            container.addChild(field);
            out.lines.push_back({p, column, left + indent, y, used, text});
            y += lh;
            // Cleared only once a line is set, so a first line pushed below a float or into
            // another column keeps its indent.
            first = false;
            next = last;
        }
    }
    if (column >= area_.columns) out.overflow = true;
    return out;
}

}  // namespace platform
