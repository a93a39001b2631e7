/*
 * Plain value types for positions, areas, affine transforms and colour transforms. None holds
 * shared state or reports errors, so odd input shows up in the result instead. Transforms chain
 * from left to right: `a.then(b)` applies `a` first. A default Rectangle stands for "nothing":
 * `intersection` returns it when there is no overlap, `united` skips it, and `applyBounds` hands
 * it back unmoved.
 */
#pragma once
// Points, rectangles, affine matrices and colour transforms of the display tree.

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Negative sizes count as empty too.
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Half-open: the left and top edges are inside, the right and bottom ones are not. Of
    // {0,0,10,10} and {10,0,10,10} only the second contains (10, 5), so neighbours never both
    // claim a point.
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool intersects(const Rectangle& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch share no area: the result is the default rectangle at the
        // origin, not a sliver at the shared edge.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    /// Union that ignores empty rectangles.
    Rectangle united(const Rectangle& o) const {
        // With both empty, `o` comes back as it is, position included.
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    // Initialisers list the members in this order, which is also the argument order of
    // cairo_matrix_init.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Scale, then rotate (degrees, clockwise on screen), then translate.
    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        // Upright, the sine is the angle itself, signed zero and all: no trigonometry needed.
        double cs = r == 0 ? 1 : std::cos(r), sn = r == 0 ? r : std::sin(r);
        // With scales 2 and 3 at 90° this gives {0, 2, -3, 0, x, y}: the unit x vector ends up
        // pointing down, 2 long.
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For distances and directions: the translation is left out.
    Point applyVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const {
        // Order matters: scaling by 2 and then moving by 5 takes x = 1 to 7, the other way round
        // it goes to 12.
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    double determinant() const { return a * d - b * c; }
    /// Finite and not collapsed: a node with such a transform can be drawn and hit.
    bool invertible() const {
        // A uniform scale of 1e-7 has a determinant of 1e-14 and counts as collapsed.
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
               std::isfinite(ty) && std::abs(determinant()) > 1e-12;
    }
    Matrix inverted() const {
        double det = determinant();
        // Same limit as `invertible`. The all-zero result sends each finite point to the origin
        // instead of dividing by almost nothing.
        if (std::abs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone in the inverse's own scale: for scale 2 and tx = 10 the
        // inverse has scale 0.5 and tx = -5, so 3 goes to 16 and back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// Bounding box of a rectangle's four transformed corners.
    Rectangle applyBounds(const Rectangle& r) const {
        // Only the default rectangle stays put; otherwise "nothing" would pick up tx and ty as a
        // position. A zero-sized rectangle elsewhere is still moved.
        if (r.isEmpty() && r.width == 0 && r.height == 0 && r.x == 0 && r.y == 0) return {};
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        // Starts from a real corner, not from zero, so the box doesn't stretch to the origin.
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    bool operator==(const Matrix& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

/// Per-channel multipliers and offsets (offsets in 0–255 units).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    /// This transform followed by `next`.
    ColorTransform then(const ColorTransform& n) const {
        // The first offset is scaled by the second multiplier: an offset of 100 followed by
        // multiplier 0.5 and offset 10 gives 60. Nothing is clamped between the steps.
        return {redMultiplier * n.redMultiplier,
                greenMultiplier * n.greenMultiplier,
                blueMultiplier * n.blueMultiplier,
                alphaMultiplier * n.alphaMultiplier,
                redOffset * n.redMultiplier + n.redOffset,
                greenOffset * n.greenMultiplier + n.greenOffset,
                blueOffset * n.blueMultiplier + n.blueOffset,
                alphaOffset * n.alphaMultiplier + n.alphaOffset};
    }
};

}  // namespace platform
