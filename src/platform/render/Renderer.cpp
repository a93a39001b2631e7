#include "platform/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/core/LogSink.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/PictureChanges.h"
#include "platform/display/PixelRuns.h"
#include "platform/display/Shape.h"
#include "platform/render/Composite.h"
#include "platform/render/PixelFilters.h"
#include "platform/render/RasterCache.h"

namespace platform {

namespace {

// A mask that contains the node it masks would recurse without end.
constexpr int kMaxLayerDepth = 32;

// Below this many target pixels (pixel hit tests), subtrees outside the target are
// skipped by their bounds; for whole frames the bounds would cost more than they save.
constexpr double kCullArea = 64 * 64;

// Rasters of a node's own drawing are made at offsets of whole 1/kSubpixel pixels, so a
// move by whole pixels reuses its raster and a move by fractions one of kSubpixel phases
// an axis. Coarser phases shift antialiased edges by visible levels (a quarter pixel, by
// up to 45 of 255).
constexpr double kSubpixel = 64;
// Layers hold bitmaps, whose unsmoothed pixels would jump at a coarse phase: their offset
// is only rounded enough that the same place always gives the same key.
constexpr double kLayerSubpixel = 4096;
// Larger drawings are drawn anew every frame: their rasters would crowd out many small ones.
constexpr std::int64_t kMaxRasterPixels = 512 * 512;
// Filtered layers are kept up to a whole screen.
constexpr std::int64_t kMaxLayerPixels = 1920 * 1200;
// Larger pictures are painted by cairo: beside their pixels its set-up is nothing, and
// pixman copies a whole screen a little faster.
constexpr std::int64_t kMaxDirectPixels = 256 * 256;

struct Frame {
    const DisplayObject* root = nullptr;
    int depth = 0;
    bool cull = false;
    bool keep = true;                      // rasters may be kept and used (not for a pixel hit test's probe)
    const DisplayObject* plain = nullptr;  // a drawing to draw anew, its kept rasters not to be asked again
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

// Device-space bounds of what a subtree draws, filter spread included. Collapsed
// children draw nothing and do not count.
Rectangle deviceBounds(const DisplayObject& node, const Matrix& toDevice) {
    Rectangle r = toDevice.applyBounds(node.contentBounds());
    if (node.isContainer()) {
        for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
            if (child->isMask() || !child->visible()) continue;
            Matrix m = child->matrix().then(toDevice);
            if (m.invertible()) r = r.united(deviceBounds(*child, m));
        }
    }
    return pixels::grown(r, pixels::filtersExtent(node.filters()));
}

Rectangle clipExtents(cairo_t* cr) {
    cairo_identity_matrix(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whole device pixels covering a rectangle; false when it is empty or not finite.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};
bool wholePixels(const Rectangle& r, PixelBox& out) {
    if (!(r.width > 0 && r.height > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom()))
        return false;
    double x0 = std::floor(r.x), y0 = std::floor(r.y);
    out = {int(x0), int(y0), int(std::ceil(r.right()) - x0), int(std::ceil(r.bottom()) - y0)};
    return out.w > 0 && out.h > 0;
}

// An offscreen ARGB32 surface over a bitmap's pixels, for drawing into.
cairo_surface_t* drawingSurface(BitmapData& b) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.data()), CAIRO_FORMAT_ARGB32,
                                               b.width(), b.height(), b.stride());
}

void reportBroken(const DisplayObject& node, cairo_status_t status) {
    static std::set<std::uint64_t> reported;  // by serial: a broken node draws every frame
    if (!reported.insert(node.serial()).second) return;
    LogSink::write("Renderer > ERROR: drawing " + node.className() + " '" + node.name() +
                   "' failed: " + cairo_status_to_string(status) + "; the nodes after it still draw");
}

bool onWholePixels(const Rectangle& r) {
    for (double v : {r.x, r.y, r.width, r.height})
        if (!std::isfinite(v) || v != std::floor(v) || std::abs(v) > 1e9) return false;
    return true;
}

// Rasters and layers painted by cairo alone (Renderer::setDirectPaints).
bool paintThroughCairo = false;

