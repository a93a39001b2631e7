#pragma once
// A text-flow composer: paragraphs of text runs and paragraphs that hold one floated
// picture, set into a fixed area of equal columns with a gap. Text goes around the
// pictures (with their margins) and on from column to column; what does not fit the
// last column is not shown.
//
// Implemented: [x] columns and gap, [x] start and end floats with four margins and an
// offset of the drawn picture inside its box, [x] line height in percent of the font
// size, [x] first-line indent, [x] bold, italic and underlined runs, [x] greedy word
// wrap (a word wider than the line gets a line of its own), [x] embedded fonts.
// Missing: [ ] justified or centred text, [ ] hyphenation, [ ] continuation into a
// second area, [ ] bidirectional text.
//
// A picture paragraph takes no height of its own: its box opens where the flow stands
// and the next text runs beside it.
//
//   TextFlow flow(format, {785, 480, 2, 120});
//   Composition composed = flow.compose(paragraphs, *area);   // lines and picture holders in `area`

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class Sprite;

struct FlowFormat {
    std::string fontFamily = "DejaVu Sans";
    double fontSize = 14;
    bool bold = false;
    std::uint32_t color = 0x000000;
    double lineHeightPercent = 120;
    double firstLineIndent = 0;
    bool embedFonts = false;
};

struct FlowRun {
    std::string text;
    bool bold = false, italic = false, underline = false;
    bool operator==(const FlowRun&) const = default;
};

enum class FloatSide { Start, End };

/// A picture placed in the flow. `holder` is made by the composition: it holds `source`
/// at (shiftX, shiftY) and stands at the box's top left, margins excluded.
struct InlinePicture {
    std::shared_ptr<DisplayObject> source;
    FloatSide side = FloatSide::Start;
    double shiftX = 0, shiftY = 0;
    double paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    std::shared_ptr<Sprite> holder;
};

struct FlowParagraph {
    std::vector<FlowRun> runs;
    std::shared_ptr<InlinePicture> picture;  // a picture paragraph holds only this
};

struct FlowArea {
    double width = 0, height = 0;
    int columns = 1;
    double gap = 0;
    double columnWidth() const { return columns > 0 ? (width - gap * (columns - 1)) / columns : width; }
    /// Left edge of column `c` in the area.
    double columnX(int c) const { return c * (columnWidth() + gap); }
};

struct ComposedLine {
    int paragraph = 0, column = 0;
    double x = 0, y = 0, width = 0;
    std::string text;
};

struct ComposedPicture {
    std::shared_ptr<InlinePicture> picture;
    int paragraph = 0, column = 0;
    /// The holder's place in the area.
    double x = 0, y = 0;
};

struct Composition {
    std::vector<ComposedLine> lines;
    std::vector<ComposedPicture> pictures;
    /// Some text or picture did not fit and is not shown.
    bool overflow = false;
};

class TextFlow {
public:
    /// Width of a text in a run's style; the default measures with the text layer.
    using Measure = std::function<double(const std::string& text, const FlowFormat& format, const FlowRun& style)>;
    /// Bounds every composition, whatever the content asks for.
    static constexpr int MAX_PARAGRAPHS = 1000;
    static constexpr int MAX_COLUMNS = 8;

    TextFlow(FlowFormat format, FlowArea area, Measure measure = {});

    /// Empties `container`, then fills it: one text field a line, a holder a picture.
    Composition compose(const std::vector<FlowParagraph>& paragraphs, DisplayObjectContainer& container) const;

    const FlowFormat& format() const { return format_; }
    const FlowArea& area() const { return area_; }
    double lineHeight() const { return format_.fontSize * format_.lineHeightPercent / 100; }

private:
    FlowFormat format_;
    FlowArea area_;
    Measure measure_;
};

}  // namespace platform
