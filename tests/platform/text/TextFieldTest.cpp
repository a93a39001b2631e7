/*
 * Checks how a text field measures, formats, parses, draws and hit-tests its text. Nearly all
 * expectations are relations, such as wider than before or box equals text plus margins, because
 * exact sizes depend on the installed font; fixed numbers appear where the layout rules alone
 * decide them. Text and formats go in through setters, and the layout is worked out later, when a
 * measurement or a drawing asks for it. Formats are partial: a field left unset keeps what the
 * text already has, and new text starts from the default format.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

std::shared_ptr<TextField> field(const std::string& text, TextFieldAutoSize a = TextFieldAutoSize::None) {
    auto f = DisplayObject::create<TextField>();
    f->setAutoSize(a);
    f->setText(text);
    return f;
}

// The height of a line without its leading, unlike the height in its metrics, which includes it.
double lineHeightOf(const TextField& f, int i) {
    auto m = f.getLineMetrics(i);
    return m.ascent + m.descent;
}

}  // namespace

TEST(TextFieldMetrics, EmptyFieldHasOneLineAndNoWidth) {
    auto f = field("");
    EXPECT_EQ(f->textWidth(), 0);
    EXPECT_EQ(f->numLines(), 1);
    EXPECT_GT(f->textHeight(), 0);  // one empty line of the default font
    EXPECT_EQ(f->getLineText(0), "");
    EXPECT_EQ(f->getLineOffset(0), 0);
    EXPECT_EQ(f->getLineOffset(1), -1);
    EXPECT_EQ(f->getLineMetrics(5).height, 0);
}

TEST(TextFieldMetrics, AutoSizeGrowsTheBoxAboutItsAnchor) {
    struct Case {
        TextFieldAutoSize mode;
        double anchor;  // 0 left edge, 0.5 centre, 1 right edge stays put
    };
    for (const Case& c :
         {Case{TextFieldAutoSize::Left, 0}, Case{TextFieldAutoSize::Center, 0.5}, Case{TextFieldAutoSize::Right, 1}}) {
        auto f = DisplayObject::create<TextField>();
        f->setPosition(50, 20);
        f->setText("Hello world");
        // The point that must stay put, as a share of the width from the left edge. For the centre
        // mode it is x plus half the width, so a box growing by 20 has to move 10 to the left.
        double before = f->x() + c.anchor * f->width();
        f->setAutoSize(c.mode);
        SCOPED_TRACE(int(c.mode));
        EXPECT_GT(f->textWidth(), 10);
        // The 4 is a margin of 2 on each side, the same 2 at which a left-aligned line starts.
        EXPECT_DOUBLE_EQ(f->width(), f->textWidth() + 4);
        EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
        EXPECT_NEAR(f->x() + c.anchor * f->width(), before, 1e-9);
        EXPECT_EQ(f->y(), 20);
        // Growing the text keeps the anchor too.
        before = f->x() + c.anchor * f->width();
        f->setText("Hello world, and a much longer line");
        EXPECT_NEAR(f->x() + c.anchor * f->width(), before, 1e-9);
    }
}

// With word wrap the width is an input to the layout, so auto-size leaves it at 80 and lets only
// the height follow the lines.
TEST(TextFieldMetrics, AutoSizeWithWordWrapKeepsWidthAndFollowsHeight) {
    auto f = DisplayObject::create<TextField>();
    f->setWordWrap(true);
    f->setWidth(80);
    f->setAutoSize(TextFieldAutoSize::Left);
    f->setText("one two three four five six seven eight nine ten");
    EXPECT_EQ(f->width(), 80);
    EXPECT_GT(f->numLines(), 2);
    EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
}

TEST(TextFieldMetrics, WordWrapBreaksWithinTheWidth) {
    const std::string text = "The quick brown fox jumps over the lazy dog again and again";
    auto f = field(text);
    EXPECT_EQ(f->numLines(), 1);
    f->setWordWrap(true);
    f->setWidth(90);
    ASSERT_GT(f->numLines(), 2);
    std::string joined;
    for (int i = 0; i < f->numLines(); ++i) {
        auto m = f->getLineMetrics(i);
        // Of the 90, the margins of 2 on each side leave 86 for text. The 0.01 allows for
        // rounding.
        EXPECT_LE(m.width, 90 - 4 + 0.01) << "line " << i;
        EXPECT_EQ(m.x, 2);
        // The lines so far, put together, must be as long as this line's offset. The text is
        // ASCII, so bytes and characters count the same.
        EXPECT_EQ(f->getLineOffset(i), int(joined.size()));
        joined += f->getLineText(i);
    }
    // Holds only if each line keeps the space it was broken at.
    EXPECT_EQ(joined, text);
    // A word longer than the line is broken inside.
    auto g = field("Donaudampfschifffahrtsgesellschaft");
    g->setWordWrap(true);
    g->setWidth(60);
    EXPECT_GT(g->numLines(), 1);
}

TEST(TextFieldMetrics, LineBreaksAndLeading) {
    struct Case {
        const char* text;
        int lines;
        const char* firstLine;
    };
    // A line's text includes its break. "\r\n" is one break, not two, and a break at the very end
    // opens an empty last line.
    for (const Case& c : {Case{"a\nb", 2, "a\n"}, Case{"a\rb", 2, "a\r"}, Case{"a\r\nb", 2, "a\r\n"},
                          Case{"a\n\nb", 3, "a\n"}, Case{"a\n", 2, "a\n"}}) {
        SCOPED_TRACE(c.text);
        auto f = field(c.text);
        EXPECT_EQ(f->numLines(), c.lines);
        EXPECT_EQ(f->getLineText(0), c.firstLine);
    }
    auto f = field("first\nsecond");
    double plain = f->textHeight();
    EXPECT_NEAR(plain, lineHeightOf(*f, 0) + lineHeightOf(*f, 1), 1e-9);
    TextFormat tight;
    tight.leading = -3;
    f->setTextFormat(tight);
    // Leading counts between lines only: two lines have one gap, so -3 is applied once, not twice.
    EXPECT_NEAR(f->textHeight(), plain - 3, 1e-9);  // no leading below the last line
    auto m = f->getLineMetrics(0);
    EXPECT_EQ(m.leading, -3);
    EXPECT_NEAR(m.height, m.ascent + m.descent - 3, 1e-9);
}

TEST(TextFieldMetrics, FormatsChangeTheMeasure) {
    auto plain = field("Wide letters");
    double w = plain->textWidth(), h = plain->textHeight();
    struct Case {
        const char* what;
        TextFormat format;
        bool wider, taller;
    };
    // Each format sets a single field, so a change in the measure comes from that field alone.
    TextFormat bold, big, spaced, small;
    bold.bold = true;
    big.size = 24;
    spaced.letterSpacing = 3;
    small.size = 8;
    for (const Case& c : {Case{"bold", bold, true, false}, Case{"size 24", big, true, true},
                          Case{"letter spacing", spaced, true, false}, Case{"size 8", small, false, false}}) {
        SCOPED_TRACE(c.what);
        auto f = field("Wide letters");
        f->setTextFormat(c.format);
        EXPECT_EQ(f->textWidth() > w, c.wider);
        // The half pixel keeps a tiny difference in height, as between two faces, from counting as
        // taller.
        EXPECT_EQ(f->textHeight() > h + 0.5, c.taller);
    }
    auto f = field("Wide letters");
    f->setTextFormat(spaced);
    // "Wide letters" has 12 characters, so the spacing adds about 36. The tolerance of 3.5 leaves
    // room for one spacing of 3 more or less, such as none after the last character.
    EXPECT_NEAR(f->textWidth() - w, 3 * 12, 3.5);  // about one spacing per character
}

TEST(TextFieldMetrics, AlignmentPlacesLinesInTheBox) {
    auto f = field("centred");
    f->setWidth(200);
    double w = f->textWidth();
    struct Case {
        TextFormatAlign align;
        double x;
    };
    // The box of 200 has 196 between its margins. For a text 50 wide the line would start at 2
    // when left-aligned, at 2 + 146 / 2 = 75 when centred and at 2 + 146 = 148 when right-aligned.
    for (const Case& c : {Case{TextFormatAlign::Left, 2}, Case{TextFormatAlign::Center, 2 + (196 - w) / 2},
                          Case{TextFormatAlign::Right, 2 + 196 - w}}) {
        TextFormat a;
        a.align = c.align;
        f->setTextFormat(a);
        EXPECT_NEAR(f->getLineMetrics(0).x, c.x, 1e-9);
    }
    TextFormat margins;
    // Has to be given again: the loop left the text right-aligned, and a format without an
    // alignment would keep that.
    margins.align = TextFormatAlign::Left;
    margins.leftMargin = 10;
    margins.indent = 5;
    f->setTextFormat(margins);
    // Margin 2, left margin 10 and indent 5 make 17. The last two also count in the text width,
    // which grows by 15.
    EXPECT_NEAR(f->getLineMetrics(0).x, 17, 1e-9);
    EXPECT_NEAR(f->textWidth(), w + 15, 1e-9);
}

TEST(TextFieldMetrics, ScrollingByLines) {
    auto f = field("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    double line = lineHeightOf(*f, 0);
    // Room for exactly three lines plus the margins. The extra 0.5 keeps rounding from pushing the
    // third line out.
    f->setHeight(3 * line + 4 + 0.5);
    EXPECT_EQ(f->scrollV(), 1);
    EXPECT_EQ(f->bottomScrollV(), 3);
    // Scroll positions count lines from 1. With ten lines and three visible, the last position
    // that still fills the box is 10 - 3 + 1 = 8, and the 50 set below is cut to it.
    EXPECT_EQ(f->maxScrollV(), 8);
    f->setScrollV(50);
    EXPECT_EQ(f->scrollV(), 8);
    EXPECT_EQ(f->bottomScrollV(), 10);
    f->setHeight(500);
    EXPECT_EQ(f->maxScrollV(), 1);
    // The box now shows all ten lines, so the position falls back to 1 without being set.
    EXPECT_EQ(f->scrollV(), 1);
}

TEST(TextFieldMetrics, FrenchAndGermanCharactersHaveGlyphs) {
    for (const char* s : {"é è ê à ç ô ù û ï ë", "ß ä ö ü Ä Ö Ü", "« Prêt ? » — Größe"}) {
        SCOPED_TRACE(s);
        auto f = field(s);
        EXPECT_GT(f->textWidth(), 20);
        EXPECT_EQ(f->unknownGlyphCount(), 0);
        EXPECT_EQ(f->text(), s);
        // Covers the italic and the bold italic face, which are separate from the regular one and
        // could lack glyphs it has.
        for (bool b : {false, true}) {
            TextFormat bold;
            bold.bold = b;
            bold.italic = true;
            f->setTextFormat(bold);
            EXPECT_EQ(f->unknownGlyphCount(), 0);
        }
    }
    // The check itself sees a character no font has.
    EXPECT_GT(field("a\U000F0001b")->unknownGlyphCount(), 0);
    // Characters count as code points.
    EXPECT_EQ(field("Größe")->length(), 5);
}

TEST(TextFieldMetrics, BoxSizeIsNotScale) {
    auto f = field("abc");
    f->setWidth(150);
    f->setHeight(30);
    EXPECT_EQ(f->scaleX(), 1);
    EXPECT_EQ(f->boxWidth(), 150);
    EXPECT_EQ(f->width(), 150);
    EXPECT_EQ(f->height(), 30);
    f->setScaleX(2);
    // The visible width is the box width times the scale: 150 * 2 = 300.
    EXPECT_EQ(f->width(), 300);
    static_cast<DisplayObject&>(*f).setWidth(100);  // through the base, as generic code would call it
    EXPECT_EQ(f->scaleX(), 2);
    // Setting the width changes the box and not the scale: 100 visible at scale 2 needs a box of
    // 50.
    EXPECT_EQ(f->boxWidth(), 50);
    EXPECT_EQ(f->width(), 100);
}

TEST(TextFieldFormats, WholeTextFormatReadsBack) {
    auto f = field("Bonjour");
    TextFormat t;
    t.font = "DejaVu Serif";
    t.size = 18.5;
    t.color = 0x336699;
    t.bold = true;
    t.leading = -3;
    t.letterSpacing = 0;
    f->setTextFormat(t);
    TextFormat r = f->getTextFormat();
    EXPECT_EQ(r.font, "DejaVu Serif");
    // A fractional size must come back unrounded.
    EXPECT_EQ(r.size, 18.5);
    EXPECT_EQ(r.color, 0x336699u);
    EXPECT_EQ(r.bold, true);
    EXPECT_EQ(r.italic, false);  // untouched fields keep the default
    EXPECT_EQ(r.leading, -3);
    EXPECT_EQ(r.align, TextFormatAlign::Left);
    // The default format is unchanged, so new text does not keep it: callers that
    // want to keep it read it first and apply it again.
    f->setText("Salut");
    EXPECT_EQ(f->getTextFormat().bold, false);
    EXPECT_EQ(f->getTextFormat().size, 12);
}

TEST(TextFieldFormats, RangesAndMixedFields) {
    auto f = field("Hello world");
    TextFormat bold;
    bold.bold = true;
    // The end index is exclusive: 0 to 5 is "Hello", and the space at 5 stays as it was.
    f->setTextFormat(bold, 0, 5);
    EXPECT_EQ(f->getTextFormat(0, 5).bold, true);
    EXPECT_EQ(f->getTextFormat(6, 11).bold, false);
    // An unset field in the answer means that the characters differ, which isn't the same as
    // false.
    EXPECT_FALSE(f->getTextFormat().bold.has_value());  // mixed over the whole text
    EXPECT_EQ(f->getTextFormat().size, 12);             // the same everywhere
    TextFormat red;
    red.color = 0xFF0000;
    // Without an end index the format reaches just the character at 6, so 7 stays black.
    f->setTextFormat(red, 6);  // one character
    EXPECT_EQ(f->getTextFormat(6).color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat(7).color, 0u);
    // Out-of-range and empty ranges change nothing and do not crash.
    f->setTextFormat(red, 40, 50);
    f->setTextFormat(red, 3, 3);
    EXPECT_EQ(f->getTextFormat(3).color, 0u);
    // An index past the text is no error either.
    EXPECT_EQ(f->getTextFormat(99).size, 12);  // the default format
}

TEST(TextFieldFormats, ParagraphFieldsReachWholeParagraphs) {
    auto f = field("first line\nsecond line");
    f->setWidth(300);
    TextFormat centre;
    centre.align = TextFormatAlign::Center;
    // Formats only the character at 2, but alignment belongs to the paragraph. "first line" and
    // its break take 0 to 11, so all of these are centred, while the second paragraph from 11 to
    // 22 stays left-aligned.
    f->setTextFormat(centre, 2, 3);
    EXPECT_EQ(f->getTextFormat(0, 11).align, TextFormatAlign::Center);  // with its line break
    EXPECT_EQ(f->getTextFormat(11, 22).align, TextFormatAlign::Left);
    EXPECT_GT(f->getLineMetrics(0).x, 2);
    EXPECT_EQ(f->getLineMetrics(1).x, 2);
}

TEST(TextFieldFormats, DefaultFormatAndTextColour) {
    auto f = DisplayObject::create<TextField>();
    TextFormat d;
    d.size = 20;
    d.color = 0x00FF00;
    f->setDefaultTextFormat(d);
    EXPECT_EQ(f->defaultTextFormat().font, "DejaVu Sans");  // fields not given stay
    f->setText("abc");
    EXPECT_EQ(f->getTextFormat().size, 20);
    EXPECT_EQ(f->getTextFormat().color, 0x00FF00u);
    // Changes the colour of the text already there and of the default format, and nothing else:
    // the size stays 20.
    f->setTextColor(0x123456);
    EXPECT_EQ(f->getTextFormat().color, 0x123456u);
    EXPECT_EQ(f->defaultTextFormat().color, 0x123456u);
    EXPECT_EQ(f->getTextFormat().size, 20);
}

TEST(TextFieldHtml, FormatsFromTags) {
    auto f = DisplayObject::create<TextField>();
    f->setHtmlText("plain <b>bold</b> <font color=\"#FF0000\" size=\"20\">red</font> <i><u>iu</u></i>");
    EXPECT_EQ(f->text(), "plain bold red iu");
    // The indexes below count in the text without tags, "plain bold red iu": "bold" is 6 to 10,
    // "red" 11 to 14 and "iu" 15 to 17. The space at 14 follows the closing font tag and is back
    // at size 12.
    EXPECT_EQ(f->getTextFormat(0, 5).bold, false);
    EXPECT_EQ(f->getTextFormat(6, 10).bold, true);
    EXPECT_EQ(f->getTextFormat(11, 14).color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat(11, 14).size, 20);
    EXPECT_EQ(f->getTextFormat(14).size, 12);
    EXPECT_EQ(f->getTextFormat(15, 17).italic, true);
    EXPECT_EQ(f->getTextFormat(15, 17).underline, true);
}

// Broken markup must still give text. Unknown or incomplete entities stay as written, unknown tags
// go but their content stays, and a tag that never closes is shown as text. In the last row the
// first ">" ends the tag, so the other two remain.
TEST(TextFieldHtml, TextOfMarkup) {
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;", "a & b <c> \"d\" 'e'"},
        {"&#233;t&#xE9; &#65;", "été A"},
        {"&unknown; &amp &#xZZ; & alone", "&unknown; &amp &#xZZ; & alone"},
        {"<span class=\"x\">kept</span> <blink>too</blink>", "kept too"},
        {"<b>unclosed <i>tags", "unclosed tags"},
        {"stray </b></font> closers", "stray  closers"},
        {"broken <b", "broken <b"},
        {"<font color=#00ff00 size=+2>unquoted</font>", "unquoted"},
        {"<!-- note -->after", "after"},
        {"<p align='center'>x</p>", "x"},
        {"", ""},
        {"<<<>>>", ">>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        auto f = DisplayObject::create<TextField>();
        f->setHtmlText(c.html);
        EXPECT_EQ(f->text(), c.text);
        // Even markup without any text leaves one empty line.
        EXPECT_GE(f->numLines(), 1);
    }
    auto f = DisplayObject::create<TextField>();
    f->setHtmlText("<font color=#00ff00 size=+2>x</font>");
    EXPECT_EQ(f->getTextFormat().color, 0x00FF00u);
    // A size with a sign is relative: +2 on the default 12 gives 14.
    EXPECT_EQ(f->getTextFormat().size, 14);
}

TEST(TextFieldHtml, LineBreaksOnlyInMultilineFields) {
    struct Case {
        const char* html;
        bool multiline;
        const char* text;
    };
    // A break goes between paragraphs, not after the last one, so a single paragraph gives just
    // "x".
    for (const Case& c :
         {Case{"<p>one</p><p>two</p>", true, "one\ntwo"}, Case{"<p>one</p><p>two</p>", false, "onetwo"},
          Case{"a<br>b<br/>c", true, "a\nb\nc"}, Case{"a<br>b", false, "ab"}, Case{"<p>x</p>", true, "x"}}) {
        SCOPED_TRACE(c.html);
        auto f = DisplayObject::create<TextField>();
        // Set before the markup, because whether breaks are kept is decided when the markup is
        // read.
        f->setMultiline(c.multiline);
        f->setHtmlText(c.html);
        EXPECT_EQ(f->text(), c.text);
    }
    auto f = DisplayObject::create<TextField>();
    f->setMultiline(true);
    f->setWidth(300);
    f->setHtmlText("<p align=\"right\">right</p><p>left</p>");
    EXPECT_EQ(f->numLines(), 2);
    // A short right-aligned word in a box of 300 starts far to the right; the second paragraph
    // doesn't inherit the alignment.
    EXPECT_GT(f->getLineMetrics(0).x, 100);
    EXPECT_EQ(f->getLineMetrics(1).x, 2);
}

TEST(TextFieldHtml, WrittenBackHtmlReadsTheSame) {
    auto f = DisplayObject::create<TextField>();
    f->setMultiline(true);
    f->setHtmlText(
        "<p align=\"center\">A <b>&amp;</b> <font face=\"DejaVu Serif\" color=\"#102030\">é</font></p>"
        "<p><i><u>next</u></i> &lt;line&gt;</p>");
    auto g = DisplayObject::create<TextField>();
    g->setMultiline(true);
    g->setHtmlText(f->htmlText());
    EXPECT_EQ(g->text(), f->text());
    // Compares the formats character by character instead of the markup, since the same formatting
    // can be written in more than one way.
    for (int i = 0; i < f->length(); ++i) EXPECT_EQ(g->getTextFormat(i), f->getTextFormat(i)) << "char " << i;
}

namespace {
// Counts pixels that aren't fully transparent, inside or outside the rectangle. Each pixel is
// judged by its centre, so one that only touches the edge belongs clearly to one side: with a left
// edge at 10, pixel 10 is inside (10.5) and pixel 9 is outside (9.5).
int countInked(const BitmapData& b, const Rectangle& r, bool inside) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (r.contains(x + 0.5, y + 0.5) == inside && (b.getPixel32(x, y) >> 24) != 0) ++n;
    return n;
}
}  // namespace

TEST(TextFieldDrawing, InkStaysInsideTheBox) {
    auto root = DisplayObject::create<Sprite>();
    auto f = field("A long line of text that does not fit in the box");
    f->setPosition(10, 12);
    f->setWidth(80);
    f->setHeight(20);
    root->addChild(f);
    // Starts fully transparent, so anything with alpha was drawn by the field.
    BitmapData bmp(200, 60, true, 0);
    Renderer::draw(*root, bmp);
    Rectangle box{10, 12, 80, 20};
    // Without a minimum inside, a field that draws nothing would pass the check outside.
    EXPECT_GT(countInked(bmp, box, true), 20);
    EXPECT_EQ(countInked(bmp, box, false), 0);

    // Same scene, same pixels.
    BitmapData again(200, 60, true, 0);
    Renderer::draw(*root, again);
    EXPECT_TRUE(std::equal(bmp.data(), bmp.data() + 200 * 60, again.data()));
}

TEST(TextFieldDrawing, BackgroundBorderAndColour) {
    auto root = DisplayObject::create<Sprite>();
    auto f = field("");
    f->setWidth(40);
    f->setHeight(20);
    f->setBackground(true);
    f->setBackgroundColor(0x0000FF);
    f->setBorder(true);
    f->setBorderColor(0xFF0000);
    root->addChild(f);
    BitmapData bmp(60, 40, true, 0);
    Renderer::draw(*root, bmp);
    // Colours are set without alpha and drawn opaque, so the expected pixels carry FF in front.
    EXPECT_EQ(bmp.getPixel32(20, 10), 0xFF0000FFu);
    EXPECT_EQ(bmp.getPixel32(0, 10), 0xFFFF0000u);
    // The last pixel of the 40 × 20 box: the border lies inside the box, not around it. At x 41
    // nothing is drawn.
    EXPECT_EQ(bmp.getPixel32(39, 19), 0xFFFF0000u);
    EXPECT_EQ(bmp.getPixel32(41, 10) >> 24, 0u);

    // Green text on white: the darkest pixel is green.
    f->setBorder(false);
    f->setBackgroundColor(0xFFFFFF);
    TextFormat big;
    big.size = 16;
    big.color = 0x00FF00;
    f->setDefaultTextFormat(big);
    f->setText("III");
    BitmapData text(60, 40, true, 0);
    Renderer::draw(*root, text);
    // Edge pixels are blended with the white, so the search is for one pixel the letters cover
    // completely. The upright strokes of "III" are there to provide it.
    bool green = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) green |= text.getPixel32(x, y) == 0xFF00FF00u;
    EXPECT_TRUE(green);
}

TEST(TextFieldDrawing, LayoutIsCachedUntilSomethingChanges) {
    auto root = DisplayObject::create<Sprite>();
    auto f = field("cached text");
    root->addChild(f);
    BitmapData bmp(120, 40, true, 0);
    Renderer::draw(*root, bmp);
    // Taken after the first drawing, which has to lay the text out. Drawing again and asking for
    // measurements must not add to it.
    auto count = f->layoutCount();
    Renderer::draw(*root, bmp);
    (void)f->textWidth();
    (void)f->getLineMetrics(0);
    (void)f->numLines();
    EXPECT_EQ(f->layoutCount(), count);
    f->setText("other text");
    (void)f->textWidth();
    // The setter only makes the old layout invalid, and the measurement after it does the work
    // once.
    EXPECT_EQ(f->layoutCount(), count + 1);
    TextFormat bold;
    bold.bold = true;
    f->setTextFormat(bold);
    (void)f->textWidth();
    EXPECT_EQ(f->layoutCount(), count + 2);
    f->setWordWrap(true);
    f->setWidth(30);
    (void)f->numLines();
    // Two setters cost one layout, because the work waits until the line count is asked for.
    EXPECT_EQ(f->layoutCount(), count + 3);
}

// The field has no text, so a hit can't come from a letter. The box covers x 100 to 160 and y 50
// to 70, and the points lie one pixel inside or outside its edges.
TEST(TextFieldDrawing, HitTestCoversTheBox) {
    auto root = DisplayObject::create<Sprite>();
    auto f = field("");
    f->setPosition(100, 50);
    f->setWidth(60);
    f->setHeight(20);
    root->addChild(f);
    EXPECT_TRUE(f->hitTestPoint(101, 51, true));
    EXPECT_TRUE(f->hitTestPoint(159, 69, true));
    EXPECT_FALSE(f->hitTestPoint(161, 60, true));
    EXPECT_FALSE(f->hitTestPoint(120, 49, true));
}