// A context over one surface that can be replaced. Cairo's error state is sticky: a
// node whose drawing breaks the context would blank everything drawn after it.
class Canvas {
public:
    /// `area`: the device pixels of the surface that can change.
    Canvas(cairo_surface_t* surface, const Rectangle& area) : surface_(surface), area_(area) {
        open();
        findPixels();
    }
    /// Over the whole surface, or clipped to `clip` (device pixels) when given.
    Canvas(cairo_surface_t* surface, const Rectangle* clip) : surface_(surface), clipped_(clip != nullptr) {
        if (clip) clip_ = *clip, fractionalClips_ = !onWholePixels(*clip);
        open();
        area_ = clipExtents(cr_);
        findPixels();
    }
    ~Canvas() { cairo_destroy(cr_); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    const Rectangle& area() const { return area_; }

    /// After drawing `node`: a broken context is reported once and replaced.
    void check(const DisplayObject& node) {
        cairo_status_t status = cairo_status(cr_);
        if (status == CAIRO_STATUS_SUCCESS) return;
        reportBroken(node, status);
        cairo_destroy(cr_);
        open();
    }

    /// Cuts what is drawn until popClip to a device rectangle (antialiased at fractional edges).
    void pushClip(const Rectangle& r) {
        const bool whole = onWholePixels(r);
        clips_.push_back({r, area_, whole});
        fractionalClips_ += !whole;
        area_ = area_.intersection(r);
        clipTo(r);
    }
    void popClip() {
        area_ = clips_.back().areaBefore;
        fractionalClips_ -= !clips_.back().whole;
        clips_.pop_back();
        cairo_reset_clip(cr_);
        applyClips();
    }

    /// Paints `picture` with its top-left pixel at device pixel (x, y) straight into the
    /// surface's pixels, as cairo would paint it with OVER (or ADD) and `alpha`; false when
    /// cairo must (a clip that cuts within pixels, pixels of another format).
    bool paintDirect(const pixels::Picture& picture, double x, double y, double alpha, bool add) {
        if (!pixels_ || !picture.pixels || fractionalClips_ > 0 || paintThroughCairo) return false;
        // A bitmap drawn into itself: cairo paints from a copy.
        const auto* first = reinterpret_cast<const char*>(picture.pixels);
        const auto* own = reinterpret_cast<const char*>(pixels_);
        if (first < own + std::ptrdiff_t(stride_) * height_ &&
            own < first + std::ptrdiff_t(picture.stride) * picture.height)
            return false;
        // The clips cut on whole pixels: what they leave is the area, a rectangle of them.
        const double x0 = std::max({area_.x, x, 0.0}), y0 = std::max({area_.y, y, 0.0});
        const double x1 = std::min({area_.right(), x + picture.width, double(width_)});
        const double y1 = std::min({area_.bottom(), y + picture.height, double(height_)});
        if (!(x1 > x0 && y1 > y0)) return true;
        const int px = int(x0), py = int(y0), pw = int(x1) - px, ph = int(y1) - py;
        if (std::int64_t(pw) * ph > kMaxDirectPixels) return false;
        pixels::Picture from = picture;
        from.pixels = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(picture.pixels) +
                                                             std::ptrdiff_t(py - int(y)) * picture.stride) +
                      (px - int(x));
        auto* to =
            reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(pixels_) + std::ptrdiff_t(py) * stride_) + px;
        cairo_surface_flush(surface_);
        pixels::composite(to, stride_, from, pw, ph, pixels::paintCoverage(alpha), add);
        // Cairo must not take the surface for clear (a new layer), nor keep anything of it from before.
        cairo_surface_mark_dirty_rectangle(surface_, px, py, pw, ph);
        return true;
    }

    /// Paints `picture` resampled straight into the surface's pixels over `bounds` (device
    /// pixels), each pixel's centre mapped into the picture by `toSource` (whole numbers at the
    /// picture's pixel centres); false when cairo must draw instead.
    bool paintResampled(const pixels::Picture& picture, const Rectangle& bounds, const Matrix& toSource, double alpha,
                        bool add) {
        if (!pixels_ || !picture.pixels || picture.opaque || fractionalClips_ > 0 || paintThroughCairo) return false;
        PixelBox box;
        if (!wholePixels(bounds.intersection(area_).intersection({0, 0, double(width_), double(height_)}), box))
            return true;
        if (std::int64_t(box.w) * box.h > kMaxDirectPixels) return false;
        const double cx = box.x + 0.5, cy = box.y + 0.5;
        const pixels::SourceMap at{toSource.a * cx + toSource.c * cy + toSource.tx, toSource.a, toSource.c,
                                   toSource.b * cx + toSource.d * cy + toSource.ty, toSource.b, toSource.d};
        auto* to =
            reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(pixels_) + std::ptrdiff_t(box.y) * stride_) +
            box.x;
        cairo_surface_flush(surface_);
        pixels::compositeResampled(to, stride_, box.w, box.h, picture, at, pixels::paintCoverage(alpha), add);
        cairo_surface_mark_dirty_rectangle(surface_, box.x, box.y, box.w, box.h);
        return true;
    }

private:
    struct Clip {
        Rectangle rect, areaBefore;
        bool whole;
    };

    void findPixels() {
        const pixels::Picture p = pixels::pictureOf(surface_);
        if (p.opaque) return;  // painting into RGB24 would need its own rules
        pixels_ = const_cast<std::uint32_t*>(p.pixels);
        stride_ = p.stride, width_ = p.width, height_ = p.height;
    }

    void open() {
        cr_ = cairo_create(surface_);
        applyClips();
    }
    void applyClips() {
        if (clipped_) clipTo(clip_);
        for (const Clip& c : clips_) clipTo(c.rect);
    }
    void clipTo(const Rectangle& r) {
        cairo_identity_matrix(cr_);
        cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
        cairo_clip(cr_);
    }

    cairo_surface_t* surface_;
    cairo_t* cr_ = nullptr;
    Rectangle area_;
    bool clipped_ = false;
    Rectangle clip_;
    std::vector<Clip> clips_;
    int fractionalClips_ = 0;
    std::uint32_t* pixels_ = nullptr;
    int stride_ = 0, width_ = 0, height_ = 0;
};

