#pragma once
// Vector drawing commands of a shape or sprite, replayed by the renderer.
// Shapes without area (a circle of radius 0, a rectangle of width 0) and points that are
// not finite are skipped: they draw nothing and are not measured or hit.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform {

class BitmapData;

class Graphics {
public:
    void clear();
    /// RGB colour and opacity of the fill of the following shapes.
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& m = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    /// Thickness 0 is a hairline; a negative thickness (the default) draws no line.
    void lineStyle(double thickness = -1, std::uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);

    bool empty() const { return commands_.empty(); }
    /// Bounds of everything drawn, lines included.
    Rectangle bounds() const;
    /// Whether a point lies inside a filled area.
    bool containsPoint(Point p) const;
    void draw(cairo_t* cr) const;
    /// The picture-change count when the commands last changed, or the pixels of a bitmap they fill with.
    std::uint64_t revision() const;
    /// A hash of the commands: two drawings with the same fingerprint draw the same picture.
    /// Drawings that fill with bitmaps count their revision too, so each has its own.
    std::uint64_t fingerprint() const;
    /// Whether the commands draw one opaque filled rectangle, perhaps outlined by an opaque
    /// line (`lineWidth` its thickness, 0 a hairline, −1 none): as a mask, a clip.
    bool opaqueRectangle(Rectangle& fill, double& lineWidth) const;

    struct Command {
        enum class Op {
            BeginFill,
            BeginBitmapFill,
            EndFill,
            LineStyle,
            MoveTo,
            LineTo,
            CurveTo,
            Rect,
            RoundRect,
            Ellipse
        };
        Op op = Op::MoveTo;
        double v[6] = {0, 0, 0, 0, 0, 0};
        std::uint32_t color = 0;
        double alpha = 1;
        std::shared_ptr<BitmapData> bitmap;
        Matrix matrix;
        bool repeat = true, smooth = false;
    };
    const std::vector<Command>& commands() const { return commands_; }

private:
    void add(Command c);
    std::vector<Command> commands_;
    // Bounds are asked for on every hit test and layer; tracing the path each time is costly.
    mutable Rectangle bounds_;
    mutable bool boundsKnown_ = false;
    std::uint64_t revision_ = 0;
    bool bitmapFills_ = false;
    mutable std::uint64_t fingerprint_ = 0, fingerprintOf_ = 0;  // and the revision it is of
    mutable bool fingerprintKnown_ = false;
};

}  // namespace platform
