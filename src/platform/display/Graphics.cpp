/*
 * Records vector drawing calls as commands and replays them through cairo to paint, measure or
 * hit-test them. The drawing methods only pack their arguments and pass them to `add`, which
 * stamps a new revision and drops the cached bounds. `draw`, `bounds` and `containsPoint` all
 * trace paths through `replay` and differ in the callback that receives each finished path.
 * `bounds` and `containsPoint` share one static scratch context, so they must not run on two
 * threads at once. `fingerprint` is cached against `revision`, which also follows the pixels of
 * bitmap fills.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "platform/display/BitmapData.h"
#include "platform/display/PictureChanges.h"

namespace platform {

namespace {
void setRgba(cairo_t* cr, std::uint32_t rgb, double alpha) {
    // Bits above the low 24 are ignored; opacity comes only from `alpha`. 0xFF8000 becomes 1,
    // 0.502, 0.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Sizes a unit circle can be scaled to: beyond them cairo's matrix collapses or overflows,
// which would put the whole context into its (sticky) error state. Also false for NaN.
bool scalable(double w, double h) {
    // The sign doesn't matter: a negative size mirrors the circle and still scales.
    double aw = std::abs(w), ah = std::abs(h);
    return aw > 1e-100 && ah > 1e-100 && aw < 1e100 && ah < 1e100;
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    // cairo's saved state covers the matrix but not the path: after the restore the ellipse stays
    // in the path, while a later stroke has its normal, undistorted width. Callers check
    // `scalable` first.
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // Without this cairo_arc would draw a line from the previous point to the start of the
    // ellipse.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double ew, double eh) {
    // The corner ellipse is given by its full size and capped at the rectangle's: ew = 30 on a
    // width of 20 gives rx = 10. A negative width or height makes the radius negative and ends in
    // the plain rectangle below.
    double rx = std::min(ew / 2, w / 2), ry = std::min(eh / 2, h / 2);
    if (rx <= 0 || ry <= 0 || !scalable(rx, ry)) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
        cairo_restore(cr);
    };
    // Clockwise on screen from the top right. The straight sides need no calls of their own, since
    // cairo_arc joins each arc to the point before it.
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    cairo_close_path(cr);
}

// The fill and line in force during a replay. A negative `lineWidth` means no line; the plain
// colour is used when no usable bitmap is set.
struct Style {
    bool fill = false;
    std::uint32_t fillColor = 0;
    double fillAlpha = 1;
    std::shared_ptr<BitmapData> bitmap;
    Matrix bitmapMatrix;
    bool repeat = true, smooth = false;
    double lineWidth = -1;
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
};

// Replays the commands; `paint` fills and strokes each finished path.
template <class Paint>
void replay(cairo_t* cr, const std::vector<Graphics::Command>& commands, Paint paint) {
    using Op = Graphics::Command::Op;
    Style style;
    bool hasPath = false;
    // Ends the current path. It must run before the fill changes, so that the path is painted with
    // the fill it was built under. `paint` is not called when nothing was added.
    auto flush = [&] {
        if (hasPath) paint(style);
        cairo_new_path(cr);
        hasPath = false;
    };
    for (const auto& c : commands) {
        switch (c.op) {
            case Op::BeginFill:
                flush();
                // The bitmap has to go, as `draw` prefers it to the colour.
                style.fill = true, style.fillColor = c.color, style.fillAlpha = c.alpha, style.bitmap.reset();
                break;
            case Op::BeginBitmapFill:
                flush();
                style.fill = true, style.bitmap = c.bitmap, style.bitmapMatrix = c.matrix;
                style.repeat = c.repeat, style.smooth = c.smooth;
                break;
            case Op::EndFill:
                flush();
                style.fill = false, style.bitmap.reset();
                break;
            case Op::LineStyle:
                // A line style change ends the current path when nothing is being filled.
                if (!style.fill) flush();
                // A thickness that is not finite means no line, like a negative one.
                style.lineWidth = std::isfinite(c.v[0]) ? c.v[0] : -1;
                style.lineColor = c.color, style.lineAlpha = c.alpha;
                break;
            // Points that are not finite, and shapes without area, are skipped: they draw
            // nothing, and some would break the context.
            case Op::MoveTo:
                if (!finite({c.v[0], c.v[1]})) break;
                cairo_move_to(cr, c.v[0], c.v[1]), hasPath = true;
                break;
            case Op::LineTo:
                if (!finite({c.v[0], c.v[1]})) break;
                // Drawing with no current point starts at the origin; cairo would take this first
                // line as a mere move.
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, c.v[0], c.v[1]), hasPath = true;
                break;
            case Op::CurveTo: {
                if (!finite({c.v[0], c.v[1], c.v[2], c.v[3]})) break;
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, 0, 0);
                double x0, y0;
                cairo_get_current_point(cr, &x0, &y0);
                double cx = c.v[0], cy = c.v[1], x = c.v[2], y = c.v[3];
                // cairo has only cubic curves, so each control point is placed two thirds of the
                // way from an end to the quadratic one. From (0, 0) by (30, 30) to (60, 0) the
                // cubic points are (20, 20) and (40, 20).
                cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                               y + 2.0 / 3 * (cy - y), x, y);
                hasPath = true;
                break;
            }
            case Op::Rect:
                if (!finite({c.v[0], c.v[1], c.v[2], c.v[3]}) || c.v[2] == 0 || c.v[3] == 0) break;
                cairo_new_sub_path(cr);
                cairo_rectangle(cr, c.v[0], c.v[1], c.v[2], c.v[3]), hasPath = true;
                break;
            case Op::RoundRect:
                if (!finite({c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]}) || c.v[2] == 0 || c.v[3] == 0) break;
                roundRectPath(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]), hasPath = true;
                break;
            case Op::Ellipse:
                // `scalable` turns away NaN and infinite sizes too, so only the position needs
                // `finite`.
                if (!finite({c.v[0], c.v[1]}) || !scalable(c.v[2], c.v[3])) break;
                ellipsePath(cr, c.v[0], c.v[1], c.v[2], c.v[3]), hasPath = true;
                break;
        }
    }
    // No command follows the last path to finish it.
    flush();
}

}  // namespace

// The only place that appends a command. Revision, bitmap flag and bounds cache are kept in step
// here; appending elsewhere would leave stale bounds and fingerprints behind.
void Graphics::add(Command c) {
    PictureChanges::note();
    revision_ = PictureChanges::count();
    if (c.op == Command::Op::BeginBitmapFill) bitmapFills_ = true;
    commands_.push_back(std::move(c));
    boundsKnown_ = false;
}

void Graphics::clear() {
    PictureChanges::note();
    revision_ = PictureChanges::count();
    // The flag stays set until the drawing is cleared, even if later commands use no bitmap.
    bitmapFills_ = false;
    commands_.clear();
    boundsKnown_ = false;
}

std::uint64_t Graphics::revision() const {
    // The latest of the drawing's own change and those of its bitmaps: commands last changed at 12
    // and a bitmap repainted at 40 give 40. Drawings without bitmap fills skip the loop.
    std::uint64_t r = revision_;
    if (bitmapFills_)
        for (const auto& c : commands_)
            if (c.bitmap) r = std::max(r, c.bitmap->revision());
    return r;
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    Command c;
    c.op = Command::Op::BeginFill;
    // Keeps 24 bits, so an opacity byte in the top bits has no effect; opacity is `alpha` alone.
    c.color = rgb & 0xFFFFFF;
    c.alpha = alpha;
    add(c);
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& m, bool repeat, bool smooth) {
    Command c;
    c.op = Command::Op::BeginBitmapFill;
    // The command shares ownership, so the bitmap lives at least as long as it is recorded here.
    c.bitmap = std::move(bitmap), c.matrix = m, c.repeat = repeat, c.smooth = smooth;
    add(c);
}

void Graphics::endFill() {
    Command c;
    c.op = Command::Op::EndFill;
    add(c);
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    Command c;
    c.op = Command::Op::LineStyle;
    c.v[0] = thickness, c.color = rgb & 0xFFFFFF, c.alpha = alpha;
    add(c);
}

void Graphics::moveTo(double x, double y) {
    Command c;
    c.op = Command::Op::MoveTo;
    c.v[0] = x, c.v[1] = y;
    add(c);
}

void Graphics::lineTo(double x, double y) {
    Command c;
    c.op = Command::Op::LineTo;
    c.v[0] = x, c.v[1] = y;
    add(c);
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    Command c;
    c.op = Command::Op::CurveTo;
    // Control point first, then the end point; `replay` reads the slots in this order.
    c.v[0] = cx, c.v[1] = cy, c.v[2] = x, c.v[3] = y;
    add(c);
}

void Graphics::drawRect(double x, double y, double w, double h) {
    Command c;
    c.op = Command::Op::Rect;
    c.v[0] = x, c.v[1] = y, c.v[2] = w, c.v[3] = h;
    add(c);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    Command c;
    c.op = Command::Op::RoundRect;
    // A negative height means "as the width": ew = 8 alone gives corners of radius 4 both ways.
    c.v[0] = x, c.v[1] = y, c.v[2] = w, c.v[3] = h, c.v[4] = ew, c.v[5] = eh < 0 ? ew : eh;
    add(c);
}

// Stored as its bounding box: centre (50, 50) and radius 10 become a 20 by 20 ellipse at (40, 40).
void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    Command c;
    c.op = Command::Op::Ellipse;
    c.v[0] = x, c.v[1] = y, c.v[2] = w, c.v[3] = h;
    add(c);
}

namespace {
// A scratch context for geometry queries (no pixels). Should it ever fall into cairo's
// error state, it is replaced: every later query would fail with it.
cairo_t* geometryContext() {
    // One pixel is enough: cairo's extents and hit queries take no account of the surface's size.
    static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    static cairo_t* cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cr = cairo_create(surface);
    }
    // Leftovers of the previous query are dropped, so that answers are in the drawing's own
    // coordinates.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    return cr;
}
}  // namespace

Rectangle Graphics::bounds() const {
    if (commands_.empty()) return {};
    if (boundsKnown_) return bounds_;
    cairo_t* cr = geometryContext();
    Rectangle out;
    replay(cr, commands_, [&](const Style& s) {
        double x1, y1, x2, y2;
        if (s.lineWidth >= 0) {
            // Lines thinner than one unit, hairlines included, are measured as one unit wide:
            // there is no device scale here to size a hairline by.
            cairo_set_line_width(cr, std::max(1.0, s.lineWidth));
            cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
        } else {
            cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        }
        // Empty boxes are skipped by `united`, so a level line without a stroke adds nothing.
        out = out.united({x1, y1, x2 - x1, y2 - y1});
    });
    // Stays valid until the next `add` or `clear`; repainting a fill bitmap doesn't move the
    // bounds.
    bounds_ = out;
    boundsKnown_ = true;
    return out;
}

// Lines count as well as fills, and opacity is not looked at: a fully transparent fill can still
// be hit. `p` is in the drawing's own coordinates.
bool Graphics::containsPoint(Point p) const {
    if (commands_.empty()) return false;
    cairo_t* cr = geometryContext();
    bool hit = false;
    replay(cr, commands_, [&](const Style& s) {
        // `replay` can't be stopped early, so paths after a hit are passed over here.
        if (hit) return;
        if (s.fill && cairo_in_fill(cr, p.x, p.y)) hit = true;
        else if (s.lineWidth >= 0) {
            cairo_set_line_width(cr, std::max(1.0, s.lineWidth));
            if (cairo_in_stroke(cr, p.x, p.y)) hit = true;
        }
    });
    return hit;
}

std::uint64_t Graphics::fingerprint() const {
    const std::uint64_t now = revision();
    if (fingerprintKnown_ && fingerprintOf_ == now) return fingerprint_;
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    // Each value is stirred into the result of those before it, so the order of commands counts.
    auto mix = [&h](std::uint64_t bits) {
        h ^= bits + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        h ^= h >> 31;
    };
    auto mixDouble = [&mix](double v) {
        std::uint64_t bits;
        // Hashes the exact bits: 0 and -0, though equal, count as different values.
        std::memcpy(&bits, &v, sizeof bits);
        mix(bits);
    };
    for (const Command& c : commands_) {
        // The fields share one word without overlap: operation in the low 8 bits, colour from bit
        // 8, the two flags at 40 and 41. The widening must come before the shifts, which would run
        // out of 32 bits.
        mix(std::uint64_t(c.op) | std::uint64_t(c.color) << 8 | std::uint64_t(c.repeat) << 40 |
            std::uint64_t(c.smooth) << 41);
        for (double v : c.v) mixDouble(v);
        mixDouble(c.alpha);
        // Other commands leave bitmap and matrix at their defaults, so there is nothing to tell
        // apart.
        if (c.op == Command::Op::BeginBitmapFill) {
            mix(reinterpret_cast<std::uintptr_t>(c.bitmap.get()));
            mix(c.bitmap ? c.bitmap->revision() : 0);
            for (double v : {c.matrix.a, c.matrix.b, c.matrix.c, c.matrix.d, c.matrix.tx, c.matrix.ty}) mixDouble(v);
        }
    }
    // A freed bitmap's address can come back with other pixels: a drawing that fills with
    // bitmaps is told apart by its revision too (a count that never repeats), so it shares
    // with no other.
    if (bitmapFills_) mix(now);
    mix(commands_.size());
    fingerprint_ = h, fingerprintOf_ = now, fingerprintKnown_ = true;
    return h;
}

// Accepts just one sequence: an optional line style, a plain fill, one rectangle and an optional
// end of fill. `fill` is written only on success, but `lineWidth` is changed even when the answer
// is false.
bool Graphics::opaqueRectangle(Rectangle& fill, double& lineWidth) const {
    using Op = Command::Op;
    size_t i = 0;
    lineWidth = -1;
    if (i < commands_.size() && commands_[i].op == Op::LineStyle) {
        const Command& c = commands_[i++];
        // A line that isn't drawn may have any opacity.
        if (std::isfinite(c.v[0]) && c.v[0] >= 0) {
            // Written as a negation so that a NaN opacity is refused as well.
            if (!(c.alpha >= 1)) return false;
            lineWidth = c.v[0];
        }
    }
    // Both the fill and the rectangle must exist before `commands_[i + 1]` is read.
    if (i + 2 > commands_.size() || commands_[i].op != Op::BeginFill || !(commands_[i].alpha >= 1)) return false;
    const Command& r = commands_[i + 1];
    if (r.op != Op::Rect || !finite({r.v[0], r.v[1], r.v[2], r.v[3]}) || r.v[2] == 0 || r.v[3] == 0) return false;
    i += 2;
    if (i < commands_.size() && commands_[i].op == Op::EndFill) i++;
    // Any further command could draw something more, so it rules the shortcut out.
    if (i != commands_.size()) return false;
    // Negative sizes are turned round: x = 10 with width -4 becomes left 6, width 4.
    fill = {std::min(r.v[0], r.v[0] + r.v[2]), std::min(r.v[1], r.v[1] + r.v[3]), std::abs(r.v[2]), std::abs(r.v[3])};
    return true;
}

void Graphics::draw(cairo_t* cr) const {
    if (commands_.empty()) return;
    cairo_save(cr);
    cairo_new_path(cr);
    // Overlapping shapes in one path cut holes: a circle drawn inside a rectangle under the same
    // fill leaves a gap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    replay(cr, commands_, [&](const Style& s) {
        if (s.fill) {
            if (s.bitmap && !s.bitmap->disposed()) {
                // A bitmap squashed flat covers nothing (cairo would refuse its pattern).
                if (s.bitmapMatrix.invertible()) {
                    cairo_pattern_t* pat = cairo_pattern_create_for_surface(s.bitmap->cairoSurface());
                    cairo_matrix_t m;
                    // cairo's pattern matrix leads from the drawing to the bitmap, so the inverse
                    // is needed: at scale 2, x = 10 reads pixel column 5.
                    Matrix inv = s.bitmapMatrix.inverted();
                    cairo_matrix_init(&m, inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty);
                    cairo_pattern_set_matrix(pat, &m);
                    // Without repeat the edge pixels extend outwards without end.
                    cairo_pattern_set_extend(pat, s.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                    cairo_pattern_set_filter(pat, s.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                    cairo_set_source(cr, pat);
                    // Preserves the path, as the stroke below still needs it.
                    cairo_fill_preserve(cr);
                    // The context holds its own reference to its source; this gives up ours.
                    cairo_pattern_destroy(pat);
                }
            } else {
                // Also reached with a null or disposed bitmap, which is painted in the last plain
                // colour.
                setRgba(cr, s.fillColor, s.fillAlpha);
                cairo_fill_preserve(cr);
            }
        }
        if (s.lineWidth >= 0) {
            // Thickness 0 is a hairline of one device pixel.
            if (s.lineWidth == 0) {
                // One device pixel in drawing units: 0.25 at scale 4. On uneven scales the larger
                // of the two is taken.
                double ux = 1, uy = 1;
                cairo_device_to_user_distance(cr, &ux, &uy);
                cairo_set_line_width(cr, std::max(std::abs(ux), std::abs(uy)));
            } else {
                cairo_set_line_width(cr, s.lineWidth);
            }
            setRgba(cr, s.lineColor, s.lineAlpha);
            cairo_stroke_preserve(cr);
        }
    });
    // The path isn't part of cairo's saved state, so the restore wouldn't remove it.
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace platform