// Paints a kept raster with its top-left pixel at device pixel (x, y), with `alpha`, OVER or ADD.
void paintRaster(Canvas& canvas, const RasterCache::Raster& r, int x, int y, double alpha = 1, bool add = false) {
    if (canvas.paintDirect(r.picture, x, y, alpha, add)) return;
    cairo_t* cr = canvas.cr();
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -x, -y);
    cairo_pattern_set_matrix(r.pattern, &m);
    cairo_identity_matrix(cr);
    if (add) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, r.pattern);
    if (alpha >= 1) cairo_paint(cr);
    else cairo_paint_with_alpha(cr, alpha);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Draws the node's own content at the pose of `key` into a new raster and keeps it.
const RasterCache::Raster* makeRaster(const DisplayObject& node, RasterCache& cache, const RasterKey& key) {
    PixelBox box;
    // A pixel of margin for hairlines, which the bounds count one unit wide at any scale.
    if (!wholePixels(pixels::grown(key.m.applyBounds(node.contentBounds()), {1, 1}), box)) return nullptr;
    if (std::int64_t(box.w) * box.h > kMaxRasterPixels) return nullptr;
    if (!RasterCache::makeRoom(std::size_t(box.w) * 4 * std::size_t(box.h))) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.w, box.h);
    cairo_t* cr = cairo_create(s);
    setMatrix(cr, key.m.then(Matrix::translation(-box.x, -box.y)));
    node.drawContent(cr);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (!ok || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;  // drawn the plain way, which reports it
    }
    return cache.keep(key, s, box.x, box.y);
}

// Paints the node's own content from a raster kept for the linear part of its device
// transform and its offset within a pixel; false when there is none to use, so that it is
// drawn the plain way.
// A device transform split into whole pixels and a phase within one, rounded to 1/`steps`.
struct Phase {
    double wx = 0, wy = 0;  // whole pixels
    Matrix local;           // the linear part and the phase
};

bool splitPhase(const Matrix& toDevice, double steps, Phase& out) {
    if (!(std::abs(toDevice.tx) < 1e9 && std::abs(toDevice.ty) < 1e9)) return false;
    double wx = std::floor(toDevice.tx), wy = std::floor(toDevice.ty);
    double qx = std::round((toDevice.tx - wx) * steps) / steps;
    double qy = std::round((toDevice.ty - wy) * steps) / steps;
    if (qx >= 1) wx += 1, qx = 0;
    if (qy >= 1) wy += 1, qy = 0;
    out = {wx, wy, {toDevice.a, toDevice.b, toDevice.c, toDevice.d, qx, qy}};
    return true;
}

// The drawing upright at the scale `level` (a pixel of margin for hairlines, as a pose's
// raster has); sampling fades out past its edges.
const RasterCache::Raster* reference(const DisplayObject& node, RasterCache& cache, double level) {
    if (const RasterCache::Raster* r = cache.findReference(level)) return r;
    PixelBox box;
    const Matrix at = Matrix::scaling(level, level);
    if (!wholePixels(pixels::grown(at.applyBounds(node.contentBounds()), {1, 1}), box)) return nullptr;
    if (std::int64_t(box.w) * box.h > kMaxRasterPixels) return nullptr;
    if (!RasterCache::makeRoom(std::size_t(box.w) * 4 * std::size_t(box.h))) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.w, box.h);
    cairo_t* cr = cairo_create(s);
    setMatrix(cr, at.then(Matrix::translation(-box.x, -box.y)));
    node.drawContent(cr);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (!ok || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    return cache.keepReference(level, s, box.x, box.y);
}

// Paints a drawing that keeps turning or scaling from its reference at the next scale step
// (a half octave) at or above its pose, sampled bilinearly: each pose differs, so none would
// come back to a raster of its own, and cairo's drawing anew costs far more. The steps keep
// every sample within reach of the bilinear filter. False when the pose squeezes the drawing
// too much one way, or the reference cannot be made: it is drawn the plain way.
bool paintResampled(Canvas& canvas, const DisplayObject& node, RasterCache& cache, const Matrix& toDevice, double alpha,
                    bool add) {
    const double q =
        toDevice.a * toDevice.a + toDevice.b * toDevice.b + toDevice.c * toDevice.c + toDevice.d * toDevice.d;
    const double det = std::abs(toDevice.determinant());
    const double largest = std::sqrt((q + std::sqrt(std::max(0.0, q * q - 4 * det * det))) / 2);
    if (!(largest > 0) || !std::isfinite(largest)) return false;
    const double smallest = det / largest;
    const double level = std::exp2(std::ceil(2 * std::log2(largest) - 1e-9) / 2);
    if (smallest < level / 2) return false;
    const RasterCache::Raster* r = reference(node, cache, level);
    if (!r) return false;
    const pixels::Picture& p = r->picture;
    // From the reference's pixels to the device: back to the drawing's units, then its pose.
    const Matrix refToDevice = Matrix::scaling(1 / level, 1 / level).then(toDevice);
    const Rectangle bounds = refToDevice.applyBounds({double(r->x), double(r->y), double(p.width), double(p.height)});
    const Matrix toSource = refToDevice.inverted().then(Matrix::translation(-r->x - 0.5, -r->y - 0.5));
    return canvas.paintResampled(p, bounds, toSource, alpha, add);
}

