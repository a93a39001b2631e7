#include "platform/render/Renderer.h"

#include <cairo.h>

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/PixelFilters.h"

namespace platform {

namespace {

// A mask that contains the node it masks would recurse without end.
constexpr int kMaxLayerDepth = 32;

// Below this many target pixels (pixel hit tests), subtrees outside the target are
// skipped by their bounds; for whole frames the bounds would cost more than they save.
constexpr double kCullArea = 64 * 64;

struct Frame {
    const DisplayObject* root = nullptr;
    Matrix stageToRoot;  // the root's coordinates from those of its tree's top
    int depth = 0;
    bool cull = false;
    Rectangle target;  // device pixels that can change, for culling
};

// How a node composites: its own properties, or the caller's for the root of a draw.
struct Look {
    ColorTransform ct;  // opacity folded into the alpha multiplier
    BlendMode blend = BlendMode::Normal;
};

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

bool onlyAlpha(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

cairo_operator_t operatorOf(BlendMode b) { return b == BlendMode::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER; }

Rectangle grow(const Rectangle& r, Point by) {
    if (r.isEmpty()) return r;
    return {r.x - by.x, r.y - by.y, r.width + 2 * by.x, r.height + 2 * by.y};
}

Point filtersExtent(const FilterList& filters) {
    Point e;
    for (const auto& f : filters) {
        Point p = pixels::filterExtent(f);
        e.x += p.x, e.y += p.y;
    }
    return e;
}

// Device-space bounds of what a subtree draws, filter spread included.
Rectangle deviceBounds(const DisplayObject& node, const Matrix& toDevice) {
    Rectangle r = toDevice.applyBounds(node.contentBounds());
    if (node.isContainer()) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
            if (child->isMask() || !child->visible()) continue;
            r = r.united(deviceBounds(*child, child->matrix().then(toDevice)));
        }
    }
    return grow(r, filtersExtent(node.filters()));
}

Rectangle clipExtents(cairo_t* cr) {
    cairo_identity_matrix(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// An offscreen ARGB32 surface over a bitmap's pixels, for drawing into.
cairo_surface_t* drawingSurface(BitmapData& b) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.data()), CAIRO_FORMAT_ARGB32,
                                               b.width(), b.height(), b.stride());
}

void drawNode(cairo_t* cr, const DisplayObject& node, const Matrix& toDevice, const Matrix& rootToDevice,
              Frame& frame, const Look* forced);

void drawInside(cairo_t* cr, const DisplayObject& node, const Matrix& toDevice, const Matrix& rootToDevice,
                Frame& frame) {
    setMatrix(cr, toDevice);
    cairo_save(cr);
    node.drawContent(cr);
    cairo_restore(cr);
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
        if (child->isMask()) continue;
        Matrix m = child->matrix().then(toDevice);
        // Layers draw in their own coordinates; cull only on the target itself.
        if (frame.cull && frame.depth == 0 && !grow(deviceBounds(*child, m), {1, 1}).intersects(frame.target))
            continue;
        drawNode(cr, *child, m, rootToDevice, frame, nullptr);
    }
}

// Where the mask node lies in device space: at its own place in the tree.
Matrix maskToDevice(const DisplayObject& mask, const Matrix& rootToDevice, const Frame& frame) {
    Matrix toTop = mask.concatenatedMatrix();
    if (mask.root() == frame.root->root()) return toTop.then(frame.stageToRoot).then(rootToDevice);
    return toTop.then(rootToDevice);
}

// Draws the node into an offscreen layer, filters, colours and masks it there, and
// composites the layer into `cr`.
void drawLayer(cairo_t* cr, const DisplayObject& node, const Matrix& toDevice, const Matrix& rootToDevice,
               Frame& frame, const Look& look) {
    if (frame.depth >= kMaxLayerDepth) return;
    Point pad = filtersExtent(node.filters());
    Rectangle area = deviceBounds(node, toDevice).intersection(grow(clipExtents(cr), pad));
    if (area.isEmpty()) return;
    int ox = int(std::floor(area.x)), oy = int(std::floor(area.y));
    int w = int(std::ceil(area.right())) - ox, h = int(std::ceil(area.bottom())) - oy;
    if (w <= 0 || h <= 0) return;

    const Matrix shift = Matrix::translation(-ox, -oy);
    BitmapData layer(w, h, true, 0);
    cairo_surface_t* ls = drawingSurface(layer);
    cairo_t* lcr = cairo_create(ls);
    frame.depth++;
    drawInside(lcr, node, toDevice.then(shift), rootToDevice.then(shift), frame);
    cairo_destroy(lcr);
    cairo_surface_flush(ls);

    for (const auto& f : node.filters()) pixels::applyFilter(layer.data(), w, h, f, false);

    const auto& mask = node.mask();
    double paintAlpha = 1;
    if (!onlyAlpha(look.ct) || mask) {
        pixels::applyColorTransform(layer.data(), w, h, w, look.ct, false);
    } else {
        paintAlpha = look.ct.alphaMultiplier;
    }
    cairo_surface_mark_dirty(ls);

    cairo_identity_matrix(cr);
    cairo_set_operator(cr, operatorOf(look.blend));
    cairo_set_source_surface(cr, ls, ox, oy);
    if (mask) {
        BitmapData maskLayer(w, h, true, 0);
        cairo_surface_t* ms = drawingSurface(maskLayer);
        cairo_t* mcr = cairo_create(ms);
        Look maskLook;
        maskLook.ct.alphaMultiplier = mask->alpha();
        drawNode(mcr, *mask, maskToDevice(*mask, rootToDevice, frame).then(shift), rootToDevice.then(shift), frame,
                 &maskLook);
        cairo_destroy(mcr);
        cairo_surface_flush(ms);
        cairo_mask_surface(cr, ms, ox, oy);
        cairo_surface_destroy(ms);
    } else {
        cairo_paint_with_alpha(cr, paintAlpha);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The layer's pixels go with this function; the context must not keep pointing at them.
    cairo_set_source_rgb(cr, 0, 0, 0);
    frame.depth--;
    cairo_surface_destroy(ls);
}

// `forced`: the look to use instead of the node's own (the root of a draw, a mask);
// such a node is drawn even when it is invisible.
void drawNode(cairo_t* cr, const DisplayObject& node, const Matrix& toDevice, const Matrix& rootToDevice,
              Frame& frame, const Look* forced) {
    Look look;
    if (forced) {
        look = *forced;
    } else {
        if (!node.visible()) return;
        look.ct = node.colorTransform();
        look.ct.alphaMultiplier *= node.alpha();
        look.blend = node.blendMode();
    }
    if (look.ct.alphaMultiplier <= 0 && look.ct.alphaOffset <= 0) return;
    if (look.blend != BlendMode::Add) look.blend = BlendMode::Normal;

    if (!node.filters().empty() || node.mask() || !onlyAlpha(look.ct)) {
        drawLayer(cr, node, toDevice, rootToDevice, frame, look);
    } else if (look.ct.alphaMultiplier < 1 || look.blend == BlendMode::Add) {
        // A group is as large as the clip: clip it to the node first (whole pixels).
        Rectangle b = deviceBounds(node, toDevice);
        if (b.isEmpty()) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        double x0 = std::floor(b.x), y0 = std::floor(b.y);
        cairo_rectangle(cr, x0, y0, std::ceil(b.right()) - x0, std::ceil(b.bottom()) - y0);
        cairo_clip(cr);
        cairo_push_group(cr);
        drawInside(cr, node, toDevice, rootToDevice, frame);
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, operatorOf(look.blend));
        cairo_paint_with_alpha(cr, std::min(1.0, look.ct.alphaMultiplier));
        cairo_restore(cr);
    } else {
        drawInside(cr, node, toDevice, rootToDevice, frame);
    }
}

