// The flow composer with a fixed-width measure (10 px a character), so every line break is
// known: columns and gap, the first-line indent, floats with their margins and offset, a
// picture that no longer fits its column, a word wider than its line, and what does not fit.

#include "platform/text/TextFlow.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"

using namespace platform;

namespace {

// Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are skipped, so a two-byte letter
// measures 10 px and not 20. Format and run are ignored, so a styled run is as wide as a plain
// one.
double tenPerChar(const std::string& text, const FlowFormat&, const FlowRun&) {
    double n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n * 10;
}

FlowFormat format(double indent = 0) {
    FlowFormat f;
    f.fontSize = 10;
    f.lineHeightPercent = 200;  // 20 px lines
    f.firstLineIndent = indent;
    return f;
}

FlowParagraph text(const std::string& t) { return {{FlowRun{t}}, nullptr}; }

// A picture of w × h with the given side and margins (left, right, top, bottom).
FlowParagraph picture(double w, double h, FloatSide side, double l = 0, double r = 0, double t = 0, double b = 0) {
    // The rectangle starts at the shape's origin, so the shape's own bounds are w × h and a holder
    // position in the tests is the picture's top left corner.
    auto shape = DisplayObject::create<Shape>();
    shape->graphics().beginFill(0xFF0000, 1);
    shape->graphics().drawRect(0, 0, w, h);
    auto p = std::make_shared<InlinePicture>();
    p->source = shape;
    p->side = side;
    p->paddingLeft = l, p->paddingRight = r, p->paddingTop = t, p->paddingBottom = b;
    return {{}, p};
}

struct Line {
    int column;
    double x, y;
    std::string text;
    // The comparison is exact, doubles included, so a line that is off by a fraction of a pixel
    // fails.
    bool operator==(const Line&) const = default;
};
// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of Line.
void PrintTo(const Line& l, std::ostream* os) {
    *os << "{column " << l.column << ", " << l.x << "," << l.y << " \"" << l.text << "\"}";
}
std::vector<Line> lines(const Composition& c) {
    std::vector<Line> out;
    for (const auto& l : c.lines) out.push_back({l.column, l.x, l.y, l.text});
    return out;
}

}  // namespace

TEST(TextFlow, theGuidesAreaSplitsIntoTwoColumnsAroundItsGap) {
    // The gap is taken off before the split: (785 - 120) / 2 = 332.5, and the second column starts
    // at 332.5 + 120 = 452.5.
    FlowArea area{785, 480, 2, 120};
    EXPECT_DOUBLE_EQ(area.columnWidth(), 332.5);
    EXPECT_DOUBLE_EQ(area.columnX(0), 0);
    EXPECT_DOUBLE_EQ(area.columnX(1), 452.5);
}

TEST(TextFlow, textWrapsWithItsIndentAndRunsOnIntoTheNextColumnUntilTheAreaIsFull) {
    // Columns of 100 px, two lines high; the indent takes 20 px of each paragraph's first line.
    TextFlow flow(format(20), {220, 40, 2, 20}, tenPerChar);
    auto area = DisplayObject::create<Sprite>();
    // "aaa bbb" ends at 20 + 70 = 90 px and " ccc" would reach 130, so it wraps. The second
    // paragraph starts at 120 + 20 = 140 in column 1; "dd ee ff" fills the remaining 80 px
    // exactly, which still counts as fitting. Double blanks and tabs collapse to one blank.
    Composition c = flow.compose({text("aaa bbb ccc"), text("dd  ee\tff gg"), text("hhhh")}, *area);
    EXPECT_EQ(lines(c), (std::vector<Line>{
                            {0, 20, 0, "aaa bbb"}, {0, 0, 20, "ccc"}, {1, 140, 0, "dd ee ff"}, {1, 120, 20, "gg"}}));
    EXPECT_TRUE(c.overflow) << "the last paragraph has no room left";
    EXPECT_EQ(area->numChildren(), 4) << "one field a line shown";
}

TEST(TextFlow, floatsKeepTheTextClearOfTheirBoxAndMargins) {
    // The holder position is that of the picture itself, inside its margins, while the expected
    // lines keep clear of the box with the margins added.
    struct Case {
        const char* what;
        FlowParagraph pic;
        double holderX, holderY;
        std::vector<Line> expected;
    };
    // A column of 200 px; a 50 × 30 picture; lines of 20 px.
    const std::vector<Case> cases = {
        {"start side: text on its right",
         picture(50, 30, FloatSide::Start, 0, 10),
         0,
         0,
         {{0, 60, 0, "aaaa bbbb cccc"}, {0, 60, 20, "dddd eeee"}}},
        {"end side: text on its left",
         picture(50, 30, FloatSide::End, 10, 0, 5),
         150,
         5,
         {{0, 0, 0, "aaaa bbbb cccc"}, {0, 0, 20, "dddd eeee"}}},
        {"a box that leaves no word room: the text goes below it",
         picture(160, 30, FloatSide::Start, 0, 10),
         0,
         0,
         {{0, 0, 30, "aaaa bbbb cccc dddd"}, {0, 0, 50, "eeee"}}},
    };
    // Start side: 50 + 10 puts the text at x 60 with 140 px left, just enough for 14 characters;
    // the line at y 20 still meets the box, which ends at 30. End side: the picture stands at 200
    // - 50 = 150, and its box covers its top margin too, so the line at y 0 is already narrowed.
    // Wide box: 200 - 170 leaves 30 px, less than the 40 of "aaaa", so the text starts at y 30
    // over the full width.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextFlow flow(format(), {200, 200, 1, 0}, tenPerChar);
        auto area = DisplayObject::create<Sprite>();
        Composition got = flow.compose({c.pic, text("aaaa bbbb cccc dddd eeee")}, *area);
        EXPECT_EQ(lines(got), c.expected);
        ASSERT_EQ(got.pictures.size(), 1u);
        EXPECT_DOUBLE_EQ(got.pictures[0].x, c.holderX);
        EXPECT_DOUBLE_EQ(got.pictures[0].y, c.holderY);
        // The paragraph is copied into the call, but the copy shares the same picture object, so
        // the holder that compose put into the area can be seen from here.
        EXPECT_EQ(c.pic.picture->holder->parent(), area.get());
    }
}