// Notes the linear part of the pose `node`'s own drawing is drawn at; whether it changed at
// this draw and the one before: the node keeps turning or scaling. Noted by node, not by its
// cache: clips made from one timeline share a cache, each at a pose of its own.
bool keepsTurning(const DisplayObject& node, const Matrix& pose) {
    DisplayObject::DrawnPoses& seen = node.drawnPoses();
    const double now[4] = {pose.a, pose.b, pose.c, pose.d};
    // None before (a collapsed pose is never drawn): a first draw is no change.
    const bool first = seen.linear[0] == 0 && seen.linear[1] == 0 && seen.linear[2] == 0 && seen.linear[3] == 0;
    const bool changed = !first && !std::equal(now, now + 4, seen.linear);
    std::copy(now, now + 4, seen.linear);
    seen.changes = changed ? std::min(seen.changes + 1, 2) : 0;
    return seen.changes >= 2;
}

// Paints the node's own drawing from what its cache keeps, with `alpha` (OVER or ADD): the
// raster of its pose, made the second time the pose is seen, or, for a drawing that keeps
// turning or scaling, its resampled reference. False when there is none to use, so that it
// is drawn the plain way.
bool drawKept(Canvas& canvas, const DisplayObject& node, RasterCache& cache, const Matrix& toDevice, double alpha = 1,
              bool add = false) {
    Phase p;
    if (!splitPhase(toDevice, kSubpixel, p)) return false;
    const double wx = p.wx, wy = p.wy;
    const bool turning = keepsTurning(node, p.local);
    RasterKey key;
    key.m = p.local;
    const RasterCache::Raster* r = cache.find(key);
    if (!r) {
        if (!cache.seenBefore(key)) return turning && paintResampled(canvas, node, cache, toDevice, alpha, add);
        r = makeRaster(node, cache, key);
        if (!r) return false;
    }
    paintRaster(canvas, *r, int(wx) + r->x, int(wy) + r->y, alpha, add);
    return true;
}

// A bitmap upright at its own size on whole pixels shows its pixels as they are, smoothed or not.
bool paintBitmap(Canvas& canvas, const DisplayObject& node, const Matrix& toDevice) {
    if (toDevice.a != 1 || toDevice.b != 0 || toDevice.c != 0 || toDevice.d != 1) return false;
    if (toDevice.tx != std::floor(toDevice.tx) || toDevice.ty != std::floor(toDevice.ty)) return false;
    if (!(std::abs(toDevice.tx) < 1e9 && std::abs(toDevice.ty) < 1e9)) return false;
    if (typeid(node) != typeid(Bitmap)) return false;
    const BitmapData* data = static_cast<const Bitmap&>(node).bitmapData().get();
    if (!data || data->disposed()) return false;
    const pixels::Picture picture{data->data(), data->width(), data->height(), data->stride(), !data->transparent()};
    return canvas.paintDirect(picture, toDevice.tx, toDevice.ty, 1, false);
}

void drawOwn(Canvas& canvas, const DisplayObject& node, const Matrix& toDevice, const Frame& frame) {
    if (node.contentBounds().isEmpty()) return;  // draws nothing; spares setting the matrix
    if (paintBitmap(canvas, node, toDevice)) return;
    RasterCache* cache = frame.keep && !node.contentLive() && &node != frame.plain ? node.contentCache() : nullptr;
    if (cache && drawKept(canvas, node, *cache, toDevice)) return;
    cairo_t* cr = canvas.cr();
    setMatrix(cr, toDevice);
    node.drawContent(cr);
    canvas.check(node);
}

void drawNode(Canvas& canvas, const DisplayObject& node, const Matrix& toDevice, const Matrix& rootToDevice,
              Frame& frame, const Look* forced);

void drawInside(Canvas& canvas, const DisplayObject& node, const Matrix& toDevice, const Matrix& rootToDevice,
                Frame& frame) {
    drawOwn(canvas, node, toDevice, frame);
    if (!node.isContainer()) return;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
        if (child->isMask()) continue;
        Matrix m = child->matrix().then(toDevice);
        // A layer's box holds everything that can reach what shows of it, filter spread included.
        if (frame.cull && !pixels::grown(deviceBounds(*child, m), {1, 1}).intersects(canvas.area())) continue;
        drawNode(canvas, *child, m, rootToDevice, frame, nullptr);
    }
}

bool isAncestorOrSelf(const DisplayObject* a, const DisplayObject& of) {
    for (const DisplayObject* n = &of; n; n = n->parent())
        if (n == a) return true;
    return false;
}

// Where the mask lies in the root's coordinates: at its own place in the tree, through
// the nearest node above both (a collapsed node higher up does not lose it). A mask in
// another tree lies in its own top's coordinates.
Matrix maskToRoot(const DisplayObject& mask, const DisplayObject& root) {
    Matrix maskUp;
    for (const DisplayObject* n = &mask; n; n = n->parent()) {
        if (isAncestorOrSelf(n, root)) {
            Matrix rootUp;
            for (const DisplayObject* a = &root; a != n; a = a->parent()) rootUp = rootUp.then(a->matrix());
            return maskUp.then(rootUp.inverted());
        }
        maskUp = maskUp.then(n->matrix());
    }
    return maskUp;
}

