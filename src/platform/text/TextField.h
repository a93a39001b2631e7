#pragma once
// A box of formatted text drawn with Pango, in the classic text field model:
// a 2-pixel gutter on every side (textWidth/textHeight exclude it, the box
// includes it), formats per character, paragraph formats per paragraph.
// Character indices count code points of the UTF-8 text.
//
// Implemented: [x] plain and HTML text, [x] default format and formats over
// ranges, [x] line breaks, word wrap, auto-size, [x] line metrics, [x] background,
// border, [x] scrolling by lines, [x] bundled fonts (FontRegistry).
// [x] editing of input fields: caret (blinking), selection, shift+arrows, Home/End,
// Backspace/Delete, ctrl+A, a press places the caret, maxChars, restrict, password
// display, CHANGE on every edit, horizontal scrolling to the caret.
// Missing:     [ ] clipboard, [ ] undo, [ ] vertical caret moves in multi-line fields,
// [ ] selection of dynamic fields, [ ] images in text, [ ] style sheets, [ ] kerning control.
//
// An input field types only while it holds the stage's text focus (a press on it
// takes it); typed text and editing keys then stop at the field. Typed text takes
// the default format.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/RasterCache.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextFormat.h"

namespace platform {

class FocusEvent;
class KeyboardEvent;
class MouseEvent;
class TextEvent;

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

struct TextLineMetrics {
    double x = 0;  // left edge of the line in the field, gutter included
    double width = 0, height = 0, ascent = 0, descent = 0, leading = 0;
};

class TextField : public InteractiveObject {
public:
    TextField();
    ~TextField() override;
    std::string className() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    /// Replaces the text; all of it takes the default format.
    void setText(const std::string& t);
    /// The text and its formats written as the HTML subset.
    std::string htmlText() const;
    /// Replaces the text by the HTML's, formatted over the default format (see HtmlText.h).
    void setHtmlText(const std::string& html);
    /// Number of characters.
    int length() const { return int(chars_.size()); }

    /// The fully set format that new text takes.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    /// Sets the fields `f` sets; text already there keeps its format.
    void setDefaultTextFormat(const TextFormat& f);
    /// Applies the fields `f` sets to [begin, end): the whole text when begin is −1,
    /// the one character at begin when end is −1. Paragraph fields reach whole paragraphs.
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    /// The fields that are the same over the range (same range rules); the default
    /// format when the field is empty.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    /// Colour of the whole text and of the default format.
    std::uint32_t textColor() const { return defaultFormat_.color.value_or(0); }
    void setTextColor(std::uint32_t rgb);