// Opaque bitmaps keep alpha 255 whatever was drawn into them.
void keepOpaque(BitmapData& b) {
    if (b.transparent()) return;
    std::uint32_t* p = b.data();
    for (size_t i = 0, n = size_t(b.width()) * size_t(b.height()); i < n; ++i) p[i] |= 0xFF000000u;
}

void drawRoot(const DisplayObject& root, BitmapData& target, const Matrix& m, const ColorTransform* ct,
              BlendMode blend, const Rectangle* clip, bool keepAlpha) {
    if (target.disposed()) return;
    cairo_surface_t* s = drawingSurface(target);
    cairo_t* cr = cairo_create(s);
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }

    Frame frame;
    frame.root = &root;
    frame.stageToRoot = root.concatenatedMatrix().inverted();
    frame.target = clipExtents(cr);
    frame.cull = frame.target.width * frame.target.height <= kCullArea;
    Look look;
    if (ct) look.ct = *ct;
    look.blend = blend;
    drawNode(cr, root, m, m, frame, &look);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    if (keepAlpha) keepOpaque(target);
    target.markDirty();
}

}  // namespace

void Renderer::draw(const DisplayObject& root, BitmapData& target, const Matrix& m, const ColorTransform* ct,
                    BlendMode blend, const Rectangle* clip) {
    drawRoot(root, target, m, ct, blend, clip, true);
}

void Renderer::renderFrame(const DisplayObject& stage, BitmapData& target, std::uint32_t background) {
    target.fillRect(target.rect(), 0xFF000000u | background);
    // Over an opaque background the result stays opaque; no alpha pass needed.
    drawRoot(stage, target, stage.matrix(), nullptr, BlendMode::Normal, nullptr, false);
}

// Snapshots, bitmap copies and pixel hit tests: members of the display classes that need the renderer.

void BitmapData::draw(const DisplayObject& source, const Matrix& m, const ColorTransform* ct, BlendMode blend,
                      const Rectangle* clip, bool smoothing) {
    (void)smoothing;  // bitmaps in the tree carry their own smoothing
    Renderer::draw(source, *this, m, ct, blend, clip);
}

void BitmapData::draw(const BitmapData& source, const Matrix& m, const ColorTransform* ct, BlendMode blend,
                      const Rectangle* clip, bool smoothing) {
    if (disposed() || source.disposed()) return;
    // A copy when colours change or the source is this bitmap.
    std::shared_ptr<BitmapData> copy;
    const BitmapData* from = &source;
    if ((ct && !ct->isIdentity()) || &source == this) {
        copy = source.clone();
        if (ct) copy->applyColorTransform(copy->rect(), *ct);
        from = copy.get();
    }
    cairo_surface_t* s = drawingSurface(*this);
    cairo_t* cr = cairo_create(s);
    if (clip) {
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    setMatrix(cr, m);
    cairo_set_operator(cr, operatorOf(blend));
    cairo_set_source_surface(cr, from->cairoSurface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    if (smoothing) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, from->width(), from->height());
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    keepOpaque(*this);
    markDirty();
}

bool DisplayObject::hitTestPixel(double stageX, double stageY, unsigned threshold) const {
    Point local = globalToLocal({stageX, stageY});
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    BitmapData probe(1, 1, true, 0);
    // The probe is the pixel of the node's own grid that holds the point, so a bitmap's
    // pixel is read whole rather than blended with its neighbours.
    Renderer::draw(*this, probe, Matrix::translation(-std::floor(local.x), -std::floor(local.y)));
    return (probe.data()[0] >> 24) > threshold;
}

}  // namespace platform