// A fingerprint of what a layer of the subtree shows, apart from its top's place and
// opacity: each node's own properties, the place and opacity of every node below the top,
// drawings, pixels of filter maps. So a looping clip's layers come back with its poses.
// False when part of it is drawn live or depends on what lies outside it (a mask).
struct StateHash {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void mix(std::uint64_t bits) { h = mixHash(h, bits); }
    void mix(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        mix(bits);
    }
};

// `ownMask`: the top's mask, which maskState counts.
bool layerState(const DisplayObject& node, StateHash& s, bool top = false, const DisplayObject* ownMask = nullptr) {
    if ((node.mask() && !(top && node.mask().get() == ownMask)) || node.contentLive()) return false;
    s.mix(node.serial());
    s.mix(node.innerRevision());
    s.mix(node.contentRevision());
    if (!top) {
        const Matrix& m = node.matrix();
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, node.alpha()}) s.mix(v);
    }
    for (const auto& f : node.filters())
        if (const auto* d = std::get_if<DisplacementMapFilter>(&f); d && d->mapBitmap) s.mix(d->mapBitmap->revision());
    if (!node.isContainer()) return true;
    for (const auto& child : static_cast<const DisplayObjectContainer&>(node).children()) {
        // A hidden child, or one that masks another node, shows nothing here.
        if (child->isMask() || !child->visible()) {
            s.mix(child->serial());
            s.mix(std::uint64_t(child->isMask() ? 1 : 2));
            continue;
        }
        if (!layerState(*child, s)) return false;
    }
    return true;
}

// Mixes in what a mask lets through: its subtree, its opacity and where it lies on the device.
bool maskState(const DisplayObject& mask, const Matrix& maskToDevice, StateHash& s) {
    if (!layerState(mask, s, true)) return false;
    for (double v : {maskToDevice.a, maskToDevice.b, maskToDevice.c, maskToDevice.d, maskToDevice.tx, maskToDevice.ty,
                     mask.alpha()})
        s.mix(v);
    return true;
}

// Paints a layer (`picture` the pixels of `layer`) with its top-left pixel at device pixel
// (x, y). `pattern`: one kept over the layer, if any.
void paintLayer(Canvas& canvas, const pixels::Picture& picture, cairo_surface_t* layer, cairo_pattern_t* pattern, int x,
                int y, BlendMode blend, double alpha) {
    if (canvas.paintDirect(picture, x, y, alpha, blend == BlendMode::Add)) return;
    cairo_pattern_t* made = pattern ? nullptr : cairo_pattern_create_for_surface(layer);
    cairo_t* cr = canvas.cr();
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -x, -y);
    cairo_pattern_set_matrix(pattern ? pattern : made, &m);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, operatorOf(blend));
    cairo_set_source(cr, pattern ? pattern : made);
    cairo_paint_with_alpha(cr, alpha);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The layer may go with this function; the context must not keep pointing at it.
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (made) cairo_pattern_destroy(made);
}

// Whether a rectangle's pixels can be counted in ints.
bool onScreenScale(const Rectangle& r) {
    for (double v : {r.x, r.y, r.right(), r.bottom()})
        if (!(std::abs(v) < 1e8)) return false;
    return true;
}

bool wraps(const FilterList& filters) {
    for (const auto& f : filters)
        if (const auto* d = std::get_if<DisplacementMapFilter>(&f); d && d->mode == DisplacementMapFilter::Mode::Wrap)
            return true;
    return false;
}

