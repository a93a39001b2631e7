#pragma once
// What a package's manifest says about each symbol: plain data, read once at
// load and shared by every instance made from it.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Timeline.h"

namespace platform {

/// One filled and/or stroked primitive of a vector shape.
struct ShapePrimitive {
    enum class Kind { Rect, Circle, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    /// Rect and Ellipse: x, y, width, height (+ corner radius for Rect);
    /// Circle: x, y, radius; Polygon: x0, y0, x1, y1, ...
    std::vector<double> v;
    double cornerRadius = 0;
    bool filled = false;
    std::uint32_t fillRgb = 0;
    double fillAlpha = 1;
    /// Negative: no outline.
    double lineThickness = -1;
    std::uint32_t lineRgb = 0;
    double lineAlpha = 1;
};

struct ShapeSymbol {
    std::vector<ShapePrimitive> primitives;
};

struct BitmapSymbol {
    std::string file;
    bool smoothing = false;
};

struct SoundSymbol {
    std::string file;
};

/// Everything needed to build a text field: format, box and initial text.
struct TextTemplate {
    std::string font = "DejaVu Sans";
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false, italic = false;
    double width = 100, height = 20;
    std::string align = "left";  // "left", "center", "right"
    bool multiline = false, wordWrap = false;
    double leading = 0, letterSpacing = 0;
    std::string text;  // UTF-8
};

/// One child of a clip's timeline, named by the symbol it instantiates.
struct ClipChild {
    std::string symbol;
    /// Looked up among every loaded package instead of this one.
    bool external = false;
    std::string name;
    int firstFrame = 1, lastFrame = 1;
    int depth = 0;
    /// The sibling child this one masks; a child that masks is never drawn itself.
    std::string masks;
    std::vector<TimelineKey> keys;
};

struct ClipSymbol {
    int totalFrames = 1;
    std::vector<FrameLabel> labels;
    std::vector<ClipChild> children;
    std::map<int, std::vector<FrameAction>> actions;
    std::map<int, std::string> sounds;  // frame → sound symbol
};

enum class SymbolKind { Clip, Bitmap, Shape, Text, Sound };

struct SymbolDefinition {
    std::string className;
    /// Manifest line, for messages.
    int line = 0;
    /// Display nodes one instance builds, itself and the children of every frame
    /// included; saturates at UINT64_MAX.
    std::uint64_t nodes = 1;
    std::variant<ClipSymbol, BitmapSymbol, ShapeSymbol, TextTemplate, SoundSymbol> content;

    SymbolKind kind() const { return static_cast<SymbolKind>(content.index()); }
};

/// A font file shipped with the package, registered by the text layer.
struct FontEntry {
    std::string name;
    std::string file;
};

/// The parsed manifest.
struct PackageManifest {
    std::string name;
    /// Class of the content root; empty gives an empty container.
    std::string rootClass;
    std::map<std::string, SymbolDefinition> symbols;
    std::vector<FontEntry> fonts;

    /// Every file the manifest refers to, sorted, without duplicates.
    std::vector<std::string> referencedFiles() const;
};

const char* symbolKindName(SymbolKind kind);

}  // namespace platform