    bool multiline() const { return multiline_; }
    /// Only HTML line breaks depend on it; a line break character in the text always breaks.
    void setMultiline(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    /// Height follows the text; width too unless the text wraps, growing from
    /// the left edge, the centre or the right edge.
    void setAutoSize(TextFieldAutoSize a);

    /// Box size, gutter included, before the node's scale.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    /// Resize the box (not the scale) so that the width/height in the parent is `w`/`h`.
    void setWidth(double w) override;
    void setHeight(double h) override;

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// Metrics of line `i` (0-based); zeros when there is no such line.
    TextLineMetrics getLineMetrics(int i) const;
    /// The characters of line `i`, its line break included.
    std::string getLineText(int i) const;
    /// Index of the first character of line `i`, −1 when there is no such line.
    int getLineOffset(int i) const;

    /// First visible line, 1-based.
    int scrollV() const;
    void setScrollV(int v);
    int maxScrollV() const;
    /// Last line that is visible whole, 1-based.
    int bottomScrollV() const;

    bool background() const { return background_; }
    void setBackground(bool v) { background_ = v, redraw(); }
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb) { backgroundColor_ = rgb & 0xFFFFFF, redraw(); }
    bool border() const { return border_; }
    void setBorder(bool v) { border_ = v, redraw(); }
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb) { borderColor_ = rgb & 0xFFFFFF, redraw(); }

    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    TextFieldType type() const { return type_; }
    /// An input field hears presses, keys and typed text from then on.
    void setType(TextFieldType t);
    /// Longest text the user may type, in characters; 0 for no limit.
    int maxChars() const { return editor_.maxChars(); }
    void setMaxChars(int n) { editor_.setMaxChars(n); }
    /// Characters the user may type, in the notation of TextRestrict ("A-Za-z"); empty for any.
    const std::string& restrict() const { return restrict_; }
    void setRestrict(std::string r);
    /// Draws every character as a bullet; the text itself stays as it is.
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);

    /// Caret and selection (character indices); the caret is the selection's active end.
    int caretIndex() const { return editor_.caret(); }
    int selectionAnchorIndex() const { return editor_.anchor(); }
    int selectionBeginIndex() const { return editor_.selectionBegin(); }
    int selectionEndIndex() const { return editor_.selectionEnd(); }
    /// Selects from `anchor` to `active` (the caret), both clamped to the text.
    void setSelection(int anchor, int active);
    /// The caret position nearest to a point in the field's own coordinates.
    int caretIndexAtPoint(double x, double y) const;
    /// Whether the user types into this field now: an input field holding the stage's text focus.
    bool hasTextFocus() const;
    /// Whether the user may type into it at all.
    bool editable() const { return type_ == TextFieldType::Input; }
    /// Whether the content asks for its own bundled fonts; the fonts are looked up the same way.
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v, redraw(); }

    Rectangle contentBounds() const override;
    /// The whole box counts, empty or not.
    bool hitTestContent(Point local) const override;
    void drawContent(cairo_t* cr) const override;
    std::uint64_t contentRevision() const override;
    /// The field with the keyboard is drawn anew every frame, for its caret.
    bool contentLive() const override { return hasTextFocus(); }
    RasterCache* contentCache() const override {
        rasters_.validate(contentRevision());
        return &rasters_;
    }

    /// Characters that no installed or registered font can show (drawn as boxes).
    int unknownGlyphCount() const;
    /// How many times the layout has been computed (it is cached between changes).
    std::uint64_t layoutCount() const { return layoutCount_; }

private:
    struct Layout;
    /// Counts a change of what the field shows; `changed` also lays the text out anew.
    void redraw() const;
    void changed();
    const Layout& layout() const;
    void relayout();
    void applyAutoSize();
    void placeLines();
    void setChars(std::u32string chars, std::vector<TextFormat> formats);
    void commitEdit();
    bool caretShown() const;
    double boundaryX(int index) const;
    void scrollToCaret() const;
    void placeScrollH() const;
    void onMouseDown(MouseEvent& e);
    void onKeyDown(KeyboardEvent& e);
    void onKeyUp(KeyboardEvent& e);
    void onTextInput(TextEvent& e);
    void onFocusIn(FocusEvent& e);

    std::u32string chars_;
    std::vector<TextFormat> formats_;  // fully set, one per character
    std::string text_;
    TextFormat defaultFormat_;
    bool multiline_ = false, wordWrap_ = false;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    double boxWidth_ = 100, boxHeight_ = 100;
    int scrollV_ = 1;
    bool background_ = false, border_ = false, selectable_ = true, embedFonts_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0x000000;
    TextFieldType type_ = TextFieldType::Dynamic;
    std::string restrict_;
    TextEditor editor_;
    bool password_ = false;
    bool listening_ = false;
    double blinkFrom_ = 0;
    mutable double scrollH_ = 0;  // pixels the text is shifted left to keep the caret in view
    std::unique_ptr<Layout> layout_;
    std::uint64_t layoutCount_ = 0;
    mutable std::uint64_t drawRevision_ = 0;
    mutable std::uint64_t fontGeneration_ = 0;  // of the fonts when drawRevision_ was last checked
    mutable RasterCache rasters_;
};

}  // namespace platform