// Draws the node into an offscreen layer, filters, colours and masks it there, and
// composites the layer into the canvas with its opacity and blend mode. The finished layer
// is kept for the next frames while the subtree, its device transform, its colours and its
// mask (drawing and place) stay the same.
// `mask`: the node's mask, unless it is drawn as a clip.
void drawLayer(Canvas& canvas, const DisplayObject& node, const DisplayObject* mask, const Matrix& drawnAt,
               const Matrix& rootAt, Frame& frame, const Look& look) {
    if (frame.depth >= kMaxLayerDepth) return;
    Point pad = pixels::filtersExtent(node.filters());
    Rectangle reach = pixels::grown(canvas.area(), pad);
    Matrix toDevice = drawnAt, rootToDevice = rootAt;
    Rectangle bounds = deviceBounds(node, toDevice);
    // Nothing shows beyond the mask's drawing. Only an unfiltered layer is cut to it: a filter
    // reads the layer's pixels by their place in it (a displacement map's point, its wrapping).
    const Matrix maskToDevice = mask ? maskToRoot(*mask, *frame.root).then(rootToDevice) : Matrix();
    if (mask && node.filters().empty()) reach = reach.intersection(deviceBounds(*mask, maskToDevice));
    // A layer wholly on the canvas is the same wherever it lies by whole pixels: it is kept
    // at its phase and painted at its place. One cut by the canvas is kept for its place.
    Phase at;
    const bool movable =
        frame.keep && !mask && bounds.intersection(reach) == bounds && splitPhase(toDevice, kLayerSubpixel, at);
    if (movable) {
        bounds.x += at.local.tx - toDevice.tx + at.wx, bounds.y += at.local.ty - toDevice.ty + at.wy;
        toDevice = at.local.then(Matrix::translation(at.wx, at.wy));
        rootToDevice = rootAt.then(Matrix::translation(toDevice.tx - drawnAt.tx, toDevice.ty - drawnAt.ty));
    }
    // Filters work only on what can reach the canvas, the filters' spread around it: the rest of
    // a layer cut by the canvas cannot show. A displacement map lies at its point of the whole
    // layer, wherever the cut falls; one that wraps reads the far side, so its layer is whole.
    PixelBox whole, box;
    const bool placed = onScreenScale(bounds) && wholePixels(bounds, whole);
    if (placed && wraps(node.filters()) && std::int64_t(whole.w) * whole.h <= kMaxLayerPixels) reach = bounds;
    if (!wholePixels(bounds.intersection(reach), box)) return;
    if (!placed) whole = box;
    const int ox = box.x, oy = box.y, w = box.w, h = box.h;
    // Colours go into the pixels, unless only the opacity changes and no mask needs them.
    const bool colour = !onlyAlpha(look.ct) || mask;
    const double paintAlpha = colour ? 1 : look.ct.alphaMultiplier;

    RasterCache* cache = nullptr;
    RasterKey key;
    StateHash state;
    if (frame.keep && std::int64_t(w) * h <= kMaxLayerPixels && layerState(node, state, true, mask) &&
        (!mask || maskState(*mask, maskToDevice, state))) {
        cache = &node.layerCache();
        key.state = state.h;
        key.m = movable ? at.local : toDevice;
        key.area = {double(ox), double(oy), double(w), double(h)};
        if (movable) key.area.x -= at.wx, key.area.y -= at.wy;
        if (colour) key.ct = look.ct;
        if (const RasterCache::Raster* r = cache->find(key)) {
            paintLayer(canvas, r->picture, r->surface, r->pattern, ox, oy, look.blend, paintAlpha);
            canvas.check(node);
            return;
        }
        // Kept the second time: a pose not seen before will likely not come back (a tween),
        // and it takes the old ones' place.
        if (!cache->seenBefore(key)) {
            cache->dropRasters();
            cache = nullptr;
        } else if (!RasterCache::makeRoom(std::size_t(w) * 4 * std::size_t(h))) {
            cache = nullptr;
        }
    }

    const Matrix shift = Matrix::translation(-ox, -oy);
    const Rectangle layerArea{0, 0, double(w), double(h)};
    cairo_surface_t* ls = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(ls) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(ls);
        return;
    }
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(ls));
    frame.depth++;
    {
        Canvas lc(ls, layerArea);
        drawInside(lc, node, toDevice.then(shift), rootToDevice.then(shift), frame);
    }
    cairo_surface_flush(ls);

    for (const auto& f : node.filters()) {
        if (const auto* d = std::get_if<DisplacementMapFilter>(&f); d && (ox != whole.x || oy != whole.y)) {
            DisplacementMapFilter moved = *d;
            moved.mapPoint.x -= ox - whole.x, moved.mapPoint.y -= oy - whole.y;
            pixels::applyFilter(pixels, w, h, moved, false);
        } else {
            pixels::applyFilter(pixels, w, h, f, false);
        }
    }
    if (colour) pixels::applyColorTransform(pixels, w, h, w, look.ct, false);
    cairo_surface_mark_dirty(ls);

    if (mask) {
        // The finished layer keeps only what the mask's alpha lets through: painted over the
        // canvas, the very pixels cairo's masked paint gives, and kept like any other layer.
        cairo_surface_t* ms = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        {
            Canvas mc(ms, layerArea);
            Look maskLook;
            maskLook.ct.alphaMultiplier = mask->alpha();
            // A mask collapsed to nothing lets nothing through.
            drawNode(mc, *mask, maskToDevice.then(shift), rootToDevice.then(shift), frame, &maskLook);
        }
        cairo_surface_flush(ms);
        cairo_t* cr = cairo_create(ls);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr, ms, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(ms);
        cairo_surface_flush(ls);
    }

    if (cache) {
        const RasterCache::Raster* r = cache->keep(key, ls, ox, oy);
        paintLayer(canvas, r->picture, r->surface, r->pattern, ox, oy, look.blend, paintAlpha);
    } else {
        paintLayer(canvas, pixels::pictureOf(ls), ls, nullptr, ox, oy, look.blend, paintAlpha);
        cairo_surface_destroy(ls);
    }
    frame.depth--;
    canvas.check(node);
}