TEST(TextFlow, theOffsetMovesOnlyTheDrawnPicture) {
    TextFlow flow(format(), {200, 200, 1, 0}, tenPerChar);
    auto area = DisplayObject::create<Sprite>();
    FlowParagraph pic = picture(50, 30, FloatSide::Start, 0, 10);
    // The shift lands on the source inside its holder. The holder stays at 0 and the text still
    // starts at 50 + 10 = 60, as if there were no shift.
    pic.picture->shiftX = 75;
    pic.picture->shiftY = -4;
    Composition got = flow.compose({pic, text("aaaa")}, *area);
    EXPECT_EQ(lines(got), (std::vector<Line>{{0, 60, 0, "aaaa"}}));
    EXPECT_DOUBLE_EQ(pic.picture->source->x(), 75);
    EXPECT_DOUBLE_EQ(pic.picture->source->y(), -4);
    EXPECT_DOUBLE_EQ(pic.picture->holder->x(), 0);
}

TEST(TextFlow, aPictureGoesBelowTheFloatsThatLeaveItNoRoomThenToTheNextColumnOrIsLeftOut) {
    // Columns of 100 × 60; pictures of 60 × 30 take the column's width side by side only once.
    TextFlow flow(format(), {210, 60, 2, 10}, tenPerChar);
    auto area = DisplayObject::create<Sprite>();
    // The text takes y 0 to 20 and the first picture 20 to 50. The second cannot stand beside it
    // (60 + 60 > 100) nor below it (50 + 30 > 60), so it opens column 1 at x 110. The third goes
    // below that one at y 30, right-aligned at 110 + 100 - 60 = 150, and ends exactly at 60. The
    // fourth finds nothing left and is missing from the pictures.
    Composition got =
        flow.compose({text("aaaa bbbb"), picture(60, 30, FloatSide::Start), picture(60, 30, FloatSide::Start),
                      picture(60, 30, FloatSide::End), picture(60, 30, FloatSide::Start)},
                     *area);
    struct Placed {
        int column;
        double x, y;
        bool operator==(const Placed&) const = default;
    };
    // Without this gtest prints the padding bytes of the records.
    auto print = [](const std::vector<Placed>& v) {
        std::string out;
        for (const Placed& p : v)
            out += "{" + std::to_string(p.column) + ", " + std::to_string(p.x) + ", " + std::to_string(p.y) + "} ";
        return out;
    };
    std::vector<Placed> placed;
    for (const auto& p : got.pictures) placed.push_back({p.column, p.x, p.y});
    EXPECT_EQ(placed, (std::vector<Placed>{{0, 0, 20}, {1, 110, 0}, {1, 150, 30}}))
        << print(placed) << ": below the text line; the next column when it no longer fits; below the float beside it";
    EXPECT_TRUE(got.overflow) << "the last one finds no room";
}

TEST(TextFlow, aWordWiderThanItsLineStandsAlone) {
    TextFlow flow(format(), {50, 100, 1, 0}, tenPerChar);
    auto area = DisplayObject::create<Sprite>();
    // The long word needs 100 px on a 50 px line. It is neither broken nor dropped, the words
    // around it keep to their own lines, and running past the width does not count as overflow.
    Composition got = flow.compose({text("ab abcdefghij cd")}, *area);
    EXPECT_EQ(lines(got), (std::vector<Line>{{0, 0, 0, "ab"}, {0, 0, 20, "abcdefghij"}, {0, 0, 40, "cd"}}));
    EXPECT_FALSE(got.overflow);
}

TEST(TextFlow, runsKeepTheirStyleAndGlueWhereNoBlankParts) {
    TextFlow flow(format(), {400, 100, 1, 0}, tenPerChar);
    auto area = DisplayObject::create<Sprite>();
    // The blank that ends the first run separates "the" from "key", while "key" and "s" meet
    // without one and have to form a single word across the change of style.
    FlowParagraph p{{FlowRun{"Take the "}, FlowRun{"key", true}, FlowRun{"s now."}}, nullptr};
    Composition got = flow.compose({p}, *area);
    EXPECT_EQ(lines(got), (std::vector<Line>{{0, 0, 0, "Take the keys now."}}));
}

TEST(TextFlow, aHostileParagraphCountIsCutOff) {
    TextFlow flow(format(), {100, 100, 1, 0}, tenPerChar);
    auto area = DisplayObject::create<Sprite>();
    // The list is five paragraphs longer than the limit, and compose reports the excess through
    // the same overflow flag it uses for lack of room.
    std::vector<FlowParagraph> many(TextFlow::MAX_PARAGRAPHS + 5, FlowParagraph{});
    EXPECT_TRUE(flow.compose(many, *area).overflow);
}