// Where a mask that is one opaque upright rectangle cuts in device pixels, so that it can
// be a clip rather than a layer and a mask drawn every frame. Only where it cuts on whole
// pixels (within `area`): at a fractional edge a clip blends each child with what lies
// under it, where a mask blends the finished layer once.
bool maskAsClip(const DisplayObject& mask, const Matrix& maskToDevice, const Rectangle& area, Rectangle& out) {
    if (mask.isContainer() && static_cast<const DisplayObjectContainer&>(mask).numChildren() > 0) return false;
    if (!mask.filters().empty() || mask.mask() || !(mask.alpha() >= 1)) return false;
    const Graphics* g = nullptr;
    if (const auto* shape = dynamic_cast<const Shape*>(&mask)) g = &shape->graphics();
    else if (const auto* sprite = dynamic_cast<const Sprite*>(&mask)) g = &sprite->graphics();
    const Matrix& m = maskToDevice;
    if (!g || m.b != 0 || m.c != 0 || !m.invertible()) return false;
    Rectangle fill;
    double line;
    if (!g->opaqueRectangle(fill, line)) return false;
    // The outline, mitred, adds half its thickness all round; a hairline is one device pixel.
    double half = line < 0 ? 0 : line > 0 ? line / 2 : std::max(1 / std::abs(m.a), 1 / std::abs(m.d)) / 2;
    const Rectangle r = m.applyBounds(pixels::grown(fill, {half, half}));
    double x0 = std::max(r.x, area.x), y0 = std::max(r.y, area.y);
    double x1 = std::min(r.right(), area.right()), y1 = std::min(r.bottom(), area.bottom());
    for (double* v : {&x0, &y0, &x1, &y1}) {
        if (!std::isfinite(*v) || std::abs(*v - std::round(*v)) > 1e-6) return false;
        *v = std::round(*v);
    }
    out = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
    return true;
}

// The one drawing a subtree shows, when it shows only one: each node down to it has either
// its own drawing or a single visible child, and none below the top is filtered, masked,
// coloured or added. `toDevice` and `alpha` come back as the drawing's own, the opacities
// on the way folded in. None for any other subtree.
const DisplayObject* singleDrawing(const DisplayObject& top, Matrix& toDevice, double& alpha) {
    const DisplayObject* n = &top;
    for (int depth = 0; depth < kMaxLayerDepth; ++depth) {
        const DisplayObject* only = nullptr;
        if (n->isContainer()) {
            for (const auto& child : static_cast<const DisplayObjectContainer&>(*n).children()) {
                if (child->isMask() || !child->visible()) continue;
                if (only) return nullptr;
                only = child.get();
            }
        }
        if (!only) return n;
        if (!n->contentBounds().isEmpty()) return nullptr;
        if (!only->filters().empty() || only->mask() || only->blendMode() == BlendMode::Add ||
            !onlyAlpha(only->colorTransform()))
            return nullptr;
        alpha *= only->alpha() * only->colorTransform().alphaMultiplier;
        toDevice = only->matrix().then(toDevice);
        n = only;
    }
    return nullptr;
}

// A node faded or added that shows one drawing with kept rasters needs no layer: the
// drawing's raster is painted with the node's opacity and blend, the very pixels a layer
// would give. False when it needs the layer; the drawing is then drawn anew in it.
bool drawFaded(Canvas& canvas, const DisplayObject& node, const Matrix& toDevice, Frame& frame, const Look& look) {
    Matrix m = toDevice;
    double alpha = look.ct.alphaMultiplier;
    const DisplayObject* leaf = singleDrawing(node, m, alpha);
    // Within the layer of a node above that shows the same drawing, it is drawn anew there.
    if (!leaf || leaf == frame.plain) return false;
    if (!m.invertible() || !(alpha > 0) || leaf->contentBounds().isEmpty()) return true;  // nothing shows
    RasterCache* cache = leaf->contentLive() ? nullptr : leaf->contentCache();
    if (!cache) return false;
    if (drawKept(canvas, *leaf, *cache, m, std::min(alpha, 1.0), look.blend == BlendMode::Add)) return true;
    frame.plain = leaf;
    return false;
}

// `forced`: the look to use instead of the node's own (the root of a draw, a mask);
// such a node is drawn even when it is invisible.
void drawNode(Canvas& canvas, const DisplayObject& node, const Matrix& toDevice, const Matrix& rootToDevice,
              Frame& frame, const Look* forced) {
    // Collapsed (a scale of 0) or not finite: nothing to draw, children included, and
    // cairo would refuse the matrix.
    if (!toDevice.invertible()) return;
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

    const DisplayObject* mask = node.mask().get();
    Rectangle clip;
    const bool clipped =
        mask && maskAsClip(*mask, maskToRoot(*mask, *frame.root).then(rootToDevice), canvas.area(), clip);
    if (clipped) {
        canvas.pushClip(clip);
        mask = nullptr;
    }
    if (!node.filters().empty() || mask || !onlyAlpha(look.ct) || look.ct.alphaMultiplier < 1 ||
        look.blend == BlendMode::Add) {
        const bool faded = !mask && node.filters().empty() && onlyAlpha(look.ct) && frame.keep;
        const DisplayObject* plainBefore = frame.plain;
        if (!faded || !drawFaded(canvas, node, toDevice, frame, look))
            drawLayer(canvas, node, mask, toDevice, rootToDevice, frame, look);
        frame.plain = plainBefore;
    } else {
        drawInside(canvas, node, toDevice, rootToDevice, frame);
    }
    if (clipped) canvas.popClip();
}

// Opaque bitmaps keep alpha 255 whatever was drawn into them; only `area` (device pixels) can
// have changed.
void keepOpaque(BitmapData& b, const Rectangle& area) {
    if (b.transparent()) return;
    const Rectangle r = area.intersection(b.rect());
    if (r.width <= 0 || r.height <= 0) return;
    const int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.right()));
    const int y0 = int(std::floor(r.y)), y1 = int(std::ceil(r.bottom()));
    for (int y = y0; y < y1; ++y)
        pixels::orEach(b.data() + size_t(y) * size_t(b.width()) + x0, size_t(x1 - x0), 0xFF000000u);
}

void keepOpaque(BitmapData& b) { keepOpaque(b, b.rect()); }

// Whether the bottom child of a frame's root is an opaque upright bitmap covering the whole
// target, so that the frame needs no clearing first.
bool bottomCoversTarget(const DisplayObject& root, const Matrix& m, const BitmapData& target) {
    if (!root.isContainer() || !root.filters().empty() || root.mask()) return false;
    const auto& children = static_cast<const DisplayObjectContainer&>(root).children();
    if (children.empty()) return false;
    const DisplayObject& bottom = *children.front();
    const auto* bitmap = dynamic_cast<const Bitmap*>(&bottom);
    if (!bitmap || !bottom.visible() || bottom.isMask() || !(bottom.alpha() >= 1) ||
        !bottom.colorTransform().isIdentity() || !bottom.filters().empty() || bottom.mask() ||
        bottom.blendMode() != BlendMode::Normal)
        return false;
    const auto& data = bitmap->bitmapData();
    if (!data || data->disposed() || data->transparent()) return false;
    Matrix d = bottom.matrix().then(m);
    if (d.b != 0 || d.c != 0 || !d.invertible()) return false;
    Rectangle r = d.applyBounds(data->rect());
    return r.x <= 0 && r.y <= 0 && r.right() >= target.width() && r.bottom() >= target.height();
}

// `background`: RGB to clear the target to first (a whole frame). `keep`: kept rasters may
// be used and made.
void drawRoot(const DisplayObject& root, BitmapData& target, const Matrix& m, const ColorTransform* ct, BlendMode blend,
              const Rectangle* clip, bool keepAlpha, const std::uint32_t* background = nullptr, bool keep = true,
              const std::function<void(BitmapData&)>* underlay = nullptr) {
    if (target.disposed()) return;
    cairo_surface_t* s = drawingSurface(target);
    Rectangle changed;
    {
        Canvas canvas(s, clip);
        changed = canvas.area();
        if (background && !bottomCoversTarget(root, m, target)) {
            // Pixman's fill: the clear costs as much as a good part of a frame.
            cairo_t* cr = canvas.cr();
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgb(cr, ((*background >> 16) & 0xFF) / 255.0, ((*background >> 8) & 0xFF) / 255.0,
                                 (*background & 0xFF) / 255.0);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        if (underlay && *underlay) {
            // Drawn into the same pixels by another surface, between the clear and the tree.
            cairo_surface_flush(s);
            (*underlay)(target);
            cairo_surface_mark_dirty(s);
        }
        Frame frame;
        frame.root = &root;
        frame.cull = canvas.area().width * canvas.area().height <= kCullArea;
        frame.keep = keep;
        if (keep) RasterCache::beginPass();
        Look look;
        if (ct) look.ct = *ct;
        look.blend = blend;
        drawNode(canvas, root, m, m, frame, &look);
    }
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    if (keepAlpha) keepOpaque(target, changed);
    target.markDirty();
}

}  // namespace

void Renderer::draw(const DisplayObject& root, BitmapData& target, const Matrix& m, const ColorTransform* ct,
                    BlendMode blend, const Rectangle* clip) {
    drawRoot(root, target, m, ct, blend, clip, true);
}

void Renderer::setDirectPaints(bool on) { paintThroughCairo = !on; }

void Renderer::renderFrame(const DisplayObject& stage, BitmapData& target, std::uint32_t background,
                           const std::function<void(BitmapData&)>& underlay) {
    // Over an opaque background the result stays opaque; no alpha pass needed.
    drawRoot(stage, target, stage.matrix(), nullptr, BlendMode::Normal, nullptr, false, &background, true,
             underlay ? &underlay : nullptr);
}

// Snapshots, bitmap copies and pixel hit tests: members of the display classes that need the renderer.

void BitmapData::draw(const DisplayObject& source, const Matrix& m, const ColorTransform* ct, BlendMode blend,
                      const Rectangle* clip, bool smoothing) {
    PictureChanges::note();
    (void)smoothing;  // bitmaps in the tree carry their own smoothing
    Renderer::draw(source, *this, m, ct, blend, clip);
}

void BitmapData::draw(const BitmapData& source, const Matrix& m, const ColorTransform* ct, BlendMode blend,
                      const Rectangle* clip, bool smoothing) {
    PictureChanges::note();
    if (disposed() || source.disposed()) return;
    if (!m.invertible()) return;  // collapsed or not finite: covers nothing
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
    Matrix toStage = concatenatedMatrix();
    if (!toStage.invertible()) return false;  // collapsed: nothing drawn to hit
    Point local = toStage.inverted().apply({stageX, stageY});
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    BitmapData probe(1, 1, true, 0);
    // The probe is the pixel of the node's own grid that holds the point, so a bitmap's
    // pixel is read whole rather than blended with its neighbours.
    // Drawn the plain way: a raster made for one pixel would be thrown away at once.
    drawRoot(*this, probe, Matrix::translation(-std::floor(local.x), -std::floor(local.y)), nullptr, BlendMode::Normal,
             nullptr, true, nullptr, false);
    return (probe.data()[0] >> 24) > threshold;
}

}  // namespace platform
